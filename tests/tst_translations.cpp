// The catalogues as a host uses them: loaded from the library's resources, every text that a
// widget shows is translated in the context it is looked up in; a change of language at run time
// retranslates live widgets and leaves their state as it was.
#include "AlarmHostStateDialog.h"
#include "CAlarmOutCtrlMenu.h"
#include "FakeAlarmHost.h"
#include "FakeDeviceManager.h"
#include "GolfGroupTreeCtrl.h"
#include "GroupTreeCtrl.h"
#include "KivSearchEdit.h"
#include "QBarGraph.h"
#include "QLineChart.h"
#include "RegionTreeCtrl.h"
#include "SplitToolBar.h"
#include "StyledCopyTableView.h"
#include "TamuTableView.h"
#include "TreeModels.h"
#include "TreeNotation.h"
#include "VideoIntercomTreeCtrl.h"
#include "alarm/AlarmOutChannelCtrl.h"
#include "alarm/AlarmOutCtrl.h"
#include "alarm/AlarmOutWidgetList.h"
#include "tables/QPagingControl.h"

#include <QAbstractButton>
#include <QToolButton>
#include <QDir>
#include <QXmlStreamReader>
#include <QAccessible>
#include <QCheckBox>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStandardItemModel>
#include <QToolTip>
#include <QTranslator>
#include <QtTest>
#include <functional>
#include <memory>

using namespace OrvexComponent;

namespace {

// Looks every text up in one of the library's catalogues, loaded as a host loads it, and
// remembers each lookup: its context, its source and what the catalogue gave.
class RecordingTranslator : public QTranslator
{
public:
    struct Lookup
    {
        QString context;
        QString source;
        QString result; // empty: the catalogue has no translation
    };

    // Goes through the QLocale overload, so Qt tries the file names of the locale's languages
    // under the resource folder by itself. The messages land in m_catalogue and not in this
    // object, which stays without any of its own; the result is false when no file fits.
    bool Load(const QString& language)
    {
        return m_catalogue.load(QLocale(language), QStringLiteral("orvexcomponent"), QStringLiteral("_"),
                                QStringLiteral(":/OrvexComponent/i18n"));
    }
    // QTranslator declares this const, hence the mutable list. An empty result makes Qt go on to
    // the next translator and in the end show the source text, so recording it is how an
    // untranslated text is noticed later. A counted text is recorded with its %n still in place,
    // because QCoreApplication fills the number in afterwards.
    QString translate(const char* context, const char* source, const char* disambiguation, int n) const override
    {
        const QString result = m_catalogue.translate(context, source, disambiguation, n);
        lookups.append({QString::fromUtf8(context), QString::fromUtf8(source), result});
        return result;
    }
    // The base class would report itself as empty, since the messages sit in m_catalogue, and
    // installTranslator sends no LanguageChange for an empty translator. Without this override
    // live widgets would not hear of the switch.
    bool isEmpty() const override { return false; }

    mutable QVector<Lookup> lookups;

private:
    QTranslator m_catalogue;
};

// Installed for as long as it lives; the widgets hear of it at once.
struct Language
{
    RecordingTranslator translator;
    // installTranslator makes the application post a LanguageChange to its top-level widgets. The
    // tests run no event loop at this point, so the posted events are delivered by hand; when the
    // constructor returns, the widgets have already retranslated themselves. A catalogue that does
    // not load ends the program, as every later comparison would mean nothing.
    explicit Language(const QString& language)
    {
        if (!translator.Load(language))
            qFatal("no embedded catalogue for %s", qPrintable(language));
        QCoreApplication::installTranslator(&translator);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    }
    // The translator is taken out while the member is still alive, as members are destroyed after
    // this body. Widgets that exist at that moment get a second LanguageChange and fall back to
    // their source texts, which the live tests compare.
    ~Language()
    {
        QCoreApplication::removeTranslator(&translator);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    }
};

struct Shown
{
    QString where; // the widget's class and object name, and which of its texts
    QString text;
};

// Every text a user can read on the widget and its children: texts, tooltips, what's-this
// texts, placeholders, combo box items, menu entries, the titles of windows that have a title
// bar (an embedded form's title shows nowhere), and the names and descriptions a screen reader
// speaks.
QVector<Shown> ShownTexts(QWidget* root)
{
    QVector<Shown> shown;
    // findChildren searches the whole tree below the root but leaves the root out, so it is put in
    // front. Visibility is not checked: a text on a hidden child is collected as well and has to
    // be translated like the others.
    QList<QWidget*> widgets = root->findChildren<QWidget*>();
    widgets.prepend(root);
    for (QWidget* w : qAsConst(widgets)) {
        // The class and object name lead each entry, so a fault can be traced to one widget and
        // two snapshots of the same widget can be compared entry by entry.
        const QString name = QStringLiteral("%1 \"%2\"").arg(QLatin1String(w->metaObject()->className()), w->objectName());
        auto add = [&](const char* what, const QString& text) {
            if (!text.isEmpty())
                shown.append({name + QLatin1Char(' ') + QLatin1String(what), text});
        };
        add("tooltip", w->toolTip());
        add("what's this", w->whatsThis());
        // The accessible name is often derived from other texts or composed by the widget, so it
        // is read through the interface a screen reader would use. A widget without an interface
        // gives null and is passed over.
        if (QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w)) {
            add("accessible name", iface->text(QAccessible::Name));
            add("accessible description", iface->text(QAccessible::Description));
        }
        // Popups and tooltips are windows to Qt but carry no title bar, so a title on them would
        // be reported although nobody can read it.
        if (w->isWindow() && w->windowType() != Qt::Popup && w->windowType() != Qt::ToolTip)
            add("window title", w->windowTitle());
        if (auto* label = qobject_cast<QLabel*>(w))
            add("text", label->text());
        if (auto* button = qobject_cast<QAbstractButton*>(w))
            add("text", button->text());
        if (auto* edit = qobject_cast<QLineEdit*>(w))
            add("placeholder", edit->placeholderText());
        if (auto* combo = qobject_cast<QComboBox*>(w)) {
            for (int i = 0; i < combo->count(); ++i)
                add("item", combo->itemText(i));
        }
        // For a QMenu these are its entries, for other widgets the actions added to them.
        // Separators and other actions without a text are dropped by the empty check in `add`.
        for (QAction* action : w->actions())
            add("menu entry", action->text());
    }
    return shown;
}

