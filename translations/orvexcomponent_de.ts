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
        <translation>Netzstrom:</translation>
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
    <name>KivGUI::KivSearchEdit</name>
    <message>
        <location filename="../platform/kivgui/KivSearchEdit.cpp" line="+85"/>
        <location line="+1"/>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
</context>
<context>
    <name>OrvexComponent::AlarmOutChannelCtrl</name>
    <message>
        <location filename="../alarm/AlarmOutChannelCtrl.cpp" line="+38"/>
        <source>Output %1, on</source>
        <translation>Ausgang %1, ein</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Output %1, off</source>
        <translation>Ausgang %1, aus</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Switches the alarm output on or off</source>
        <translation>Schaltet den Alarmausgang ein oder aus</translation>
    </message>
</context>
<context>
    <name>OrvexComponent::AlarmOutCtrl</name>
    <message>
        <location filename="../alarm/AlarmOutCtrl.cpp" line="+28"/>
        <source>All outputs</source>
        <translation>Alle Ausgänge</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Switches every alarm output on or off</source>
        <translation>Schaltet alle Alarmausgänge ein oder aus</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Alarm outputs</source>
        <translation>Alarmausgänge</translation>
    </message>
</context>
<context>
    <name>OrvexComponent::AlarmOutWidgetList</name>
    <message>
        <location filename="../alarm/AlarmOutWidgetList.cpp" line="+29"/>
        <source>Alarm outputs</source>
        <translation>Alarmausgänge</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>The alarm host&apos;s outputs; each switches on a click</source>
        <translation>Die Ausgänge der Alarmzentrale; ein Klick schaltet den jeweiligen Ausgang um</translation>
    </message>
</context>
<context>
    <name>OrvexComponent::GolfGroupTreeCtrl</name>
    <message>
        <location filename="../trees/GolfGroupTreeCtrl.cpp" line="+24"/>
        <source>Device Title [%1] has in list!</source>
        <translation>Der Gerätename [%1] ist bereits vergeben!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Group node not support drag and drop!</source>
        <translation>Eine Gruppe lässt sich nicht per Ziehen und Ablegen verschieben!</translation>
    </message>
    <message>
        <location line="+189"/>
        <source>Search</source>
        <translation>Suche</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Type a name and press Return to show the matching nodes</source>
        <translation>Namen eingeben und die Eingabetaste drücken, um die passenden Knoten anzuzeigen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clear search</source>
        <translation>Suche löschen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Device groups</source>
        <translation>Gerätegruppen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Groups with their devices, channels and e-maps</source>
        <translation>Gruppen mit ihren Geräten, Kanälen und E-Maps</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Picture view</source>
        <translation>Bildansicht</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Shows big snapshot pictures; shown now</source>
        <translation>Zeigt große Schnappschüsse; aktuelle Ansicht</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Shows big snapshot pictures</source>
        <translation>Zeigt große Schnappschüsse</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>List with pictures</source>
        <translation>Liste mit Bildern</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Shows a list with small snapshot pictures; shown now</source>
        <translation>Zeigt eine Liste mit kleinen Schnappschüssen; aktuelle Ansicht</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Shows a list with small snapshot pictures</source>
        <translation>Zeigt eine Liste mit kleinen Schnappschüssen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Grid view</source>
        <translation>Rasteransicht</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Shows the snapshot pictures in a grid</source>
        <translation>Zeigt die Schnappschüsse in einem Raster</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Refresh snapshots</source>
        <translation>Schnappschüsse aktualisieren</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Takes the snapshot pictures again</source>
        <translation>Nimmt die Schnappschüsse neu auf</translation>
    </message>
</context>
<context>
    <name>OrvexComponent::GroupTreeCtrl</name>
    <message>
        <location filename="../trees/GroupTreeCtrl.cpp" line="+20"/>
        <source>Device Title [%1] has in list!</source>
        <translation>Der Gerätename [%1] ist bereits vergeben!</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Group node not support drag and drop!</source>
        <translation>Eine Gruppe lässt sich nicht per Ziehen und Ablegen verschieben!</translation>
    </message>
    <message>
        <location line="+124"/>
        <source>Search</source>
        <translation>Suche</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Type a name and press Return to show the matching nodes</source>
        <translation>Namen eingeben und die Eingabetaste drücken, um die passenden Knoten anzuzeigen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clear search</source>
        <translation>Suche löschen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Device groups</source>
        <translation>Gerätegruppen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Groups with their devices, channels and e-maps</source>
        <translation>Gruppen mit ihren Geräten, Kanälen und E-Maps</translation>
    </message>
</context>
<context>
    <name>OrvexComponent::QBarGraph</name>
    <message>
        <location filename="../charts/ChartAccessible.cpp" line="+349"/>
        <source>Bar graph</source>
        <translation>Balkendiagramm</translation>
    </message>
