// The page navigator, the paging control, the copyable table and the paged table.
#include "Contrast.h"
#include "KivSkin.h"
#include "MessageCatcher.h"
#include "skin/SkinStyle.h"
#include "StyledCopyTableView.h"
#include "TamuTableView.h"
#include "tables/QPageComponent.h"
#include "tables/QPagingControl.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardItemModel>
#include <QToolButton>
#include <QToolTip>
#include <QtTest>
#include <functional>
#include <limits>

using namespace OrvexComponent;

using BarCalls = std::function<void(QPageComponent&, QPagingControl&)>;
// The data-driven log test stores these callables in a QVariant through addColumn and QFETCH,
// which needs the type registered at global scope. The alias also keeps the comma in the signature
// out of the macro argument.
Q_DECLARE_METATYPE(BarCalls)

namespace {

// Wraps a fresh QPageComponent together with the child widgets the tests read and press. The
// children are found by object name, so renaming one in the component turns its pointer null here
// and the tests crash on it.
struct Navigator
{
    // Must stay the first member: the pointers below are initialised in declaration order by
    // searching this widget. The bar owns the children, so the pointers hold as long as the struct
    // does.
    QPageComponent bar;
    QLabel* pages = bar.findChild<QLabel*>(QStringLiteral("lblCurAndTotal"));
    QLabel* count = bar.findChild<QLabel*>(QStringLiteral("lblCount"));
    QComboBox* sizes = bar.findChild<QComboBox*>(QStringLiteral("comboBox"));
    QLineEdit* input = bar.findChild<QLineEdit*>(QStringLiteral("edtPageNum"));
    // Returns null for an unknown name, and the callers dereference the result straight away.
    QPushButton* button(const char* name) { return bar.findChild<QPushButton*>(QLatin1String(name)); }
    // Which of first, previous, next, last, go-to are enabled, as "FPNLG" with dashes for disabled.
    QString enabled()
    {
        QString s;
        // Same order as the letters below, because one index walks both arrays. A button added
        // here needs its letter there and a higher loop bound.
        const char* names[] = {"btnFirst", "btnPre", "btnNext", "btnLast", "btnGoto"};
        const char letters[] = "FPNLG";
        for (int i = 0; i < 5; ++i)
            s += button(names[i])->isEnabled() ? QLatin1Char(letters[i]) : QLatin1Char('-');
        return s;
    }
};

// Counterpart of Navigator for QPagingControl. The buttons here are QToolButtons, so a lookup as
// QPushButton would find nothing, and there is no go-to button to report. The bar again has to be
// declared before the pointers that search it.
struct Paging
{
    QPagingControl bar;
    QLineEdit* input = bar.findChild<QLineEdit*>(QStringLiteral("edtGoto"));
    QLabel* total = bar.findChild<QLabel*>(QStringLiteral("lblCurPage"));
    QToolButton* button(const char* name) { return bar.findChild<QToolButton*>(QLatin1String(name)); }
    // Which of first, previous, next, last are enabled, as "FPNL" with dashes for disabled.
    QString enabled()
    {
        QString s;
        // Index i picks both the name and the letter, so the two arrays must keep the same order.
        const char* names[] = {"btnPageFirst", "btnPrev", "btnNext", "btnPageEnd"};
        const char letters[] = "FPNL";
        for (int i = 0; i < 4; ++i)
            s += button(names[i])->isEnabled() ? QLatin1Char(letters[i]) : QLatin1Char('-');
        return s;
    }
};

// Turns the library's logging category on for as long as it lives.
struct ComponentLogging
{
    // With false the filter rules stay untouched and the category keeps its default state, which
    // the log test expects to be silent.
    explicit ComponentLogging(bool bOn)
    {
        if (bOn)
            QLoggingCategory::setFilterRules(QStringLiteral("orvex.component=true"));
    }
    // Filter rules are process-wide, so they are cleared here even when the constructor set none.
    // Without this, a later test would run with the category still on.
    ~ComponentLogging() { QLoggingCategory::setFilterRules(QString()); }
};

// Answers the next popup menu: `key` Return picks the first entry, Escape closes it.
void answerMenu(Qt::Key key, bool* shown)
{
    // Has to be called before the menu opens. An opened menu blocks the caller in its own event
    // loop, and the zero timer fires inside that loop. If no menu opens, the timer waits for the
    // next turn of the normal loop, so the target of `shown` must still exist then.
    QTimer::singleShot(0, [key, shown] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (shown)
            *shown = menu != nullptr;
        if (!menu)
            return;
        // A freshly opened menu has no highlighted entry, and Return would trigger nothing. Down
        // highlights the first one.
        if (key == Qt::Key_Return)
            QTest::keyClick(menu, Qt::Key_Down);
        QTest::keyClick(menu, key);
    });
}

} // namespace

// Qt Test runs the private slots in declaration order and calls a slot's _data partner first to
// build its rows. The tests make their own widgets, but the clipboard, the tooltip, the skin and
// the logging rules are shared by the process, so a test touching those sets or restores them
// itself.
class TestPagedTables : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void recordCountReadsOnTheBarInBothSkins_data();
    void recordCountReadsOnTheBarInBothSkins();
    void navigatorStartsWithOnePage();
    void navigatorCounts_data();
    void navigatorCounts();
    void shrinkingCountMovesBackToTheLastPage();
    void totalPageOnlyWithoutRecordCount();
    void pageButtonsMoveAndSignal();
    void gotoChecksItsInput_data();
    void gotoChecksItsInput();
    void pageSizeChoiceSignalsAndKeepsThePage();
    void numOfOnePageFilters_data();
    void numOfOnePageFilters();
    void hostAnsweringPageSizeZeroDividesNothing();

    void pagingControlStartsWithTheSizeChoiceOnly();
    void pagingControlWalksThePages();
    void pagingControlGotoAndMessages();
    void pagingControlCountAndSizes();
    void pagingControlNeverStepsPastItsEnds_data();
    void pagingControlNeverStepsPastItsEnds();
    void refusedValuesAreExplainedOnlyWhenAsked_data();
    void refusedValuesAreExplainedOnlyWhenAsked();
    void randomCallsKeepThePagesInRange_data();
    void randomCallsKeepThePagesInRange();

    void copyMenuPutsTheCellOnTheClipboard();
    void emptyCellShowsNoMenu();
    void escapeCopiesNothing();
    void manyRightClicksLeaveNoMenu();

    void pagedTableStartsEmptyWithItsBar();
    void pagedTableForwardsAndConfigures();
    void pagedTableRowDoubleClick();
};

