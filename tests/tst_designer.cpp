// The Designer plugin as Qt's tools meet it: QPluginLoader finds every exported widget in it;
// QUiLoader, pointed at the plugin's folder, builds a form with one of each whose properties come
// from the form; and Qt Designer's own widget box and form window, run without Designer's main
// window, show the widgets and save a form of them. The program links nothing of the library:
// all it reaches goes through the plugin.
#include <QtDesigner/QDesignerFormEditorInterface>
#include <QtDesigner/QDesignerFormWindowInterface>
#include <QtDesigner/QDesignerFormWindowManagerInterface>
#include <QtDesigner/QDesignerIntegration>
#include <QtDesigner/QDesignerPropertyEditorInterface>
#include <QtDesigner/QDesignerWidgetBoxInterface>
#include <QtDesigner/qdesigner_components.h>
#include <QtUiPlugin/QDesignerCustomWidgetCollectionInterface>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>

#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QPluginLoader>
#include <QTemporaryDir>
#include <QUiLoader>
#include <QtTest>
#include <memory>

namespace {

// Every exported widget as the plugin offers it, in the widget box's order: its class, the name
// the widget box shows and the size a new one gets. Keyed by class wherever a test matches them.
struct ExportedWidget
{
    QString className;
    QString displayName;
    QSize size;
};

const QVector<ExportedWidget>& ExportedWidgets()
{
    static const QVector<ExportedWidget> widgets = {
        {QStringLiteral("OrvexComponent::GroupTreeCtrl"), QStringLiteral("Group Tree"), {306, 449}},
        {QStringLiteral("OrvexComponent::GolfGroupTreeCtrl"), QStringLiteral("Golf Group Tree"), {306, 449}},
        {QStringLiteral("OrvexComponent::RegionTreeCtrl"), QStringLiteral("Region Tree"), {309, 449}},
        {QStringLiteral("OrvexComponent::VideoIntercomTreeCtrl"), QStringLiteral("Video Intercom Tree"), {306, 449}},
        {QStringLiteral("OrvexComponent::TamuTableView"), QStringLiteral("Paged Table"), {762, 462}},
        {QStringLiteral("StyledCopyTableView"), QStringLiteral("Copy Table"), {400, 300}},
        {QStringLiteral("OrvexComponent::QBarGraph"), QStringLiteral("Bar Graph"), {400, 300}},
        {QStringLiteral("OrvexComponent::QLineChart"), QStringLiteral("Line Chart"), {400, 300}},
        {QStringLiteral("OrvexComponent::SplitToolBar"), QStringLiteral("Split Toolbar"), {423, 26}},
    };
    return widgets;
}

QStringList ExportedNames()
{
    QStringList names;
    for (const ExportedWidget& widget : ExportedWidgets())
        names << widget.className;
    return names;
}

QString PluginFile()
{
    return QStringLiteral(ORVEX_DESIGNER_PLUGIN);
}

// Qt Designer without its main window: the form editor with the plugins of our plugin's folder
// only, its widget box, loaded as Designer loads it, and its form window manager. One for the
// program, as in Designer: its widget database keeps what it learnt of each plugin class in
// statics, which a second form editor would not learn again.
class DesignerCore
{
public:
    DesignerCore()
        : m_lstLibraryPaths(QCoreApplication::libraryPaths())
    {
        // Designer looks for plugins in "designer" below each library path.
        QCoreApplication::setLibraryPaths({QFileInfo(PluginFile()).absoluteDir().absolutePath() + QStringLiteral("/..")});
        m_pCore = QDesignerComponents::createFormEditor(nullptr);
        QDesignerComponents::initializeResources();
        QDesignerComponents::initializePlugins(m_pCore);
        m_pPropertyEditor = QDesignerComponents::createPropertyEditor(m_pCore, nullptr);
        m_pCore->setPropertyEditor(m_pPropertyEditor);
        m_pIntegration = new QDesignerIntegration(m_pCore, nullptr);
        m_pWidgetBox = QDesignerComponents::createWidgetBox(m_pCore, nullptr);
        m_pCore->setWidgetBox(m_pWidgetBox);
        m_pWidgetBox->setFileName(QStringLiteral(":/qt-project.org/widgetbox/widgetbox.xml"));
        m_pWidgetBox->load();
    }
    ~DesignerCore()
    {
        delete m_pForm;
        delete m_pWidgetBox;
        delete m_pIntegration;
        delete m_pPropertyEditor;
        delete m_pCore;
        QCoreApplication::setLibraryPaths(m_lstLibraryPaths);
    }
    DesignerCore(const DesignerCore&) = delete;
    DesignerCore& operator=(const DesignerCore&) = delete;

