// The Designer plugin as Qt's tools meet it: QPluginLoader finds every exported widget in it, and
// QUiLoader, pointed at the plugin's folder, builds a form with one of each whose properties come
// from the form. The program links nothing of the library: all it reaches goes through the plugin.
#include <QtUiPlugin/QDesignerCustomWidgetCollectionInterface>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>

#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QPluginLoader>
#include <QUiLoader>
#include <QtTest>
#include <memory>

namespace {

const QStringList& ExportedWidgets()
{
    static const QStringList names = {
        QStringLiteral("OrvexComponent::GroupTreeCtrl"), QStringLiteral("OrvexComponent::GolfGroupTreeCtrl"),
        QStringLiteral("OrvexComponent::RegionTreeCtrl"), QStringLiteral("OrvexComponent::VideoIntercomTreeCtrl"),
        QStringLiteral("OrvexComponent::TamuTableView"), QStringLiteral("StyledCopyTableView"),
        QStringLiteral("OrvexComponent::QBarGraph"), QStringLiteral("OrvexComponent::QLineChart"),
        QStringLiteral("OrvexComponent::SplitToolBar"),
    };
    return names;
}

QString PluginFile()
{
    return QStringLiteral(ORVEX_DESIGNER_PLUGIN);
}

QDesignerCustomWidgetInterface* FindWidget(QPluginLoader& loader, const QString& name)
{
    auto* collection = qobject_cast<QDesignerCustomWidgetCollectionInterface*>(loader.instance());
    if (!collection)
        return nullptr;
    for (QDesignerCustomWidgetInterface* widget : collection->customWidgets()) {
        if (widget->name() == name)
            return widget;
    }
    return nullptr;
}

} // namespace

class TestDesigner : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void pluginListsEveryExportedWidgetInItsGroup();
    void everyWidgetComesWithItsPictureTextsAndSize_data();
    void everyWidgetComesWithItsPictureTextsAndSize();
    void signalsAndSlotsKeepTheirIndexes_data();
    void signalsAndSlotsKeepTheirIndexes();
    void formWithOneOfEachBuildsRealInstancesWithTheFormsProperties();
};

void TestDesigner::pluginListsEveryExportedWidgetInItsGroup()
{
    QPluginLoader loader(PluginFile());
    QVERIFY2(loader.load(), qPrintable(loader.errorString()));
    auto* collection = qobject_cast<QDesignerCustomWidgetCollectionInterface*>(loader.instance());
    QVERIFY(collection);
    QStringList names;
    for (QDesignerCustomWidgetInterface* widget : collection->customWidgets()) {
        names << widget->name();
        QCOMPARE(widget->group(), QStringLiteral("OrvexComponent"));
    }
    QCOMPARE(names, ExportedWidgets());
}

void TestDesigner::everyWidgetComesWithItsPictureTextsAndSize_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    const QVector<QSize> sizes = {{306, 449}, {306, 449}, {309, 449}, {306, 449}, {762, 462},
                                  {400, 300}, {400, 300}, {400, 300}, {423, 26}};
    for (int i = 0; i < ExportedWidgets().size(); ++i)
        QTest::addRow("%s", qPrintable(ExportedWidgets().at(i))) << ExportedWidgets().at(i) << sizes.at(i);
}

