# orvex_set_target_options(<target>)
#
# What every target of this tree is built with, and none of its consumers gets: the warnings
# (errors under ORVEX_WARNINGS_AS_ERRORS), nothing that Qt has deprecated up to the oldest
# supported release of the major, and the sanitizers of ORVEX_SANITIZE or ORVEX_SANITIZE_THREAD
# (every program that links a sanitized target is a target of this tree, so it links them too).
function(orvex_set_target_options target)
    target_compile_options(${target} PRIVATE -Wall -Wextra)
    if(ORVEX_WARNINGS_AS_ERRORS)
        target_compile_options(${target} PRIVATE -Werror)
    endif()
    target_compile_definitions(${target} PRIVATE QT_DISABLE_DEPRECATED_BEFORE=${ORVEX_QT_DEPRECATED_BEFORE})
    if(ORVEX_SANITIZE)
        target_compile_options(${target} PRIVATE -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
        target_link_options(${target} PRIVATE -fsanitize=address,undefined)
    elseif(ORVEX_SANITIZE_THREAD)
        target_compile_options(${target} PRIVATE -fsanitize=thread -fno-omit-frame-pointer)
        target_link_options(${target} PRIVATE -fsanitize=thread)
    endif()
endfunction()

# orvex_add_test(<name> SOURCES <files...> [LIBS <targets...>] [WITHOUT_PRODUCT] [THREADS] [FULL_LEAK_STACKS])
#
# One QtTest program, registered with ctest under the offscreen platform. Sanitizer options
# are set here so that running ctest by hand behaves like `./dev test`. THREADS marks a program
# whose code runs on more than one thread (ctest label "threads"); a ThreadSanitizer build
# builds and registers only those. FULL_LEAK_STACKS records each allocation's whole stack (a
# slower unwind that also walks system libraries built without frame pointers), for a program
# whose leak suppressions name a caller deep inside Qt.
function(orvex_add_test name)
    cmake_parse_arguments(ARG "WITHOUT_PRODUCT;THREADS;FULL_LEAK_STACKS" "" "SOURCES;LIBS" ${ARGN})
    set(skipped FALSE)
    if(ORVEX_SANITIZE_THREAD AND NOT ARG_THREADS)
        set(skipped TRUE)
    endif()
    if(skipped)
        # Still a target, so that dependencies named on it hold, but not built by default.
        add_executable(${name} EXCLUDE_FROM_ALL ${ARG_SOURCES})
    else()
        add_executable(${name} ${ARG_SOURCES})
    endif()
    orvex_set_target_options(${name})
    if(NOT ARG_WITHOUT_PRODUCT)
        # The product objects are linked directly so that every one of them (its resources too) is
        # in, with the internal headers that the tests reach.
        target_link_libraries(${name} PRIVATE OrvexComponentObjects OrvexComponentPrivate)
    endif()
    target_link_libraries(${name} PRIVATE Qt::Test OrvexTestSupport ${ARG_LIBS})
    if(skipped)
        return()
    endif()
    add_test(NAME ${name} COMMAND ${name} -platform offscreen
             WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
    set(asan_options halt_on_error=1:abort_on_error=0:detect_leaks=1:strict_string_checks=1:detect_stack_use_after_return=1)
    if(ARG_FULL_LEAK_STACKS)
        string(APPEND asan_options :fast_unwind_on_malloc=0)
    endif()
    set(env
        "QT_QPA_PLATFORM=offscreen"
        # A broken invariant of the library's own aborts the test that meets it.
        "ORVEX_FATAL_INVARIANTS=1"
        "ASAN_OPTIONS=${asan_options}"
        "LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/sanitizer-suppressions.txt:print_suppressions=0"
        "UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1"
        "TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1:suppressions=${PROJECT_SOURCE_DIR}/tests/tsan-suppressions.txt")
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "${env}" TIMEOUT 300)
    if(ARG_THREADS)
        set_tests_properties(${name} PROPERTIES LABELS threads)
    endif()
endfunction()