</context>
<context>
    <name>OrvexComponent::QBaseGraph</name>
    <message>
        <location line="-311"/>
        <source>Series %1</source>
        <translation>Reihe %1</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>No value</source>
        <translation>Kein Wert</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>No series.</source>
        <translation>Keine Reihen.</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>%n series: %1.</source>
        <translation>
            <numerusform>%n Reihe: %1.</numerusform>
            <numerusform>%n Reihen: %1.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+4"/>
        <source>X axis %1: %2 to %3.</source>
        <translation>X-Achse %1: %2 bis %3.</translation>
    </message>
    <message>
        <source>X axis: %1 to %2.</source>
        <translation>X-Achse: %1 bis %2.</translation>
    </message>
    <message>
        <source>Y axis: %1 to %2.</source>
        <translation>Y-Achse: %1 bis %2.</translation>
    </message>
    <message>
        <source>%1: no values.</source>
        <translation>%1: keine Werte.</translation>
    </message>
    <message>
        <source>%1: least %2 at %3, greatest %4 at %5.</source>
        <translation>%1: kleinster Wert %2 bei %3, größter Wert %4 bei %5.</translation>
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
        <translation>Liniendiagramm</translation>
    </message>
</context>
<context>
    <name>OrvexComponent::QPageComponent</name>
    <message>
        <location filename="../tables/QPageComponent.cpp" line="+21"/>
        <source>A total of %1 records.</source>
        <translation>%1 Datensätze</translation>
    </message>
    <message>
        <location line="+35"/>
        <source>First page</source>
        <translation>Erste Seite</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Goes to the first page</source>
        <translation>Wechselt zur ersten Seite</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Previous page</source>
        <translation>Vorherige Seite</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Goes back one page</source>
        <translation>Wechselt eine Seite zurück</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Next page</source>
        <translation>Nächste Seite</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Goes forward one page</source>
        <translation>Wechselt eine Seite weiter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last page</source>
        <translation>Letzte Seite</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Goes to the last page</source>
        <translation>Wechselt zur letzten Seite</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Records per page</source>
        <translation>Datensätze pro Seite</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>How many records one page shows</source>
        <translation>Wie viele Datensätze eine Seite zeigt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Page number</source>
        <translation>Seitenzahl</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Type a page number and press Return to go to it</source>
        <translation>Seitenzahl eingeben und die Eingabetaste drücken, um zu dieser Seite zu springen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Go to page</source>
        <translation>Zur Seite springen</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Goes to the page typed in the page number</source>
        <translation>Springt zu der im Feld Seitenzahl eingegebenen Seite</translation>
    </message>
    <message>
        <location line="+20"/>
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
        <location line="+155"/>
        <source>Please input the page number!</source>
        <translation>Bitte eine Seitenzahl eingeben!</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>The number is beyond the range!</source>
        <translation>Diese Seite gibt es nicht!</translation>
    </message>
    <message>
        <source>Table page %1 of %2</source>
        <translation>Tabellenseite %1 von %2</translation>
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
        <location line="+6"/>
        <source>First page</source>
        <translation>Erste Seite</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Goes to the first page</source>
        <translation>Wechselt zur ersten Seite</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Previous page</source>
        <translation>Vorherige Seite</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Goes back one page</source>
        <translation>Wechselt eine Seite zurück</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Next page</source>
        <translation>Nächste Seite</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Goes forward one page</source>
        <translation>Wechselt eine Seite weiter</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Last page</source>
        <translation>Letzte Seite</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Goes to the last page</source>
        <translation>Wechselt zur letzten Seite</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Records per page</source>
        <translation>Datensätze pro Seite</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>How many records one page shows</source>
        <translation>Wie viele Datensätze eine Seite zeigt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Page number</source>
        <translation>Seitenzahl</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Type a page number and press Return to go to it</source>
        <translation>Seitenzahl eingeben und die Eingabetaste drücken, um zu dieser Seite zu springen</translation>
    </message>
    <message>
        <location line="+168"/>
        <source>Please input the page number!</source>
        <translation>Bitte eine Seitenzahl eingeben!</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>The number is beyond the range!</source>
        <translation>Diese Seite gibt es nicht!</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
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
        <translation>Ein Bereich lässt sich nicht per Ziehen und Ablegen verschieben!</translation>
    </message>
    <message>
        <location line="+124"/>
        <source>Search</source>
        <translation>Suche</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Type a name and press Return to show the matching nodes</source>
        <translation>Namen eingeben und die Eingabetaste drücken, um die passenden Knoten anzuzeigen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clear search</source>
        <translation>Suche löschen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Regions</source>
        <translation>Bereiche</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Regions with their channels and e-maps</source>
        <translation>Bereiche mit ihren Kanälen und E-Maps</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>List with pictures</source>
        <translation>Liste mit Bildern</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+1"/>
        <location line="+1"/>
        <source>Not offered in the region tree</source>
        <translation>Im Bereichsbaum nicht verfügbar</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>Picture view</source>
        <translation>Bildansicht</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Grid view</source>
        <translation>Rasteransicht</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Refresh snapshots</source>
        <translation>Schnappschüsse aktualisieren</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Takes the snapshot pictures again</source>
        <translation>Nimmt die Schnappschüsse neu auf</translation>
    </message>