// Figures, ratios and page labels ("4:3", "1/3") have nothing to translate.
bool HasLetter(const QString& text)
{
    // isLetter() follows Unicode, so Chinese characters count as letters and a Chinese text is
    // checked like a Latin one, while "4:3" holds none and is skipped.
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isLetter(); });
}

// The lookup that `text` shows, with its %n and %1 to %9 filled in any way, or null.
const RecordingTranslator::Lookup* LookupShown(const QVector<RecordingTranslator::Lookup>& lookups, const QString& text)
{
    // Fallback for a text that was looked up and found nothing. It is kept aside while the search
    // goes on, because a later lookup of the same text may have a translation.
    const RecordingTranslator::Lookup* untranslated = nullptr;
    for (const auto& lookup : lookups) {
        const QString shape = lookup.result.isEmpty() ? lookup.source : lookup.result;
        // The shown text has its placeholders filled, so the recorded one becomes a pattern. "part
        // %1 of %2" splits into "part ", " of " and an empty piece, which joined give "part .* of
        // .*" and match "part 3 of 7". Each piece is escaped first, as brackets, dots or question
        // marks in a text would otherwise act as pattern signs.
        QStringList pieces = shape.split(QRegularExpression(QStringLiteral("%[1-9n]")));
        for (QString& piece : pieces)
            piece = QRegularExpression::escape(piece);
        const QString pattern = pieces.join(QLatin1String(".*"));
        // The pattern must cover the whole text, or a short word would match inside a longer
        // sentence. The dot also takes line breaks, since a filled-in value may hold some.
        if (!QRegularExpression(QRegularExpression::anchoredPattern(pattern), QRegularExpression::DotMatchesEverythingOption).match(text).hasMatch())
            continue;
        // A translated lookup wins at once. The pointer leads into `lookups`, so it must not be
        // used after another lookup has been appended to that vector.
        if (!lookup.result.isEmpty())
            return &lookup;
        untranslated = &lookup;
    }
    return untranslated;
}

// What is wrong with the texts shown, one line each: a text that no catalogue translated (named
// with the context it was looked up in), a text that was never looked up, and a translation
// found in a context that is not one of `contexts`. `foreign` texts are not the library's: the
// host's data and the widget kit's own texts, which the kit's catalogue translates.
QStringList Untranslated(const QVector<Shown>& shown, const QVector<RecordingTranslator::Lookup>& lookups,
                         const QStringList& contexts, const QStringList& foreign)
{
    QStringList faults;
    for (const Shown& s : shown) {
        // Host texts are compared whole: "Lobby" alone is let through, but "Name: Lobby" is still
        // checked, because its field name belongs to the library.
        if (!HasLetter(s.text) || foreign.contains(s.text))
            continue;
        // The order of the branches matters: null has to be handled before the lookup is read, and
        // the missing translation before the context, since a context says nothing about a text
        // that was not found in it.
        const RecordingTranslator::Lookup* lookup = LookupShown(lookups, s.text);
        if (!lookup)
            faults << QStringLiteral("%1: \"%2\" was never looked up in a catalogue").arg(s.where, s.text);
        else if (lookup->result.isEmpty())
            faults << QStringLiteral("%1: \"%2\" has no translation in the context \"%3\"").arg(s.where, s.text, lookup->context);
        else if (lookup->context.startsWith(QLatin1String("KivGUI::")))
            continue; // the widget kit's search box, in its own context
        else if (!contexts.contains(lookup->context))
            faults << QStringLiteral("%1: \"%2\" is translated in the context \"%3\", not in %4")
                          .arg(s.where, lookup->source, lookup->context, contexts.join(QLatin1String(", ")));
    }
    return faults;
}

// Makes one string of a snapshot, so that a single comparison covers every text, its widget and
// the order, and a failure prints the place next to the text.
QString Join(const QVector<Shown>& shown)
{
    QStringList lines;
    for (const Shown& s : shown)
        lines << s.where + QStringLiteral(": ") + s.text;
    return lines.join(QLatin1Char('\n'));
}

// What a host has built: the models and managers the widgets are handed, and the window they are in.
struct Site
{
    // Members are destroyed in reverse order, so the alarm output action goes first, then the menu
    // and the window with its child widgets, and after them the models and managers they point to.
    // Moving the window or the menu above the models would leave widgets with dangling pointers
    // during destruction.
    FakeDeviceManager dm;
    FakeAlarmHost host;
    FakeDeviceManager::Device device;
    OrvexModel::GroupTreeModel groupModel;
    OrvexModel::GolfGroupTreeModel golfModel;
    OrvexModel::RegionTreeModel regionModel;
    OrvexModel::VideoIntercomTreeModel intercomModel;
    QStandardItemModel rows{3, 2};
    QWidget window;
    QMenu menu;
    std::unique_ptr<CAlarmOutCtrlMenu> outputs;

