# The fixture's build installed as configured by default: the product only, no stand-in beside it.
include(${CMAKE_CURRENT_LIST_DIR}/HostSupport.cmake)

orvex_run("Configuring the fixture's build with the default install" QUIET COMMAND
    ${CMAKE_COMMAND} -S ${ORVEX_SOURCE_DIR} -B ${ORVEX_BUILD_DIR} -UORVEX_INSTALL_PLATFORM)
file(REMOVE_RECURSE ${ORVEX_DEFAULT_PREFIX})
orvex_run("Installing into ${ORVEX_DEFAULT_PREFIX}" QUIET COMMAND
    ${CMAKE_COMMAND} --install ${ORVEX_BUILD_DIR} --prefix ${ORVEX_DEFAULT_PREFIX})
file(GLOB_RECURSE installed RELATIVE ${ORVEX_DEFAULT_PREFIX} ${ORVEX_DEFAULT_PREFIX}/*)
set(platform)
set(product)
foreach(file IN LISTS installed)
    if(file MATCHES "(libKivGui|libOrvexModel|libSarnkit|OrvexPlatform)")
        list(APPEND platform ${file})
    elseif(file MATCHES "lib${ORVEX_PACKAGE}\\.so")
        list(APPEND product ${file})
    endif()
endforeach()
if(platform OR NOT product)
    message(FATAL_ERROR "The default install holds the stand-ins ${platform} and the product ${product}")
endif()
message(STATUS "The default install holds ${product} and no stand-in")
