<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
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
        <translation>Uhrzeit:</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Version:</source>
        <translation>Version:</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Building Time:</source>
        <translation>Build-Zeit:</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Power state:</source>
        <translation>Netzstatus:</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Power:</source>
        <translation>Ladestand:</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Capacity:</source>
        <translation>Kapazität:</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Defence Num:</source>
        <translation>Meldezonen:</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Alarm out number:</source>
        <translation>Alarmausgänge:</translation>
    </message>
</context>
<context>
    <name>AlarmOutCtrlMenu</name>
    <message>
        <location filename="../alarm/AlarmOutCtrl.ui" line="+19"/>
        <source>All</source>
        <translation>Alle</translation>
    </message>
</context>
<context>
    <name>GolfGroupTreeCtrl</name>
    <message>
        <location filename="../trees/GolfGroupTreeCtrl.ui" line="+31"/>
        <source>View:</source>
        <translation>Ansicht:</translation>
    </message>
</context>
<context>
    <name>OrvexComponent::GolfGroupTreeCtrl</name>
    <message>
        <location filename="../trees/GolfGroupTreeCtrl.cpp" line="+19"/>
        <source>Device Title [%1] has in list!</source>
        <translation>Der Gerätename [%1] ist bereits vergeben!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Group node not support drag and drop!</source>
        <translation>Eine Gruppe lässt sich nicht per Ziehen und Ablegen verschieben!</translation>
    </message>
</context>
<context>
    <name>OrvexComponent::GroupTreeCtrl</name>
    <message>
        <location filename="../trees/GroupTreeCtrl.cpp" line="+15"/>
        <source>Device Title [%1] has in list!</source>
        <translation>Der Gerätename [%1] ist bereits vergeben!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Group node not support drag and drop!</source>
        <translation>Eine Gruppe lässt sich nicht per Ziehen und Ablegen verschieben!</translation>
    </message>
</context>
<context>
    <name>OrvexComponent::QPageComponent</name>
    <message>
        <location filename="../tables/QPageComponent.cpp" line="+15"/>
        <source>A total of %1 records.</source>
        <translation>%1 Datensätze</translation>
    </message>
    <message>
        <location line="+43"/>
        <source>Previous Page</source>
        <translation>Vorherige Seite</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Next Page</source>
        <translation>Nächste Seite</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>First Page</source>
        <translation>Erste Seite</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>End Page</source>
        <translation>Letzte Seite</translation>
    </message>
    <message>
        <location line="+150"/>
        <source>Please input the page number!</source>
        <translation>Bitte eine Seitenzahl eingeben!</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The number is beyond the range!</source>
        <translation>Diese Seite gibt es nicht!</translation>
    </message>
</context>
<context>
    <name>OrvexComponent::QPagingControl</name>
    <message>
        <location filename="../tables/QPagingControl.cpp" line="+66"/>
        <source>Previous Page</source>
        <translation>Vorherige Seite</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Next Page</source>
        <translation>Nächste Seite</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>First Page</source>
        <translation>Erste Seite</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>End Page</source>
        <translation>Letzte Seite</translation>
    </message>
    <message>
        <location line="+146"/>
        <source>Please input the page number!</source>
        <translation>Bitte eine Seitenzahl eingeben!</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The number is beyond the range!</source>
        <translation>Diese Seite gibt es nicht!</translation>
    </message>
</context>
<context>
    <name>OrvexComponent::RegionTreeCtrl</name>
    <message>
        <location filename="../trees/RegionTreeCtrl.cpp" line="+17"/>
        <source>Region node not support drag and drop!</source>
        <translation>Ein Bereich lässt sich nicht per Ziehen und Ablegen verschieben!</translation>
    </message>
</context>
<context>
    <name>OrvexComponent::SplitToolBar</name>
    <message>
        <location filename="../split/SplitToolBar.cpp" line="+68"/>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Full</source>
        <translation>Füllend</translation>
    </message>
</context>
<context>
    <name>OrvexComponent::VideoIntercomTreeCtrl</name>
    <message>
        <location filename="../trees/VideoIntercomTreeCtrl.cpp" line="+13"/>
        <source>Device Title [%1] has in list!</source>
        <translation>Der Gerätename [%1] ist bereits vergeben!</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../alarm/AlarmHostStateDialog.cpp" line="+74"/>
        <source>Alarm host statue</source>
        <translation>Status der Alarmzentrale</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Close</source>
        <translation>Aus</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Open</source>
        <translation>Ein</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Fault</source>
        <translation>Störung</translation>
    </message>
    <message>
        <location line="+64"/>
        <source>NULL</source>
        <translation>Unbekannt</translation>
    </message>
</context>
<context>
    <name>QPageComponent</name>
    <message>
        <location filename="../tables/QPageComponent.ui" line="+19"/>
        <source>Numbers Per Page</source>
        <translation>Pro Seite</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Jump to</source>
        <translation>Gehe zu</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Page</source>
        <translation>Seite</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Go to</source>
        <translation>Öffnen</translation>
    </message>
</context>
<context>
    <name>QPagingControl</name>
    <message>
        <location filename="../tables/QPagingControl.ui" line="+16"/>
        <source>Num Per Page</source>
        <translation>Pro Seite</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Count</source>
        <translation>Anzahl</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Page</source>
        <translation>Seite</translation>
    </message>
</context>
<context>
    <name>RegionTreeCtrl</name>
    <message>
        <location filename="../trees/RegionTreeCtrl.ui" line="+31"/>
        <source>View:</source>
        <translation>Ansicht:</translation>
    </message>
</context>
<context>
    <name>SplitToolBar</name>
    <message>
        <location filename="../split/SplitToolBar.ui" line="+85"/>
        <source>Custom Split</source>
        <translation>Eigene Aufteilung</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Full Screen</source>
        <translation>Vollbild</translation>
    </message>
</context>
<context>
    <name>StyledCopyTableView</name>
    <message>
        <location filename="../tables/StyledCopyTableView.cpp" line="+25"/>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
</context>
</TS>
