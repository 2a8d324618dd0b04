# The outside project in tests/consumer against the installed tree, from a fresh build folder.
#   ORVEX_FIND=package     find_package(OrvexComponent 0.1 CONFIG REQUIRED); build and run it
#   ORVEX_FIND=pkg-config  the same through pkg-config; build and run it
#   ORVEX_FIND=version-1.0 asks for 1.0: CMake's own version error
#   ORVEX_FIND=without-qt  a machine where only the prefix is searched: find_dependency's error
include(${CMAKE_CURRENT_LIST_DIR}/HostSupport.cmake)

file(REMOVE_RECURSE ${ORVEX_CONSUMER_BUILD})
set(configure ${CMAKE_COMMAND} -S ${ORVEX_CONSUMER_SOURCE} -B ${ORVEX_CONSUMER_BUILD} ${ORVEX_CONFIGURE_ARGS}
    -DORVEX_CONSUMER_QT_MAJOR=${ORVEX_QT_MAJOR})

if(ORVEX_FIND STREQUAL "version-1.0")
    orvex_run("Configuring a host that asks for OrvexComponent 1.0" EXPECT_FAILURE OUTPUT_VARIABLE output COMMAND
        ${configure} -DCMAKE_PREFIX_PATH=${ORVEX_PREFIX} ${ORVEX_QT_ARGS} -DORVEX_CONSUMER_VERSION=1.0)
    orvex_expect_match("${output}" "compatible with requested version \"1\\.0\"" "asking for 1.0")
    orvex_expect_match("${output}" "${ORVEX_PACKAGE}Config\\.cmake, version: ${ORVEX_VERSION}" "asking for 1.0")
    return()
elseif(ORVEX_FIND STREQUAL "without-qt")
    orvex_run("Configuring a host on a machine without Qt" EXPECT_FAILURE OUTPUT_VARIABLE output COMMAND
        ${configure} -DCMAKE_PREFIX_PATH=${ORVEX_PREFIX}
        -DCMAKE_FIND_USE_CMAKE_SYSTEM_PATH=OFF -DCMAKE_FIND_USE_SYSTEM_ENVIRONMENT_PATH=OFF)
    orvex_expect_match("${output}" "provided by \"Qt${ORVEX_QT_MAJOR}\"" "a missing Qt")
    orvex_expect_match("${output}" "${ORVEX_PACKAGE}Config\\.cmake:[0-9]+ \\(find_dependency\\)" "a missing Qt")
    return()
elseif(ORVEX_FIND STREQUAL "pkg-config")
    # Only pkg-config knows where the tree is: no CMake package search path is given.
    file(GLOB_RECURSE pc_files ${ORVEX_PREFIX}/*/${ORVEX_PACKAGE}.pc)
    get_filename_component(pc_dir "${pc_files}" DIRECTORY)
    set(ENV{PKG_CONFIG_PATH} ${pc_dir})
    orvex_run("Configuring the consumer through pkg-config (${pc_dir})" COMMAND
        ${configure} ${ORVEX_QT_ARGS} -DORVEX_CONSUMER_FIND=pkg-config)
else()
    orvex_run("Configuring the consumer with find_package" COMMAND
        ${configure} -DCMAKE_PREFIX_PATH=${ORVEX_PREFIX} ${ORVEX_QT_ARGS})
endif()
orvex_run("Building the consumer" COMMAND ${CMAKE_COMMAND} --build ${ORVEX_CONSUMER_BUILD} -j ${ORVEX_JOBS})
# Nothing but the installed tree's own run paths lead to its libraries.
unset(ENV{LD_LIBRARY_PATH})
set(ENV{QT_QPA_PLATFORM} offscreen)
orvex_run("Running the consumer" OUTPUT_VARIABLE output WORKING_DIRECTORY ${ORVEX_CONSUMER_BUILD}
    COMMAND ${ORVEX_CONSUMER_BUILD}/orvex-consumer)
orvex_expect_match("${output}" "consumer: every exported widget works" "the consumer")