    QDesignerWidgetBoxInterface* WidgetBox() const { return m_pWidgetBox; }
    // A new form window with the form read from `file`, or null with the reason in `error`.
    QDesignerFormWindowInterface* Open(const QString& file, QString* error)
    {
        QFile in(file);
        if (!in.open(QIODevice::ReadOnly)) {
            *error = in.errorString();
            return nullptr;
        }
        delete m_pForm;
        m_pForm = m_pCore->formWindowManager()->createFormWindow(nullptr);
        return m_pForm->setContents(&in, error) ? m_pForm : nullptr;
    }

private:
    QStringList m_lstLibraryPaths;
    QDesignerFormEditorInterface* m_pCore = nullptr;
    QDesignerPropertyEditorInterface* m_pPropertyEditor = nullptr;
    QDesignerIntegration* m_pIntegration = nullptr;
    QDesignerWidgetBoxInterface* m_pWidgetBox = nullptr;
    QDesignerFormWindowInterface* m_pForm = nullptr;
};

// Each custom widget's properties in a form, as "widget.property" -> the value's element and
// text (a number as a number, whatever its digits), and whether uic calls the setter for it
// (no stdset="0"); and each custom widget's class -> its base and header.
struct FormProperties
{
    QMap<QString, QString> values;
    QMap<QString, QString> written; // as the form writes it: "enum OrvexComponent::GroupTreeCtrl::DragDrop"
    QMap<QString, bool> bySetter;
    QMap<QString, QString> customWidgets;
};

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

// The number that the key of an enumeration in a form stands for, read from the widget's own
// class through the plugin; the key as it is where the class has no such enumeration.
QString EnumNumber(const QString& className, const QString& property, const QString& key)
{
    QPluginLoader loader(PluginFile());
    QDesignerCustomWidgetInterface* widget = FindWidget(loader, className);
    if (!widget)
        return key;
    const std::unique_ptr<QWidget> instance(widget->createWidget(nullptr));
    const QMetaObject* meta = instance->metaObject();
    const int index = meta->indexOfProperty(qPrintable(property));
    if (index < 0 || !meta->property(index).isEnumType())
        return key;
    bool ok = false;
    const int value = meta->property(index).enumerator().keyToValue(qPrintable(key), &ok);
    return ok ? QString::number(value) : key;
}

FormProperties ReadForm(const QDomDocument& form)
{
    FormProperties read;
    const QDomNodeList widgets = form.elementsByTagName(QStringLiteral("widget"));
    for (int i = 0; i < widgets.size(); ++i) {
        const QDomElement widget = widgets.at(i).toElement();
        if (widget.attribute(QStringLiteral("class")).startsWith(QLatin1Char('Q')))
            continue; // Qt's own: the form and its layout
        for (QDomElement p = widget.firstChildElement(QStringLiteral("property")); !p.isNull();
             p = p.nextSiblingElement(QStringLiteral("property"))) {
            const QString key = widget.attribute(QStringLiteral("name")) + QLatin1Char('.') + p.attribute(QStringLiteral("name"));
            const QDomElement value = p.firstChildElement();
            const bool number = value.tagName() == QLatin1String("double") || value.tagName() == QLatin1String("number");
            read.written[key] = value.tagName() + QLatin1Char(' ') + value.text();
            if (value.tagName() == QLatin1String("enum"))
                read.values[key] = QStringLiteral("number ")
                    + EnumNumber(widget.attribute(QStringLiteral("class")), p.attribute(QStringLiteral("name")), value.text());
            else
                read.values[key] = value.tagName() + QLatin1Char(' ')
                    + (number ? QString::number(value.text().toDouble()) : value.text());
            read.bySetter[key] = p.attribute(QStringLiteral("stdset"), QStringLiteral("1")) != QLatin1String("0");
        }
    }
    const QDomNodeList custom = form.elementsByTagName(QStringLiteral("customwidget"));
    for (int i = 0; i < custom.size(); ++i) {
        const QDomElement c = custom.at(i).toElement();
        read.customWidgets[c.firstChildElement(QStringLiteral("class")).text()] =
            c.firstChildElement(QStringLiteral("extends")).text() + QLatin1Char(' ') + c.firstChildElement(QStringLiteral("header")).text();
    }
    return read;
}

QDomDocument FormFile(const QString& name)
{
    QDomDocument dom;
    QFile file(QStringLiteral(ORVEX_FORMS "/") + name);
    if (file.open(QIODevice::ReadOnly))
        dom.setContent(&file);
    return dom;
}

} // namespace

