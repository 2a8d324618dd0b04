<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AlarmHostStateDialog</name>
    <message>
        <location filename="../alarm/AlarmHostStateDialog.ui" line="+16"/>
        <source>Name:</source>
        <translation>名称：</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Time:</source>
        <translation>时间：</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Version:</source>
        <translation>版本：</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Building Time:</source>
        <translation>编译时间：</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Power state:</source>
        <translation>电源状态：</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Power:</source>
        <translation>电量：</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Capacity:</source>
        <translation>容量：</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Defence Num:</source>
        <translation>防区数：</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Alarm out number:</source>
        <translation>报警输出数：</translation>
    </message>
</context>
<context>
    <name>AlarmOutCtrlMenu</name>
    <message>
        <location filename="../alarm/AlarmOutCtrl.ui" line="+19"/>
        <source>All</source>
        <translation>全部</translation>
    </message>
</context>
<context>
    <name>GolfGroupTreeCtrl</name>
    <message>
        <location filename="../trees/GolfGroupTreeCtrl.ui" line="+31"/>
        <source>View:</source>
        <translation>视图：</translation>
    </message>
</context>
<context>
    <name>KivGUI::KivSearchEdit</name>
    <message>
        <location filename="../platform/kivgui/KivSearchEdit.cpp" line="+85"/>
        <location line="+1"/>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
</context>
<context>
    <name>OrvexComponent::AlarmOutChannelCtrl</name>
    <message>
        <location filename="../alarm/AlarmOutChannelCtrl.cpp" line="+38"/>
        <source>Output %1, on</source>
        <translation>输出 %1，开启</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Output %1, off</source>
        <translation>输出 %1，关闭</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Switches the alarm output on or off</source>
        <translation>开启或关闭该报警输出</translation>
    </message>
</context>
<context>
    <name>OrvexComponent::AlarmOutCtrl</name>
    <message>
        <location filename="../alarm/AlarmOutCtrl.cpp" line="+28"/>
        <source>All outputs</source>
        <translation>全部输出</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Switches every alarm output on or off</source>
        <translation>开启或关闭全部报警输出</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Alarm outputs</source>
        <translation>报警输出</translation>
    </message>
</context>
<context>
    <name>OrvexComponent::AlarmOutWidgetList</name>
    <message>
        <location filename="../alarm/AlarmOutWidgetList.cpp" line="+29"/>
        <source>Alarm outputs</source>
        <translation>报警输出</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>The alarm host&apos;s outputs; each switches on a click</source>
        <translation>报警主机的输出；单击某个输出即可切换其状态</translation>
    </message>
</context>
<context>
    <name>OrvexComponent::GolfGroupTreeCtrl</name>
    <message>
        <location filename="../trees/GolfGroupTreeCtrl.cpp" line="+24"/>
        <source>Device Title [%1] has in list!</source>
        <translation>设备名称 [%1] 已存在！</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Group node not support drag and drop!</source>
        <translation>分组节点不支持拖放！</translation>
    </message>
    <message>
        <location line="+189"/>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Type a name and press Return to show the matching nodes</source>
        <translation>输入名称并按回车键，显示匹配的节点</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clear search</source>
        <translation>清除搜索</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Device groups</source>
        <translation>设备分组</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Groups with their devices, channels and e-maps</source>
        <translation>分组及其设备、通道和电子地图</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Picture view</source>
        <translation>图片视图</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Shows big snapshot pictures; shown now</source>
        <translation>以大图显示快照；当前视图</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Shows big snapshot pictures</source>
        <translation>以大图显示快照</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>List with pictures</source>
        <translation>带图片的列表</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Shows a list with small snapshot pictures; shown now</source>
        <translation>以列表显示快照小图；当前视图</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Shows a list with small snapshot pictures</source>
        <translation>以列表显示快照小图</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Grid view</source>
        <translation>网格视图</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Shows the snapshot pictures in a grid</source>
        <translation>以网格显示快照</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Refresh snapshots</source>
        <translation>刷新快照</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Takes the snapshot pictures again</source>
        <translation>重新抓取快照</translation>
    </message>