    Site()
    {
        // The names given here are how the cases find items again: "C3" in a case is the C3 of its
        // own model. Region and intercom trees use other kinds of nodes and so pass their own set
        // of letters.
        TreeNotation::Build(groupModel, QStringLiteral("[G1 [D2 [C3 C4] G5 [D6 [C7]]]]"));
        TreeNotation::Build(golfModel, QStringLiteral("[G1 [D2 [C3 C4]]]"));
        TreeNotation::Build(regionModel, QStringLiteral("[R1 [C2 C3]]"), TreeNotation::RegionLetters());
        TreeNotation::Build(intercomModel, QStringLiteral("[A1 [D2 D3]]"), TreeNotation::IntercomLetters());
        // Channels are marked as video, with the search going recursively because they sit at
        // different depths. The intercom model is left out, as its notation has no entry starting
        // with C.
        for (QStandardItemModel* model : std::initializer_list<QStandardItemModel*>{&groupModel, &golfModel, &regionModel}) {
            for (QStandardItem* channel : model->findItems(QStringLiteral("C"), Qt::MatchStartsWith | Qt::MatchRecursive))
                channel->setData(int(OrvexModel::ChannelTypeVideo), OrvexModel::ChannelTypeRole);
        }
        // Only the first column gets items. The copy table's case reads its state from here: with
        // row 1 current it is "record 1".
        for (int r = 0; r < 3; ++r)
            rows.setItem(r, 0, new QStandardItem(QStringLiteral("record %1").arg(r)));
        // The device has the ID 42 in the manager, while the alarm host keeps its info under the
        // string "42"; both have to agree for the dialog and the output menu to find their data.
        // The four output states match the four alarm outputs of the device.
        device.alarmIns = 8;
        device.alarmOuts = 4;
        device.buildTime = "2024-01-02 10:11:12";
        dm.acquirable.insert(42, &device);
        Pilvo::AlarmHostInfo info;
        info.name = "Lobby";
        info.version = "V2.1";
        // With these two values the state dialog shows its battery as unknown, which
        // stateDialogNamesAValueByItsFieldWithoutTheFieldsColon expects, so changing them changes
        // that test's result too.
        info.power = Pilvo::Power_Fault;
        info.capacity = -1;
        info.alarmOutStates = {true, false, true, false};
        host.infos["42"] = info;
        window.resize(800, 600);
    }

    // A template, so that the caller gets its own tree type back and can call methods that the
    // trees do not share. The manager and the model remain members of the Site, which must
    // therefore outlive the tree.
    template <class Tree>
    Tree* AddTree(Tree* tree, QStandardItemModel& model)
    {
        tree->SetDeviceManager(&dm);
        tree->SetModel(&model);
        tree->EnableCheckBox(true);
        return tree;
    }
};

// One exported widget in a state worth keeping: what it is built with, what of its state a
// change of language must leave alone, and the translation contexts its texts belong to.
struct Case
{
    const char* name;
    // The widget handed back belongs to the Site, as a child of its window or as part of its menu;
    // the tests do not delete it.
    std::function<QWidget*(Site&)> build;
    // Boils down to one string what must survive a change of language. It casts the widget to the
    // type that `build` of the same case created, so the two have to be changed together.
    std::function<QString(QWidget*)> state;
    QStringList contexts;
    QStringList hostTexts = {}; // shown as the host gave them
};

// Keeps the order in which the tree returned the items, so a change of order shows up as a changed
// state too.
QString CheckedNames(const std::vector<QStandardItem*>& items)
{
    QStringList names;
    for (QStandardItem* item : items)
        names << item->text();
    return names.join(QLatin1Char(' '));
}

// Records the search text, the checked items and the items left visible by the search. A
// retranslation that rebuilt the tree, cleared the box or dropped the filter would change at least
// one of them. The three texts go into one arg() call, so a percent sign in the search text is not
// taken for a placeholder.
template <class Tree>
QString TreeState(QWidget* w)
{
    auto* tree = static_cast<Tree*>(w);
    std::vector<QStandardItem*> checked, visible;
    tree->GetAllCheckedItem(checked);
    tree->GetAllVisibleItem(visible);
    const QString search = w->findChild<KivGUI::KivSearchEdit*>(QStringLiteral("wgtSearch"))->Text();
    return QStringLiteral("search \"%1\" checked [%2] shown [%3]").arg(search, CheckedNames(checked), CheckedNames(visible));
}

// Brings a tree into a state that could get lost: one item checked, then a search run. The search
// is started by emitting the box's button signal in place of a mouse click. The region tree checks
// C2 and searches for C3, so its checked item and its search hit differ.
template <class Tree>
QWidget* SearchedAndChecked(Tree* tree, Site& site, QStandardItemModel& model, const char* check, const char* search)
{
    tree->CheckItem(TreeNotation::Find(model, QLatin1String(check)), true);
    auto* box = tree->template findChild<KivGUI::KivSearchEdit*>(QStringLiteral("wgtSearch"));
    box->SetText(QLatin1String(search));
    QString text = box->Text();
    emit box->SignalSearchBtnClicked(text);
    Q_UNUSED(site);
    return tree;
}