void TestDesigner::everyWidgetComesWithItsPictureTextsAndSize()
{
    QFETCH(QString, name);
    QFETCH(QSize, size);
    QPluginLoader loader(PluginFile());
    QDesignerCustomWidgetInterface* widget = FindWidget(loader, name);
    QVERIFY2(widget, qPrintable(loader.errorString()));
    QVERIFY(!widget->icon().pixmap(22, 22).toImage().isNull());
    QVERIFY(!widget->toolTip().isEmpty());
    QVERIFY(widget->whatsThis().length() > widget->toolTip().length());
    QVERIFY(QFileInfo::exists(QStringLiteral(ORVEX_PUBLIC_HEADERS "/") + widget->includeFile()));
    QVERIFY(!widget->isContainer());

    QDomDocument dom;
    QVERIFY(dom.setContent(widget->domXml()));
    const QDomElement element = dom.documentElement().firstChildElement(QStringLiteral("widget"));
    QCOMPARE(element.attribute(QStringLiteral("class")), name);
    const QDomElement rect = element.firstChildElement(QStringLiteral("property")).firstChildElement(QStringLiteral("rect"));
    QCOMPARE(QSize(rect.firstChildElement(QStringLiteral("width")).text().toInt(),
                   rect.firstChildElement(QStringLiteral("height")).text().toInt()), size);

    QWidget parent;
    QWidget* instance = widget->createWidget(&parent);
    QVERIFY(instance);
    QCOMPARE(QString::fromLatin1(instance->metaObject()->className()), name);
    QCOMPARE(instance->parentWidget(), &parent);
}

void TestDesigner::signalsAndSlotsKeepTheirIndexes_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("methods"); // the class's own, from index 0
    const QStringList treeSignals = {
        "SignalClicked(QModelIndex,int)", "SignalDblClicked(QModelIndex)", "SignalChecked(QModelIndex,bool)",
        "SignalSearchChanged()"};
    const QStringList otherNode = {"SignalOtherNodeEditFinished(QModelIndex,QString,QString)", "SignalVIButtonClicked(QModelIndex)"};
    const QStringList treeSlots = {"OnClicked(QModelIndex,int)", "OnDragDropItem(QModelIndex,QModelIndex)",
                                   "OnEditFinished(QModelIndex,QString,QString)", "OnSearch(QString&)", "OnDelayUpdate(bool)"};
    const QStringList groupTree = treeSignals + otherNode + QStringList{"SignalOtherNodeDragDropItem(QModelIndex,QModelIndex)"} + treeSlots;
    QTest::addRow("group tree") << "OrvexComponent::GroupTreeCtrl" << groupTree;
    QTest::addRow("golf tree") << "OrvexComponent::GolfGroupTreeCtrl"
                               << groupTree + QStringList{"OnRefreshSnapshot()", "OnBtnPictureClicked()", "OnBtnVerticalClicked()"};
    QTest::addRow("region tree") << "OrvexComponent::RegionTreeCtrl" << treeSignals + treeSlots + QStringList{"OnRefreshSnapshot()"};
    QTest::addRow("intercom tree") << "OrvexComponent::VideoIntercomTreeCtrl"
                                   << treeSignals + otherNode
                                          + QStringList{"OnClicked(QModelIndex,int)", "OnEditFinished(QModelIndex,QString,QString)",
                                                        "OnSearch(QString&)", "OnDelayUpdate(bool)"};
    QTest::addRow("paged table") << "OrvexComponent::TamuTableView"
                                 << QStringList{"SignalOnPerPage(int)", "SignalOnPage(int)", "SignalShowMsgInfo(QString)",
                                                "SignalRowDoubleClicked(int)", "OnRowSelected(QModelIndex)"};
    QTest::addRow("copy table") << "StyledCopyTableView" << QStringList{"OnRightMenu(QPoint)"};
    QTest::addRow("bar graph") << "OrvexComponent::QBarGraph" << QStringList{"mouseMove(QPoint)", "checkLight(QPoint)"};
    QTest::addRow("line chart") << "OrvexComponent::QLineChart" << QStringList{"mouseMove(QPoint)", "checkLight(QPoint)"};
    QStringList split = {"SignalSplit(int)", "SignalCustom()", "SignalFullScreen()", "SignalScaleChanged(int)"};
    for (int n : {1, 4, 6, 8, 9, 16, 25, 36, 64})
        split << QStringLiteral("OnBtnSplit_%1Clicked()").arg(n);
    QTest::addRow("split toolbar") << "OrvexComponent::SplitToolBar" << split;
}

