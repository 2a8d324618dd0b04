# Installation of the product: the library, its exported headers, the Skin/ folder, the
# compiled catalogues, a CMake package (find_package(OrvexComponent), target
# OrvexComponent::OrvexComponent) and a pkg-config file. Paths come from GNUInstallDirs; the
# version from project().
#
# The Qt 6 build installs under names of its own (package and pkg-config module
# OrvexComponentQt6, libOrvexComponentQt6.so, include/OrvexComponentQt6,
# share/OrvexComponentQt6), as KDE's KF5/KF6 and Qt5Keychain/Qt6Keychain do, so that a Qt 5 and a
# Qt 6 build share one prefix. Its imported target keeps the name OrvexComponent::OrvexComponent.
include(CMakePackageConfigHelpers)

set(ORVEX_INSTALL_CMAKEDIR ${CMAKE_INSTALL_LIBDIR}/cmake/${ORVEX_PACKAGE_NAME})
set(ORVEX_INSTALL_INCLUDEDIR ${CMAKE_INSTALL_INCLUDEDIR}/${ORVEX_PACKAGE_NAME})
set(ORVEX_INSTALL_SKINDIR ${CMAKE_INSTALL_DATADIR}/${ORVEX_PACKAGE_NAME}/Skin)
set(ORVEX_INSTALL_TRANSLATIONSDIR ${CMAKE_INSTALL_DATADIR}/${ORVEX_PACKAGE_NAME}/translations)

install(TARGETS OrvexComponent EXPORT OrvexComponentTargets COMPONENT OrvexComponent
    LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
    ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
    RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${ORVEX_PUBLIC_HEADERS} ${PROJECT_BINARY_DIR}/include/orvexcomponent_export.h
    DESTINATION ${ORVEX_INSTALL_INCLUDEDIR} COMPONENT OrvexComponent)
install(DIRECTORY ${ORVEX_SKIN_DIR}/ DESTINATION ${ORVEX_INSTALL_SKINDIR} COMPONENT OrvexComponent)
# The library also holds them as resources; the files are for a host that keeps its catalogues
# on disk or merges them with its own.
install(FILES ${ORVEX_QM_FILES} DESTINATION ${ORVEX_INSTALL_TRANSLATIONSDIR} COMPONENT OrvexComponent)

if(TARGET OrvexComponentDesigner)
    install(TARGETS OrvexComponentDesigner LIBRARY DESTINATION ${ORVEX_INSTALL_DESIGNERDIR} COMPONENT OrvexComponent)
endif()

install(EXPORT OrvexComponentTargets NAMESPACE OrvexComponent::
    DESTINATION ${ORVEX_INSTALL_CMAKEDIR} COMPONENT OrvexComponent)
configure_package_config_file(${CMAKE_CURRENT_LIST_DIR}/OrvexComponentConfig.cmake.in
    ${PROJECT_BINARY_DIR}/${ORVEX_PACKAGE_NAME}Config.cmake
    INSTALL_DESTINATION ${ORVEX_INSTALL_CMAKEDIR}
    PATH_VARS ORVEX_INSTALL_SKINDIR ORVEX_INSTALL_TRANSLATIONSDIR)
write_basic_package_version_file(${PROJECT_BINARY_DIR}/${ORVEX_PACKAGE_NAME}ConfigVersion.cmake
    COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/${ORVEX_PACKAGE_NAME}Config.cmake ${PROJECT_BINARY_DIR}/${ORVEX_PACKAGE_NAME}ConfigVersion.cmake
    DESTINATION ${ORVEX_INSTALL_CMAKEDIR} COMPONENT OrvexComponent)

# pkg-config: the prefix is found from the file's own place, so the installed tree can move.
file(RELATIVE_PATH ORVEX_PC_TO_PREFIX /prefix/${CMAKE_INSTALL_LIBDIR}/pkgconfig /prefix)
string(REGEX REPLACE "/$" "" ORVEX_PC_TO_PREFIX "${ORVEX_PC_TO_PREFIX}")
configure_file(${CMAKE_CURRENT_LIST_DIR}/OrvexComponent.pc.in ${PROJECT_BINARY_DIR}/${ORVEX_PACKAGE_NAME}.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/${ORVEX_PACKAGE_NAME}.pc
    DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig COMPONENT OrvexComponent)
