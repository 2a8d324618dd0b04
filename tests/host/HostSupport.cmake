# Shared by the host-integration scripts (run with cmake -P): running a step with its output
# shown, and configuring an outside project the way the suite's own build is configured.

cmake_minimum_required(VERSION 3.16)

# orvex_run(<what> [EXPECT_FAILURE] [QUIET] [WORKING_DIRECTORY <dir>] [OUTPUT_VARIABLE <var>] COMMAND <args...>)
# Runs one step and prints its output (with QUIET only when it fails). A step that fails (or,
# with EXPECT_FAILURE, succeeds) stops the script with an error.
function(orvex_run what)
    cmake_parse_arguments(ARG "EXPECT_FAILURE;QUIET" "WORKING_DIRECTORY;OUTPUT_VARIABLE" "COMMAND" ${ARGN})
    if(NOT ARG_WORKING_DIRECTORY)
        set(ARG_WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
    endif()
    message(STATUS "${what}")
    execute_process(COMMAND ${ARG_COMMAND} WORKING_DIRECTORY ${ARG_WORKING_DIRECTORY}
                    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
    set(ok TRUE)
    if((ARG_EXPECT_FAILURE AND result EQUAL 0) OR (NOT ARG_EXPECT_FAILURE AND NOT result EQUAL 0))
        set(ok FALSE)
    endif()
    if(NOT ARG_QUIET OR NOT ok)
        message("${output}")
    endif()
    if(ARG_EXPECT_FAILURE AND result EQUAL 0)
        message(FATAL_ERROR "${what}: succeeded, but it was expected to fail")
    elseif(NOT ARG_EXPECT_FAILURE AND NOT result EQUAL 0)
        message(FATAL_ERROR "${what}: failed (${result})")
    endif()
    if(ARG_OUTPUT_VARIABLE)
        set(${ARG_OUTPUT_VARIABLE} "${output}" PARENT_SCOPE)
    endif()
endfunction()

# orvex_expect_match(<text> <regex> <what>)
function(orvex_expect_match text regex what)
    if(NOT text MATCHES "${regex}")
        message(FATAL_ERROR "${what}: expected output matching \"${regex}\"")
    endif()
endfunction()

# orvex_sync_tree(<source> <copy>)
# Makes <copy> hold the tree's files as they are in <source>, its build folders left out. Only
# changed files are written and files gone from the tree are removed, so that a build of the copy
# stays incremental.
function(orvex_sync_tree source copy)
    file(GLOB entries RELATIVE ${source} ${source}/*)
    set(files)
    foreach(entry IN LISTS entries)
        if(entry MATCHES "^(build|shots|\\.git)$")
            continue()
        elseif(IS_DIRECTORY ${source}/${entry})
            file(GLOB_RECURSE below RELATIVE ${source} ${source}/${entry}/*)
            list(APPEND files ${below})
        else()
            list(APPEND files ${entry})
        endif()
    endforeach()
    foreach(file IN LISTS files)
        configure_file(${source}/${file} ${copy}/${file} COPYONLY)
    endforeach()
    file(GLOB_RECURSE copied RELATIVE ${copy} ${copy}/*)
    foreach(file IN LISTS copied)
        if(NOT file IN_LIST files)
            file(REMOVE ${copy}/${file})
        endif()
    endforeach()
endfunction()

# The names that this Qt major's install uses (the Qt 6 build's carry a suffix).
if(ORVEX_QT_MAJOR EQUAL 6)
    set(ORVEX_QT_SUFFIX Qt6)
else()
    set(ORVEX_QT_SUFFIX "")
endif()
set(ORVEX_PACKAGE OrvexComponent${ORVEX_QT_SUFFIX})
set(ORVEX_PLATFORM_PACKAGE OrvexPlatform${ORVEX_QT_SUFFIX})
# Where this Qt major's package is, for an outside build.
set(ORVEX_QT_ARGS -DQt${ORVEX_QT_MAJOR}_DIR=${ORVEX_QT_DIR})

# The configure arguments every outside build starts from: the suite's generator, compiler and
# Qt, and no flags from the environment (the suite may run under sanitizer settings).
set(ORVEX_CONFIGURE_ARGS -G ${ORVEX_GENERATOR} -DCMAKE_CXX_COMPILER=${ORVEX_CXX_COMPILER})
if(ORVEX_MAKE_PROGRAM)
    list(APPEND ORVEX_CONFIGURE_ARGS -DCMAKE_MAKE_PROGRAM=${ORVEX_MAKE_PROGRAM})
endif()
foreach(var CFLAGS CXXFLAGS LDFLAGS CPPFLAGS)
    unset(ENV{${var}})
endforeach()