void TestDesigner::signalsAndSlotsKeepTheirIndexes()
{
    QFETCH(QString, name);
    QFETCH(QStringList, methods);
    QPluginLoader loader(PluginFile());
    QDesignerCustomWidgetInterface* widget = FindWidget(loader, name);
    QVERIFY(widget);
    std::unique_ptr<QWidget> instance(widget->createWidget(nullptr));
    const QMetaObject* meta = instance->metaObject();
    QStringList own;
    for (int i = meta->methodOffset(); i < meta->methodCount(); ++i)
        own << QString::fromLatin1(meta->method(i).methodSignature());
    QCOMPARE(own, methods);
    // The chart base declares none of its own: the charts' indexes follow QWidget's.
    if (QLatin1String(meta->superClass()->className()) == QLatin1String("OrvexComponent::QBaseGraph"))
        QCOMPARE(meta->superClass()->methodCount(), QWidget::staticMetaObject.methodCount());
}

void TestDesigner::formWithOneOfEachBuildsRealInstancesWithTheFormsProperties()
{
    QUiLoader loader;
    loader.clearPluginPaths();
    loader.addPluginPath(QFileInfo(PluginFile()).absolutePath());
    for (const QString& name : ExportedWidgets())
        QVERIFY2(loader.availableWidgets().contains(name), qPrintable(name));

    QFile file(QStringLiteral(ORVEX_FORMS "/EveryWidget.ui"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    std::unique_ptr<QWidget> form(loader.load(&file));
    QVERIFY2(form, qPrintable(loader.errorString()));

    struct Expect
    {
        const char* object;
        const char* className;
        QVariantMap properties;
    };
    const QVector<Expect> expected = {
        {"groupTree", "OrvexComponent::GroupTreeCtrl",
         {{"searchEditVisible", false}, {"checkBoxEnabled", true}, {"viButtonEnabled", true}, {"dragDropMode", 3}}},
        {"golfTree", "OrvexComponent::GolfGroupTreeCtrl",
         {{"groupTreeMode", 2}, {"dragDropMode", 1}, {"searchEditVisible", true}, {"checkBoxEnabled", false}}},
        {"regionTree", "OrvexComponent::RegionTreeCtrl", {{"checkBoxEnabled", true}, {"dragDropMode", 2}}},
        {"intercomTree", "OrvexComponent::VideoIntercomTreeCtrl", {{"searchEditVisible", false}}},
        {"pagedTable", "OrvexComponent::TamuTableView", {{"pageSizes", "30, 10"}, {"pagingControlVisible", false}}},
        {"copyTable", "StyledCopyTableView", {{"alternatingRowColors", true}}},
        // Set in the order of the form: a minimum above the old maximum carries the maximum up.
        {"barGraph", "OrvexComponent::QBarGraph",
         {{"yMinimum", 200.0}, {"yMaximum", 250.0}, {"yStepSize", 5.0}, {"topRightVisible", false}}},
        // And a maximum below the old minimum carries the minimum down.
        {"lineChart", "OrvexComponent::QLineChart",
         {{"yMinimum", -40.0}, {"yMaximum", -10.0}, {"precision", 3}, {"xLabel", "Hour"}, {"yLabel", QStringLiteral("°C")}}},
        {"splitBar", "OrvexComponent::SplitToolBar", {}},
    };
    for (const Expect& e : expected) {
        auto* w = form->findChild<QWidget*>(QLatin1String(e.object));
        QVERIFY2(w, e.object);
        QCOMPARE(w->metaObject()->className(), e.className);
        for (auto it = e.properties.begin(); it != e.properties.end(); ++it)
            QVERIFY2(w->property(qPrintable(it.key())) == it.value(),
                     qPrintable(QStringLiteral("%1.%2 is %3, the form says %4")
                                    .arg(QLatin1String(e.object), it.key(), w->property(qPrintable(it.key())).toString(),
                                         it.value().toString())));
    }
}

QTEST_MAIN(TestDesigner)
#include "tst_designer.moc"