void TestPagedTables::navigatorStartsWithOnePage()
{
    Navigator n;
    // Children of a window that was never shown report isVisible() as false, so without this the
    // check on the hidden count label would pass for the wrong reason.
    n.bar.show();
    QCOMPARE(n.bar.objectName(), QStringLiteral("QPageComponent"));
    QCOMPARE(n.pages->text(), QStringLiteral("1/1"));
    QCOMPARE(n.sizes->count(), 3);
    QCOMPARE(n.sizes->itemData(0).toInt(), 100);
    QCOMPARE(n.sizes->itemData(2).toInt(), 20);
    QCOMPARE(n.bar.GetNumOfOnePage(), 100);
    QVERIFY(!n.count->isVisible());
    // With a single page there is nowhere to go, so even the go-to button and its field are off.
    QCOMPARE(n.enabled(), QStringLiteral("-----"));
    QVERIFY(!n.input->isEnabled());
    QCOMPARE(n.button("btnLast")->toolTip(), QStringLiteral("End Page"));
}

// The page count is the record count divided by the page size, rounded up, and never below one.
// For 250 by 100 that is 2.5, so 3 pages; 101 by 20 is 5.05, so 6; and 0 records still read "1/1".
void TestPagedTables::navigatorCounts_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("pageSize");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("buttons");
    QTest::addRow("250 by 100") << 250 << 100 << "1/3" << "--NLG";
    QTest::addRow("0") << 0 << 100 << "1/1" << "-----";
    QTest::addRow("100 by 100") << 100 << 100 << "1/1" << "-----";
    QTest::addRow("101 by 100") << 101 << 100 << "1/2" << "--NLG";
    QTest::addRow("101 by 20") << 101 << 20 << "1/6" << "--NLG";
}

void TestPagedTables::navigatorCounts()
{
    QFETCH(int, count);
    QFETCH(int, pageSize);
    QFETCH(QString, label);
    QFETCH(QString, buttons);
    Navigator n;
    n.bar.show();
    // The size must be among those offered, by default 100, 50 and 20, as findData gives -1 for
    // others and the box would lose its selection. It is chosen before SetCount because the count
    // is what works out the pages.
    n.sizes->setCurrentIndex(n.sizes->findData(pageSize));
    QSignalSpy page(&n.bar, &QPageComponent::SignalOnPage);
    n.bar.SetCount(count);
    QCOMPARE(n.pages->text(), label);
    QCOMPARE(n.enabled(), buttons);
    QVERIFY(n.count->isVisible());
    // The label is rich text whose number colour follows the skin, so the expected string is built
    // for whichever skin is current.
    QCOMPARE(n.count->text(), QStringLiteral("A total of <font color = %1>%2</font> records.")
                                  .arg(Skin::Current().name == QLatin1String("White") ? QStringLiteral("#1259C3") : QStringLiteral("#86BAF5"))
                                  .arg(count));
    QCOMPARE(page.count(), 0); // on page 1 nothing moves
    // A negative count means the number of records is unknown: the label goes away and the bar
    // falls back to one page.
    n.bar.SetCount(-1);
    QVERIFY(!n.count->isVisible());
    QCOMPARE(n.pages->text(), QStringLiteral("1/1"));
}

void TestPagedTables::shrinkingCountMovesBackToTheLastPage()
{
    Navigator n;
    // At the default 100 records a page this gives three pages, so page 3 is valid for the next
    // call.
    n.bar.SetCount(300);
    n.bar.SetCurPage(3);
    QCOMPARE(n.pages->text(), QStringLiteral("3/3"));
    QCOMPARE(n.enabled(), QStringLiteral("FP--G"));
    int seenPage = 0;
    // Records the page only if the bar already reports it, and -1 otherwise. A host that reloads
    // data from this signal asks the bar for its page and must not get the old one.
    QObject::connect(&n.bar, &QPageComponent::SignalOnPage, &n.bar, [&](int p) { seenPage = n.bar.GetCurPage() == p ? p : -1; });
    // 150 records make two pages, so page 3 no longer exists. The bar moves to page 2 and signals
    // it, because the host has to load different rows.
    n.bar.SetCount(150);
    QCOMPARE(seenPage, 2); // the state was updated before the signal
    QCOMPARE(n.pages->text(), QStringLiteral("2/2"));
    n.bar.SetCurPage(1);
    QSignalSpy page(&n.bar, &QPageComponent::SignalOnPage);
    // Growing to ten pages leaves page 1 valid, so the host has nothing to reload and no signal is
    // sent.
    n.bar.SetCount(1000);
    QCOMPARE(page.count(), 0);
    QCOMPARE(n.pages->text(), QStringLiteral("1/10"));
    // Both 11 and 0 lie outside 1 to 10. They are ignored rather than clamped, which would have
    // ended on page 10 or on page 1 after a detour.
    n.bar.SetCurPage(11);
    n.bar.SetCurPage(0);
    QCOMPARE(n.bar.GetCurPage(), 1);
}

// A known record count decides the number of pages by itself, and a page count set beside it is
// ignored. Only after SetCount(-1) does SetTotalPage take effect.
void TestPagedTables::totalPageOnlyWithoutRecordCount()
{
    Navigator n;
    n.bar.SetCount(50);
    n.bar.SetTotalPage(5);
    QCOMPARE(n.pages->text(), QStringLiteral("1/1"));
    n.bar.SetCount(-1);
    n.bar.SetTotalPage(5);
    QCOMPARE(n.pages->text(), QStringLiteral("1/5"));
    n.bar.SetCurPage(4);
    // Zero pages is treated as one, which also pulls the current page back from 4 to 1.
    n.bar.SetTotalPage(0);
    QCOMPARE(n.pages->text(), QStringLiteral("1/1"));
}

