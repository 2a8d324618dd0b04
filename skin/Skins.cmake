# The skins the library is built with, each one a description, skin/Skin/<name>/Skin.json: its
# name, folder, sheet suffix and colours. The sheet templates, the picture tool, the widgets and
# the widget kit's stand-in all read these files; nothing else knows a skin's colours.
set(ORVEX_SKINS DustyBlue White)

set(ORVEX_SKINS_SOURCE_DIR ${CMAKE_CURRENT_LIST_DIR})
set(ORVEX_SKIN_DESCRIPTIONS)
foreach(skin IN LISTS ORVEX_SKINS)
    list(APPEND ORVEX_SKIN_DESCRIPTIONS ${ORVEX_SKINS_SOURCE_DIR}/Skin/${skin}/Skin.json)
endforeach()

# The widgets whose embedded sheets are written out per skin from resources/CSS/<widget>.css.in.
set(ORVEX_SHEET_WIDGETS QPageComponent SplitToolBar TamuTableView)
# The sheets of the skin folder, each from resources/CSS/<file>.in, written into <folder>/<module>/.
set(ORVEX_FOLDER_SHEETS "GroupTreeCtrl|GolfGroupTreeCtrl.qss" "RegionTreeCtrl|RegionTreeCtrl.qss")

# Writes `text` into `file` unless it holds that already, so that what depends on it is not
# rebuilt for nothing.
function(orvex_write_if_changed file text)
    set(old "")
    if(EXISTS ${file})
        file(READ ${file} old)
    endif()
    if(NOT old STREQUAL text)
        file(WRITE ${file} "${text}")
    endif()
endfunction()

# orvex_read_skin(<description>): the description's values as ORVEX_SKIN_DESCRIPTION_<key> (the
# key with its dots as underscores) and the values the sheet templates take, in the caller's
# scope. A description is a JSON object of strings, one key a line, which CMake 3.16 reads
# without a JSON parser; any other line stops the configuration with its text.
function(orvex_read_skin description)
    file(STRINGS ${description} lines ENCODING UTF-8)
    set(keys)
    foreach(line IN LISTS lines)
        if(line MATCHES "^[ \t]*[{}]?[ \t]*$")
            continue()
        endif()
        if(NOT line MATCHES "^[ \t]*\"([A-Za-z.]+)\"[ \t]*:[ \t]*\"([^\"\\\\]*)\"[ \t]*,?[ \t]*$")
            message(FATAL_ERROR "${description}: not a line of \"key\": \"value\": ${line}")
        endif()
        string(REPLACE "." "_" key "${CMAKE_MATCH_1}")
        set(ORVEX_SKIN_DESCRIPTION_${key} "${CMAKE_MATCH_2}")
        set(ORVEX_SKIN_DESCRIPTION_${key} "${CMAKE_MATCH_2}" PARENT_SCOPE)
        list(APPEND keys ${key})
    endforeach()
    foreach(key name folder suffix tone ground text secondaryText field stripEdge pageBar fill_hover stripPressed)
        if(NOT key IN_LIST keys)
            message(FATAL_ERROR "${description}: no \"${key}\"")
        endif()
    endforeach()
    set(d ORVEX_SKIN_DESCRIPTION)
    set(ORVEX_SKIN ${${d}_folder} PARENT_SCOPE)
    set(ORVEX_SKIN_NAME ${${d}_name} PARENT_SCOPE)
    set(ORVEX_SKIN_SUFFIX "${${d}_suffix}" PARENT_SCOPE)
    set(ORVEX_SKIN_TONE ${${d}_tone})
    set(ORVEX_SKIN_TONE ${${d}_tone} PARENT_SCOPE)
    # A dark skin draws light pictures, a light one dark pictures.
    if(${d}_tone STREQUAL "dark")
        set(ORVEX_SKIN_PICTURES light)
    else()
        set(ORVEX_SKIN_PICTURES dark)
    endif()
    set(ORVEX_SKIN_PICTURES ${ORVEX_SKIN_PICTURES} PARENT_SCOPE)
    set(ORVEX_SKIN_GROUND "${${d}_ground}" PARENT_SCOPE)
    set(ORVEX_SKIN_TOOLBAR_TEXT "${${d}_text}" PARENT_SCOPE)
    set(ORVEX_SKIN_TOOLBAR_LIST "${${d}_field}" PARENT_SCOPE)
    set(ORVEX_SKIN_STRIP_EDGE "${${d}_stripEdge}" PARENT_SCOPE)
    set(ORVEX_SKIN_HOVER_FILL "${${d}_fill_hover}" PARENT_SCOPE)
    set(ORVEX_SKIN_STRIP_PRESSED "${${d}_stripPressed}" PARENT_SCOPE)
    set(ORVEX_SKIN_SECONDARY_TEXT "${${d}_secondaryText}")
    set(ORVEX_SKIN_SECONDARY_TEXT "${${d}_secondaryText}" PARENT_SCOPE)
    # The page bar's sheet writes its text colour in small letters.
    string(TOLOWER "${${d}_secondaryText}" page_text)
    set(ORVEX_SKIN_PAGE_TEXT "${page_text}" PARENT_SCOPE)
    # A skin with a page bar colour has its page bars paint that ground under their pictures and
    # labels; without one they lie on the palette's window.
    set(ORVEX_SKIN_PAGE_BAR "${${d}_pageBar}")
    set(page_bar_ground "")
    set(paging_ground "")
    set(paging_note "")
    if(NOT ORVEX_SKIN_PAGE_BAR STREQUAL "")
        file(READ ${ORVEX_SKINS_SOURCE_DIR}/resources/CSS/PageBarGround.css.in page_bar_ground)
        string(CONFIGURE "${page_bar_ground}" page_bar_ground @ONLY)
        file(READ ${ORVEX_SKINS_SOURCE_DIR}/resources/CSS/PagingControlGround.css.in paging_ground)
        string(CONFIGURE "${paging_ground}" paging_ground @ONLY)
        set(paging_note ", on the same ${ORVEX_SKIN_TONE} ground")
    endif()
    set(ORVEX_SKIN_PAGE_BAR_GROUND "${page_bar_ground}" PARENT_SCOPE)
    set(ORVEX_SKIN_PAGING_GROUND "${paging_ground}" PARENT_SCOPE)
    set(ORVEX_SKIN_PAGING_GROUND_NOTE "${paging_note}" PARENT_SCOPE)