</context>
<context>
    <name>OrvexComponent::GroupTreeCtrl</name>
    <message>
        <location filename="../trees/GroupTreeCtrl.cpp" line="+20"/>
        <source>Device Title [%1] has in list!</source>
        <translation>设备名称 [%1] 已存在！</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Group node not support drag and drop!</source>
        <translation>分组节点不支持拖放！</translation>
    </message>
    <message>
        <location line="+124"/>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Type a name and press Return to show the matching nodes</source>
        <translation>输入名称并按回车键，显示匹配的节点</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clear search</source>
        <translation>清除搜索</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Device groups</source>
        <translation>设备分组</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Groups with their devices, channels and e-maps</source>
        <translation>分组及其设备、通道和电子地图</translation>
    </message>
</context>
<context>
    <name>OrvexComponent::QBarGraph</name>
    <message>
        <location filename="../charts/ChartAccessible.cpp" line="+349"/>
        <source>Bar graph</source>
        <translation>柱状图</translation>
    </message>
</context>
<context>
    <name>OrvexComponent::QBaseGraph</name>
    <message>
        <location line="-311"/>
        <source>Series %1</source>
        <translation>系列 %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>No value</source>
        <translation>无数值</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>No series.</source>
        <translation>无数据系列。</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n series: %1.</source>
        <translation>
            <numerusform>%n 个系列：%1。</numerusform>
        </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>X axis %1: %2 to %3.</source>
        <translation>X 轴 %1：%2 至 %3。</translation>
    </message>
    <message>
        <source>X axis: %1 to %2.</source>
        <translation>X 轴：%1 至 %2。</translation>
    </message>
    <message>
        <source>Y axis: %1 to %2.</source>
        <translation>Y 轴：%1 至 %2。</translation>
    </message>
    <message>
        <source>%1: no values.</source>
        <translation>%1：无数值。</translation>
    </message>
    <message>
        <source>%1: least %2 at %3, greatest %4 at %5.</source>
        <translation>%1：最小值 %2（%3），最大值 %4（%5）。</translation>
    </message>
    <message>
        <source>%1. %2: %3</source>
        <comment>a chart&apos;s point as a reader entering the chart hears it: the point, the chart&apos;s name, its summary</comment>
        <translation>%1。%2：%3</translation>
    </message>
</context>
<context>
    <name>OrvexComponent::QLineChart</name>
    <message>
        <location line="+279"/>
        <source>Line chart</source>
        <translation>折线图</translation>
    </message>
</context>
<context>
    <name>OrvexComponent::QPageComponent</name>
    <message>
        <location filename="../tables/QPageComponent.cpp" line="+21"/>
        <source>A total of %1 records.</source>
        <translation>共 %1 条记录</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>First page</source>
        <translation>首页</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Goes to the first page</source>
        <translation>转到首页</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Previous page</source>
        <translation>上一页</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Goes back one page</source>
        <translation>转到上一页</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Next page</source>
        <translation>下一页</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Goes forward one page</source>
        <translation>转到下一页</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last page</source>
        <translation>末页</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Goes to the last page</source>
        <translation>转到末页</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Records per page</source>
        <translation>每页条数</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>How many records one page shows</source>
        <translation>每页显示的记录条数</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Page number</source>
        <translation>页码</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Type a page number and press Return to go to it</source>
        <translation>输入页码并按回车键跳转</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Go to page</source>
        <translation>跳转到指定页</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Goes to the page typed in the page number</source>
        <translation>跳转到页码框中输入的页</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Previous Page</source>
        <translation>上一页</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Next Page</source>
        <translation>下一页</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>First Page</source>
        <translation>首页</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>End Page</source>
        <translation>末页</translation>
    </message>
    <message>
        <location line="+155"/>
        <source>Please input the page number!</source>
        <translation>请输入页码！</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The number is beyond the range!</source>
        <translation>页码超出范围！</translation>
    </message>
    <message>
        <source>Table page %1 of %2</source>
        <translation>表格第 %1 页，共 %2 页</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <comment>a page bar part: where the bar is, then what the part does</comment>
        <translation>%1。%2</translation>
    </message>