void TestPagedTables::pageButtonsMoveAndSignal()
{
    Navigator n;
    n.bar.SetTotalPage(3);
    // The spy starts after SetTotalPage, so it holds only what the clicks cause.
    QSignalSpy page(&n.bar, &QPageComponent::SignalOnPage);
    n.button("btnNext")->click();
    n.button("btnLast")->click();
    // click() does nothing on a disabled button, so five clicks give four signals: from page 1 to
    // 2, 3, 2 and 1.
    n.button("btnNext")->click(); // disabled on the last page
    n.button("btnPre")->click();
    n.button("btnFirst")->click();
    QList<int> pages;
    for (const auto& args : page)
        pages << args.at(0).toInt();
    QCOMPARE(pages, (QList<int>{2, 3, 2, 1}));
    QCOMPARE(n.enabled(), QStringLiteral("--NLG"));
}

// The bar has five pages and stands on page 2 when the text is entered. Zero can mark "no signal"
// in the last column because pages start at 1.
void TestPagedTables::gotoChecksItsInput_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("emitted"); // page emitted, or 0
    QTest::addRow("7 of 5") << "7" << "The number is beyond the range!" << 0;
    QTest::addRow("0") << "0" << "The number is beyond the range!" << 0;
    QTest::addRow("empty") << "" << "Please input the page number!" << 0;
    QTest::addRow("current page") << "2" << "" << 0;
    QTest::addRow("4") << "4" << "" << 4;
    // The text is above 2147483647 and cannot be converted to an int. It must still be reported as
    // out of range, not as missing input.
    QTest::addRow("too large for an int") << "99999999999" << "The number is beyond the range!" << 0;
}

void TestPagedTables::gotoChecksItsInput()
{
    QFETCH(QString, typed);
    QFETCH(QString, message);
    QFETCH(int, emitted);
    Navigator n;
    n.bar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&n.bar));
    n.bar.SetTotalPage(5);
    n.bar.SetCurPage(2);
    // The tooltip belongs to the whole application, so one left from an earlier row could be taken
    // for this row's message.
    QToolTip::hideText();
    QSignalSpy page(&n.bar, &QPageComponent::SignalOnPage);
    // setText enters the text in one go, so a row can hold an empty field or a number too long for
    // an int; Return then submits it as a user would.
    n.input->setText(typed);
    QTest::keyClick(n.input, Qt::Key_Return);
    QCOMPARE(page.count(), emitted ? 1 : 0);
    if (emitted)
        QCOMPARE(page.at(0).at(0).toInt(), emitted);
    if (!message.isEmpty()) {
        // The tooltip may need a turn of the event loop to appear, so this retries instead of
        // checking once.
        QTRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), message);
        QCOMPARE(n.bar.GetCurPage(), 2);
    }
    // Only digits can be typed.
    n.input->clear();
    // Real key events pass through the field's input check, which setText does not undo on. The
    // letter and the minus sign are dropped and only the 3 stays.
    QTest::keyClicks(n.input, QStringLiteral("3a-"));
    QCOMPARE(n.input->text(), QStringLiteral("3"));
}

void TestPagedTables::pageSizeChoiceSignalsAndKeepsThePage()
{
    Navigator n;
    n.bar.SetCount(95);
    QSignalSpy perPage(&n.bar, &QPageComponent::SignalOnPerPage);
    // Index 1 is the size 50. Choosing it only tells the host; the page count stays at one until
    // SetCount runs again and 95 by 50 rounds up to two.
    n.sizes->setCurrentIndex(1);
    QCOMPARE(perPage.count(), 1);
    QCOMPARE(perPage.at(0).at(0).toInt(), 50);
    QCOMPARE(n.pages->text(), QStringLiteral("1/1")); // until the host counts again
    n.bar.SetCount(95);
    QCOMPARE(n.pages->text(), QStringLiteral("1/2"));
}

// Sizes of zero or less are dropped and the rest keep their order. If nothing is left, the default
// list 100, 50, 20 is offered instead, so the box is never without a usable size. The first one
// offered becomes the current size.
void TestPagedTables::numOfOnePageFilters_data()
{
    QTest::addColumn<QList<int>>("given");
    QTest::addColumn<QList<int>>("offered");
    QTest::addRow("0 and -5") << QList<int>{0, -5} << QList<int>{100, 50, 20};
    QTest::addRow("30, 0, 10") << QList<int>{30, 0, 10} << QList<int>{30, 10};
    QTest::addRow("empty") << QList<int>() << QList<int>{100, 50, 20};
}

void TestPagedTables::numOfOnePageFilters()
{
    QFETCH(QList<int>, given);
    QFETCH(QList<int>, offered);
    Navigator n;
    n.bar.SetNumOfOnePage(given);
    QList<int> sizes;
    for (int i = 0; i < n.sizes->count(); ++i)
        sizes << n.sizes->itemData(i).toInt();
    QCOMPARE(sizes, offered);
    QCOMPARE(n.bar.GetNumOfOnePage(), offered.first());
}

// Checks that a SetCount made from inside SignalOnPerPage, while the page size is 0, neither
// divides by it nor loses the current page.
void TestPagedTables::hostAnsweringPageSizeZeroDividesNothing()
{
    // Replacing the choices empties the box first: the host hears SignalOnPerPage(0) and, as
    // hosts do, counts again while there is no page size.
    Navigator n;
    n.bar.SetCount(250);
    n.bar.SetCurPage(3);
    QList<int> sizes;
    QObject::connect(&n.bar, &QPageComponent::SignalOnPerPage, &n.bar, [&](int size) {
        sizes << size;
        // Re-enters the bar while SetNumOfOnePage is still running, so the bar has to cope with
        // being called in the middle of its own update.
        n.bar.SetCount(250);
    });
    n.bar.SetNumOfOnePage({30, 0, 10});
    // One signal for the emptied box and one for the first new size. Adding the 10 afterwards
    // changes no selection and is not announced.
    QCOMPARE(sizes, (QList<int>{0, 30}));
    // 250 by 30 is 8.33, so nine pages. Page 3 survives because the count made at size 0 did not
    // push the bar back to page 1.
    QCOMPARE(n.pages->text(), QStringLiteral("3/9"));
    QCOMPARE(n.bar.GetRecordCount(), 250);
}