endfunction()

# orvex_write_skin_sheets(<description> <sheet folder> <skin folder files var> <resource lines var>)
# writes the skin's embedded sheets into <sheet folder> and its skin folder's sheets below
# <sheet folder>/Skin/<folder>/, and appends to the two variables the skin folder's sheets (as
# "<source>;<path below Skin/>" pairs) and the resource collection's lines for the sheets.
function(orvex_write_skin_sheets description sheets_dir folder_files_var qrc_var)
    orvex_read_skin(${description})
    set(folder_files ${${folder_files_var}})
    set(qrc ${${qrc_var}})
    foreach(widget IN LISTS ORVEX_SHEET_WIDGETS)
        set(sheet ${widget}${ORVEX_SKIN_SUFFIX}.css)
        configure_file(${ORVEX_SKINS_SOURCE_DIR}/resources/CSS/${widget}.css.in ${sheets_dir}/${sheet} @ONLY)
        string(APPEND qrc "        <file alias=\"${sheet}\">${sheets_dir}/${sheet}</file>\n")
    endforeach()
    # The split toolbar reads its sheet from the skin folder: the embedded twin, so the two never drift.
    list(APPEND folder_files "${sheets_dir}/SplitToolBar${ORVEX_SKIN_SUFFIX}.css|${ORVEX_SKIN}/SplitToolBar/SplitToolBar${ORVEX_SKIN_SUFFIX}.css")
    foreach(pair IN LISTS ORVEX_FOLDER_SHEETS)
        string(REPLACE "|" ";" pair "${pair}")
        list(GET pair 0 module)
        list(GET pair 1 file)
        configure_file(${ORVEX_SKINS_SOURCE_DIR}/resources/CSS/${file}.in ${sheets_dir}/Skin/${ORVEX_SKIN}/${module}/${file} @ONLY)
        list(APPEND folder_files "${sheets_dir}/Skin/${ORVEX_SKIN}/${module}/${file}|${ORVEX_SKIN}/${module}/${file}")
    endforeach()
    set(${folder_files_var} ${folder_files} PARENT_SCOPE)
    set(${qrc_var} "${qrc}" PARENT_SCOPE)
endfunction()