// Built once, on the first call, and shared by the data functions and the tests. A test row
// carries just the index into this list, so both sides have to see the same order.
const QVector<Case>& Cases()
{
    static const QVector<Case> cases = {
        {"GroupTreeCtrl",
         [](Site& s) {
             auto* tree = s.AddTree(new GroupTreeCtrl(&s.window), s.groupModel);
             return SearchedAndChecked(tree, s, s.groupModel, "C3", "C");
         },
         TreeState<GroupTreeCtrl>, {QStringLiteral("OrvexComponent::GroupTreeCtrl")}},
        {"GolfGroupTreeCtrl",
         [](Site& s) {
             auto* tree = s.AddTree(new GolfGroupTreeCtrl(&s.window, 0), s.golfModel);
             // Leaves the mode the tree starts with for another one; the state below reads it back
             // through the groupTreeMode property, next to what all trees record.
             tree->ChangeGroupTreeMode(2);
             return SearchedAndChecked(tree, s, s.golfModel, "C4", "C");
         },
         [](QWidget* w) { return TreeState<GolfGroupTreeCtrl>(w) + QStringLiteral(" mode %1").arg(w->property("groupTreeMode").toInt()); },
         {QStringLiteral("GolfGroupTreeCtrl"), QStringLiteral("OrvexComponent::GolfGroupTreeCtrl")}},
        {"RegionTreeCtrl",
         [](Site& s) {
             auto* tree = s.AddTree(new RegionTreeCtrl(&s.window), s.regionModel);
             return SearchedAndChecked(tree, s, s.regionModel, "C2", "C3");
         },
         TreeState<RegionTreeCtrl>, {QStringLiteral("RegionTreeCtrl"), QStringLiteral("OrvexComponent::RegionTreeCtrl")}},
        {"VideoIntercomTreeCtrl",
         [](Site& s) {
             auto* tree = s.AddTree(new VideoIntercomTreeCtrl(&s.window), s.intercomModel);
             return SearchedAndChecked(tree, s, s.intercomModel, "D2", "D");
         },
         TreeState<VideoIntercomTreeCtrl>, {QStringLiteral("OrvexComponent::VideoIntercomTreeCtrl")}},
        {"TamuTableView",
         [](Site& s) {
             auto* table = new TamuTableView(&s.window);
             table->SetModel(&s.rows);
             table->SetNumOfOnePage({50, 20});
             // 250 records fill 5 pages of 50 or 13 pages of 20, so page 3 and the typed 4 exist
             // with either size. The 4 is typed but not confirmed: the state holds both numbers,
             // and a retranslation must neither jump to page 4 nor wipe the input.
             table->SetCount(250);
             table->SetCurPage(3);
             table->findChild<QLineEdit*>(QStringLiteral("edtPageNum"))->setText(QStringLiteral("4"));
             return table;
         },
         [](QWidget* w) {
             auto* table = static_cast<TamuTableView*>(w);
             return QStringLiteral("page %1 of size %2, input \"%3\", rows %4")
                 .arg(table->GetCurPage())
                 .arg(table->GetNumOfOnePage())
                 .arg(w->findChild<QLineEdit*>(QStringLiteral("edtPageNum"))->text())
                 .arg(table->GetQtableview()->model()->rowCount());
         },
         {QStringLiteral("QPageComponent"), QStringLiteral("OrvexComponent::QPageComponent"),
          QStringLiteral("OrvexComponent::TamuTableView")}},
        {"StyledCopyTableView",
         [](Site& s) {
             auto* table = new StyledCopyTableView(&s.window);
             table->setModel(&s.rows);
             table->setCurrentIndex(s.rows.index(1, 0));
             return table;
         },
         [](QWidget* w) { return static_cast<StyledCopyTableView*>(w)->currentIndex().data().toString(); },
         {QStringLiteral("StyledCopyTableView")}},
        {"QBarGraph",
         [](Site& s) {
             auto* chart = new QBarGraph(&s.window);
             chart->setYRange(-5, 50);
             chart->setChartData({{QColor(Qt::red), QStringLiteral("Alarms"), {{true, 12.5, QStringLiteral("Mon")}}}});
             return chart;
         },
         [](QWidget* w) {
             auto* chart = static_cast<QBaseGraph*>(w);
             // value(0) gives a default-made series when the chart has none, so lost data shows as
             // a different state and not as a crash. As built, the state holds the range from -5
             // to 50, the name Alarms and the value 12.5.
             const lineChartData series = chart->getChartData().value(0);
             return QStringLiteral("%1..%2 %3 %4").arg(chart->getYMinimun()).arg(chart->getYMaximum()).arg(series.name).arg(series.points.value(0).value);
         },
         {QStringLiteral("OrvexComponent::QBarGraph"), QStringLiteral("OrvexComponent::QBaseGraph")}},
        {"QLineChart",
         [](Site& s) {
             auto* chart = new QLineChart(&s.window);
             chart->addLineData({QColor(Qt::blue), QStringLiteral("Temperature"), {{true, 21.0, QStringLiteral("10:00")}, {true, 23.5, QStringLiteral("11:00")}}});
             return chart;
         },
         [](QWidget* w) { return QStringLiteral("%1 series").arg(static_cast<QBaseGraph*>(w)->getChartData().size()); },
         {QStringLiteral("OrvexComponent::QLineChart"), QStringLiteral("OrvexComponent::QBaseGraph")}},
        {"SplitToolBar",
         [](Site& s) {
             auto* bar = new SplitToolBar(&s.window);
             // A freshly filled combo box stands at index 0. Choosing 1 makes it noticeable when a
             // retranslation refills the box and forgets the selection.
             bar->findChild<QComboBox*>(QStringLiteral("cmbScale"))->setCurrentIndex(1);
             return bar;
         },
         [](QWidget* w) { return QString::number(w->findChild<QComboBox*>(QStringLiteral("cmbScale"))->currentIndex()); },
         {QStringLiteral("SplitToolBar"), QStringLiteral("OrvexComponent::SplitToolBar")}},
        {"AlarmHostStateDialog",
         [](Site& s) {
             auto* dialog = new AlarmHostStateDialog(&s.window);
             // The steps build on each other: the managers first, then the device ID, then the
             // host's notification. The dialog's values arrive through posted events, so these are
             // delivered here; without that the labels would still lack the host's data when the
             // texts are read.
             dialog->InitLogic(&s.dm, &s.host);
             dialog->SetAlarmHostDeviceID(42);
             s.host.Notify(8, "42");
             QCoreApplication::sendPostedEvents(dialog);
             return dialog;
         },
         [](QWidget* w) {
             return w->findChild<QLabel*>(QStringLiteral("m_labelHostName"))->text() + QLatin1Char(' ')
                 + w->findChild<QLabel*>(QStringLiteral("m_labelDefenceNum"))->text();
         },
         {QStringLiteral("AlarmHostStateDialog"), QStringLiteral("QObject")},
         {QStringLiteral("Lobby"), QStringLiteral("V2.1")}},
        {"CAlarmOutCtrlMenu",
         [](Site& s) {
             s.outputs = std::make_unique<CAlarmOutCtrlMenu>(nullptr, &s.dm, &s.host, 42, std::vector<int>{0, 1, 2, 3});
             // The control is looked up among the menu's descendants, so the action has to be
             // added before the search. It lives in the menu and not in the Site's window, so
             // showing the window does not show it.
             s.menu.addAction(s.outputs.get());
             return static_cast<QWidget*>(s.menu.findChild<AlarmOutCtrl*>());
         },
         [](QWidget* w) {
             // One digit for the check box, then one sign for each output. A half-checked box
             // above four buttons, the first and third selected, reads "1*-*-".
             QString result = QString::number(w->findChild<QCheckBox*>(QStringLiteral("m_btncheck"))->checkState());
             for (AlarmOutChannelCtrl* button : static_cast<AlarmOutCtrl*>(w)->List()->GetChannelList())
                 result += button->IsSelected() ? QLatin1Char('*') : QLatin1Char('-');
             return result;
         },
         {QStringLiteral("AlarmOutCtrlMenu"), QStringLiteral("OrvexComponent::AlarmOutCtrl"),
          QStringLiteral("OrvexComponent::AlarmOutWidgetList"), QStringLiteral("OrvexComponent::AlarmOutChannelCtrl")}},
        {"QPagingControl (internal)",
         [](Site& s) {
             auto* bar = new QPagingControl(&s.window);
             bar->SetNavigationVisible(true);
             bar->SetTotalPage(5);
             bar->SetCurPage(2);
             bar->SetCount(42);
             return bar;
         },
         [](QWidget* w) { return QString::number(static_cast<QPagingControl*>(w)->GetCurPage()); },
         // The record count text is the page navigator's, shared by both bars.
         {QStringLiteral("QPagingControl"), QStringLiteral("OrvexComponent::QPagingControl"),
          QStringLiteral("OrvexComponent::QPageComponent")}},
    };
    return cases;
}