// Unlike QPageComponent, this control hides its navigation until SetNavigationVisible(true) and
// starts with 20 records a page.
void TestPagedTables::pagingControlStartsWithTheSizeChoiceOnly()
{
    QPagingControl bar;
    bar.show();
    QCOMPARE(bar.objectName(), QStringLiteral("QPagingControl"));
    QStringList visible;
    for (QWidget* w : bar.findChildren<QWidget*>()) {
        if (w->isVisible())
            visible << w->objectName();
    }
    // Helper widgets without an object name would only add empty entries to the list and to the
    // failure message.
    visible.removeAll(QString());
    visible.sort();
    QVERIFY2(visible.contains(QStringLiteral("lblPerPage")) && visible.contains(QStringLiteral("cmbPerPage")), qPrintable(visible.join(QLatin1Char(','))));
    for (const char* hidden : {"lblCount", "btnPrev", "btnPageFirst", "btnNext", "btnPageEnd", "edtGoto", "lblCurPage", "lblPage"})
        QVERIFY2(!visible.contains(QLatin1String(hidden)), hidden);
    QCOMPARE(bar.GetNumOfOnePage(), 20);
    QCOMPARE(bar.findChild<QLabel*>(QStringLiteral("lblPerPage"))->geometry().topLeft(), QPoint(0, 12));
    const QRect label = bar.findChild<QLabel*>(QStringLiteral("lblPerPage"))->geometry();
    // QRect::right() is the last pixel inside the label, one less than left plus width. A label 50
    // wide at x 0 has right() 49, so the box starts at 60, a gap of 10 pixels.
    QCOMPARE(bar.findChild<QComboBox*>(QStringLiteral("cmbPerPage"))->geometry().topLeft(), QPoint(label.right() + 11, 12));
}

void TestPagedTables::pagingControlWalksThePages()
{
    QPagingControl bar;
    bar.SetNavigationVisible(true);
    bar.show();
    auto* next = bar.findChild<QToolButton*>(QStringLiteral("btnNext"));
    auto* end = bar.findChild<QToolButton*>(QStringLiteral("btnPageEnd"));
    auto* prev = bar.findChild<QToolButton*>(QStringLiteral("btnPrev"));
    auto* first = bar.findChild<QToolButton*>(QStringLiteral("btnPageFirst"));
    auto* input = bar.findChild<QLineEdit*>(QStringLiteral("edtGoto"));
    // Before a host sets a page count the label reads ten pages, so a host showing the navigation
    // should call SetTotalPage first.
    QCOMPARE(bar.findChild<QLabel*>(QStringLiteral("lblCurPage"))->text(), QStringLiteral("/10"));
    bar.SetTotalPage(3);
    QCOMPARE(input->text(), QStringLiteral("1"));
    QCOMPARE(bar.findChild<QLabel*>(QStringLiteral("lblCurPage"))->text(), QStringLiteral("/3"));
    QVERIFY(next->isEnabled() && end->isEnabled());
    QVERIFY(!prev->isEnabled() && !first->isEnabled());
    QSignalSpy page(&bar, &QPagingControl::SignalOnPage);
    next->click();
    next->click();
    QCOMPARE(input->text(), QStringLiteral("3"));
    QVERIFY(!next->isEnabled() && !end->isEnabled());
    QVERIFY(prev->isEnabled() && first->isEnabled());
    first->click();
    QCOMPARE(bar.GetCurPage(), 1);
    end->click();
    prev->click();
    QList<int> pages;
    for (const auto& args : page)
        pages << args.at(0).toInt();
    // Starting on page 1 the clicks are next, next, first, end and previous, and the field showing
    // the page follows along.
    QCOMPARE(pages, (QList<int>{2, 3, 1, 3, 2}));
    bar.SetNavigationVisible(false);
    QVERIFY(!input->isVisible());
}

// Input is refused with the same messages as in the navigator, but they are also sent as
// SignalShowMsgInfo, so a host can show them its own way.
void TestPagedTables::pagingControlGotoAndMessages()
{
    QPagingControl bar;
    bar.SetNavigationVisible(true);
    bar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bar));
    bar.SetTotalPage(3);
    auto* input = bar.findChild<QLineEdit*>(QStringLiteral("edtGoto"));
    QSignalSpy page(&bar, &QPagingControl::SignalOnPage);
    QSignalSpy message(&bar, &QPagingControl::SignalShowMsgInfo);
    input->setText(QStringLiteral("2"));
    QTest::keyClick(input, Qt::Key_Return);
    QCOMPARE(page.count(), 1);
    // Page 2 of 3 has neighbours on both sides, so all four buttons must be on.
    for (const char* name : {"btnPrev", "btnPageFirst", "btnNext", "btnPageEnd"})
        QVERIFY(bar.findChild<QToolButton*>(QLatin1String(name))->isEnabled());
    // Here the two bars differ: the navigator stays silent when asked for the page it is on, while
    // this one signals, which lets a user reload the page.
    QTest::keyClick(input, Qt::Key_Return); // the same page again signals again
    QCOMPARE(page.count(), 2);
    input->setText(QStringLiteral("9"));
    QTest::keyClick(input, Qt::Key_Return);
    QCOMPARE(message.count(), 1);
    QCOMPARE(message.at(0).at(0).toString(), QStringLiteral("The number is beyond the range!"));
    QTRY_COMPARE(QToolTip::text(), QStringLiteral("The number is beyond the range!"));
    input->clear();
    QTest::keyClick(input, Qt::Key_Return);
    QCOMPARE(message.last().at(0).toString(), QStringLiteral("Please input the page number!"));
    // Neither the 9 nor the empty field may signal or move the page, so the count from before
    // still holds.
    QCOMPARE(page.count(), 2);
    QCOMPARE(bar.GetCurPage(), 2);
}

