# A Qt 5 build and a Qt 6 build of this tree installed into one prefix: neither writes a file of
# the other, each install's files keep their content after the other's, and a host of each major
# builds and runs against the shared prefix.
#   ORVEX_BUILD_DIR    the fixture's build (this configuration's Qt major)
#   ORVEX_OTHER_BUILD  where the other major's tree is built
#   ORVEX_OTHER_MAJOR, ORVEX_OTHER_QT_DIR  the other Qt major and its package folder
#   ORVEX_SHARED_PREFIX  the prefix both go into
include(${CMAKE_CURRENT_LIST_DIR}/HostSupport.cmake)

orvex_run("Configuring the tree for Qt ${ORVEX_OTHER_MAJOR} in ${ORVEX_OTHER_BUILD}" QUIET COMMAND
    ${CMAKE_COMMAND} -S ${ORVEX_SOURCE_DIR} -B ${ORVEX_OTHER_BUILD} ${ORVEX_CONFIGURE_ARGS}
    -DORVEX_QT_MAJOR_VERSION=${ORVEX_OTHER_MAJOR} -DQt${ORVEX_OTHER_MAJOR}_DIR=${ORVEX_OTHER_QT_DIR}
    -DCMAKE_BUILD_TYPE=Release -DORVEX_BUILD_TESTS=OFF -DORVEX_BUILD_GALLERY=OFF -DORVEX_BUILD_BENCH=OFF
    -DORVEX_INSTALL_PLATFORM=ON)
orvex_run("Building it" QUIET COMMAND ${CMAKE_COMMAND} --build ${ORVEX_OTHER_BUILD} -j ${ORVEX_JOBS})
# The fixture's build as the fixture made it (the default-install test configures it otherwise).
orvex_run("Configuring the fixture's build with the stand-ins" QUIET COMMAND
    ${CMAKE_COMMAND} -S ${ORVEX_SOURCE_DIR} -B ${ORVEX_BUILD_DIR} -DORVEX_INSTALL_PLATFORM=ON)
orvex_run("Building it" QUIET COMMAND ${CMAKE_COMMAND} --build ${ORVEX_BUILD_DIR} -j ${ORVEX_JOBS})

# install(<build> <manifest variable>): installs one build into the shared prefix and returns
# the files it wrote, relative to the prefix.
function(install_into_shared_prefix build out)
    orvex_run("Installing ${build} into ${ORVEX_SHARED_PREFIX}" QUIET COMMAND
        ${CMAKE_COMMAND} --install ${build} --prefix ${ORVEX_SHARED_PREFIX})
    file(STRINGS ${build}/install_manifest.txt files)
    set(relative)
    foreach(file IN LISTS files)
        file(RELATIVE_PATH rel ${ORVEX_SHARED_PREFIX} ${file})
        list(APPEND relative ${rel})
    endforeach()
    set(${out} ${relative} PARENT_SCOPE)
endfunction()

file(REMOVE_RECURSE ${ORVEX_SHARED_PREFIX})
install_into_shared_prefix(${ORVEX_OTHER_BUILD} first)
foreach(file IN LISTS first)
    file(SHA256 ${ORVEX_SHARED_PREFIX}/${file} hash_${file})
endforeach()
install_into_shared_prefix(${ORVEX_BUILD_DIR} second)

set(shared)
foreach(file IN LISTS second)
    if(file IN_LIST first)
        list(APPEND shared ${file})
    endif()
endforeach()
set(changed)
foreach(file IN LISTS first)
    file(SHA256 ${ORVEX_SHARED_PREFIX}/${file} hash)
    if(NOT hash STREQUAL hash_${file})
        list(APPEND changed ${file})
    endif()
endforeach()
if(shared OR changed)
    string(REPLACE ";" "\n  " shared "${shared}")
    string(REPLACE ";" "\n  " changed "${changed}")
    message(FATAL_ERROR "Installed by both builds:\n  ${shared}\nChanged by the second install:\n  ${changed}")
endif()
list(LENGTH first first_count)
list(LENGTH second second_count)
message(STATUS "Qt ${ORVEX_OTHER_MAJOR} installed ${first_count} files and Qt ${ORVEX_QT_MAJOR} ${second_count}, none of them the same")
foreach(expected "lib/cmake/OrvexComponent/OrvexComponentConfig.cmake" "lib/cmake/OrvexComponentQt6/OrvexComponentQt6Config.cmake"
                 "include/OrvexComponent/GroupTreeCtrl.h" "include/OrvexComponentQt6/GroupTreeCtrl.h")
    if(NOT EXISTS ${ORVEX_SHARED_PREFIX}/${expected})
        message(FATAL_ERROR "The shared prefix lacks ${expected}")
    endif()
endforeach()

# A host of each major against the shared prefix.
foreach(major ${ORVEX_OTHER_MAJOR} ${ORVEX_QT_MAJOR})
    if(major EQUAL ORVEX_OTHER_MAJOR)
        set(qt_dir ${ORVEX_OTHER_QT_DIR})
    else()
        set(qt_dir ${ORVEX_QT_DIR})
    endif()
    set(build ${ORVEX_SHARED_PREFIX}-consumer-qt${major})
    file(REMOVE_RECURSE ${build})
    orvex_run("Configuring a Qt ${major} host against the shared prefix" QUIET COMMAND
        ${CMAKE_COMMAND} -S ${ORVEX_SOURCE_DIR}/tests/consumer -B ${build} ${ORVEX_CONFIGURE_ARGS}
        -DCMAKE_PREFIX_PATH=${ORVEX_SHARED_PREFIX} -DQt${major}_DIR=${qt_dir} -DORVEX_CONSUMER_QT_MAJOR=${major})
    orvex_run("Building it" QUIET COMMAND ${CMAKE_COMMAND} --build ${build} -j ${ORVEX_JOBS})
    unset(ENV{LD_LIBRARY_PATH})
    set(ENV{QT_QPA_PLATFORM} offscreen)
    orvex_run("Running it" OUTPUT_VARIABLE output WORKING_DIRECTORY ${build} COMMAND ${build}/orvex-consumer)
    orvex_expect_match("${output}" "consumer: every exported widget works" "the Qt ${major} host")
endforeach()