// The copy table's one menu entry, read while the menu is open.
QVector<Shown> ContextMenuTexts(QWidget* w)
{
    // Other widgets add nothing, so the caller can append the result for every case without asking
    // which one it has.
    auto* table = qobject_cast<StyledCopyTableView*>(w);
    if (!table)
        return {};
    QVector<Shown> shown;
    // The timer has to be set before the signal is emitted. The emit returns only after the menu
    // has closed, and the timer fires in the event loop that the open menu runs: it reads the
    // entries, then closes the menu so that the test can go on. `shown` is captured by reference
    // and is filled by the time the emit is over.
    QTimer::singleShot(0, [&shown] {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            shown = ShownTexts(menu);
            menu->close();
        }
    });
    emit table->customContextMenuRequested(QPoint(1, 1));
    // An empty list would pass as faultless. This text has letters and was not looked up anywhere,
    // so Untranslated reports it and the test fails when no menu came up.
    if (shown.isEmpty())
        shown.append({QStringLiteral("StyledCopyTableView"), QStringLiteral("(no context menu opened)")});
    return shown;
}

// The signals a widget's own class declares, each with a spy.
std::vector<std::unique_ptr<QSignalSpy>> SpyOnOwnSignals(QObject* object)
{
    std::vector<std::unique_ptr<QSignalSpy>> spies;
    const QMetaObject* meta = object->metaObject();
    // Starting behind QWidget's own methods leaves out signals such as windowTitleChanged, which a
    // retranslation may rightly emit. Signals of classes between QWidget and the widget's class
    // are watched as well.
    for (int i = QWidget::staticMetaObject.methodCount(); i < meta->methodCount(); ++i) {
        const QMetaMethod method = meta->method(i);
        // The "2" in front is what the SIGNAL() macro adds to a signature, and QSignalSpy expects
        // it. The spies are held by pointer because a QObject cannot be copied or moved into a
        // vector.
        if (method.methodType() == QMetaMethod::Signal)
            spies.push_back(std::make_unique<QSignalSpy>(object, ("2" + method.methodSignature()).constData()));
    }
    return spies;
}

} // namespace

class TestTranslations : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void searchBoxOfTheKitIsTranslatedLive_data();
    void searchBoxOfTheKitIsTranslatedLive();
    void catalogueOfEachLanguageIsEmbedded_data();
    void catalogueOfEachLanguageIsEmbedded();
    void everyShownTextIsTranslated_data();
    void everyShownTextIsTranslated();
    void languageChangeRetranslatesALiveWidgetAndKeepsItsState_data();
    void languageChangeRetranslatesALiveWidgetAndKeepsItsState();
    void pageBarMessagesAreTranslated_data();
    void pageBarMessagesAreTranslated();
    void aTextTheHostSetOnTheStateDialogStaysTheHosts_data();
    void aTextTheHostSetOnTheStateDialogStaysTheHosts();
    void stateDialogNamesAValueByItsFieldWithoutTheFieldsColon_data();
    void stateDialogNamesAValueByItsFieldWithoutTheFieldsColon();
    void everyTranslationKeepsThePlaceholdersOfItsSource_data();
    void everyTranslationKeepsThePlaceholdersOfItsSource();

private:
    QStringList Foreign(const Case& c) const { return c.hostTexts; }

    // The texts that the widget kit's search box looks up in its own context, which the
    // library's catalogues translate too.
    QVector<RecordingTranslator::Lookup> m_kitTexts;
};

// Runs before the other tests and fills m_kitTexts. The recorder has no catalogue loaded, so each
// lookup comes back empty but is still noted while a search box is built and dropped again. The
// final check keeps the loop over these texts in searchBoxOfTheKitIsTranslatedLive from passing
// over an empty list.
void TestTranslations::initTestCase()
{
    RecordingTranslator recorder;
    QCoreApplication::installTranslator(&recorder);
    { KivGUI::KivSearchEdit kit; }
    QCoreApplication::removeTranslator(&recorder);
    for (const auto& lookup : qAsConst(recorder.lookups)) {
        if (lookup.context.startsWith(QLatin1String("KivGUI::")))
            m_kitTexts << lookup;
    }
    QVERIFY(!m_kitTexts.isEmpty());
}