void TestPagedTables::pagingControlCountAndSizes()
{
    QPagingControl bar;
    bar.show();
    auto* count = bar.findChild<QLabel*>(QStringLiteral("lblCount"));
    bar.SetTotalPage(4);
    bar.SetCount(12);
    QVERIFY(count->isVisible());
    // Matching only the number between the tags leaves the skin-dependent colour out of this
    // check.
    QVERIFY(count->text().contains(QLatin1String(">12<")));
    bar.SetCount(-1);
    QVERIFY(!count->isVisible());
    bar.SetCurPage(3);
    QCOMPARE(bar.GetCurPage(), 3);
    QSignalSpy perPage(&bar, &QPagingControl::SignalOnPerPage);
    // With no sizes to choose from, the label and the box are hidden; the next non-empty list
    // brings the box back.
    bar.SetNumOfOnePage({});
    QVERIFY(!bar.findChild<QComboBox*>(QStringLiteral("cmbPerPage"))->isVisible());
    QVERIFY(!bar.findChild<QLabel*>(QStringLiteral("lblPerPage"))->isVisible());
    // A host of this control can therefore receive a page size of 0, which QPageComponent would
    // have filtered out, and must not divide by it unchecked.
    bar.SetNumOfOnePage({0, 25}); // no filtering here
    QCOMPARE(bar.GetNumOfOnePage(), 0);
    QVERIFY(bar.findChild<QComboBox*>(QStringLiteral("cmbPerPage"))->isVisible());
    QCOMPARE(perPage.last().at(0).toInt(), 0);
}

// Picks the first menu entry on a filled cell and expects its text on the clipboard. The cell is
// both current and under the requested position.
void TestPagedTables::copyMenuPutsTheCellOnTheClipboard()
{
    QStandardItemModel model(3, 2);
    model.setItem(1, 1, new QStandardItem(QStringLiteral("12")));
    StyledCopyTableView view;
    view.setModel(&model);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    // Known text goes in first, so a "12" left by something else could not make the test pass.
    QApplication::clipboard()->setText(QStringLiteral("before"));
    view.setCurrentIndex(model.index(1, 1));
    bool shown = false;
    // Armed before the request, because the menu blocks inside the emit below. `shown` can be
    // checked right after it for the same reason.
    answerMenu(Qt::Key_Return, &shown);
    emit view.customContextMenuRequested(view.visualRect(model.index(1, 1)).center());
    QVERIFY(shown);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("12"));
    QVERIFY(!view.findChild<QMenu*>());
}

void TestPagedTables::emptyCellShowsNoMenu()
{
    QStandardItemModel model(2, 2);
    StyledCopyTableView view;
    view.setModel(&model);
    view.show();
    view.setCurrentIndex(model.index(0, 0));
    // Starts as true so that false at the end proves the timer ran and found no menu, not merely
    // that it never fired.
    bool shown = true;
    answerMenu(Qt::Key_Escape, &shown);
    emit view.customContextMenuRequested(QPoint(5, 5));
    // No menu means no nested event loop, so the timer fires only once this wait runs the normal
    // one.
    QTest::qWait(20);
    QVERIFY(!shown);
}

void TestPagedTables::escapeCopiesNothing()
{
    QStandardItemModel model(1, 1);
    model.setItem(0, 0, new QStandardItem(QStringLiteral("cam")));
    StyledCopyTableView view;
    view.setModel(&model);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    view.setCurrentIndex(model.index(0, 0));
    QApplication::clipboard()->setText(QStringLiteral("kept"));
    bool shown = false;
    answerMenu(Qt::Key_Escape, &shown);
    emit view.customContextMenuRequested(QPoint(5, 5));
    QVERIFY(shown);
    // The menu did open, so unchanged text shows that closing it without a choice leaves the
    // clipboard alone.
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("kept"));
}

void TestPagedTables::manyRightClicksLeaveNoMenu()
{
    QStandardItemModel model(1, 1);
    model.setItem(0, 0, new QStandardItem(QStringLiteral("cam")));
    StyledCopyTableView view;
    view.setModel(&model);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    view.setCurrentIndex(model.index(0, 0));
    for (int i = 0; i < 20; ++i) {
        // Each request needs its own answer, or the menu would stay open and block the loop.
        // Whether it appeared is not of interest here, hence the null pointer.
        answerMenu(Qt::Key_Escape, nullptr);
        emit view.customContextMenuRequested(QPoint(5, 5));
    }
    // Objects passed to deleteLater() are destroyed by the event loop, which has not run at this
    // level. Sending the deferred deletes by hand keeps menus already due for deletion from being
    // counted as left over.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(view.findChildren<QMenu*>().isEmpty());
    QVERIFY(!QApplication::activePopupWidget());
}

void TestPagedTables::pagedTableStartsEmptyWithItsBar()
{
    TamuTableView table;
    table.show();
    QCOMPARE(table.objectName(), QStringLiteral("TamuTableView"));
    auto* bar = table.findChild<QPageComponent*>(QStringLiteral("PageControl"));
    QVERIFY(bar && bar->isVisible());
    QCOMPARE(bar->height(), 40);
    QCOMPARE(table.GetCurPage(), 1);
    QCOMPARE(table.GetNumOfOnePage(), 100);
    QVERIFY(!table.styleSheet().isEmpty());
    KivGUI::KivTableView* view = table.GetQtableview();
    QVERIFY(qobject_cast<StyledCopyTableView*>(view));
    QCOMPARE(view->editTriggers(), QAbstractItemView::NoEditTriggers);
    QCOMPARE(view->selectionMode(), QAbstractItemView::SingleSelection);
    QCOMPARE(view->header()->minimumSectionSize(), 40);
    QVERIFY(view->header()->stretchLastSection());
    // Taken while the bar still uses its 40 pixels; once the bar is hidden the layout must give
    // that space to the table, though perhaps only after an event loop turn.
    const int tableHeight = view->height();
    table.SetPagingControl(false);
    QVERIFY(!bar->isVisible());
    QTRY_VERIFY(view->height() > tableHeight);
}

