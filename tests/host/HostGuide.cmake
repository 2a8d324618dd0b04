# The host guide, docs/host-guide.md, tried as a host developer follows it: its snippets, taken
# from the guide as they stand, are run, built and started against the installed tree, so that
# the test breaks when the text and the tree part. ORVEX_GUIDE picks the part:
#   install           the install commands configure as written; with their flags the build
#                     leaves out the gallery, which it makes without them, as the guide says
#   find-package      a host with its own libraries adds the find_package snippet
#   trial             the trial host's CMakeLists.txt, configured, built and started by its commands
#   pkg-config        the pkg-config commands, with the run path, build and start the host
#   add-subdirectory  a host with its own libraries adds a copy of the tree
# Every host is the guide's main.cpp; a probe appended to it checks, once the event loop runs,
# what the guide promises of the first window, and ends the program. For Qt 6 the snippets take
# the Qt 6 names that the guide gives; /opt/orvex is the fixture's prefix.
include(${CMAKE_CURRENT_LIST_DIR}/HostSupport.cmake)

set(guide_file ${ORVEX_SOURCE_DIR}/docs/host-guide.md)

# orvex_guide_snippet(<name> <var>): the code block after "<!-- host-guide: <name> -->".
function(orvex_guide_snippet name var)
    file(READ ${guide_file} guide)
    set(marker "<!-- host-guide: ${name} -->")
    string(FIND "${guide}" "${marker}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "docs/host-guide.md has no snippet \"${name}\" (marked ${marker})")
    endif()
    string(SUBSTRING "${guide}" ${at} -1 rest)
    string(FIND "${rest}" "```" open)
    string(SUBSTRING "${rest}" ${open} -1 rest)
    string(FIND "${rest}" "\n" line_end)
    math(EXPR body_start "${line_end} + 1")
    string(SUBSTRING "${rest}" ${body_start} -1 rest)
    string(FIND "${rest}" "```" close)
    if(close EQUAL -1)
        message(FATAL_ERROR "The snippet \"${name}\" of docs/host-guide.md does not end")
    endif()
    string(SUBSTRING "${rest}" 0 ${close} body)
    # The guide's prefix is the fixture's; a Qt 6 host takes the Qt 6 names of the packages and
    # the pkg-config modules, and pins Qt 6.
    string(REPLACE "/opt/orvex" "${ORVEX_PREFIX}" body "${body}")
    if(ORVEX_QT_MAJOR EQUAL 6)
        string(REGEX REPLACE "find_package\\(Orvex(Component|Platform) " "find_package(Orvex\\1Qt6 " body "${body}")
        if(name STREQUAL "pkg-config")
            string(REGEX REPLACE "Orvex(Component|Platform)([ )])" "Orvex\\1Qt6\\2" body "${body}")
        endif()
        string(REPLACE "-DORVEX_QT_MAJOR_VERSION=5" "-DORVEX_QT_MAJOR_VERSION=6" body "${body}")
    endif()
    set(${var} "${body}" PARENT_SCOPE)
endfunction()

# orvex_guide_main(<folder>): the guide's main.cpp there, with the probe after it.
function(orvex_guide_main folder)
    orvex_guide_snippet(main.cpp main)
    file(WRITE ${folder}/main.cpp "${main}" [=[

// Appended by the host_guide tests: once the host's event loop runs, checks what the guide
// promises of its first window, then ends the program.
#include <QAbstractItemView>
#include <QApplication>
#include <QStyle>
#include <cstdio>

namespace {
void orvexGuideProbe()
{
    QMetaObject::invokeMethod(QCoreApplication::instance(), [] {
        bool ok = true;
        auto check = [&ok](bool bPassed, const char* what) {
            std::printf("%s: %s\n", bPassed ? "ok" : "FAILED", what);
            ok = ok && bPassed;
        };
        QWidget* tree = nullptr;
        QWidget* splitBar = nullptr;
        for (QWidget* window : QApplication::topLevelWidgets()) {
            for (QWidget* child : window->findChildren<QWidget*>()) {
                if (window->isVisible() && child->inherits("OrvexComponent::GroupTreeCtrl"))
                    tree = child;
                if (window->isVisible() && child->inherits("OrvexComponent::SplitToolBar"))
                    splitBar = child;
            }
        }
        check(QApplication::style()->inherits("KivGUI::KivStyle"), "the application has the kit's look");
        const QAbstractItemView* view = tree ? tree->findChild<QAbstractItemView*>() : nullptr;
        check(view && view->model() && view->model()->rowCount() > 0, "a shown group tree shows the host's model");
        check(splitBar && !splitBar->styleSheet().isEmpty(), "the split toolbar took its sheet from Skin/");
        // Started with no language of the library's (LC_ALL=C.UTF-8): the English catalogue.
        check(QCoreApplication::translate("QObject", "Alarm host statue") == QLatin1String("Alarm host status"),
              "the English catalogue is loaded");
        std::fflush(stdout);
        QCoreApplication::exit(ok ? 0 : 1);
    }, Qt::QueuedConnection);
}
} // namespace
Q_COREAPP_STARTUP_FUNCTION(orvexGuideProbe)
]=])
endfunction()

