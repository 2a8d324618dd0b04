# Installation of the product: the library, its exported headers, the Skin/ folder, the
# compiled catalogues, a CMake
# package (find_package(OrvexComponent), target OrvexComponent::OrvexComponent) and a pkg-config
# file. Paths come from GNUInstallDirs; the version from project().
include(CMakePackageConfigHelpers)

set(ORVEX_INSTALL_CMAKEDIR ${CMAKE_INSTALL_LIBDIR}/cmake/OrvexComponent)
set(ORVEX_INSTALL_SKINDIR ${CMAKE_INSTALL_DATADIR}/OrvexComponent/Skin)
set(ORVEX_INSTALL_TRANSLATIONSDIR ${CMAKE_INSTALL_DATADIR}/OrvexComponent/translations)

install(TARGETS OrvexComponent EXPORT OrvexComponentTargets COMPONENT OrvexComponent
    LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
    ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
    RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${ORVEX_PUBLIC_HEADERS} ${PROJECT_BINARY_DIR}/include/orvexcomponent_export.h
    DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/OrvexComponent COMPONENT OrvexComponent)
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
    ${PROJECT_BINARY_DIR}/OrvexComponentConfig.cmake
    INSTALL_DESTINATION ${ORVEX_INSTALL_CMAKEDIR}
    PATH_VARS ORVEX_INSTALL_SKINDIR ORVEX_INSTALL_TRANSLATIONSDIR)
write_basic_package_version_file(${PROJECT_BINARY_DIR}/OrvexComponentConfigVersion.cmake
    COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/OrvexComponentConfig.cmake ${PROJECT_BINARY_DIR}/OrvexComponentConfigVersion.cmake
    DESTINATION ${ORVEX_INSTALL_CMAKEDIR} COMPONENT OrvexComponent)

# pkg-config: the prefix is found from the file's own place, so the installed tree can move.
file(RELATIVE_PATH ORVEX_PC_TO_PREFIX /prefix/${CMAKE_INSTALL_LIBDIR}/pkgconfig /prefix)
string(REGEX REPLACE "/$" "" ORVEX_PC_TO_PREFIX "${ORVEX_PC_TO_PREFIX}")
configure_file(${CMAKE_CURRENT_LIST_DIR}/OrvexComponent.pc.in ${PROJECT_BINARY_DIR}/OrvexComponent.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/OrvexComponent.pc
    DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig COMPONENT OrvexComponent)