void TestPagedTables::pagedTableForwardsAndConfigures()
{
    TamuTableView table;
    QStandardItemModel model(5, 3), other(1, 1);
    table.SetModel(&model);
    // A null model is ignored, so the table keeps the one it has.
    table.SetModel(nullptr);
    QCOMPARE(table.GetQtableview()->model(), &model);
    table.SetColumnWidth(1, 120);
    QCOMPARE(table.GetQtableview()->columnWidth(1), 120);
    // A column that does not exist has no width to compare; the call only has to return without
    // harm.
    table.SetColumnWidth(-1, 100);
    QSignalSpy perPage(&table, &TamuTableView::SignalOnPerPage);
    QSignalSpy page(&table, &TamuTableView::SignalOnPage);
    // From here the table passes its calls on to the inner bar, with the same rules: 95 records
    // give one page at size 100 and, after the second SetCount, two at size 50.
    table.SetCount(95);
    table.findChild<QComboBox*>(QStringLiteral("comboBox"))->setCurrentIndex(1);
    QCOMPARE(perPage.count(), 1);
    QCOMPARE(perPage.at(0).at(0).toInt(), 50);
    QCOMPARE(table.findChild<QLabel*>(QStringLiteral("lblCurAndTotal"))->text(), QStringLiteral("1/1"));
    table.SetCount(95);
    QCOMPARE(table.findChild<QLabel*>(QStringLiteral("lblCurAndTotal"))->text(), QStringLiteral("1/2"));
    table.findChild<QPushButton*>(QStringLiteral("btnNext"))->click();
    QCOMPARE(page.count(), 1);
    QCOMPARE(table.GetCurPage(), 2);
    table.SetCurPage(1);
    table.SetNumOfOnePage({10, 30});
    QCOMPARE(table.GetNumOfOnePage(), 10);
    // The record count has to be withdrawn first, or the page count on the next line would be
    // ignored.
    table.SetCount(-1);
    table.SetTotalPage(4);
    QCOMPARE(table.findChild<QLabel*>(QStringLiteral("lblCurAndTotal"))->text(), QStringLiteral("1/4"));
    table.findChild<QLineEdit*>(QStringLiteral("edtPageNum"))->setText(QStringLiteral("3"));
    table.SetGoToempty();
    QVERIFY(table.findChild<QLineEdit*>(QStringLiteral("edtPageNum"))->text().isEmpty());
}

void TestPagedTables::pagedTableRowDoubleClick()
{
    TamuTableView table;
    QStandardItemModel model(5, 2);
    for (int r = 0; r < 5; ++r)
        model.setItem(r, 0, new QStandardItem(QStringLiteral("row %1").arg(r)));
    table.SetModel(&model);
    table.show();
    QVERIFY(QTest::qWaitForWindowExposed(&table));
    QSignalSpy row(&table, &TamuTableView::SignalRowDoubleClicked);
    KivGUI::KivTableView* view = table.GetQtableview();
    // Row index 2, column index 1: the two differ, so a signal carrying the column instead of the
    // row would fail the check at the end.
    const QPoint third = view->visualRect(model.index(2, 1)).center();
    // A double click is a click followed by the double-click event, as a real mouse sends it.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, third);
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, third);
    // Exactly one, so the plain click before the double click must not signal too.
    QCOMPARE(row.count(), 1);
    QCOMPARE(row.at(0).at(0).toInt(), 2);
}

// The rows use the ends of the int range because a step computed as page + 1 overflows at INT_MAX.
// A step that cannot move still signals the page it stays on, so every letter in `steps` has one
// entry in `emitted`.
void TestPagedTables::pagingControlNeverStepsPastItsEnds_data()
{
    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr int kMin = std::numeric_limits<int>::min();
    QTest::addColumn<int>("total");
    QTest::addColumn<int>("current"); // set with SetCurPage, 0 for none
    QTest::addColumn<QString>("buttons"); // after SetCurPage
    QTest::addColumn<QString>("steps");   // F first, P previous, N next, L last
    QTest::addColumn<QList<int>>("emitted");
    QTest::addRow("negative page count is one page") << -5 << 0 << "" << "NPN" << QList<int>{1, 1, 1};
    QTest::addRow("INT_MIN page count is one page") << kMin << 0 << "" << "NPP" << QList<int>{1, 1, 1};
    QTest::addRow("zero pages is one page") << 0 << 0 << "" << "NLP" << QList<int>{1, 1, 1};
    QTest::addRow("last of INT_MAX pages") << kMax << kMax << "FP--" << "NN" << QList<int>{kMax, kMax};
    // One step reaches the last page, the second stays there, and the step back lands on INT_MAX -
    // 1.
    QTest::addRow("next to last of INT_MAX pages") << kMax << kMax - 1 << "FPNL" << "NNP" << QList<int>{kMax, kMax, kMax - 1};
    QTest::addRow("first of INT_MAX pages") << kMax << 0 << "" << "PPLF" << QList<int>{1, 1, kMax, 1};
    QTest::addRow("SetCurPage to the last page") << 3 << 3 << "FP--" << "N" << QList<int>{3};
    QTest::addRow("SetCurPage to the first page") << 3 << 1 << "--NL" << "P" << QList<int>{1};
    QTest::addRow("SetCurPage between") << 3 << 2 << "FPNL" << "NP" << QList<int>{3, 2};
}

void TestPagedTables::pagingControlNeverStepsPastItsEnds()
{
    QFETCH(int, total);
    QFETCH(int, current);
    QFETCH(QString, buttons);
    QFETCH(QString, steps);
    QFETCH(QList<int>, emitted);
    Paging p;
    p.bar.SetTotalPage(total);
    // The rule expected of SetTotalPage: zero and negative counts become one page, so -5 shows as
    // "/1".
    const int pages = qMax(1, total);
    QCOMPARE(p.total->text(), QStringLiteral("/%1").arg(pages));
    // Zero leaves the control on its first page, and `buttons` is then empty and not compared.
    if (current) {
        p.bar.SetCurPage(current);
        QCOMPARE(p.bar.GetCurPage(), current);
        QCOMPARE(p.enabled(), buttons);
    }
    QSignalSpy page(&p.bar, &QPagingControl::SignalOnPage);
    // The slots are public: a host may call them whether or not a button is enabled.
    for (QChar step : steps) {
        switch (step.toLatin1()) {
        case 'F': p.bar.OnPageFirst(); break;
        case 'P': p.bar.OnPrev(); break;
        case 'N': p.bar.OnNext(); break;
        case 'L': p.bar.OnPageEnd(); break;
        }
        // Checked after each step, since a later step could bring a stray page back into range and
        // hide it.
        QVERIFY2(p.bar.GetCurPage() >= 1 && p.bar.GetCurPage() <= pages, qPrintable(QString::number(p.bar.GetCurPage())));
    }
    QList<int> seen;
    for (const auto& args : page)
        seen << args.at(0).toInt();
    QCOMPARE(seen, emitted);
    QCOMPARE(p.input->text(), QString::number(emitted.last()));
}