# orvex_guide_shell(<what> <name> <folder>): runs the sh snippet <name> in <folder>; it ends by
# starting the host, whose probe must pass.
function(orvex_guide_shell what name folder)
    orvex_guide_snippet(${name} commands)
    file(WRITE ${folder}/${name}.sh "${commands}")
    orvex_run("${what}" OUTPUT_VARIABLE output WORKING_DIRECTORY ${folder} COMMAND sh -e ${folder}/${name}.sh)
    orvex_guide_expect_probe("${output}")
endfunction()

function(orvex_guide_expect_probe output)
    if(output MATCHES "FAILED:" OR NOT output MATCHES "ok: the split toolbar took its sheet")
        message(FATAL_ERROR "The host's first window is not as the guide says")
    endif()
endfunction()

# orvex_guide_host_frame(<var>): the start of a host's CMakeLists.txt with libraries of its own,
# which this test takes from the fixture's stand-ins under the host's own target names.
function(orvex_guide_host_frame var)
    set(${var} "cmake_minimum_required(VERSION 3.16)
project(myhost LANGUAGES CXX)
set(CMAKE_CXX_STANDARD 17)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
# The host's own libraries (here the installed stand-ins), and with them its Qt.
find_package(${ORVEX_PLATFORM_PACKAGE} CONFIG REQUIRED PATHS ${ORVEX_PREFIX} NO_DEFAULT_PATH)
foreach(name KivGui OrvexModel Sarnkit OrvexLogic Pilvo)
    add_library(\${name} INTERFACE)
    target_link_libraries(\${name} INTERFACE OrvexPlatform::\${name})
endforeach()
add_executable(myhost main.cpp)
# The guide's snippet:
" PARENT_SCOPE)
endfunction()

# Nothing but the run paths of the program and the library lead to the installed libraries.
unset(ENV{LD_LIBRARY_PATH})
unset(ENV{PKG_CONFIG_PATH})
set(ENV{QT_QPA_PLATFORM} offscreen)
# A user whose language the library has no catalogue for.
set(ENV{LC_ALL} C.UTF-8)
unset(ENV{LANGUAGE})
set(work ${ORVEX_GUIDE_WORK})

if(ORVEX_GUIDE STREQUAL "install")
    orvex_guide_snippet(install commands)
    string(REPLACE "\\\n" " " commands "${commands}")
    string(REPLACE "\n" ";" lines "${commands}")
    set(configure "")
    foreach(line IN LISTS lines)
        if(line MATCHES "^cmake -S \\. -B ([^ ]+) ")
            set(configure "${line}")
            set(folder ${CMAKE_MATCH_1})
        endif()
    endforeach()
    if(NOT configure)
        message(FATAL_ERROR "The install snippet configures nothing with \"cmake -S . -B <folder>\"")
    endif()
    # The build with a cap on its jobs, as the guide gives it.
    string(REGEX MATCH "cmake --build ${folder} -j [0-9]+\n" build_line "${commands}")
    string(FIND "${commands}" "cmake --install ${folder} --prefix ${ORVEX_PREFIX}\n" install_at)
    if(NOT build_line OR install_at EQUAL -1)
        message(FATAL_ERROR "The install snippet does not build ${folder} and install it into the prefix that the hosts use")
    endif()
    separate_arguments(arguments UNIX_COMMAND "${configure}")
    list(REMOVE_AT arguments 0 1 2 3 4) # cmake -S . -B <folder>
    file(REMOVE_RECURSE ${work})
    orvex_run("Configuring the tree as the guide's install does" QUIET WORKING_DIRECTORY ${ORVEX_SOURCE_DIR}
        COMMAND ${CMAKE_COMMAND} -S ${ORVEX_SOURCE_DIR} -B ${work}/as-written ${arguments})
    list(REMOVE_ITEM arguments -DORVEX_BUILD_GALLERY=OFF)
    orvex_run("Configuring it without -DORVEX_BUILD_GALLERY=OFF" QUIET WORKING_DIRECTORY ${ORVEX_SOURCE_DIR}
        COMMAND ${CMAKE_COMMAND} -S ${ORVEX_SOURCE_DIR} -B ${work}/with-gallery ${arguments})
    # What each build would make, from the build files of the Ninja generator the guide names.
    file(READ ${work}/as-written/build.ninja as_written)
    file(READ ${work}/with-gallery/build.ninja with_gallery)
    if(NOT as_written MATCHES "lib${ORVEX_PACKAGE}\\.so" OR as_written MATCHES "bin/orvex-gallery" OR as_written MATCHES "bin/tst_")
        message(FATAL_ERROR "The guide's install build does not make the library alone")
    endif()
    if(NOT with_gallery MATCHES "bin/orvex-gallery")
        message(FATAL_ERROR "Without -DORVEX_BUILD_GALLERY=OFF the build makes no gallery, though the guide says so")
    endif()
    message(STATUS "The install commands make the library without the gallery, and the gallery without the flag")
elseif(ORVEX_GUIDE STREQUAL "find-package")
    file(REMOVE_RECURSE ${work})
    orvex_guide_main(${work}/myhost)
    orvex_guide_host_frame(frame)
    orvex_guide_snippet(find-package snippet)
    file(WRITE ${work}/myhost/CMakeLists.txt "${frame}${snippet}")
    orvex_run("Configuring a host with its own libraries and the guide's find_package" COMMAND
        ${CMAKE_COMMAND} -S ${work}/myhost -B ${work}/build ${ORVEX_CONFIGURE_ARGS} ${ORVEX_QT_ARGS}
        -DCMAKE_PREFIX_PATH=${ORVEX_PREFIX})
    orvex_run("Building it" COMMAND ${CMAKE_COMMAND} --build ${work}/build -j ${ORVEX_JOBS})
    orvex_run("Starting it" OUTPUT_VARIABLE output WORKING_DIRECTORY ${work}/build COMMAND ${work}/build/myhost)
    orvex_guide_expect_probe("${output}")
elseif(ORVEX_GUIDE STREQUAL "trial")
    file(REMOVE_RECURSE ${work})
    orvex_guide_main(${work}/myhost)
    orvex_guide_snippet(trial-cmake lists)
    file(WRITE ${work}/myhost/CMakeLists.txt "${lists}")
    orvex_guide_shell("The trial host's commands: configure, build, start" trial-build ${work})
elseif(ORVEX_GUIDE STREQUAL "pkg-config")
    file(REMOVE_RECURSE ${work})
    orvex_guide_main(${work}/myhost)
    orvex_guide_shell("The pkg-config commands: compile and link with the run path, copy Skin/, start" pkg-config ${work})
elseif(ORVEX_GUIDE STREQUAL "add-subdirectory")
    # The copy of the tree and the build are kept between runs, the build configured afresh.
    message(STATUS "Bringing the host's copy of the tree in ${work}/myhost/orvex up to date")
    orvex_sync_tree(${ORVEX_SOURCE_DIR} ${work}/myhost/orvex)
    orvex_guide_main(${work}/myhost)
    orvex_guide_host_frame(frame)
    orvex_guide_snippet(add-subdirectory snippet)
    file(WRITE ${work}/myhost/CMakeLists.txt "${frame}${snippet}")
    file(REMOVE ${work}/build/CMakeCache.txt)
    orvex_run("Configuring a host with its own libraries that adds the tree as the guide does" COMMAND
        ${CMAKE_COMMAND} -S ${work}/myhost -B ${work}/build ${ORVEX_CONFIGURE_ARGS} ${ORVEX_QT_ARGS})
    orvex_run("Building it" COMMAND ${CMAKE_COMMAND} --build ${work}/build -j ${ORVEX_JOBS})
    orvex_run("Starting it" OUTPUT_VARIABLE output WORKING_DIRECTORY ${work}/build COMMAND ${work}/build/myhost)
    orvex_guide_expect_probe("${output}")
else()
    message(FATAL_ERROR "HostGuide.cmake: unknown ORVEX_GUIDE \"${ORVEX_GUIDE}\"")
endif()
