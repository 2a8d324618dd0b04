# The catalogues. translations/*.ts are the translators' sources; `cmake --build <dir> --target
# orvex_lupdate` refreshes them from the library's sources and forms. Every build compiles them
# with lrelease into .qm files in <build>/bin/translations, which the library embeds under
# ":/OrvexComponent/i18n/" and the install puts into share/OrvexComponent/translations.
find_package(${ORVEX_QT}LinguistTools ${ORVEX_QT_MINIMUM} REQUIRED)

set(ORVEX_LANGUAGES zh_CN de en)
set(ORVEX_TS_FILES)
foreach(lang IN LISTS ORVEX_LANGUAGES)
    list(APPEND ORVEX_TS_FILES ${PROJECT_SOURCE_DIR}/translations/orvexcomponent_${lang}.ts)
endforeach()
set(ORVEX_QM_DIR ${CMAKE_BINARY_DIR}/bin/translations)

# What lupdate reads: the family folders and the exported headers. The include paths let it see
# the namespace of a class whose header is included by folder ("tables/QPageComponent.h");
# without them it files that class's messages under the bare class name.
set(ORVEX_LUPDATE_ARGS -silent -locations relative -no-obsolete
    -I ${PROJECT_SOURCE_DIR} -I ${PROJECT_SOURCE_DIR}/include
    ${PROJECT_SOURCE_DIR}/include ${PROJECT_SOURCE_DIR}/trees ${PROJECT_SOURCE_DIR}/tables
    ${PROJECT_SOURCE_DIR}/charts ${PROJECT_SOURCE_DIR}/split ${PROJECT_SOURCE_DIR}/alarm
    # The stand-in kit's search box, whose texts the trees show.
    ${PROJECT_SOURCE_DIR}/platform/kivgui)
add_custom_target(orvex_lupdate
    COMMAND ${ORVEX_QT}::lupdate ${ORVEX_LUPDATE_ARGS} -ts ${ORVEX_TS_FILES}
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    COMMENT "Refreshing the catalogues from the sources" VERBATIM)

set(ORVEX_QM_FILES)
set(qrc_entries)
foreach(lang IN LISTS ORVEX_LANGUAGES)
    set(ts ${PROJECT_SOURCE_DIR}/translations/orvexcomponent_${lang}.ts)
    set(qm ${ORVEX_QM_DIR}/orvexcomponent_${lang}.qm)
    add_custom_command(OUTPUT ${qm}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${ORVEX_QM_DIR}
        COMMAND ${ORVEX_QT}::lrelease -silent ${ts} -qm ${qm}
        DEPENDS ${ts} VERBATIM)
    list(APPEND ORVEX_QM_FILES ${qm})
    string(APPEND qrc_entries "        <file alias=\"orvexcomponent_${lang}.qm\">${qm}</file>\n")
endforeach()

# The embedded copy: a resource collection of its own, compiled by rcc once the .qm files exist
# (AUTORCC reads a collection's files when it configures, before lrelease has made them).
set(ORVEX_I18N_QRC ${CMAKE_CURRENT_BINARY_DIR}/OrvexComponentI18n.qrc)
file(CONFIGURE OUTPUT ${ORVEX_I18N_QRC} CONTENT
     "<RCC>\n    <qresource prefix=\"/OrvexComponent/i18n\">\n${qrc_entries}    </qresource>\n</RCC>\n")
set(ORVEX_I18N_RESOURCE ${CMAKE_CURRENT_BINARY_DIR}/qrc_OrvexComponentI18n.cpp)
add_custom_command(OUTPUT ${ORVEX_I18N_RESOURCE}
    COMMAND ${ORVEX_QT}::rcc --name OrvexComponentI18n --output ${ORVEX_I18N_RESOURCE} ${ORVEX_I18N_QRC}
    DEPENDS ${ORVEX_I18N_QRC} ${ORVEX_QM_FILES} VERBATIM)
set_source_files_properties(${ORVEX_I18N_RESOURCE} PROPERTIES GENERATED TRUE SKIP_AUTOGEN TRUE)