class TestDesigner : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void pluginListsEveryExportedWidgetInItsGroup();
    void everyWidgetComesWithItsPictureTextsAndSize_data();
    void everyWidgetComesWithItsPictureTextsAndSize();
    void signalsAndSlotsKeepTheirIndexes_data();
    void signalsAndSlotsKeepTheirIndexes();
    void formWithOneOfEachBuildsRealInstancesWithTheFormsProperties();
    void everyPropertyHasItsSetterByQtsName_data();
    void everyPropertyHasItsSetterByQtsName();
    void widgetBoxShowsEachWidgetUnderAReadableNameOfItsOwn();
    void designerSavesTheFormAsItIsWrittenByHand();
    void designerSavesTheModesByName();
    void modesLoadByNumberAndByName_data();
    void modesLoadByNumberAndByName();
    void cleanupTestCase();

private:
    QTemporaryDir m_settings;
    std::unique_ptr<DesignerCore> m_pDesigner;
};

void TestDesigner::initTestCase()
{
    // Designer's settings go to this test's folder, not the user's.
    QVERIFY(m_settings.isValid());
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_settings.path()));
    m_pDesigner = std::make_unique<DesignerCore>();
}

void TestDesigner::cleanupTestCase()
{
    m_pDesigner.reset();
}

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
    QCOMPARE(names, ExportedNames());
}

