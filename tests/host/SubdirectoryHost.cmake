# tests/host/subdirectory: a host with its own libraries adds this tree with add_subdirectory.
# It configures (no duplicate targets), builds against the host's libraries and none of the
# library's tests, and runs the host's one test: the consumer program.
include(${CMAKE_CURRENT_LIST_DIR}/HostSupport.cmake)

# The host adds a copy of the tree. The copy and the build are kept between runs, but the build
# is configured afresh so that no cached choice hides a changed default.
message(STATUS "Bringing the copy of the tree in ${ORVEX_TREE_COPY} up to date")
orvex_sync_tree(${ORVEX_SOURCE_DIR} ${ORVEX_TREE_COPY})
file(REMOVE ${ORVEX_HOST_BUILD}/CMakeCache.txt)
orvex_run("Configuring a host that adds the tree with add_subdirectory" COMMAND
    ${CMAKE_COMMAND} -S ${CMAKE_CURRENT_LIST_DIR}/subdirectory -B ${ORVEX_HOST_BUILD} ${ORVEX_CONFIGURE_ARGS}
    ${ORVEX_QT_ARGS} -DORVEX_HOST_QT_MAJOR=${ORVEX_QT_MAJOR} -DORVEX_SOURCE_DIR=${ORVEX_TREE_COPY})
orvex_run("Building the host" COMMAND ${CMAKE_COMMAND} --build ${ORVEX_HOST_BUILD} -j ${ORVEX_JOBS})

file(GLOB_RECURSE library ${ORVEX_HOST_BUILD}/lib${ORVEX_PACKAGE}.so)
list(GET library 0 library)
orvex_run("Reading what the library links" QUIET OUTPUT_VARIABLE dynamic COMMAND ${ORVEX_READELF} -d ${library})
# The host found its Qt first: the library keeps that major, whatever else is installed.
orvex_expect_match("${dynamic}" "NEEDED[^\n]*\\[libQt${ORVEX_QT_MAJOR}Widgets\\.so" "the library links the host's Qt ${ORVEX_QT_MAJOR}")
foreach(name KivGui OrvexModel Sarnkit)
    orvex_expect_match("${dynamic}" "NEEDED[^\n]*\\[libHost${name}\\.so\\]" "the library links the host's ${name}")
    if(dynamic MATCHES "\\[lib${name}\\.so")
        message(FATAL_ERROR "the library links the stand-in ${name}")
    endif()
endforeach()
message(STATUS "The library links libHostKivGui.so, libHostOrvexModel.so and libHostSarnkit.so")

# The library's warning and sanitizer flags stay on its own targets: the host's sources are
# compiled with the host's flags alone.
file(READ ${ORVEX_HOST_BUILD}/compile_commands.json commands)
string(JSON count LENGTH "${commands}")
set(host_command "")
math(EXPR last "${count} - 1")
foreach(i RANGE ${last})
    string(JSON source GET "${commands}" ${i} file)
    if(source MATCHES "NoInternalHeaders\\.cpp$")
        string(JSON host_command GET "${commands}" ${i} command)
    endif()
endforeach()
if(NOT host_command)
    message(FATAL_ERROR "no compile command for the host's NoInternalHeaders.cpp")
endif()
foreach(flag -Wall -Wextra -Werror -fsanitize QT_DISABLE_DEPRECATED_BEFORE)
    string(FIND "${host_command}" "${flag}" at)
    if(NOT at EQUAL -1)
        message(FATAL_ERROR "The host's source is compiled with the library's ${flag}: ${host_command}")
    endif()
endforeach()
message(STATUS "The host's sources are compiled without the library's warnings and sanitizers")

file(GLOB_RECURSE test_programs ${ORVEX_HOST_BUILD}/tst_*)
if(test_programs)
    message(FATAL_ERROR "The host's build made the library's tests: ${test_programs}")
endif()
orvex_run("Listing the host's tests" OUTPUT_VARIABLE listing WORKING_DIRECTORY ${ORVEX_HOST_BUILD}
    COMMAND ${ORVEX_CTEST} -N)
orvex_expect_match("${listing}" "Total Tests: 2\n" "only the host's own tests")
unset(ENV{LD_LIBRARY_PATH})
orvex_run("Running the host's tests (the second started from a folder without Skin/)" WORKING_DIRECTORY ${ORVEX_HOST_BUILD}
    COMMAND ${ORVEX_CTEST} -V)

# By default the host's install holds the host's files alone.
set(prefix ${ORVEX_HOST_BUILD}/prefix-default)
file(REMOVE_RECURSE ${prefix})
orvex_run("Installing the host" QUIET COMMAND ${CMAKE_COMMAND} --install ${ORVEX_HOST_BUILD} --prefix ${prefix})
file(GLOB_RECURSE installed RELATIVE ${prefix} ${prefix}/*)
list(SORT installed)
set(own bin/orvex-host lib/libHostKivGui.so lib/libHostOrvexModel.so lib/libHostSarnkit.so)
if(NOT installed STREQUAL own)
    string(REPLACE ";" "\n  " installed "${installed}")
    message(FATAL_ERROR "The host's install holds more than its own files:\n  ${installed}")
endif()
message(STATUS "The host's install holds its own four files and nothing of the library")

# Asked for with ORVEX_INSTALL, the library's package is installed beside the host, and the
# installed host runs from a folder of its own, the skin found in the installed package.
orvex_run("Configuring the host with ORVEX_INSTALL=ON" QUIET COMMAND ${CMAKE_COMMAND} -S ${CMAKE_CURRENT_LIST_DIR}/subdirectory -B ${ORVEX_HOST_BUILD} -DORVEX_INSTALL=ON)
orvex_run("Building the host" QUIET COMMAND ${CMAKE_COMMAND} --build ${ORVEX_HOST_BUILD} -j ${ORVEX_JOBS})
set(prefix ${ORVEX_HOST_BUILD}/prefix-install)
file(REMOVE_RECURSE ${prefix})
orvex_run("Installing the host and the library" QUIET COMMAND ${CMAKE_COMMAND} --install ${ORVEX_HOST_BUILD} --prefix ${prefix})
foreach(file lib/lib${ORVEX_PACKAGE}.so.0 include/${ORVEX_PACKAGE}/SkinFolder.h include/${ORVEX_PACKAGE}/orvexcomponent_export.h
             lib/cmake/${ORVEX_PACKAGE}/${ORVEX_PACKAGE}Config.cmake lib/pkgconfig/${ORVEX_PACKAGE}.pc
             share/${ORVEX_PACKAGE}/Skin/DustyBlue/SplitToolBar/SplitToolBar.css)
    if(NOT EXISTS ${prefix}/${file})
        message(FATAL_ERROR "ORVEX_INSTALL=ON installed no ${file}")
    endif()
endforeach()
file(REMOVE_RECURSE ${ORVEX_HOST_BUILD}/installed-elsewhere)
file(MAKE_DIRECTORY ${ORVEX_HOST_BUILD}/installed-elsewhere)
orvex_run("Running the installed host from a folder of its own" OUTPUT_VARIABLE output
    WORKING_DIRECTORY ${ORVEX_HOST_BUILD}/installed-elsewhere
    COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen ${prefix}/bin/orvex-host)
orvex_expect_match("${output}" "skin folder: ${prefix}/share/${ORVEX_PACKAGE}/Skin\n" "the installed package's skin folder is used")
