# The guide's install command configured for one Qt major and then again for the other in the
# same build folder: the second configure stops with a message that names a fresh folder, instead
# of a build that fails late in moc. Configuring only; nothing is built.
include(${CMAKE_CURRENT_LIST_DIR}/HostSupport.cmake)

file(REMOVE_RECURSE ${ORVEX_SWITCH_BUILD})
set(args -S ${ORVEX_SOURCE_DIR} -B ${ORVEX_SWITCH_BUILD} ${ORVEX_CONFIGURE_ARGS} -DCMAKE_BUILD_TYPE=Release
    -DORVEX_BUILD_TESTS=OFF -DORVEX_BUILD_GALLERY=OFF)
orvex_run("Configuring for Qt ${ORVEX_FIRST_MAJOR}" QUIET COMMAND ${CMAKE_COMMAND} ${args}
    -DORVEX_QT_MAJOR_VERSION=${ORVEX_FIRST_MAJOR} -DQt${ORVEX_FIRST_MAJOR}_DIR=${ORVEX_FIRST_QT_DIR})
orvex_run("Configuring the same folder for Qt ${ORVEX_QT_MAJOR}" EXPECT_FAILURE QUIET OUTPUT_VARIABLE output
    COMMAND ${CMAKE_COMMAND} ${args} -DORVEX_QT_MAJOR_VERSION=${ORVEX_QT_MAJOR} ${ORVEX_QT_ARGS})
# CMake wraps the message's lines.
string(REPLACE " " "[ \n]+" expected "configured for Qt ${ORVEX_FIRST_MAJOR}; building against Qt ${ORVEX_QT_MAJOR} takes a fresh folder")
orvex_expect_match("${output}" "${expected}" "the second configure names the cause and the fix")
# Back to the first major, the folder configures again.
orvex_run("Configuring it for Qt ${ORVEX_FIRST_MAJOR} again" QUIET COMMAND ${CMAKE_COMMAND} ${args}
    -DORVEX_QT_MAJOR_VERSION=${ORVEX_FIRST_MAJOR})
file(REMOVE_RECURSE ${ORVEX_SWITCH_BUILD})