</context>
<context>
    <name>OrvexComponent::SplitToolBar</name>
    <message>
        <location filename="../split/SplitToolBar.cpp" line="+63"/>
        <source>One window</source>
        <translation>Ein Fenster</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Split into %1</source>
        <translation>Aufteilung in %1</translation>
    </message>
    <message numerus="yes">
        <location line="+1"/>
        <source>Shows %n video window(s)</source>
        <translation>
            <numerusform>Zeigt %n Videofenster</numerusform>
            <numerusform>Zeigt %n Videofenster</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Custom split</source>
        <translation>Eigene Aufteilung</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Arranges the video windows in a split of your own</source>
        <translation>Ordnet die Videofenster in einer eigenen Aufteilung an</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Full screen</source>
        <translation>Vollbild</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Shows the video windows on the whole screen</source>
        <translation>Zeigt die Videofenster auf dem ganzen Bildschirm</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+2"/>
        <source>Aspect ratio</source>
        <translation>Seitenverhältnis</translation>
    </message>
    <message>
        <location line="-2"/>
        <source>The ratio in which the videos are shown</source>
        <translation>Das Seitenverhältnis, in dem die Videos gezeigt werden</translation>
    </message>
    <message>
        <location line="+31"/>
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
    <name>OrvexComponent::TamuTableView</name>
    <message>
        <location filename="../tables/TamuTableView.cpp" line="+26"/>
        <source>Records</source>
        <translation>Datensätze</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>The records of the current page; a double-click opens a record</source>
        <translation>Die Datensätze der aktuellen Seite; ein Doppelklick öffnet einen Datensatz</translation>
    </message>
</context>
<context>
    <name>OrvexComponent::TreeItemDelegate</name>
    <message>
        <location filename="../trees/TreeItemDelegate.cpp" line="+312"/>
        <source>New name</source>
        <translation>Neuer Name</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Type the new name; Return renames, Escape cancels</source>
        <translation>Geben Sie den neuen Namen ein; die Eingabetaste benennt um, Esc bricht ab</translation>
    </message>
</context>
<context>
    <name>OrvexComponent::VideoIntercomTreeCtrl</name>
    <message>
        <location filename="../trees/VideoIntercomTreeCtrl.cpp" line="+17"/>
        <source>Device Title [%1] has in list!</source>
        <translation>Der Gerätename [%1] ist bereits vergeben!</translation>
    </message>
    <message>
        <location line="+96"/>
        <source>Search</source>
        <translation>Suche</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Type a name and press Return to show the matching nodes</source>
        <translation>Namen eingeben und die Eingabetaste drücken, um die passenden Knoten anzuzeigen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Clear search</source>
        <translation>Suche löschen</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Video intercom devices</source>
        <translation>Video-Gegensprechgeräte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Video intercom devices and their channels</source>
        <translation>Video-Gegensprechgeräte und ihre Kanäle</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <location filename="../alarm/AlarmHostStateDialog.cpp" line="+125"/>
        <source>Alarm host statue</source>
        <translation>Status der Alarmzentrale</translation>
    </message>
    <message>
        <location line="+6"/>
        <location line="+78"/>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Reads the alarm host&apos;s state again</source>
        <translation>Liest den Status der Alarmzentrale neu</translation>
    </message>
    <message>
        <location line="-78"/>
        <location line="+79"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location line="+0"/>
        <location line="+3"/>
        <source>Closes the dialog</source>
        <translation>Schließt den Dialog</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The alarm host&apos;s name</source>
        <translation>Der Name der Alarmzentrale</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The alarm host&apos;s time</source>
        <translation>Die Uhrzeit der Alarmzentrale</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The alarm host&apos;s version</source>
        <translation>Die Version der Alarmzentrale</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>When the alarm host&apos;s software was built</source>
        <translation>Wann die Software der Alarmzentrale erstellt wurde</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Whether the alarm host&apos;s power is on</source>
        <translation>Ob der Netzstrom der Alarmzentrale eingeschaltet ist</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>The battery&apos;s charge</source>
        <translation>Der Ladestand des Akkus</translation>
    </message>
    <message>
        <location line="-16"/>
        <location line="+57"/>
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
        <location line="+65"/>
        <source>NULL</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>the title bar&apos;s button that closes the dialog</comment>
        <translation>Schließen</translation>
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
        <translation>Los</translation>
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
<context>
    <name>OrvexComponent::TreeAccessibility</name>
    <message>
        <source>checked</source>
        <translation>ausgewählt</translation>
    </message>
    <message>
        <source>partly checked</source>
        <translation>teilweise ausgewählt</translation>
    </message>
    <message>
        <source>not checked</source>
        <translation>nicht ausgewählt</translation>
    </message>
    <message>
        <source>expanded</source>
        <translation>aufgeklappt</translation>
    </message>
    <message>
        <source>collapsed</source>
        <translation>zugeklappt</translation>
    </message>
    <message>
        <source>level %1, %2 of %3</source>
        <translation>Ebene %1, %2 von %3</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
</context>
</TS>
