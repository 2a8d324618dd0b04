# The installed library's dynamic symbols: the exported classes are there, and every defined
# symbol belongs to one of them (or is an instantiation of the C++ library's templates, which
# libstdc++ gives default visibility, over no type of ours). Nothing of the platform stand-ins
# and nothing of the internal classes is exported.
include(${CMAKE_CURRENT_LIST_DIR}/HostSupport.cmake)

set(exported_classes
    OrvexComponent::TreeCtrlBase OrvexComponent::GroupTreeCtrlBase OrvexComponent::GroupTreeCtrl OrvexComponent::GolfGroupTreeCtrl OrvexComponent::RegionTreeCtrl
    OrvexComponent::VideoIntercomTreeCtrl OrvexComponent::TamuTableView StyledCopyTableView
    OrvexComponent::QBaseGraph OrvexComponent::QBarGraph OrvexComponent::QLineChart
    OrvexComponent::SplitToolBar OrvexComponent::AlarmHostStateDialog OrvexComponent::CAlarmOutCtrlMenu
    CCurrentState OrvexComponent::SkinFolder)
# The exported classes without a meta-object of their own.
set(plain_classes CCurrentState OrvexComponent::SkinFolder)
# Types of ours that a standard template may be instantiated over: the records of the charts.
set(exported_records OrvexComponent::lineChartData OrvexComponent::pointData OrvexComponent::GraphBackground)
# Names of the stand-ins' namespaces and classes.
set(platform_names "KivGUI::|KivPluginAPI::|OrvexModel::|OrvexLogic::|Pilvo::|CommonFun")
# What the linker itself defines in every shared library.
set(linker_symbols __bss_start _edata _end _init _fini)

file(GLOB_RECURSE library ${ORVEX_PREFIX}/*/lib${ORVEX_PACKAGE}.so)
if(NOT library)
    message(FATAL_ERROR "no lib${ORVEX_PACKAGE}.so under ${ORVEX_PREFIX}")
endif()
orvex_run("Reading the dynamic symbols of ${library}" QUIET OUTPUT_VARIABLE symbols
    COMMAND ${ORVEX_NM} -D --defined-only -C ${library})

string(REPLACE ";" "\\;" symbols "${symbols}")
string(REPLACE "\n" ";" lines "${symbols}")
set(unexpected)
foreach(class IN LISTS exported_classes)
    set(count_${class} 0)
endforeach()
foreach(line IN LISTS lines)
    if(NOT line MATCHES "^[0-9a-fA-F]* *[A-Za-z] (.+)$")
        continue()
    endif()
    set(name "${CMAKE_MATCH_1}")
    if(name IN_LIST linker_symbols)
        continue()
    endif()
    string(REGEX REPLACE "^(vtable for |typeinfo for |typeinfo name for |VTT for |construction vtable for |non-virtual thunk to |virtual thunk to |guard variable for )+" "" owner "${name}")
    set(found FALSE)
    foreach(class IN LISTS exported_classes)
        string(REPLACE ":" "\\:" pattern "${class}")
        if(owner MATCHES "^${pattern}(::|$)")
            math(EXPR count_${class} "${count_${class}} + 1")
            set(found TRUE)
            break()
        endif()
    endforeach()
    if(found)
        continue()
    endif()
    # A standard template instantiation (a function template's name starts with its return type).
    if(owner MATCHES "^([A-Za-z_0-9]+ )?std::")
        string(REGEX MATCHALL "OrvexComponent::[A-Za-z_0-9]+" ours "${name}")
        set(foreign FALSE)
        foreach(type IN LISTS ours)
            if(NOT type IN_LIST exported_records AND NOT type IN_LIST exported_classes)
                set(foreign TRUE)
            endif()
        endforeach()
        if(NOT foreign AND NOT name MATCHES "${platform_names}")
            continue()
        endif()
    endif()
    list(APPEND unexpected "${name}")
endforeach()

set(missing)
foreach(class IN LISTS exported_classes)
    if(count_${class} EQUAL 0)
        list(APPEND missing ${class})
    endif()
endforeach()
if(NOT "${symbols}" MATCHES "CCurrentState::Instance\\(\\)")
    list(APPEND missing "CCurrentState::Instance()")
endif()
foreach(class IN LISTS exported_classes)
    if(NOT class IN_LIST plain_classes AND NOT "${symbols}" MATCHES "${class}::staticMetaObject")
        list(APPEND missing "${class}::staticMetaObject")
    endif()
endforeach()

if(unexpected OR missing)
    string(REPLACE ";" "\n  " unexpected "${unexpected}")
    string(REPLACE ";" "\n  " missing "${missing}")
    message(FATAL_ERROR "Exported but not of an exported class:\n  ${unexpected}\nNot exported:\n  ${missing}")
endif()
foreach(class IN LISTS exported_classes)
    message(STATUS "${class}: ${count_${class}} symbols")
endforeach()
