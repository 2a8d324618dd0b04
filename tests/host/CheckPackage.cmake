# The installed CMake package and pkg-config files name the installed tree alone: no folder of
# the sources (the internal headers stay in the build) and none of the flags the library is built
# with (its warnings and sanitizers are its own).
include(${CMAKE_CURRENT_LIST_DIR}/HostSupport.cmake)

file(GLOB_RECURSE package_files ${ORVEX_PREFIX}/*.cmake ${ORVEX_PREFIX}/*.pc)
if(NOT package_files)
    message(FATAL_ERROR "no CMake package or pkg-config file under ${ORVEX_PREFIX}")
endif()
foreach(file IN LISTS package_files)
    file(READ ${file} content)
    # The prefix may lie inside the sources, as it does in ./dev's build folders.
    string(REPLACE "${ORVEX_PREFIX}" "<prefix>" content "${content}")
    string(FIND "${content}" "${ORVEX_SOURCE_DIR}" at)
    if(NOT at EQUAL -1)
        message(FATAL_ERROR "${file} names the source folder ${ORVEX_SOURCE_DIR}")
    endif()
    foreach(flag -Wall -Wextra -Werror -fsanitize QT_DISABLE_DEPRECATED_BEFORE)
        string(FIND "${content}" "${flag}" at)
        if(NOT at EQUAL -1)
            message(FATAL_ERROR "${file} hands its consumers the library's own ${flag}")
        endif()
    endforeach()
endforeach()
list(LENGTH package_files count)
message(STATUS "${count} package files name neither the sources nor the library's own flags")
