<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>AlarmHostStateDialog</name>
    <message>
        <location filename="../alarm/AlarmHostStateDialog.ui" line="+16"/>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Time:</source>
        <translation>Time:</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Version:</source>
        <translation>Version:</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Building Time:</source>
        <translation>Build time:</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Power state:</source>
        <translation>AC power:</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Power:</source>
        <translation>Battery:</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Capacity:</source>
        <translation>Capacity:</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Defence Num:</source>
        <translation>Zones:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Alarm out number:</source>
        <translation>Alarm outputs:</translation>
    </message>
</context>
<context>
    <name>AlarmOutCtrlMenu</name>
    <message>
        <location filename="../alarm/AlarmOutCtrl.ui" line="+19"/>
        <source>All</source>
        <translation>All</translation>
    </message>
</context>
<context>
    <name>GolfGroupTreeCtrl</name>
    <message>
        <location filename="../trees/GolfGroupTreeCtrl.ui" line="+31"/>
        <source>View:</source>
        <translation>View:</translation>
    </message>
</context>
<context>
    <name>KivGUI::KivSearchEdit</name>
    <message>
        <location filename="../platform/kivgui/KivSearchEdit.cpp" line="+85"/>
        <location line="+1"/>
        <source>Search</source>
        <translation>Search</translation>
    </message>
</context>
<context>
    <name>OrvexComponent::AlarmOutChannelCtrl</name>
    <message>
        <location filename="../alarm/AlarmOutChannelCtrl.cpp" line="+38"/>
        <source>Output %1, on</source>
        <translation>Output %1, on</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Output %1, off</source>
        <translation>Output %1, off</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Switches the alarm output on or off</source>
        <translation>Switches the alarm output on or off</translation>
    </message>
</context>
<context>
    <name>OrvexComponent::AlarmOutCtrl</name>
    <message>
        <location filename="../alarm/AlarmOutCtrl.cpp" line="+28"/>
        <source>All outputs</source>
        <translation>All outputs</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Switches every alarm output on or off</source>
        <translation>Switches every alarm output on or off</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Alarm outputs</source>
        <translation>Alarm outputs</translation>
    </message>
</context>
<context>
    <name>OrvexComponent::AlarmOutWidgetList</name>
    <message>
        <location filename="../alarm/AlarmOutWidgetList.cpp" line="+29"/>
        <source>Alarm outputs</source>
        <translation>Alarm outputs</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>The alarm host&apos;s outputs; each switches on a click</source>
        <translation>The alarm host&apos;s outputs; each switches on a click</translation>
    </message>
</context>
<context>
    <name>OrvexComponent::GolfGroupTreeCtrl</name>
    <message>
        <location filename="../trees/GolfGroupTreeCtrl.cpp" line="+24"/>
        <source>Device Title [%1] has in list!</source>
        <translation>The device name [%1] is already in use!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Group node not support drag and drop!</source>
        <translation>Groups cannot be moved by drag and drop!</translation>
    </message>
    <message>
        <location line="+189"/>
        <source>Search</source>
        <translation>Search</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Type a name and press Return to show the matching nodes</source>
        <translation>Type a name and press Return to show the matching nodes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clear search</source>
        <translation>Clear search</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Device groups</source>
        <translation>Device groups</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Groups with their devices, channels and e-maps</source>
        <translation>Groups with their devices, channels and e-maps</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Picture view</source>
        <translation>Picture view</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Shows big snapshot pictures; shown now</source>
        <translation>Shows big snapshot pictures; shown now</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Shows big snapshot pictures</source>
        <translation>Shows big snapshot pictures</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>List with pictures</source>
        <translation>List with pictures</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Shows a list with small snapshot pictures; shown now</source>
        <translation>Shows a list with small snapshot pictures; shown now</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Shows a list with small snapshot pictures</source>
        <translation>Shows a list with small snapshot pictures</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Grid view</source>
        <translation>Grid view</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Shows the snapshot pictures in a grid</source>
        <translation>Shows the snapshot pictures in a grid</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Refresh snapshots</source>
        <translation>Refresh snapshots</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Takes the snapshot pictures again</source>
        <translation>Takes the snapshot pictures again</translation>
    </message>