</context>
<context>
    <name>OrvexComponent::QPagingControl</name>
    <message>
        <location filename="../tables/QPagingControl.cpp" line="+72"/>
        <source>Previous Page</source>
        <translation>上一页</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Next Page</source>
        <translation>下一页</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>First Page</source>
        <translation>首页</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>End Page</source>
        <translation>末页</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>First page</source>
        <translation>首页</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Goes to the first page</source>
        <translation>转到首页</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Previous page</source>
        <translation>上一页</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Goes back one page</source>
        <translation>转到上一页</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Next page</source>
        <translation>下一页</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Goes forward one page</source>
        <translation>转到下一页</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last page</source>
        <translation>末页</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Goes to the last page</source>
        <translation>转到末页</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Records per page</source>
        <translation>每页条数</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>How many records one page shows</source>
        <translation>每页显示的记录条数</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Page number</source>
        <translation>页码</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Type a page number and press Return to go to it</source>
        <translation>输入页码并按回车键跳转</translation>
    </message>
    <message>
        <location line="+168"/>
        <source>Please input the page number!</source>
        <translation>请输入页码！</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The number is beyond the range!</source>
        <translation>页码超出范围！</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>第 %1 页，共 %2 页</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <comment>a page bar part: where the bar is, then what the part does</comment>
        <translation>%1。%2</translation>
    </message>
</context>
<context>
    <name>OrvexComponent::RegionTreeCtrl</name>
    <message>
        <location filename="../trees/RegionTreeCtrl.cpp" line="+23"/>
        <source>Region node not support drag and drop!</source>
        <translation>区域节点不支持拖放！</translation>
    </message>
    <message>
        <location line="+124"/>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Type a name and press Return to show the matching nodes</source>
        <translation>输入名称并按回车键，显示匹配的节点</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clear search</source>
        <translation>清除搜索</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Regions</source>
        <translation>区域</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Regions with their channels and e-maps</source>
        <translation>区域及其通道和电子地图</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>List with pictures</source>
        <translation>带图片的列表</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+1"/>
        <location line="+1"/>
        <source>Not offered in the region tree</source>
        <translation>区域树中不提供此功能</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Picture view</source>
        <translation>图片视图</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Grid view</source>
        <translation>网格视图</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Refresh snapshots</source>
        <translation>刷新快照</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Takes the snapshot pictures again</source>
        <translation>重新抓取快照</translation>
    </message>
</context>
<context>
    <name>OrvexComponent::SplitToolBar</name>
    <message>
        <location filename="../split/SplitToolBar.cpp" line="+63"/>
        <source>One window</source>
        <translation>单窗口</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Split into %1</source>
        <translation>%1 分屏</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>Shows %n video window(s)</source>
        <translation>
            <numerusform>显示 %n 个视频窗口</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Custom split</source>
        <translation>自定义分屏</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Arranges the video windows in a split of your own</source>
        <translation>按自定义分屏排列视频窗口</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Full screen</source>
        <translation>全屏</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Shows the video windows on the whole screen</source>
        <translation>在整个屏幕上显示视频窗口</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+2"/>
        <source>Aspect ratio</source>
        <translation>画面比例</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>The ratio in which the videos are shown</source>
        <translation>视频显示的比例</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Original</source>
        <translation>原始比例</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Full</source>
        <translation>铺满</translation>
    </message>
</context>
<context>
    <name>OrvexComponent::TamuTableView</name>
    <message>
        <location filename="../tables/TamuTableView.cpp" line="+26"/>
        <source>Records</source>
        <translation>记录</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>The records of the current page; a double-click opens a record</source>
        <translation>当前页的记录；双击可打开记录</translation>
    </message>
</context>
<context>
    <name>OrvexComponent::TreeItemDelegate</name>
    <message>
        <location filename="../trees/TreeItemDelegate.cpp" line="+312"/>
        <source>New name</source>
        <translation>新名称</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Type the new name; Return renames, Escape cancels</source>
        <translation>输入新名称；按回车键重命名，按 Esc 键取消</translation>
    </message>
