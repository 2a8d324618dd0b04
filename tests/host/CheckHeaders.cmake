# Builds tests/host/headers against the installed tree, from a fresh build folder.
include(${CMAKE_CURRENT_LIST_DIR}/HostSupport.cmake)

file(REMOVE_RECURSE ${ORVEX_CHECK_BUILD})
orvex_run("Configuring the header checks" COMMAND
    ${CMAKE_COMMAND} -S ${CMAKE_CURRENT_LIST_DIR}/headers -B ${ORVEX_CHECK_BUILD} ${ORVEX_CONFIGURE_ARGS}
    -DCMAKE_PREFIX_PATH=${ORVEX_PREFIX} ${ORVEX_QT_ARGS} -DORVEX_QT_MAJOR=${ORVEX_QT_MAJOR})
orvex_run("Compiling each exported header alone" COMMAND ${CMAKE_COMMAND} --build ${ORVEX_CHECK_BUILD} -j ${ORVEX_JOBS})
