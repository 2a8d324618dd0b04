# Fixture of the host-integration tests: an optimised build of this tree, without tests, gallery
# or benchmarks, installed with the platform stand-ins into a fresh prefix.
include(${CMAKE_CURRENT_LIST_DIR}/HostSupport.cmake)

orvex_run("Configuring the tree in ${ORVEX_BUILD_DIR}" COMMAND
    ${CMAKE_COMMAND} -S ${ORVEX_SOURCE_DIR} -B ${ORVEX_BUILD_DIR} ${ORVEX_CONFIGURE_ARGS}
    -DORVEX_QT_MAJOR_VERSION=${ORVEX_QT_MAJOR} ${ORVEX_QT_ARGS} -DCMAKE_BUILD_TYPE=Release
    -DORVEX_BUILD_TESTS=OFF -DORVEX_BUILD_GALLERY=OFF -DORVEX_BUILD_BENCH=OFF -DORVEX_INSTALL_PLATFORM=ON)
orvex_run("Building" COMMAND ${CMAKE_COMMAND} --build ${ORVEX_BUILD_DIR} -j ${ORVEX_JOBS})
file(REMOVE_RECURSE ${ORVEX_PREFIX})
orvex_run("Installing into ${ORVEX_PREFIX}" QUIET COMMAND ${CMAKE_COMMAND} --install ${ORVEX_BUILD_DIR} --prefix ${ORVEX_PREFIX})
