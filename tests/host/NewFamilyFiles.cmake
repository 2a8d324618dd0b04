# A class with a Designer form added to a family folder is compiled, moc'd and uic'd at the next
# build of an existing build folder, and gone again once removed; no CMake edit, no clean build.
# Works on the subdirectory host's copy of the tree and its build.
include(${CMAKE_CURRENT_LIST_DIR}/HostSupport.cmake)

set(folder ${ORVEX_TREE_COPY}/alarm)
file(WRITE ${folder}/ProbePanel.ui [=[<?xml version="1.0" encoding="UTF-8"?>
<ui version="4.0">
 <class>ProbePanel</class>
 <widget class="QWidget" name="ProbePanel">
  <widget class="QLabel" name="lblProbe"/>
 </widget>
 <resources/>
 <connections/>
</ui>
]=])
file(WRITE ${folder}/ProbePanel.h [=[#pragma once
#include <QWidget>

namespace Ui { class ProbePanel; }

namespace OrvexComponent {

class ProbePanel : public QWidget
{
    Q_OBJECT
public:
    explicit ProbePanel(QWidget* parent = nullptr);
    ~ProbePanel() override;

Q_SIGNALS:
    void SignalProbe();

private:
    Ui::ProbePanel* ui;
};

} // namespace OrvexComponent
]=])
file(WRITE ${folder}/ProbePanel.cpp [=[#include "alarm/ProbePanel.h"

#include "ui_ProbePanel.h"

namespace OrvexComponent {

ProbePanel::ProbePanel(QWidget* parent) : QWidget(parent), ui(new Ui::ProbePanel)
{
    ui->setupUi(this);
}

ProbePanel::~ProbePanel()
{
    delete ui;
}

} // namespace OrvexComponent
]=])

file(GLOB_RECURSE library ${ORVEX_HOST_BUILD}/lib${ORVEX_PACKAGE}.so)
list(GET library 0 library)
function(probe_symbols result)
    orvex_run("Reading the library's symbols" QUIET OUTPUT_VARIABLE symbols
        COMMAND ${ORVEX_NM} -C --defined-only ${library})
    set(found "")
    foreach(symbol "ProbePanel::staticMetaObject" "ProbePanel::ProbePanel" "ProbePanel::SignalProbe")
        if(symbols MATCHES "OrvexComponent::${symbol}")
            list(APPEND found ${symbol})
        endif()
    endforeach()
    set(${result} "${found}" PARENT_SCOPE)
endfunction()

orvex_run("Building with alarm/ProbePanel.{h,cpp,ui} added" COMMAND
    ${CMAKE_COMMAND} --build ${ORVEX_HOST_BUILD} -j ${ORVEX_JOBS})
probe_symbols(found)
list(LENGTH found count)
if(NOT count EQUAL 3)
    message(FATAL_ERROR "The new class is not all in the library: only ${found}")
endif()
message(STATUS "The library holds the new class, its form and its meta-object")

file(REMOVE ${folder}/ProbePanel.ui ${folder}/ProbePanel.h ${folder}/ProbePanel.cpp)
orvex_run("Building with the files removed again" COMMAND
    ${CMAKE_COMMAND} --build ${ORVEX_HOST_BUILD} -j ${ORVEX_JOBS})
probe_symbols(found)
if(found)
    message(FATAL_ERROR "The removed class is still in the library: ${found}")
endif()
message(STATUS "The removed class is gone from the library")
