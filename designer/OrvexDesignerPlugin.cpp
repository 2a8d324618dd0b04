/*
 * Offers the library's widgets to Qt Designer from one table of descriptors. The collection's
 * constructor fills the table and wraps each row in an OrvexWidgetPlugin, kept in the list that
 * customWidgets() hands to Designer. From then on the row answers for its widget: the texts come
 * straight from it, icon() draws a picture from its letter, domXml() builds the form snippet and
 * createWidget() calls its stored factory. No widget is constructed until that factory runs.
 */
#include "OrvexDesignerPlugin.h"

#include "GolfGroupTreeCtrl.h"
#include "GroupTreeCtrl.h"
#include "QBarGraph.h"
#include "QLineChart.h"
#include "RegionTreeCtrl.h"
#include "SplitToolBar.h"
#include "StyledCopyTableView.h"
#include "TamuTableView.h"
#include "VideoIntercomTreeCtrl.h"

#include <QPainter>
#include <QPixmap>

namespace OrvexComponent {

namespace {

// The widget box's pictures, drawn rather than shipped: each says what the widget shows.
QIcon DrawIcon(char kind)
{
    // A new pixmap's pixels are undefined, so it is cleared before painting. The shapes below are
    // laid out for 22 by 22 pixels and need new coordinates if the size changes.
    QPixmap pixmap(22, 22);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor ink(0x12, 0x59, 0xC3);
    p.setPen(QPen(ink, 1.5));
    switch (kind) {
    case 't': // a tree: a root and three children
        p.drawRect(QRectF(2.5, 2.5, 5, 5));
        p.drawLine(QPointF(5, 8), QPointF(5, 18));
        // A branch leaves the trunk at y and ends in a bar 3 high, centred on it: for y = 10 the
        // bar covers 8.5 to 11.5.
        for (int y : {10, 14, 18}) {
            p.drawLine(QPointF(5, y), QPointF(9, y));
            p.fillRect(QRectF(10, y - 1.5, 10, 3), ink);
        }
        break;
    case 'p': // a table over a page bar
    case 'c': // a table
        // The paged table's frame stops at 2.5 + 12 = 14.5 to leave room for the dots at 18.5; the
        // plain one runs down to 19.5.
        p.drawRect(QRectF(2.5, 2.5, 17, kind == 'p' ? 12 : 17));
        p.drawLine(QPointF(9, 2.5), QPointF(9, kind == 'p' ? 14.5 : 19.5));
        // For 'p' the row line at 14.5 is skipped, since it would fall on the frame's bottom edge.
        for (double y : {6.5, 10.5, 14.5})
            if (kind == 'c' || y < 14)
                p.drawLine(QPointF(2.5, y), QPointF(19.5, y));
        if (kind == 'p') {
            for (int x : {5, 9, 13, 17})
                p.drawEllipse(QPointF(x, 18.5), 1.2, 1.2);
        }
        break;
    case 'b': // bars on an axis
        p.drawLine(QPointF(2.5, 19.5), QPointF(19.5, 19.5));
        // Top plus height is 19 for each bar (11 + 8, 5 + 14, 8 + 11), so they share a base just
        // above the axis.
        p.fillRect(QRectF(4, 11, 3, 8), ink);
        p.fillRect(QRectF(9.5, 5, 3, 14), ink);
        p.fillRect(QRectF(15, 8, 3, 11), ink);
        break;
    case 'l': // a line on an axis
        p.drawLine(QPointF(2.5, 19.5), QPointF(19.5, 19.5));
        p.drawPolyline(QPolygonF({QPointF(3, 16), QPointF(8, 9), QPointF(12, 13), QPointF(19, 4)}));
        break;
    // The split bar's 's' has no case of its own and lands here, as would a letter not handled
    // above.
    default: // four video windows
        p.drawRect(QRectF(2.5, 4.5, 17, 13));
        p.drawLine(QPointF(11, 4.5), QPointF(11, 17.5));
        p.drawLine(QPointF(2.5, 11), QPointF(19.5, 11));
        break;
    }
    return QIcon(pixmap);
}

// Wraps `new W(parent)` in one common function type, so that different widget classes can sit in
// the same table. W needs a constructor that accepts a parent widget, or the table does not
// compile.
template <class W>
std::function<QWidget*(QWidget*)> Make()
{
    return [](QWidget* parent) -> QWidget* { return new W(parent); };
}

} // namespace

OrvexWidgetPlugin::OrvexWidgetPlugin(DesignerWidget widget, QObject* parent)
    : QObject(parent)
    , m_widget(std::move(widget))
{
}

QString OrvexWidgetPlugin::group() const
{
    return QStringLiteral("OrvexComponent");
}

// Draws the picture anew on each call; nothing is cached.
QIcon OrvexWidgetPlugin::icon() const
{
    return DrawIcon(m_widget.cIcon);
}

QString OrvexWidgetPlugin::domXml() const
{
    // The object name Designer gives a new instance: the class name without its namespace, in
    // lower camel case. The widget box shows the display name; without one it would show the
    // class name, namespace and all, cut in the middle to fit.
    QString object = m_widget.strClass.section(QStringLiteral("::"), -1);
    // "OrvexComponent::QBarGraph" gives "QBarGraph" and then "qBarGraph"; a name without "::" is
    // used whole. The class name must not be empty, as its first character is accessed here.
    object[0] = object[0].toLower();
    // The three strings go in with one arg() call, so a "%4" inside one of them is not taken for a
    // placeholder at that step. The two later calls fill the lowest number left, so width must
    // come before height. The display name is escaped because it lands in an XML attribute.
    return QStringLiteral("<ui language=\"c++\" displayname=\"%1\">\n"
                          " <widget class=\"%2\" name=\"%3\">\n"
                          "  <property name=\"geometry\"><rect><x>0</x><y>0</y><width>%4</width><height>%5</height></rect></property>\n"
                          " </widget>\n"
                          "</ui>\n")
        .arg(m_widget.strDisplayName.toHtmlEscaped(), m_widget.strClass, object)
        .arg(m_widget.size.width())
        .arg(m_widget.size.height());
}

OrvexDesignerPlugin::OrvexDesignerPlugin(QObject* parent)
    : QObject(parent)
{
    const QString tree = QStringLiteral("The host hands it the device manager and its tree model at run time.");
    // The values follow the field order of DesignerWidget. The first five are all strings, so two
    // swapped ones still compile and show up only in Designer. The picture letter must be one that
    // DrawIcon() knows, and the class string must name the same class as Make<>.
    const QVector<DesignerWidget> widgets = {
        {QStringLiteral("OrvexComponent::GroupTreeCtrl"), QStringLiteral("Group Tree"), QStringLiteral("GroupTreeCtrl.h"),
         QStringLiteral("Device-group tree with search"),
         QStringLiteral("A search box above the tree of groups, devices, channels and e-maps, with check boxes, "
                        "in-place rename and drag and drop. ") + tree,
         QSize(306, 449), 't', Make<GroupTreeCtrl>()},
        {QStringLiteral("OrvexComponent::GolfGroupTreeCtrl"), QStringLiteral("Golf Group Tree"), QStringLiteral("GolfGroupTreeCtrl.h"),
         QStringLiteral("Device-group tree with picture modes"),
         QStringLiteral("The device-group tree with a tool strip that switches between the list, a list with small "
                        "snapshots and big snapshots (groupTreeMode 0, 1, 2). ") + tree,
         QSize(306, 449), 't', Make<GolfGroupTreeCtrl>()},
        {QStringLiteral("OrvexComponent::RegionTreeCtrl"), QStringLiteral("Region Tree"), QStringLiteral("RegionTreeCtrl.h"),
         QStringLiteral("Region tree with search"),
         QStringLiteral("A search box above the tree of regions, channels and e-maps. ") + tree,
         QSize(309, 449), 't', Make<RegionTreeCtrl>()},
        {QStringLiteral("OrvexComponent::VideoIntercomTreeCtrl"), QStringLiteral("Video Intercom Tree"), QStringLiteral("VideoIntercomTreeCtrl.h"),
         QStringLiteral("Video-intercom tree with search"),
         QStringLiteral("A search box above the tree of intercom devices, with call buttons. ") + tree,
         QSize(306, 449), 't', Make<VideoIntercomTreeCtrl>()},
        {QStringLiteral("OrvexComponent::TamuTableView"), QStringLiteral("Paged Table"), QStringLiteral("TamuTableView.h"),
         QStringLiteral("Paged table"),
         QStringLiteral("A table of one page of records with the page bar below it. The host sets the page's model "
                        "and the record count, and loads another page when the widget asks for it."),
         QSize(762, 462), 'p', Make<TamuTableView>()},
        {QStringLiteral("StyledCopyTableView"), QStringLiteral("Copy Table"), QStringLiteral("StyledCopyTableView.h"),
         QStringLiteral("Table with a copy menu"),
         QStringLiteral("The kit's table view; its context menu copies the current cell's text."),
         QSize(400, 300), 'c', Make<StyledCopyTableView>()},
        {QStringLiteral("OrvexComponent::QBarGraph"), QStringLiteral("Bar Graph"), QStringLiteral("QBarGraph.h"),
         QStringLiteral("Bar graph"),
         QStringLiteral("Bars of one or more series over X titles, with background bands, hover tips and export "
                        "to a picture. Set the Y range and step here, the series at run time."),
         QSize(400, 300), 'b', Make<QBarGraph>()},
        {QStringLiteral("OrvexComponent::QLineChart"), QStringLiteral("Line Chart"), QStringLiteral("QLineChart.h"),
         QStringLiteral("Line chart"),
         QStringLiteral("Lines of one or more series over X titles, with background bands, hover tips and export "
                        "to a picture. Set the Y range and step here, the series at run time."),
         QSize(400, 300), 'l', Make<QLineChart>()},
        {QStringLiteral("OrvexComponent::SplitToolBar"), QStringLiteral("Split Toolbar"), QStringLiteral("SplitToolBar.h"),
         QStringLiteral("Video split toolbar"),
         QStringLiteral("Buttons for 1 to 64 video windows, a custom split, full screen and the aspect ratio; "
                        "each choice is a signal to the host."),
         QSize(423, 26), 's', Make<SplitToolBar>()},
    };
    // Each plugin keeps its own copy of the row, so the local table may go at the end of the
    // constructor. The list holds plain pointers; the plugins are children of the collection and
    // are deleted with it.
    for (const DesignerWidget& widget : widgets)
        m_lstWidgets.append(new OrvexWidgetPlugin(widget, this));
}

} // namespace OrvexComponent