# orvex_descriptions_qrc_lines(<var> <description>...): the resource collection's lines that embed
# the descriptions as "<name>.json".
function(orvex_descriptions_qrc_lines var)
    set(lines "")
    foreach(description IN LISTS ARGN)
        orvex_read_skin(${description})
        string(APPEND lines "        <file alias=\"${ORVEX_SKIN_NAME}.json\">${description}</file>\n")
    endforeach()
    set(${var} "${lines}" PARENT_SCOPE)
endfunction()

# orvex_skin_descriptions_qrc(<qrc file> <prefix> <description>...) writes a resource collection
# that embeds the descriptions under <prefix>, each as "<name>.json".
function(orvex_skin_descriptions_qrc qrc_file prefix)
    orvex_descriptions_qrc_lines(lines ${ARGN})
    orvex_write_if_changed(${qrc_file}
        "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n    <qresource prefix=\"${prefix}\">\n${lines}    </qresource>\n</RCC>\n")
endfunction()

# orvex_build_skins(TARGET <name> SKIN_DIR <folder> SHEETS_DIR <folder> [QRC <file>]
#                   [FOR_KIT] DESCRIPTIONS <file>...)
# builds the described skins: their sheets (embedded with the descriptions by the resource
# collection QRC, <SHEETS_DIR>/OrvexComponent.qrc unless given, under ":/OrvexComponent/CSS" and
# ":/OrvexComponent/Skins"; a program that adds skins of its own names another; FOR_KIT embeds the
# descriptions for the widget kit's stand-in too, as a host's kit knows the host's skins), and the custom
# target <name> that assembles their skin folders in <SKIN_DIR>, the sheets copied and the
# pictures drawn by orvex-skinart. Sets <name>_QRC, <name>_OUTPUTS and <name>_STAMP.
function(orvex_build_skins)
    cmake_parse_arguments(ARG "FOR_KIT" "TARGET;SKIN_DIR;SHEETS_DIR;QRC" "DESCRIPTIONS" ${ARGN})
    set(folder_files)
    set(sheet_lines "")
    foreach(description IN LISTS ARG_DESCRIPTIONS)
        orvex_write_skin_sheets(${description} ${ARG_SHEETS_DIR} folder_files sheet_lines)
    endforeach()
    orvex_descriptions_qrc_lines(description_lines ${ARG_DESCRIPTIONS})
    set(kit_lines "")
    if(ARG_FOR_KIT)
        set(kit_lines "    <qresource prefix=\"/KivGui/Skins\">\n${description_lines}    </qresource>\n")
    endif()
    set(qrc ${ARG_SHEETS_DIR}/OrvexComponent.qrc)
    if(ARG_QRC)
        set(qrc ${ARG_QRC})
    endif()
    orvex_write_if_changed(${qrc} "<!DOCTYPE RCC>\n<RCC version=\"1.0\">
    <qresource prefix=\"/OrvexComponent/CSS\">\n${sheet_lines}    </qresource>
    <qresource prefix=\"/OrvexComponent/Skins\">\n${description_lines}    </qresource>\n${kit_lines}</RCC>\n")

    set(outputs)
    foreach(entry IN LISTS folder_files)
        string(REPLACE "|" ";" entry "${entry}")
        list(GET entry 0 source)
        list(GET entry 1 path)
        add_custom_command(OUTPUT ${ARG_SKIN_DIR}/${path}
            COMMAND ${CMAKE_COMMAND} -E copy ${source} ${ARG_SKIN_DIR}/${path}
            DEPENDS ${source} VERBATIM)
        list(APPEND outputs ${ARG_SKIN_DIR}/${path})
    endforeach()
    set(stamp ${CMAKE_CURRENT_BINARY_DIR}/${ARG_TARGET}.stamp)
    add_custom_command(OUTPUT ${stamp}
        COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0
                $<TARGET_FILE:orvex-skinart> ${ARG_SKIN_DIR} ${ARG_DESCRIPTIONS}
        COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
        DEPENDS orvex-skinart ${ARG_DESCRIPTIONS}
        COMMENT "Drawing the skin pictures of ${ARG_TARGET}" VERBATIM)
    add_custom_target(${ARG_TARGET} ALL DEPENDS ${outputs} ${stamp})
    set(${ARG_TARGET}_QRC ${qrc} PARENT_SCOPE)
    set(${ARG_TARGET}_OUTPUTS ${outputs} PARENT_SCOPE)
    set(${ARG_TARGET}_STAMP ${stamp} PARENT_SCOPE)
endfunction()