</context>
<context>
    <name>OrvexComponent::VideoIntercomTreeCtrl</name>
    <message>
        <location filename="../trees/VideoIntercomTreeCtrl.cpp" line="+17"/>
        <source>Device Title [%1] has in list!</source>
        <translation>设备名称 [%1] 已存在！</translation>
    </message>
    <message>
        <location line="+96"/>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Type a name and press Return to show the matching nodes</source>
        <translation>输入名称并按回车键，显示匹配的节点</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clear search</source>
        <translation>清除搜索</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Video intercom devices</source>
        <translation>可视对讲设备</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Video intercom devices and their channels</source>
        <translation>可视对讲设备及其通道</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../alarm/AlarmHostStateDialog.cpp" line="+125"/>
        <source>Alarm host statue</source>
        <translation>报警主机状态</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+78"/>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reads the alarm host&apos;s state again</source>
        <translation>重新读取报警主机状态</translation>
    </message>
    <message>
        <location line="-78"/>
        <location line="+79"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+3"/>
        <source>Closes the dialog</source>
        <translation>关闭对话框</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The alarm host&apos;s name</source>
        <translation>报警主机的名称</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The alarm host&apos;s time</source>
        <translation>报警主机的时间</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The alarm host&apos;s version</source>
        <translation>报警主机的版本</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>When the alarm host&apos;s software was built</source>
        <translation>报警主机软件的编译时间</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Whether the alarm host&apos;s power is on</source>
        <translation>报警主机电源是否开启</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The battery&apos;s charge</source>
        <translation>电池电量</translation>
    </message>
    <message>
        <location line="-16"/>
        <location line="+57"/>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open</source>
        <translation>开启</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fault</source>
        <translation>故障</translation>
    </message>
    <message>
        <location line="+65"/>
        <source>NULL</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>the title bar&apos;s button that closes the dialog</comment>
        <translation>关闭</translation>
    </message>
</context>
<context>
    <name>QPageComponent</name>
    <message>
        <location filename="../tables/QPageComponent.ui" line="+19"/>
        <source>Numbers Per Page</source>
        <translation>每页条数</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Jump to</source>
        <translation>跳至</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Page</source>
        <translation>页</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Go to</source>
        <translation>跳转</translation>
    </message>
</context>
<context>
    <name>QPagingControl</name>
    <message>
        <location filename="../tables/QPagingControl.ui" line="+16"/>
        <source>Num Per Page</source>
        <translation>每页条数</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Count</source>
        <translation>记录数</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Page</source>
        <translation>页</translation>
    </message>
</context>
<context>
    <name>RegionTreeCtrl</name>
    <message>
        <location filename="../trees/RegionTreeCtrl.ui" line="+31"/>
        <source>View:</source>
        <translation>视图：</translation>
    </message>
</context>
<context>
    <name>SplitToolBar</name>
    <message>
        <location filename="../split/SplitToolBar.ui" line="+85"/>
        <source>Custom Split</source>
        <translation>自定义分屏</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Full Screen</source>
        <translation>全屏</translation>
    </message>
</context>
<context>
    <name>StyledCopyTableView</name>
    <message>
        <location filename="../tables/StyledCopyTableView.cpp" line="+25"/>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
</context>
<context>
    <name>OrvexComponent::TreeAccessibility</name>
    <message>
        <source>checked</source>
        <translation>已勾选</translation>
    </message>
    <message>
        <source>partly checked</source>
        <translation>部分勾选</translation>
    </message>
    <message>
        <source>not checked</source>
        <translation>未勾选</translation>
    </message>
    <message>
        <source>expanded</source>
        <translation>已展开</translation>
    </message>
    <message>
        <source>collapsed</source>
        <translation>已折叠</translation>
    </message>
    <message>
        <source>level %1, %2 of %3</source>
        <translation>第 %1 级，第 %2 项，共 %3 项</translation>
    </message>
    <message>
        <source>, </source>
        <translation>，</translation>
    </message>
</context>
</TS>