// Pairs calls with the number of log lines they cause when the category is on: one for each
// refused value. Both bars are passed to each row, though most rows use only one.
void TestPagedTables::refusedValuesAreExplainedOnlyWhenAsked_data()
{
    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr int kMin = std::numeric_limits<int>::min();
    QTest::addColumn<BarCalls>("calls");
    QTest::addColumn<int>("lines");
    QTest::addRow("navigator: page beyond the last") << BarCalls([](QPageComponent& n, QPagingControl&) { n.SetCurPage(2); }) << 1;
    QTest::addRow("navigator: page 0") << BarCalls([](QPageComponent& n, QPagingControl&) { n.SetCurPage(0); }) << 1;
    QTest::addRow("navigator: page INT_MIN") << BarCalls([=](QPageComponent& n, QPagingControl&) { n.SetCurPage(kMin); }) << 1;
    QTest::addRow("navigator: negative page count") << BarCalls([](QPageComponent& n, QPagingControl&) { n.SetTotalPage(-3); }) << 1;
    // The count of 10 is accepted without a line; the page count after it is refused because the
    // records already decide the pages.
    QTest::addRow("navigator: page count beside a record count") << BarCalls([](QPageComponent& n, QPagingControl&) {
        n.SetCount(10);
        n.SetTotalPage(3);
    }) << 1;
    // Two sizes are dropped, so two lines. Falling back to the default sizes adds none.
    QTest::addRow("navigator: page sizes 0 and -5") << BarCalls([](QPageComponent& n, QPagingControl&) { n.SetNumOfOnePage({0, -5}); }) << 2;
    QTest::addRow("navigator: page sizes 30, 0, 10") << BarCalls([](QPageComponent& n, QPagingControl&) { n.SetNumOfOnePage({30, 0, 10}); }) << 1;
    QTest::addRow("paging control: page beyond the last") << BarCalls([=](QPageComponent&, QPagingControl& p) { p.SetCurPage(kMax); }) << 1;
    QTest::addRow("paging control: page 0") << BarCalls([](QPageComponent&, QPagingControl& p) { p.SetCurPage(0); }) << 1;
    QTest::addRow("paging control: negative page count") << BarCalls([=](QPageComponent&, QPagingControl& p) { p.SetTotalPage(kMin); }) << 1;
    // Zero pages, a negative record count and the largest int are valid input and must stay
    // silent. The order matters: SetCurPage(kMax) is accepted only because SetTotalPage(kMax) came
    // first.
    QTest::addRow("accepted values") << BarCalls([=](QPageComponent& n, QPagingControl& p) {
        n.SetTotalPage(0);
        n.SetTotalPage(kMax);
        n.SetCurPage(kMax);
        n.SetNumOfOnePage({1, kMax});
        n.SetCount(kMax);
        n.SetCount(-1);
        p.SetTotalPage(0);
        p.SetTotalPage(kMax);
        p.SetCurPage(kMax);
        p.SetCount(kMin);
    }) << 0;
}

void TestPagedTables::refusedValuesAreExplainedOnlyWhenAsked()
{
    QFETCH(BarCalls, calls);
    QFETCH(int, lines);
    // The same calls run with the category off and then on, with new widgets each time, so the
    // second round does not start from the state the first one left.
    for (bool on : {false, true}) {
        QPageComponent navigator;
        QPagingControl paging;
        ComponentLogging logging(on);
        // Created after the widgets and the logging switch, so it is destroyed before them and
        // only the calls under test run in between.
        MessageCatcher catcher;
        calls(navigator, paging);
        QVERIFY2(catcher.Messages().size() == (on ? lines : 0),
                 qPrintable(QStringLiteral("category %1: %2").arg(on ? QStringLiteral("on") : QStringLiteral("off"),
                                                                 catcher.Messages().join(QStringLiteral(" | ")))));
    }
}

// Fixed seeds repeat the same calls on each run, so a failing row can be run again by its name.
void TestPagedTables::randomCallsKeepThePagesInRange_data()
{
    QTest::addColumn<quint32>("seed");
    for (quint32 seed = 1; seed <= 12; ++seed)
        QTest::addRow("seed %u", seed) << seed;
}