</context>
<context>
    <name>OrvexComponent::GroupTreeCtrl</name>
    <message>
        <location filename="../trees/GroupTreeCtrl.cpp" line="+20"/>
        <source>Device Title [%1] has in list!</source>
        <translation>The device name [%1] is already in use!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Group node not support drag and drop!</source>
        <translation>Groups cannot be moved by drag and drop!</translation>
    </message>
    <message>
        <location line="+124"/>
        <source>Search</source>
        <translation>Search</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Type a name and press Return to show the matching nodes</source>
        <translation>Type a name and press Return to show the matching nodes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clear search</source>
        <translation>Clear search</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Device groups</source>
        <translation>Device groups</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Groups with their devices, channels and e-maps</source>
        <translation>Groups with their devices, channels and e-maps</translation>
    </message>
</context>
<context>
    <name>OrvexComponent::QBarGraph</name>
    <message>
        <location filename="../charts/ChartAccessible.cpp" line="+349"/>
        <source>Bar graph</source>
        <translation>Bar graph</translation>
    </message>
</context>
<context>
    <name>OrvexComponent::QBaseGraph</name>
    <message>
        <location line="-311"/>
        <source>Series %1</source>
        <translation>Series %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>No value</source>
        <translation>No value</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>No series.</source>
        <translation>No series.</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n series: %1.</source>
        <translation>
            <numerusform>%n series: %1.</numerusform>
            <numerusform>%n series: %1.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>X axis %1: %2 to %3.</source>
        <translation>X axis %1: %2 to %3.</translation>
    </message>
    <message>
        <source>X axis: %1 to %2.</source>
        <translation>X axis: %1 to %2.</translation>
    </message>
    <message>
        <source>Y axis: %1 to %2.</source>
        <translation>Y axis: %1 to %2.</translation>
    </message>
    <message>
        <source>%1: no values.</source>
        <translation>%1: no values.</translation>
    </message>
    <message>
        <source>%1: least %2 at %3, greatest %4 at %5.</source>
        <translation>%1: least %2 at %3, greatest %4 at %5.</translation>
    </message>
    <message>
        <source>%1. %2: %3</source>
        <comment>a chart&apos;s point as a reader entering the chart hears it: the point, the chart&apos;s name, its summary</comment>
        <translation>%1. %2: %3</translation>
    </message>
</context>
<context>
    <name>OrvexComponent::QLineChart</name>
    <message>
        <location line="+279"/>
        <source>Line chart</source>
        <translation>Line chart</translation>
    </message>
</context>
<context>
    <name>OrvexComponent::QPageComponent</name>
    <message>
        <location filename="../tables/QPageComponent.cpp" line="+21"/>
        <source>A total of %1 records.</source>
        <translation>A total of %1 records.</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>First page</source>
        <translation>First page</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Goes to the first page</source>
        <translation>Goes to the first page</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Previous page</source>
        <translation>Previous page</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Goes back one page</source>
        <translation>Goes back one page</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Next page</source>
        <translation>Next page</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Goes forward one page</source>
        <translation>Goes forward one page</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last page</source>
        <translation>Last page</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Goes to the last page</source>
        <translation>Goes to the last page</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Records per page</source>
        <translation>Records per page</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>How many records one page shows</source>
        <translation>How many records one page shows</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Page number</source>
        <translation>Page number</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Type a page number and press Return to go to it</source>
        <translation>Type a page number and press Return to go to it</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Go to page</source>
        <translation>Go to page</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Goes to the page typed in the page number</source>
        <translation>Goes to the page typed in the page number</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Previous Page</source>
        <translation>Previous Page</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Next Page</source>
        <translation>Next Page</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>First Page</source>
        <translation>First Page</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>End Page</source>
        <translation>Last Page</translation>
    </message>
    <message>
        <location line="+155"/>
        <source>Please input the page number!</source>
        <translation>Please enter a page number!</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The number is beyond the range!</source>
        <translation>The page number is out of range!</translation>
    </message>
    <message>
        <source>Table page %1 of %2</source>
        <translation>Table page %1 of %2</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <comment>a page bar part: where the bar is, then what the part does</comment>
        <translation>%1. %2</translation>
    </message>