void TestDesigner::everyWidgetComesWithItsPictureTextsAndSize_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    for (const ExportedWidget& widget : ExportedWidgets())
        QTest::addRow("%s", qPrintable(widget.className)) << widget.className << widget.size;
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
    QTest::addColumn<QStringList>("methods"); // the library's, from the first after Qt's (index 0)
    // The tree controls' shared signals and slots come first, from their base TreeCtrlBase.
    const QStringList treeBase = {"SignalClicked(QModelIndex,int)", "SignalDblClicked(QModelIndex)",
                                  "SignalChecked(QModelIndex,bool)", "SignalSearchChanged()", "OnClicked(QModelIndex,int)",
                                  "OnEditFinished(QModelIndex,QString,QString)", "OnSearch(QString&)", "OnDelayUpdate(bool)"};
    const QStringList otherNode = {"SignalOtherNodeEditFinished(QModelIndex,QString,QString)", "SignalVIButtonClicked(QModelIndex)"};
    const QStringList groupOwn = otherNode
        + QStringList{"SignalOtherNodeDragDropItem(QModelIndex,QModelIndex)", "OnDragDropItem(QModelIndex,QModelIndex)"};
    QTest::addRow("group tree") << "OrvexComponent::GroupTreeCtrl" << treeBase + groupOwn;
    QTest::addRow("golf tree") << "OrvexComponent::GolfGroupTreeCtrl"
                               << treeBase + groupOwn
                                      + QStringList{"OnRefreshSnapshot()", "OnBtnPictureClicked()", "OnBtnVerticalClicked()"};
    QTest::addRow("region tree") << "OrvexComponent::RegionTreeCtrl"
                                 << treeBase + QStringList{"OnDragDropItem(QModelIndex,QModelIndex)", "OnRefreshSnapshot()"};
    QTest::addRow("intercom tree") << "OrvexComponent::VideoIntercomTreeCtrl" << treeBase + otherNode;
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
    // From the first of the library's classes in the chain (the tree controls' base, say).
    const QMetaObject* first = meta;
    while (first->superClass() && QByteArray(first->superClass()->className()).startsWith("OrvexComponent::"))
        first = first->superClass();
    QStringList own;
    for (int i = first->methodOffset(); i < meta->methodCount(); ++i)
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
    for (const QString& name : ExportedNames())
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
            // An enumeration by its number: Qt 6 tells an enumeration's value apart from an int.
            QVERIFY2(w->metaObject()->property(w->metaObject()->indexOfProperty(qPrintable(it.key()))).isEnumType()
                         ? w->property(qPrintable(it.key())).toInt() == it.value().toInt()
                         : w->property(qPrintable(it.key())) == it.value(),
                     qPrintable(QStringLiteral("%1.%2 is %3, the form says %4")
                                    .arg(QLatin1String(e.object), it.key(), w->property(qPrintable(it.key())).toString(),
                                         it.value().toString())));
    }
}

void TestDesigner::everyPropertyHasItsSetterByQtsName_data()
{
    QTest::addColumn<QString>("name");
    for (const QString& name : ExportedNames())
        QTest::addRow("%s", qPrintable(name)) << name;
}

void TestDesigner::everyPropertyHasItsSetterByQtsName()
{
    QFETCH(QString, name);
    QPluginLoader loader(PluginFile());
    QDesignerCustomWidgetInterface* widget = FindWidget(loader, name);
    QVERIFY(widget);
    std::unique_ptr<QWidget> instance(widget->createWidget(nullptr));
    // The properties that the library's classes declare (the copy table and the split toolbar
    // declare none). A property `fooBar` whose setter is `setFooBar` is one Designer saves
    // without stdset="0", and that uic sets by calling setFooBar.
    for (const QMetaObject* meta = instance->metaObject(); meta && meta != &QWidget::staticMetaObject; meta = meta->superClass()) {
        if (!ExportedNames().contains(QLatin1String(meta->className())) && meta->className() != QByteArray("OrvexComponent::QBaseGraph"))
            continue; // Qt's and the widget kit's
        for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
            const QMetaProperty property = meta->property(i);
            QVERIFY2(property.isDesignable() && property.isWritable(), property.name());
            QVERIFY2(property.hasStdCppSet(), qPrintable(QStringLiteral("%1::%2 has no setter by Qt's name")
                                                             .arg(QLatin1String(meta->className()), QLatin1String(property.name()))));
        }
    }
}

