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
    <name>OrvexComponent::GolfGroupTreeCtrl</name>
    <message>
        <location filename="../trees/GolfGroupTreeCtrl.cpp" line="+19"/>
        <source>Device Title [%1] has in list!</source>
        <translation>设备名称 [%1] 已存在！</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Group node not support drag and drop!</source>
        <translation>分组节点不支持拖放！</translation>
    </message>
</context>
<context>
    <name>OrvexComponent::GroupTreeCtrl</name>
    <message>
        <location filename="../trees/GroupTreeCtrl.cpp" line="+15"/>
        <source>Device Title [%1] has in list!</source>
        <translation>设备名称 [%1] 已存在！</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Group node not support drag and drop!</source>
        <translation>分组节点不支持拖放！</translation>
    </message>
</context>
<context>
    <name>OrvexComponent::QPageComponent</name>
    <message>
        <location filename="../tables/QPageComponent.cpp" line="+15"/>
        <source>A total of %1 records.</source>
        <translation>共 %1 条记录</translation>
    </message>
    <message>
        <location line="+43"/>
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
        <location line="+150"/>
        <source>Please input the page number!</source>
        <translation>请输入页码！</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The number is beyond the range!</source>
        <translation>页码超出范围！</translation>
    </message>
</context>
<context>
    <name>OrvexComponent::QPagingControl</name>
    <message>
        <location filename="../tables/QPagingControl.cpp" line="+66"/>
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
        <location line="+146"/>
        <source>Please input the page number!</source>
        <translation>请输入页码！</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The number is beyond the range!</source>
        <translation>页码超出范围！</translation>
    </message>
</context>
<context>
    <name>OrvexComponent::RegionTreeCtrl</name>
    <message>
        <location filename="../trees/RegionTreeCtrl.cpp" line="+17"/>
        <source>Region node not support drag and drop!</source>
        <translation>区域节点不支持拖放！</translation>
    </message>
</context>
<context>
    <name>OrvexComponent::SplitToolBar</name>
    <message>
        <location filename="../split/SplitToolBar.cpp" line="+68"/>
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
    <name>OrvexComponent::VideoIntercomTreeCtrl</name>
    <message>
        <location filename="../trees/VideoIntercomTreeCtrl.cpp" line="+13"/>
        <source>Device Title [%1] has in list!</source>
        <translation>设备名称 [%1] 已存在！</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../alarm/AlarmHostStateDialog.cpp" line="+74"/>
        <source>Alarm host statue</source>
        <translation>报警主机状态</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Refresh</source>
        <translation>刷新</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <location line="+27"/>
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
        <location line="+64"/>
        <source>NULL</source>
        <translation>未知</translation>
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
</TS>