void TestTranslations::searchBoxOfTheKitIsTranslatedLive_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("search");
    QTest::addRow("zh_CN") << "zh_CN" << QStringLiteral("搜索");
    QTest::addRow("de") << "de" << QStringLiteral("Suchen");
    QTest::addRow("en") << "en" << QStringLiteral("Search");
}

void TestTranslations::searchBoxOfTheKitIsTranslatedLive()
{
    QFETCH(QString, language);
    QFETCH(QString, search);
    // Every text the kit's search box looks up is in the catalogue of each language.
    QTranslator catalogue;
    // Loaded by its exact file name, so a missing language fails here and is not replaced by one
    // that the locale rules would fall back to.
    QVERIFY(catalogue.load(QStringLiteral("orvexcomponent_") + language, QStringLiteral(":/OrvexComponent/i18n")));
    for (const RecordingTranslator::Lookup& lookup : qAsConst(m_kitTexts))
        QVERIFY2(!catalogue.translate(qPrintable(lookup.context), qPrintable(lookup.source)).isEmpty(),
                 qPrintable(lookup.context + QStringLiteral(": ") + lookup.source));
    // A tree's search box shows it, and follows a change of language while it lives; a
    // placeholder the host set stays the host's.
    GroupTreeCtrl tree;
    GroupTreeCtrl hosts;
    auto* edit = tree.findChild<KivGUI::KivSearchEdit*>();
    auto* hostsEdit = hosts.findChild<KivGUI::KivSearchEdit*>();
    QVERIFY(edit && hostsEdit);
    // Set before the switch, so the box has to remember through both language changes that this
    // text is the host's, while the other tree's box follows the catalogue.
    hostsEdit->SetPlaceholderText(QStringLiteral("Camera name"));
    QCOMPARE(edit->LineEdit()->placeholderText(), QStringLiteral("Search"));
    QCoreApplication::installTranslator(&catalogue);
    // Installing only posts the event to the top-level trees; the search boxes have their new
    // texts once it is delivered. The same goes for the removal below.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    QCOMPARE(edit->LineEdit()->placeholderText(), search);
    QCOMPARE(edit->SearchButton()->toolTip(), search);
    QCOMPARE(hostsEdit->LineEdit()->placeholderText(), QStringLiteral("Camera name"));
    QCoreApplication::removeTranslator(&catalogue);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    QCOMPARE(edit->LineEdit()->placeholderText(), QStringLiteral("Search"));
    QCOMPARE(hostsEdit->LineEdit()->placeholderText(), QStringLiteral("Camera name"));
}

void TestTranslations::catalogueOfEachLanguageIsEmbedded_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("jumpTo");
    QTest::addRow("zh_CN") << "zh_CN" << QStringLiteral("跳至");
    QTest::addRow("de") << "de" << QStringLiteral("Gehe zu");
    QTest::addRow("en") << "en" << QStringLiteral("Jump to");
}

void TestTranslations::catalogueOfEachLanguageIsEmbedded()
{
    QFETCH(QString, language);
    QFETCH(QString, jumpTo);
    // Exactly the host's call, with the system locale set to the language.
    const QLocale system;
    // QLocale() stands for the default locale, so setting the default plays the part of the
    // system's language. It is put back before the first check, because a failed QVERIFY leaves
    // the function at once and would hand the changed locale to the tests that follow.
    QLocale::setDefault(QLocale(language));
    QTranslator translator;
    const bool loaded = translator.load(QLocale(), QStringLiteral("orvexcomponent"), QStringLiteral("_"), QStringLiteral(":/OrvexComponent/i18n"));
    QLocale::setDefault(system);
    QVERIFY(loaded);
    QCOMPARE(translator.translate("QPageComponent", "Jump to"), jumpTo);
}

void TestTranslations::everyShownTextIsTranslated_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("widget");
    // Gives one row for each pair of language and widget: 3 languages and 12 cases make 36 rows.
    // "de QBarGraph" carries the index 6.
    for (const char* language : {"zh_CN", "de", "en"}) {
        for (int i = 0; i < Cases().size(); ++i)
            QTest::addRow("%s %s", language, Cases().at(i).name) << QString::fromLatin1(language) << i;
    }
}

