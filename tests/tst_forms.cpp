// Forms as a host compiles them: uic turns each into code that this program builds, linked to
// the shipped library alone. EveryProperty.ui is written by hand as Qt's documentation shows a
// form, so uic calls each property's setter by Qt's name for it; EveryPropertySavedByDesigner.ui
// is the same form as Qt Designer saved it while those setters did not exist, so uic sets each
// property through setProperty(). Both build the same widgets, with every designable property of
// the library's classes set.
#include "ui_EveryProperty.h"
#include "ui_EveryPropertySavedByDesigner.h"

#include <QtTest>
#include <memory>

namespace {

enum class Form { ByHand, SavedByDesigner };

std::unique_ptr<QWidget> Build(Form form)
{
    auto widget = std::make_unique<QWidget>();
    if (form == Form::ByHand) {
        Ui::EveryProperty ui;
        ui.setupUi(widget.get());
    } else {
        Ui::EveryPropertySaved ui;
        ui.setupUi(widget.get());
    }
    return widget;
}

struct Expected
{
    const char* object;
    const char* className;
    QVariantMap properties; // every property that the library's classes declare
};

const QVector<Expected>& Widgets()
{
    static const QVector<Expected> widgets = {
        {"groupTree", "OrvexComponent::GroupTreeCtrl",
         {{"searchEditVisible", false}, {"checkBoxEnabled", true}, {"viButtonEnabled", true}, {"dragDropMode", 3}}},
        {"golfTree", "OrvexComponent::GolfGroupTreeCtrl",
         {{"searchEditVisible", false}, {"checkBoxEnabled", true}, {"viButtonEnabled", true}, {"dragDropMode", 1},
          {"groupTreeMode", 2}}},
        {"regionTree", "OrvexComponent::RegionTreeCtrl",
         {{"searchEditVisible", false}, {"checkBoxEnabled", true}, {"dragDropMode", 2}}},
        {"intercomTree", "OrvexComponent::VideoIntercomTreeCtrl",
         {{"searchEditVisible", false}, {"checkBoxEnabled", true}, {"dragDropMode", 3}}},
        {"pagedTable", "OrvexComponent::TamuTableView", {{"pagingControlVisible", false}, {"pageSizes", "30, 10"}}},
        {"copyTable", "StyledCopyTableView", {}},
        // The minimum first, above the default maximum: it carries the maximum up, which the
        // form then sets.
        {"barGraph", "OrvexComponent::QBarGraph",
         {{"yMinimum", 200.0}, {"yMaximum", 250.0}, {"yStepSize", 5.0}, {"precision", 2}, {"xLabel", "Day"},
          {"yLabel", "alarms"}, {"topRightVisible", false}}},
        {"lineChart", "OrvexComponent::QLineChart",
         {{"yMinimum", -40.0}, {"yMaximum", -10.0}, {"yStepSize", 2.5}, {"precision", 3}, {"xLabel", "Hour"},
          {"yLabel", QStringLiteral("°C")}, {"topRightVisible", false}}},
        {"splitBar", "OrvexComponent::SplitToolBar", {}},
    };
    return widgets;
}

// The names of the properties declared by the widget's classes below QWidget.
QStringList OwnProperties(const QMetaObject* meta)
{
    QStringList names;
    for (; meta && meta != &QWidget::staticMetaObject; meta = meta->superClass()) {
        // The copy table's base is the widget kit's table view; its properties are Qt's.
        if (!QByteArray(meta->className()).startsWith("OrvexComponent::"))
            break;
        for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i)
            names << QString::fromLatin1(meta->property(i).name());
    }
    names.sort();
    return names;
}

} // namespace

Q_DECLARE_METATYPE(Form)

class TestForms : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void formSetsEveryDesignablePropertyOfEachWidget_data();
    void formSetsEveryDesignablePropertyOfEachWidget();
    void bothFormsBuildTheSameWidgets();
};

void TestForms::formSetsEveryDesignablePropertyOfEachWidget_data()
{
    QTest::addColumn<Form>("form");
    QTest::addColumn<int>("widget");
    for (int i = 0; i < Widgets().size(); ++i) {
        QTest::addRow("by hand, %s", Widgets().at(i).object) << Form::ByHand << i;
        QTest::addRow("saved by Designer, %s", Widgets().at(i).object) << Form::SavedByDesigner << i;
    }
}

void TestForms::formSetsEveryDesignablePropertyOfEachWidget()
{
    QFETCH(Form, form);
    QFETCH(int, widget);
    const Expected& e = Widgets().at(widget);
    const std::unique_ptr<QWidget> built = Build(form);
    auto* w = built->findChild<QWidget*>(QLatin1String(e.object));
    QVERIFY2(w, e.object);
    QCOMPARE(w->metaObject()->className(), e.className);
    QCOMPARE(OwnProperties(w->metaObject()), QStringList(e.properties.keys()));
    for (auto it = e.properties.begin(); it != e.properties.end(); ++it) {
        const QVariant value = w->property(qPrintable(it.key()));
        // An enumeration by its number: Qt 6 tells an enumeration's value apart from an int.
        const bool enumeration = w->metaObject()->property(w->metaObject()->indexOfProperty(qPrintable(it.key()))).isEnumType();
        QVERIFY2(enumeration ? value.toInt() == it.value().toInt() : value == it.value(), qPrintable(QStringLiteral("%1.%2 is %3, the form says %4")
                                                     .arg(QLatin1String(e.object), it.key(), value.toString(), it.value().toString())));
    }
}

void TestForms::bothFormsBuildTheSameWidgets()
{
    // The library's properties and those of Qt's classes between it and QWidget (the copy
    // table's): the forms differ in nothing but how uic sets what they say.
    const std::unique_ptr<QWidget> byHand = Build(Form::ByHand);
    const std::unique_ptr<QWidget> saved = Build(Form::SavedByDesigner);
    for (const Expected& e : Widgets()) {
        auto* a = byHand->findChild<QWidget*>(QLatin1String(e.object));
        auto* b = saved->findChild<QWidget*>(QLatin1String(e.object));
        QVERIFY2(a && b, e.object);
        const QMetaObject* meta = a->metaObject();
        for (int i = QWidget::staticMetaObject.propertyCount(); i < meta->propertyCount(); ++i) {
            const QMetaProperty property = meta->property(i);
            QVERIFY2(property.read(a) == property.read(b), qPrintable(QStringLiteral("%1.%2: %3 by hand, %4 as Designer saved it")
                                                                     .arg(QLatin1String(e.object), QLatin1String(property.name()),
                                                                          property.read(a).toString(), property.read(b).toString())));
        }
    }
}

QTEST_MAIN(TestForms)
#include "tst_forms.moc"
