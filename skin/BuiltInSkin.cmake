# Writes the resource collection of the built-in skin: every file of the assembled Skin/ folder,
# under ":/OrvexComponent/Skin". Run by the build after the pictures are drawn:
#   cmake -DORVEX_SKIN_DIR=<Skin folder> -DORVEX_QRC=<output> -P BuiltInSkin.cmake
# The file is written only when its text changes, so that the library is not rebuilt for nothing.
cmake_minimum_required(VERSION 3.16)
include(${CMAKE_CURRENT_LIST_DIR}/Skins.cmake)
file(GLOB_RECURSE files RELATIVE ${ORVEX_SKIN_DIR} ${ORVEX_SKIN_DIR}/*)
list(SORT files)
set(text "<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n    <qresource prefix=\"/OrvexComponent/Skin\">\n")
foreach(file IN LISTS files)
    string(APPEND text "        <file alias=\"${file}\">${ORVEX_SKIN_DIR}/${file}</file>\n")
endforeach()
string(APPEND text "    </qresource>\n</RCC>\n")
orvex_write_if_changed(${ORVEX_QRC} "${text}")