void TestTranslations::everyShownTextIsTranslated()
{
    QFETCH(QString, language);
    QFETCH(int, widget);
    const Case& c = Cases().at(widget);
    // The language comes before the Site, so the widgets look their texts up in it while they are
    // built, and they are gone again before the translator is removed. The test below does it the
    // other way round.
    Language lang(language);
    Site site;
    QWidget* w = c.build(site);
    site.window.show();
    // Both snapshots are taken before the lookups are searched, as opening the context menu causes
    // lookups of its own.
    QVector<Shown> shown = ShownTexts(w) + ContextMenuTexts(w);
    const QStringList faults = Untranslated(shown, lang.translator.lookups, c.contexts, Foreign(c));
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

void TestTranslations::languageChangeRetranslatesALiveWidgetAndKeepsItsState_data()
{
    everyShownTextIsTranslated_data();
}

void TestTranslations::languageChangeRetranslatesALiveWidgetAndKeepsItsState()
{
    QFETCH(QString, language);
    QFETCH(int, widget);
    const Case& c = Cases().at(widget);
    Site site;
    // The widget is built and shown without a translator, so its first texts are the source texts.
    // They are kept for the comparison at the end, together with the state.
    QWidget* w = c.build(site);
    site.window.show();
    const QString english = Join(ShownTexts(w));
    const QString state = c.state(w);
    // Spying begins after the widget has been set up, so signals sent while building and filling
    // it do not count.
    auto spies = SpyOnOwnSignals(w);
    {
        // This translator has seen none of the lookups made while building. A text that the widget
        // does not look up again on LanguageChange is therefore reported as never looked up, which
        // is how a forgotten retranslation is found. The end of the block removes the translator
        // and switches the widget back.
        Language lang(language);
        const QVector<Shown> shown = ShownTexts(w);
        const QStringList faults = Untranslated(shown, lang.translator.lookups, c.contexts, Foreign(c));
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
        QCOMPARE(c.state(w), state);
    }
    // The translator removed, the English texts are back.
    QCOMPARE(Join(ShownTexts(w)), english);
    QCOMPARE(c.state(w), state);
    // Covers both changes, to the language and back. A widget that refills itself may emit signals
    // a host would take for user input, such as a changed page or selection, so none may have been
    // sent.
    for (const auto& spy : spies)
        QVERIFY2(spy->isEmpty(), spy->signal().constData());
}

void TestTranslations::pageBarMessagesAreTranslated_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("message");
    QTest::addRow("zh_CN empty") << "zh_CN" << "" << QStringLiteral("请输入页码！");
    QTest::addRow("zh_CN beyond") << "zh_CN" << "9" << QStringLiteral("页码超出范围！");
    QTest::addRow("de empty") << "de" << "" << QStringLiteral("Bitte eine Seitenzahl eingeben!");
    QTest::addRow("de beyond") << "de" << "9" << QStringLiteral("Diese Seite gibt es nicht!");
    QTest::addRow("en empty") << "en" << "" << QStringLiteral("Please enter a page number!");
    QTest::addRow("en beyond") << "en" << "9" << QStringLiteral("The page number is out of range!");
}

void TestTranslations::pageBarMessagesAreTranslated()
{
    QFETCH(QString, language);
    QFETCH(QString, input);
    QFETCH(QString, message);
    TamuTableView table;
    // The "beyond" rows type 9 and expect the out-of-range message, so 250 records at the table's
    // default page size must make fewer than nine pages.
    table.SetCount(250);
    table.show();
    QVERIFY(QTest::qWaitForWindowExposed(&table));
    // Installed after the table is built and shown: the message is looked up when Return is
    // pressed, and must come in the language that holds then.
    Language lang(language);
    auto* edit = table.findChild<QLineEdit*>(QStringLiteral("edtPageNum"));
    edit->setText(input);
    QTest::keyClick(edit, Qt::Key_Return);
    // Polls for a while, since the tooltip need not be up the moment the key event returns.
    QTRY_COMPARE(QToolTip::text(), message);
    QToolTip::hideText();
}

void TestTranslations::aTextTheHostSetOnTheStateDialogStaysTheHosts_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("set");            // what the host calls
    QTest::addColumn<QList<int>>("hosts");       // the parts that then show the host's text
    QTest::addColumn<bool>("whileTranslated");   // the host sets it after the switch
    // Parts: 0 the title bar, 1 the window title, 2 the Refresh button, 3 the Cancel button.
    const struct
    {
        const char* set;
        QList<int> hosts;
    } calls[] = {
        {"SetTitle", {0, 1}},
        {"setWindowTitle", {1}},
        {"SetButtonText Ok", {2}},
        {"SetButtonText Cancel", {3}},
        {"nothing", {}},
    };
    // English is not among the languages, because the test wants each part the host left alone to
    // differ from its source text, and an English catalogue may well repeat it.
    for (const char* language : {"zh_CN", "de"}) {
        for (const auto& call : calls) {
            QTest::addRow("%s, %s", language, call.set) << language << call.set << call.hosts << false;
            QTest::addRow("%s, %s while translated", language, call.set) << language << call.set << call.hosts << true;
        }
    }
}

void TestTranslations::aTextTheHostSetOnTheStateDialogStaysTheHosts()
{
    QFETCH(QString, language);
    QFETCH(QString, set);
    QFETCH(QList<int>, hosts);
    QFETCH(bool, whileTranslated);
    const QString mine = QStringLiteral("Lobby alarm host");
    AlarmHostStateDialog dialog;
    auto parts = [&dialog] {
        return QStringList{dialog.GetTitle(), dialog.windowTitle(), dialog.GetButton(KivGUI::KivCustomDialog::Ok)->text(),
                           dialog.GetButton(KivGUI::KivCustomDialog::Cancel)->text()};
    };
    // Called once per row, either before the switch or during it. Both moments matter: a text set
    // while translated must not be taken for a translation and undone when the translator goes.
    auto hostSets = [&] {
        if (set == QLatin1String("SetTitle"))
            dialog.SetTitle(mine);
        else if (set == QLatin1String("setWindowTitle"))
            dialog.setWindowTitle(mine);
        else if (set == QLatin1String("SetButtonText Ok"))
            dialog.SetButtonText(KivGUI::KivCustomDialog::Ok, mine);
        else if (set == QLatin1String("SetButtonText Cancel"))
            dialog.SetButtonText(KivGUI::KivCustomDialog::Cancel, mine);
    };
    const QStringList english = parts();
    // These are the source texts as the dialog has them, spelling included, since they are the
    // keys of the lookup. The extra brackets keep the commas of the list from splitting the
    // macro's arguments.
    QCOMPARE(english, (QStringList{"Alarm host statue", "Alarm host statue", "Refresh", "Cancel"}));
    if (!whileTranslated)
        hostSets();
    {
        Language lang(language);
        if (whileTranslated)
            hostSets();
        const QStringList shown = parts();
        for (int part = 0; part < 4; ++part) {
            if (hosts.contains(part))
                QCOMPARE(shown.at(part), mine);
            else
                QVERIFY2(shown.at(part) != english.at(part), qPrintable(QStringLiteral("part %1 was not translated: %2").arg(part).arg(shown.at(part))));
        }
    }
    // With the translator gone, the host's parts still show its text and the others are English
    // again. For "SetTitle" that means the host's text in parts 0 and 1, "Refresh" in 2 and
    // "Cancel" in 3.
    const QStringList back = parts();
    for (int part = 0; part < 4; ++part)
        QCOMPARE(back.at(part), hosts.contains(part) ? mine : english.at(part));
}