</context>
<context>
    <name>OrvexComponent::QPagingControl</name>
    <message>
        <location filename="../tables/QPagingControl.cpp" line="+72"/>
        <source>Previous Page</source>
        <translation>Previous Page</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Next Page</source>
        <translation>Next Page</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>First Page</source>
        <translation>First Page</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>End Page</source>
        <translation>Last Page</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>First page</source>
        <translation>First page</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Goes to the first page</source>
        <translation>Goes to the first page</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Previous page</source>
        <translation>Previous page</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Goes back one page</source>
        <translation>Goes back one page</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Next page</source>
        <translation>Next page</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Goes forward one page</source>
        <translation>Goes forward one page</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last page</source>
        <translation>Last page</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Goes to the last page</source>
        <translation>Goes to the last page</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Records per page</source>
        <translation>Records per page</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>How many records one page shows</source>
        <translation>How many records one page shows</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Page number</source>
        <translation>Page number</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Type a page number and press Return to go to it</source>
        <translation>Type a page number and press Return to go to it</translation>
    </message>
    <message>
        <location line="+168"/>
        <source>Please input the page number!</source>
        <translation>Please enter a page number!</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The number is beyond the range!</source>
        <translation>The page number is out of range!</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Page %1 of %2</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <comment>a page bar part: where the bar is, then what the part does</comment>
        <translation>%1. %2</translation>
    </message>
</context>
<context>
    <name>OrvexComponent::RegionTreeCtrl</name>
    <message>
        <location filename="../trees/RegionTreeCtrl.cpp" line="+23"/>
        <source>Region node not support drag and drop!</source>
        <translation>Regions cannot be moved by drag and drop!</translation>
    </message>
    <message>
        <location line="+124"/>
        <source>Search</source>
        <translation>Search</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Type a name and press Return to show the matching nodes</source>
        <translation>Type a name and press Return to show the matching nodes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clear search</source>
        <translation>Clear search</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Regions</source>
        <translation>Regions</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Regions with their channels and e-maps</source>
        <translation>Regions with their channels and e-maps</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>List with pictures</source>
        <translation>List with pictures</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+1"/>
        <location line="+1"/>
        <source>Not offered in the region tree</source>
        <translation>Not offered in the region tree</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Picture view</source>
        <translation>Picture view</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Grid view</source>
        <translation>Grid view</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Refresh snapshots</source>
        <translation>Refresh snapshots</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Takes the snapshot pictures again</source>
        <translation>Takes the snapshot pictures again</translation>
    </message>
</context>
<context>
    <name>OrvexComponent::SplitToolBar</name>
    <message>
        <location filename="../split/SplitToolBar.cpp" line="+63"/>
        <source>One window</source>
        <translation>One window</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Split into %1</source>
        <translation>Split into %1</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>Shows %n video window(s)</source>
        <translation>
            <numerusform>Shows %n video window</numerusform>
            <numerusform>Shows %n video windows</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Custom split</source>
        <translation>Custom split</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Arranges the video windows in a split of your own</source>
        <translation>Arranges the video windows in a split of your own</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Full screen</source>
        <translation>Full screen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Shows the video windows on the whole screen</source>
        <translation>Shows the video windows on the whole screen</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+2"/>
        <source>Aspect ratio</source>
        <translation>Aspect ratio</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>The ratio in which the videos are shown</source>
        <translation>The ratio in which the videos are shown</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Full</source>
        <translation>Full</translation>
    </message>
</context>
<context>
    <name>OrvexComponent::TamuTableView</name>
    <message>
        <location filename="../tables/TamuTableView.cpp" line="+26"/>
        <source>Records</source>
        <translation>Records</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>The records of the current page; a double-click opens a record</source>
        <translation>The records of the current page; a double-click opens a record</translation>
    </message>
</context>
<context>
    <name>OrvexComponent::TreeItemDelegate</name>
    <message>
        <location filename="../trees/TreeItemDelegate.cpp" line="+312"/>
        <source>New name</source>
        <translation>New name</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Type the new name; Return renames, Escape cancels</source>
        <translation>Type the new name; Return renames, Escape cancels</translation>
    </message>