void TestDesigner::widgetBoxShowsEachWidgetUnderAReadableNameOfItsOwn()
{
    QDesignerWidgetBoxInterface* box = m_pDesigner->WidgetBox();
    QStringList ours; // classes, in the box's order
    QMap<QString, QString> shownFor;
    int widestOfQts = 0;
    const QFontMetrics metrics(box->font());
    for (int c = 0; c < box->categoryCount(); ++c) {
        const QDesignerWidgetBoxInterface::Category category = box->category(c);
        for (int w = 0; w < category.widgetCount(); ++w) {
            const QDesignerWidgetBoxInterface::Widget widget = category.widget(w);
            if (category.name() != QLatin1String("OrvexComponent")) {
                widestOfQts = std::max(widestOfQts, metrics.horizontalAdvance(widget.name()));
                continue;
            }
            QDomDocument dom;
            QVERIFY2(dom.setContent(widget.domXml()), qPrintable(widget.name()));
            const QString className = dom.elementsByTagName(QStringLiteral("widget")).at(0).toElement().attribute(QStringLiteral("class"));
            ours << className;
            shownFor.insert(className, widget.name());
        }
    }
    QCOMPARE(ours, ExportedNames());
    for (const ExportedWidget& widget : ExportedWidgets())
        QVERIFY2(shownFor.value(widget.className) == widget.displayName,
                 qPrintable(QStringLiteral("%1 shows as \"%2\", not \"%3\"").arg(widget.className, shownFor.value(widget.className), widget.displayName)));
    // Readable whole wherever Qt's own names are: none is wider than the widest of them
    // ("Horizontal Scroll Bar"), which the widget box shows without cutting it.
    QVERIFY(widestOfQts > 0);
    for (const QString& shown : qAsConst(shownFor))
        QVERIFY2(metrics.horizontalAdvance(shown) <= widestOfQts, qPrintable(shown));
}

void TestDesigner::designerSavesTheFormAsItIsWrittenByHand()
{
    // Designer opens the form that it saved while the setters had other names, and saves it
    // again: now as the form written by hand, which uic compiles (tst_forms builds both).
    QString error;
    QDesignerFormWindowInterface* form = m_pDesigner->Open(QStringLiteral(ORVEX_FORMS "/EveryPropertySavedByDesigner.ui"), &error);
    QVERIFY2(form, qPrintable(error));
    QDomDocument saved;
    QVERIFY(saved.setContent(form->contents()));
    const FormProperties resaved = ReadForm(saved);
    const FormProperties byHand = ReadForm(FormFile(QStringLiteral("EveryProperty.ui")));
    const FormProperties before = ReadForm(FormFile(QStringLiteral("EveryPropertySavedByDesigner.ui")));
    QVERIFY(!byHand.values.isEmpty());
    QCOMPARE(resaved.values, byHand.values);
    QCOMPARE(before.values, byHand.values);
    QCOMPARE(resaved.customWidgets, byHand.customWidgets);
    for (auto it = resaved.bySetter.begin(); it != resaved.bySetter.end(); ++it)
        QVERIFY2(it.value(), qPrintable(it.key() + QStringLiteral(" is saved with stdset=\"0\"")));
    // What it was before: only the properties whose setters had Qt's names went through them.
    QVERIFY(before.bySetter.values().contains(false));
}

void TestDesigner::designerSavesTheModesByName()
{
    // The form Designer saved with numbers, opened and saved again: the modes by their keys.
    QString error;
    QDesignerFormWindowInterface* form = m_pDesigner->Open(QStringLiteral(ORVEX_FORMS "/EveryPropertySavedByDesigner.ui"), &error);
    QVERIFY2(form, qPrintable(error));
    QDomDocument saved;
    QVERIFY(saved.setContent(form->contents()));
    const QMap<QString, QString> written = ReadForm(saved).written;
    const QMap<QString, QString> expected = {
        {QStringLiteral("groupTree.dragDropMode"), QStringLiteral("enum OrvexComponent::GroupTreeCtrl::DragDrop")},
        {QStringLiteral("golfTree.dragDropMode"), QStringLiteral("enum OrvexComponent::GolfGroupTreeCtrl::DragOnly")},
        {QStringLiteral("golfTree.groupTreeMode"), QStringLiteral("enum OrvexComponent::GolfGroupTreeCtrl::PictureMode")},
        {QStringLiteral("regionTree.dragDropMode"), QStringLiteral("enum OrvexComponent::RegionTreeCtrl::DropOnly")},
        {QStringLiteral("intercomTree.dragDropMode"), QStringLiteral("enum OrvexComponent::VideoIntercomTreeCtrl::DragDrop")},
    };
    for (auto it = expected.begin(); it != expected.end(); ++it)
        QVERIFY2(written.value(it.key()) == it.value(),
                 qPrintable(QStringLiteral("%1 is saved as \"%2\"").arg(it.key(), written.value(it.key()))));
}