void TestTranslations::stateDialogNamesAValueByItsFieldWithoutTheFieldsColon_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("emptyName");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("power");
    QTest::addColumn<QString>("title");
    // The same field appears in two forms: alone without its colon while no value is known, and
    // with the language's own colon once there is one. Chinese uses the full-width colon and no
    // space.
    QTest::addRow("zh_CN") << "zh_CN" << QStringLiteral("名称") << QStringLiteral("名称：Lobby") << QStringLiteral("电量：未知")
                           << QStringLiteral("报警主机状态");
    QTest::addRow("de") << "de" << QStringLiteral("Name") << QStringLiteral("Name: Lobby") << QStringLiteral("Ladestand: Unbekannt")
                        << QStringLiteral("Status der Alarmzentrale");
    // The English catalogue mends the source texts "Power:", "NULL" and "Alarm host statue".
    QTest::addRow("en") << "en" << QStringLiteral("Name") << QStringLiteral("Name: Lobby") << QStringLiteral("Battery: Unknown")
                        << QStringLiteral("Alarm host status");
}

void TestTranslations::stateDialogNamesAValueByItsFieldWithoutTheFieldsColon()
{
    QFETCH(QString, language);
    QFETCH(QString, emptyName);
    QFETCH(QString, name);
    QFETCH(QString, power);
    QFETCH(QString, title);
    Language lang(language);
    Site site;
    AlarmHostStateDialog dialog;
    QCOMPARE(dialog.windowTitle(), title);
    dialog.InitLogic(&site.dm, &site.host);
    dialog.SetAlarmHostDeviceID(42);
    // Asks for the name a screen reader would speak, which may differ from the label's visible
    // text. The label is found by its object name and has to exist, as the result is used
    // unchecked.
    auto spoken = [&dialog](const char* label) {
        return QAccessible::queryAccessibleInterface(dialog.findChild<QLabel*>(QLatin1String(label)))->text(QAccessible::Name);
    };
    // The device is chosen but the host has not reported yet, so there is no value and the field's
    // name stands alone. After the notification and its posted events the same label speaks its
    // value too.
    QCOMPARE(spoken("m_labelHostName"), emptyName);
    site.host.Notify(8, "42");
    QCoreApplication::sendPostedEvents(&dialog);
    QCOMPARE(spoken("m_labelHostName"), name);
    QCOMPARE(spoken("m_labelPower"), power);
}

void TestTranslations::everyTranslationKeepsThePlaceholdersOfItsSource_data()
{
    QTest::addColumn<QString>("catalogue");
    // Reads the catalogues' source files from the folder given at build time, not the embedded
    // ones, so a newly added file gets its row by itself.
    const QDir folder(QStringLiteral(ORVEX_TRANSLATIONS_SOURCES));
    const QStringList catalogues = folder.entryList({QStringLiteral("*.ts")}, QDir::Files, QDir::Name);
    // A wrong folder would give no rows at all; one file known to be there guards against that.
    QVERIFY(catalogues.contains(QStringLiteral("orvexcomponent_en.ts")));
    for (const QString& name : catalogues)
        QTest::addRow("%s", qPrintable(name)) << folder.filePath(name);
}

void TestTranslations::everyTranslationKeepsThePlaceholdersOfItsSource()
{
    QFETCH(QString, catalogue);
    // The %1 to %9 and %n of a text, each as often as it occurs, in order of their numbers.
    auto placeholders = [](const QString& text) {
        QStringList found;
        QRegularExpressionMatchIterator it = QRegularExpression(QStringLiteral("%[1-9n]")).globalMatch(text);
        while (it.hasNext())
            found << it.next().captured();
        // Sorted, because a translation may change the word order: "%2 of %1" and "%1 of %2" both
        // give %1, %2. A placeholder that is missing or doubled still makes the lists differ.
        found.sort();
        return found;
    };
    QFile file(catalogue);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    // These keep their values from one element to the next. In a .ts file the context's name comes
    // before its messages and the source before its translation, so both are right when `check`
    // runs.
    QString context, source;
    bool numerus = false;
    QStringList faults;
    int translations = 0;
    // A numerus form need not name %n: a language's form for one may say "one" instead.
    auto check = [&](const QString& text, bool withoutN) {
        QStringList expected = placeholders(source), got = placeholders(text);
        // Removed from both sides, so a source "%n of %1" accepts the form "one of %1": each side
        // is left with %1. The numbered placeholders are still compared.
        if (withoutN) {
            expected.removeAll(QStringLiteral("%n"));
            got.removeAll(QStringLiteral("%n"));
        }
        ++translations;
        if (got != expected)
            faults << QStringLiteral("%1: \"%2\" became \"%3\"").arg(context, source, text);
    };
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("name"))
            context = xml.readElementText();
        else if (xml.name() == QLatin1String("message"))
            numerus = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
        else if (xml.name() == QLatin1String("source"))
            source = xml.readElementText();
        else if (xml.name() == QLatin1String("translation") && !numerus)
            check(xml.readElementText(), false);
        else if (xml.name() == QLatin1String("numerusform"))
            check(xml.readElementText(), true);
    }
    // The loop also ends when the parser meets an error, so without this check a broken file would
    // pass with the part read up to there.
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    // Makes sure that the loop has found translations at all; a file whose elements were not
    // recognised would otherwise end without a fault.
    QVERIFY(translations > 100);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

// Creates the QApplication before any test runs. Widgets need it, and so does the list in Cases(),
// which is built on its first use and not at program start.
QTEST_MAIN(TestTranslations)
#include "tst_translations.moc"
