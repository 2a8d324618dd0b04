# Renders the API reference: the gallery's screenshots of each widget on both skins, then
# Doxygen over the exported headers and the host guide (docs/Doxyfile). Any warning of
# Doxygen's fails the run, so an exported symbol without documentation or a picture that the
# gallery no longer makes stops it.
#   cmake -DORVEX_SOURCE_DIR=<tree> -DORVEX_GALLERY=<orvex-gallery> -DORVEX_DOXYGEN=<doxygen>
#         -DORVEX_DOCS_DIR=<output> [-DORVEX_VERSION=<x.y.z>] -P docs/BuildReference.cmake
# The pages land in <output>/html (index.html is the host guide).
cmake_minimum_required(VERSION 3.16)

foreach(var ORVEX_SOURCE_DIR ORVEX_GALLERY ORVEX_DOXYGEN ORVEX_DOCS_DIR)
    if(NOT ${var})
        message(FATAL_ERROR "BuildReference.cmake needs ${var}")
    endif()
endforeach()
if(NOT ORVEX_VERSION)
    file(STRINGS ${ORVEX_SOURCE_DIR}/CMakeLists.txt project_line REGEX "^project\\(OrvexComponent VERSION ")
    string(REGEX REPLACE ".* VERSION ([0-9.]+).*" "\\1" ORVEX_VERSION "${project_line}")
endif()

file(REMOVE_RECURSE ${ORVEX_DOCS_DIR})
set(images ${ORVEX_DOCS_DIR}/images)
file(MAKE_DIRECTORY ${images})

# The gallery writes one "NN-tab.png" per tab and panel. The reference names a picture after its
# tab alone, "tab.png" on the dark skin and "tab-white.png" on the white one, so that a tab added
# to the gallery renames no other picture.
foreach(skin dark white)
    set(shots ${ORVEX_DOCS_DIR}/shots-${skin})
    message(STATUS "Taking the gallery's screenshots on the ${skin} skin")
    execute_process(COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
                            ${ORVEX_GALLERY} --screenshot ${shots} --skin ${skin}
                    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
    file(GLOB pictures ${shots}/*.png)
    if(NOT result EQUAL 0 OR NOT pictures)
        message(FATAL_ERROR "orvex-gallery --screenshot ${shots} --skin ${skin} failed (${result}):\n${output}")
    endif()
    set(suffix "")
    if(skin STREQUAL "white")
        set(suffix "-white")
    endif()
    foreach(picture IN LISTS pictures)
        get_filename_component(name ${picture} NAME_WE)
        string(REGEX REPLACE "^[0-9]+-" "" name ${name})
        file(RENAME ${picture} ${images}/${name}${suffix}.png)
    endforeach()
    file(REMOVE_RECURSE ${shots})
endforeach()

# The reference keeps the pictures that its pages show (an "\image html" of a header or of the
# guide, or a Markdown picture of the guide) and drops the rest of what the gallery takes.
set(shown)
file(GLOB headers ${ORVEX_SOURCE_DIR}/include/*.h)
foreach(page IN LISTS headers ITEMS ${ORVEX_SOURCE_DIR}/docs/host-guide.md)
    file(READ ${page} text)
    string(REGEX MATCHALL "\\\\image html [^ \n]+|!\\[[^]\n]*\\]\\([^)\n]+\\)" found "${text}")
    foreach(reference IN LISTS found)
        string(REGEX REPLACE "^\\\\image html |^!\\[[^]]*\\]\\(|\\)$" "" name "${reference}")
        list(APPEND shown ${name})
    endforeach()
endforeach()
list(REMOVE_DUPLICATES shown)
file(GLOB pictures RELATIVE ${images} ${images}/*.png)
set(dropped 0)
foreach(picture IN LISTS pictures)
    if(NOT picture IN_LIST shown)
        file(REMOVE ${images}/${picture})
        math(EXPR dropped "${dropped} + 1")
    endif()
endforeach()
list(LENGTH shown count)
message(STATUS "The pages show ${count} pictures; ${dropped} that no page shows are left out")

message(STATUS "Rendering the reference with ${ORVEX_DOXYGEN}")
execute_process(COMMAND ${CMAKE_COMMAND} -E env
                        ORVEX_SOURCE_DIR=${ORVEX_SOURCE_DIR} ORVEX_DOCS_OUTPUT=${ORVEX_DOCS_DIR}
                        ORVEX_DOCS_IMAGES=${images} ORVEX_VERSION=${ORVEX_VERSION}
                        ${ORVEX_DOXYGEN} ${ORVEX_SOURCE_DIR}/docs/Doxyfile
                WORKING_DIRECTORY ${ORVEX_DOCS_DIR}
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
set(warnings "")
if(EXISTS ${ORVEX_DOCS_DIR}/warnings.log)
    file(READ ${ORVEX_DOCS_DIR}/warnings.log warnings)
    string(STRIP "${warnings}" warnings)
endif()
if(NOT result EQUAL 0 OR warnings)
    message(FATAL_ERROR "Doxygen failed (${result}):\n${output}\n${warnings}")
endif()

file(GLOB pages ${ORVEX_DOCS_DIR}/html/*.html)
list(LENGTH pages count)
message(STATUS "The reference: ${count} pages, no warnings, in ${ORVEX_DOCS_DIR}/html (open index.html)")