</context>
<context>
    <name>OrvexComponent::VideoIntercomTreeCtrl</name>
    <message>
        <location filename="../trees/VideoIntercomTreeCtrl.cpp" line="+17"/>
        <source>Device Title [%1] has in list!</source>
        <translation>The device name [%1] is already in use!</translation>
    </message>
    <message>
        <location line="+96"/>
        <source>Search</source>
        <translation>Search</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Type a name and press Return to show the matching nodes</source>
        <translation>Type a name and press Return to show the matching nodes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clear search</source>
        <translation>Clear search</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Video intercom devices</source>
        <translation>Video intercom devices</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Video intercom devices and their channels</source>
        <translation>Video intercom devices and their channels</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../alarm/AlarmHostStateDialog.cpp" line="+125"/>
        <source>Alarm host statue</source>
        <translation>Alarm host status</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+78"/>
        <source>Refresh</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reads the alarm host&apos;s state again</source>
        <translation>Reads the alarm host&apos;s state again</translation>
    </message>
    <message>
        <location line="-78"/>
        <location line="+79"/>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+3"/>
        <source>Closes the dialog</source>
        <translation>Closes the dialog</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The alarm host&apos;s name</source>
        <translation>The alarm host&apos;s name</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The alarm host&apos;s time</source>
        <translation>The alarm host&apos;s time</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The alarm host&apos;s version</source>
        <translation>The alarm host&apos;s version</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>When the alarm host&apos;s software was built</source>
        <translation>When the alarm host&apos;s software was built</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Whether the alarm host&apos;s power is on</source>
        <translation>Whether the alarm host&apos;s power is on</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The battery&apos;s charge</source>
        <translation>The battery&apos;s charge</translation>
    </message>
    <message>
        <location line="-16"/>
        <location line="+57"/>
        <source>Close</source>
        <translation>Off</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open</source>
        <translation>On</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fault</source>
        <translation>Fault</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>NULL</source>
        <translation>Unknown</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>the title bar&apos;s button that closes the dialog</comment>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>QPageComponent</name>
    <message>
        <location filename="../tables/QPageComponent.ui" line="+19"/>
        <source>Numbers Per Page</source>
        <translation>Records per page</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Jump to</source>
        <translation>Jump to</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Page</source>
        <translation>Page</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Go to</source>
        <translation>Go</translation>
    </message>
</context>
<context>
    <name>QPagingControl</name>
    <message>
        <location filename="../tables/QPagingControl.ui" line="+16"/>
        <source>Num Per Page</source>
        <translation>Records per page</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Count</source>
        <translation>Count</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Page</source>
        <translation>Page</translation>
    </message>
</context>
<context>
    <name>RegionTreeCtrl</name>
    <message>
        <location filename="../trees/RegionTreeCtrl.ui" line="+31"/>
        <source>View:</source>
        <translation>View:</translation>
    </message>
</context>
<context>
    <name>SplitToolBar</name>
    <message>
        <location filename="../split/SplitToolBar.ui" line="+85"/>
        <source>Custom Split</source>
        <translation>Custom Split</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Full Screen</source>
        <translation>Full Screen</translation>
    </message>
</context>
<context>
    <name>StyledCopyTableView</name>
    <message>
        <location filename="../tables/StyledCopyTableView.cpp" line="+25"/>
        <source>Copy</source>
        <translation>Copy</translation>
    </message>
</context>
<context>
    <name>OrvexComponent::TreeAccessibility</name>
    <message>
        <source>checked</source>
        <translation>checked</translation>
    </message>
    <message>
        <source>partly checked</source>
        <translation>partly checked</translation>
    </message>
    <message>
        <source>not checked</source>
        <translation>not checked</translation>
    </message>
    <message>
        <source>expanded</source>
        <translation>expanded</translation>
    </message>
    <message>
        <source>collapsed</source>
        <translation>collapsed</translation>
    </message>
    <message>
        <source>level %1, %2 of %3</source>
        <translation>level %1, %2 of %3</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
</context>
</TS>