void TestDesigner::modesLoadByNumberAndByName_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("object");
    QTest::addColumn<QString>("property");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("key");
    // EveryWidget.ui and the form Designer saved earlier give numbers, the form written by hand names.
    QTest::addRow("number, group tree") << "EveryWidget.ui" << "groupTree" << "dragDropMode" << 3 << "DragDrop";
    QTest::addRow("number, golf tree mode") << "EveryWidget.ui" << "golfTree" << "groupTreeMode" << 2 << "PictureMode";
    QTest::addRow("number, golf tree drag") << "EveryWidget.ui" << "golfTree" << "dragDropMode" << 1 << "DragOnly";
    QTest::addRow("number, region tree") << "EveryWidget.ui" << "regionTree" << "dragDropMode" << 2 << "DropOnly";
    QTest::addRow("number by setProperty, intercom tree") << "EveryPropertySavedByDesigner.ui" << "intercomTree" << "dragDropMode" << 3 << "DragDrop";
    QTest::addRow("number by setProperty, golf tree") << "EveryPropertySavedByDesigner.ui" << "golfTree" << "groupTreeMode" << 2 << "PictureMode";
    QTest::addRow("name, group tree") << "EveryProperty.ui" << "groupTree" << "dragDropMode" << 3 << "DragDrop";
    QTest::addRow("name, golf tree mode") << "EveryProperty.ui" << "golfTree" << "groupTreeMode" << 2 << "PictureMode";
    QTest::addRow("name, golf tree drag") << "EveryProperty.ui" << "golfTree" << "dragDropMode" << 1 << "DragOnly";
    QTest::addRow("name, region tree") << "EveryProperty.ui" << "regionTree" << "dragDropMode" << 2 << "DropOnly";
    QTest::addRow("name, intercom tree") << "EveryProperty.ui" << "intercomTree" << "dragDropMode" << 3 << "DragDrop";
}

void TestDesigner::modesLoadByNumberAndByName()
{
    QFETCH(QString, form);
    QFETCH(QString, object);
    QFETCH(QString, property);
    QFETCH(int, value);
    QFETCH(QString, key);
    QUiLoader loader;
    loader.clearPluginPaths();
    loader.addPluginPath(QFileInfo(PluginFile()).absolutePath());
    QFile file(QStringLiteral(ORVEX_FORMS "/") + form);
    QVERIFY(file.open(QIODevice::ReadOnly));
    std::unique_ptr<QWidget> built(loader.load(&file));
    QVERIFY2(built, qPrintable(loader.errorString()));
    QWidget* widget = built->findChild<QWidget*>(object);
    QVERIFY(widget);
    // An enumeration, which Designer's property editor shows by its keys.
    const QMetaObject* meta = widget->metaObject();
    const QMetaProperty metaProperty = meta->property(meta->indexOfProperty(qPrintable(property)));
    QVERIFY2(metaProperty.isEnumType(), qPrintable(property));
    QCOMPARE(QString::fromLatin1(metaProperty.enumerator().scope()), QString::fromLatin1(meta->className()));
    QCOMPARE(widget->property(qPrintable(property)).toInt(), value);
    QCOMPARE(QString::fromLatin1(metaProperty.enumerator().valueToKey(value)), key);
    // The string form still works both ways: a key and a number by name of the property.
    const QString zeroKey = property == QLatin1String("dragDropMode") ? QStringLiteral("NoDragDrop") : QStringLiteral("ListMode");
    QVERIFY(widget->setProperty(qPrintable(property), zeroKey));
    QCOMPARE(widget->property(qPrintable(property)).toInt(), 0);
    QVERIFY(widget->setProperty(qPrintable(property), value));
    QCOMPARE(widget->property(qPrintable(property)).toInt(), value);
}

QTEST_MAIN(TestDesigner)
#include "tst_designer.moc"