// Drives both bars with 500 random calls for each seed and compares them after each call with a
// few simple rules: the page lies between 1 and the page count, and labels and buttons agree with
// both.
void TestPagedTables::randomCallsKeepThePagesInRange()
{
    QFETCH(quint32, seed);
    QRandomGenerator random(seed);
    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr int kMin = std::numeric_limits<int>::min();
    // Mostly the edges, where the arithmetic breaks.
    const int edges[] = {kMin, kMin + 1, -1, 0, 1, 2, 3, 101, kMax - 1, kMax};
    // Three draws in four pick an edge value; the fourth takes any 32-bit pattern, negative ones
    // included.
    auto value = [&] { return random.bounded(4) ? edges[random.bounded(int(std::size(edges)))] : int(random.generate()); };
    auto digits = [&] {
        // What a user can type: digits only, sometimes more than an int holds.
        const int length = random.bounded(1, 13);
        QString text;
        for (int i = 0; i < length; ++i)
            text += QLatin1Char(char('0' + random.bounded(10)));
        return text;
    };

    Navigator n;
    Paging p;
    p.bar.SetNavigationVisible(true);
    p.bar.SetTotalPage(1); // its page label reads "/10" until the first count
    int pagingTotal = 1;   // what the host last set, as the paging control must show it
    QStringList trail; // the latest calls, for the message
    QStringList wrong;
    // A page announced is a page that exists, and the bar is on it already.
    QObject::connect(&n.bar, &QPageComponent::SignalOnPage, &n.bar, [&](int page) {
        if (page < 1 || page > n.bar.GetTotalPage() || page != n.bar.GetCurPage())
            wrong << QStringLiteral("navigator announced %1 on %2/%3").arg(page).arg(n.bar.GetCurPage()).arg(n.bar.GetTotalPage());
    });
    QObject::connect(&p.bar, &QPagingControl::SignalOnPage, &p.bar, [&](int page) {
        if (page < 1 || page > pagingTotal || page != p.bar.GetCurPage())
            wrong << QStringLiteral("paging control announced %1 on %2/%3").arg(page).arg(p.bar.GetCurPage()).arg(pagingTotal);
    });
    const char* navigatorButtons[] = {"btnFirst", "btnPre", "btnNext", "btnLast"};

    for (int step = 0; step < 500; ++step) {
        const int call = random.bounded(13);
        const int v = value();
        // Logs the number of the case with the value drawn for it. Some cases ignore the value or
        // draw more, so to repeat a failure use the seed, not the trail alone.
        trail << QStringLiteral("%1(%2)").arg(call).arg(v);
        if (trail.size() > 24)
            trail.removeFirst();
        switch (call) {
        case 0: n.bar.SetTotalPage(v); break;
        case 1: n.bar.SetCurPage(v); break;
        case 2: n.bar.SetCount(v); break;
        case 3: n.bar.SetNumOfOnePage({v, value()}); break;
        // The button may be disabled at that moment, in which case the click does nothing and the
        // state must simply still be valid.
        case 4: n.button(navigatorButtons[random.bounded(4)])->click(); break;
        case 5:
            n.input->setText(digits());
            QTest::keyClick(n.input, Qt::Key_Return);
            break;
        case 6:
            p.bar.SetTotalPage(v);
            // Updated after the call, so a page signal sent during SetTotalPage is still judged
            // against the old count.
            pagingTotal = qMax(1, v);
            break;
        case 7: p.bar.SetCurPage(v); break;
        // The paging control's slots are public: a host may call them whatever the buttons show.
        case 8: p.bar.OnPrev(); break;
        case 9: p.bar.OnNext(); break;
        case 10: random.bounded(2) ? p.bar.OnPageFirst() : p.bar.OnPageEnd(); break;
        case 11:
            p.input->setText(digits());
            p.bar.OnGoto();
            break;
        // The record count of this control is only displayed; it does not change the number of
        // pages, so pagingTotal stays as it is.
        case 12: p.bar.SetCount(v); break;
        }
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral("; ")) + QStringLiteral(" after ") + trail.join(QLatin1Char(' '))));
        const int total = n.bar.GetTotalPage();
        const int cur = n.bar.GetCurPage();
        QVERIFY2(total >= 1 && cur >= 1 && cur <= total, qPrintable(QStringLiteral("navigator on %1/%2 after %3").arg(cur).arg(total).arg(trail.join(QLatin1Char(' ')))));
        QCOMPARE(n.pages->text(), QStringLiteral("%1/%2").arg(cur).arg(total));
        // First and previous need a page before this one, next and last a page after it, and go-to
        // at least two pages. So 1/3 gives "--NLG", 3/3 gives "FP--G" and 1/1 gives five dashes.
        const QString buttons = QLatin1String(cur >= 2 ? "FP" : "--") + QLatin1String(cur < total ? "NL" : "--")
                              + QLatin1String(total >= 2 ? "G" : "-");
        QCOMPARE(n.enabled(), buttons);
        const int pagingCur = p.bar.GetCurPage();
        QVERIFY2(pagingCur >= 1 && pagingCur <= pagingTotal,
                 qPrintable(QStringLiteral("paging control on %1/%2 after %3").arg(pagingCur).arg(pagingTotal).arg(trail.join(QLatin1Char(' ')))));
        QCOMPARE(p.total->text(), QStringLiteral("/%1").arg(pagingTotal));
        // The field is compared only after a new page count or a first, previous, next or last
        // step. After a go-to it may still hold refused text.
        if (call == 6 || (call >= 8 && call <= 10))
            QCOMPARE(p.input->text(), QString::number(pagingCur));
    }
}

void TestPagedTables::recordCountReadsOnTheBarInBothSkins_data()
{
    QTest::addColumn<QString>("skin");
    QTest::addColumn<QColor>("background");
    // The bar's backgrounds: the paged table's sheet and the sheets registered for the host.
    QTest::addRow("dark, paged-table sheet") << "DustyBlue" << QColor(54, 58, 63);
    QTest::addRow("dark, page-bar sheet") << "DustyBlue" << QColor(0x2F, 0x33, 0x37);
    QTest::addRow("white, page-bar sheet") << "White" << QColor(0xF6, 0xF6, 0xF6);
}

// Reads the number's colour out of the label and measures its contrast against the background that
// the skin puts behind it.
void TestPagedTables::recordCountReadsOnTheBarInBothSkins()
{
    QFETCH(QString, skin);
    QFETCH(QColor, background);
    const QString before = KivGUI::GetSkinVersion();
    // Set before the bar is built and counted, since the colour is written into the label text at
    // that time.
    KivGUI::SetSkinVersion(skin);
    QPageComponent bar(nullptr);
    bar.SetCount(250);
    // Restored before the first check, because a failing check returns at once and would leave the
    // other tests in the wrong skin. The label keeps the text it was given.
    KivGUI::SetSkinVersion(before);
    const QString text = bar.findChild<QLabel*>(QStringLiteral("lblCount"))->text();
    // Group 1 is the hex colour standing directly before the number 250, so another colour
    // elsewhere in the text cannot be taken by mistake.
    const QRegularExpressionMatch colour = QRegularExpression(QStringLiteral("color = (#[0-9A-Fa-f]{6})>250<")).match(text);
    QVERIFY2(colour.hasMatch(), qPrintable(text));
    const double ratio = ContrastRatio(QColor(colour.captured(1)), background);
    // 4.5 to 1 is the minimum that the WCAG guidelines ask for text of normal size at level AA.
    QVERIFY2(ratio >= 4.5, qPrintable(QStringLiteral("the count %1 on %2 reads %3:1").arg(colour.captured(1), background.name()).arg(ratio, 0, 'f', 2)));
}

// Supplies main() with a QApplication, which the widgets, the clipboard and the tooltips need
// before any test runs.
QTEST_MAIN(TestPagedTables)
#include "tst_pagedtables.moc"
