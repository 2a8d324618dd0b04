// The rules of a tree view's layout brackets, on LayoutDeferral alone: a small stand-in plays the
// view's part (Qt's pending layout, and what the view does with each answer) as TreeViewBase
// does, and each case is a script of what happens to the rows. What the view then shows is
// checked on real views in tst_treecontrol.
#include "trees/LayoutDeferral.h"

#include <QProcess>
#include <QRegularExpression>
#include <QStandardItemModel>
#include <QtTest>
#include <utility>

using namespace OrvexComponent;

namespace {

// What TreeViewBase does with LayoutDeferral's answers, with Qt's pending layout as a flag.
struct View
{
    LayoutDeferral deferral;
    bool bQtPending = false; // Qt's view has a layout pending
    int iLayouts = 0;        // rows laid out afresh
    int iRefreshes = 0;      // the end repainted what is visible
    int iRefits = 0;         // the end refitted the scroll ranges
    QStandardItemModel model;

    View()
    {
        model.setRowCount(LayoutDeferral::kMaxFlipped + 8);
        model.setColumnCount(1);
    }

    // Qt's executeDelayedItemsLayout(): the pending layout, if any, asked of doItemsLayout().
    void Execute()
    {
        if (!std::exchange(bQtPending, false))
            return;
        if (deferral.RunsLayout()) {
            ++iLayouts;
            deferral.LaidOut();
        }
    }
    void ScheduleOwn()
    {
        if (!deferral.MustLayOut())
            Execute();
        bQtPending = true;
        deferral.OwnLayoutScheduled();
    }
    void Step(const QString& step)
    {
        const QStringList words = step.split(QLatin1Char(' '));
        const QString& what = words[0];
        if (what == QLatin1String("open")) {
            deferral.Open();
        } else if (what == QLatin1String("close")) {
            const LayoutDeferral::End end = deferral.Close();
            if (!end.bOutermost)
                return;
            if (end.bDropOwnLayout)
                Execute();
            iRefreshes += end.bRefresh ? 1 : 0;
            iRefits += end.bRefresh || end.bRefit ? 1 : 0;
            Execute();
            deferral.Settled();
        } else if (what == QLatin1String("defer")) {
            if (deferral.WantsOwnLayout())
                ScheduleOwn();
        } else if (what == QLatin1String("write") || what == QLatin1String("height")) {
            // "write N": N rows written; "height N": N rows written with a role their height follows.
            const bool moves = what == QLatin1String("height");
            for (int i = 0; i < (words.size() > 1 ? words[1].toInt() : 1); ++i) {
                if (deferral.WantsOwnLayoutFor(moves))
                    ScheduleOwn();
                deferral.Written(moves);
            }
        } else if (what == QLatin1String("move")) {
            // Qt's view schedules a layout for inserted, removed and moved rows.
            deferral.RowsMoved();
            bQtPending = true;
        } else if (what == QLatin1String("unseen")) {
            bQtPending = true; // Qt scheduled a layout for a reason the view does not see
        } else if (what == QLatin1String("flip")) {
            deferral.Flipped(model.index(words[1].toInt(), 0));
        } else if (what == QLatin1String("flips")) {
            // "flips N": rows 0 to N - 1, each opened or closed once more
            for (int row = 0; row < words[1].toInt(); ++row)
                deferral.Flipped(model.index(row, 0));
        } else if (what == QLatin1String("rows")) {
            Execute(); // someone needs the rows now (visualRect, indexAt, ...)
        } else {
            QFAIL(qPrintable(QStringLiteral("unknown step ") + step));
        }
    }
};

} // namespace

class TestLayoutDeferral : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void endsAsItsRulesSay_data();
    void endsAsItsRulesSay();
    void innerEndsDoNothing();
    void countsOnlyLayoutsThatRan();
    void brokenInvariantIsReportedAndRecovered();
    void brokenInvariantAbortsUnderTheSuite();
};

void TestLayoutDeferral::endsAsItsRulesSay_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<int>("layouts");
    QTest::addColumn<int>("refreshes");
    QTest::addColumn<int>("refits");
    QTest::addColumn<bool>("pending"); // a layout still pending at the end (never)

    // Rule 1: brackets nest; an end without a start acts at once.
    QTest::addRow("nothing") << QStringList{"open", "close"} << 0 << 0 << 0 << false;
    QTest::addRow("a stray end lays out what is pending") << QStringList{"unseen", "close"} << 1 << 0 << 0 << false;
    QTest::addRow("a stray end, nothing pending") << QStringList{"close"} << 0 << 0 << 0 << false;
    // Rule 2: rows moved.
    QTest::addRow("a row moved") << QStringList{"open", "move", "close"} << 1 << 0 << 0 << false;
    QTest::addRow("rows written and moved") << QStringList{"open", "write 5", "move", "write 5", "close"} << 1 << 0 << 0 << false;
    QTest::addRow("rows moved in an inner bracket") << QStringList{"open", "open", "move", "close", "write", "close"} << 1 << 0 << 0 << false;
    // Rule 3: rows written, however many, lay nothing out.
    QTest::addRow("one row written") << QStringList{"open", "write", "close"} << 0 << 1 << 1 << false;
    QTest::addRow("a whole site written") << QStringList{"open", "write 100000", "close"} << 0 << 1 << 1 << false;
    QTest::addRow("written in nested brackets") << QStringList{"open", "write", "open", "write 300", "close", "write", "close"} << 0 << 1 << 1 << false;
    QTest::addRow("written outside a bracket") << QStringList{"write 300"} << 0 << 0 << 0 << false;
    QTest::addRow("an unseen layout goes first") << QStringList{"unseen", "open", "write 3", "close"} << 1 << 1 << 1 << false;
    // Rule 4: rows written with a height role.
    QTest::addRow("a few heights, in place") << QStringList{"open", "height 64", "close"} << 0 << 0 << 1 << false;
    QTest::addRow("many heights, one layout") << QStringList{"open", "height 65", "close"} << 1 << 0 << 0 << false;
    QTest::addRow("a height among writes") << QStringList{"open", "write 10", "height", "write 10", "close"} << 1 << 0 << 0 << false;
    QTest::addRow("a height before writes") << QStringList{"open", "height", "write 10", "close"} << 0 << 1 << 1 << false;
    // Rule 5: expansions noted while the own layout is pending.
    QTest::addRow("deferred, nothing done") << QStringList{"open", "defer", "close"} << 0 << 0 << 0 << false;
    QTest::addRow("closed and opened again") << QStringList{"open", "defer", "flip 1", "flip 1", "close"} << 0 << 0 << 0 << false;
    QTest::addRow("many closed and opened again")
        << QStringList{"open", "defer", "flip 1", "flip 2", "flip 3", "flip 2", "flip 3", "flip 1", "close"} << 0 << 0 << 0 << false;
    QTest::addRow("closed") << QStringList{"open", "defer", "flip 1", "close"} << 1 << 0 << 0 << false;
    QTest::addRow("closed at once, opened deferred") << QStringList{"open", "flip 1", "defer", "flip 1", "close"} << 1 << 0 << 0 << false;
    QTest::addRow("written, closed and opened again") << QStringList{"open", "write 500", "flip 4", "flip 4", "close"} << 0 << 1 << 1 << false;
    QTest::addRow("written, closed") << QStringList{"open", "write", "flip 4", "close"} << 1 << 0 << 0 << false;
    QTest::addRow("as many closed and opened again as are noted")
        << QStringList{"open", "defer", QStringLiteral("flips %1").arg(LayoutDeferral::kMaxFlipped), QStringLiteral("flips %1").arg(LayoutDeferral::kMaxFlipped), "close"}
        << 0 << 0 << 0 << false;
    QTest::addRow("more closed and opened again than are noted")
        << QStringList{"open", "defer", QStringLiteral("flips %1").arg(LayoutDeferral::kMaxFlipped + 1), QStringLiteral("flips %1").arg(LayoutDeferral::kMaxFlipped + 1), "close"}
        << 1 << 0 << 0 << false;
    QTest::addRow("deferred, a row moved") << QStringList{"open", "defer", "flip 1", "flip 1", "move", "close"} << 1 << 0 << 0 << false;
    QTest::addRow("an unseen layout before the deferral") << QStringList{"unseen", "open", "defer", "close"} << 1 << 0 << 0 << false;
    // Rule 6: a layout inside the bracket starts the notes afresh.
    QTest::addRow("laid out inside, then nothing") << QStringList{"open", "defer", "flip 1", "rows", "flip 2", "flip 2", "close"}
                                                   << 1 << 0 << 0 << false;
    QTest::addRow("laid out inside, then written") << QStringList{"open", "defer", "flip 1", "rows", "write 9", "close"}
                                                   << 1 << 1 << 1 << false;
    QTest::addRow("rows asked for while only written") << QStringList{"open", "write 9", "rows", "write", "close"} << 1 << 1 << 1 << false;
}

void TestLayoutDeferral::endsAsItsRulesSay()
{
    QFETCH(QStringList, steps);
    QFETCH(int, layouts);
    QFETCH(int, refreshes);
    QFETCH(int, refits);
    QFETCH(bool, pending);
    View view;
    for (const QString& step : steps)
        view.Step(step);
    QVERIFY(!view.deferral.IsOpen());
    QCOMPARE(view.iLayouts, layouts);
    QCOMPARE(view.deferral.Layouts(), layouts);
    QCOMPARE(view.iRefreshes, refreshes);
    QCOMPARE(view.iRefits, refits);
    QCOMPARE(view.bQtPending, pending);
}

void TestLayoutDeferral::innerEndsDoNothing()
{
    LayoutDeferral deferral;
    deferral.Open();
    deferral.Open();
    deferral.OwnLayoutScheduled();
    deferral.Written(false);
    const LayoutDeferral::End inner = deferral.Close();
    QVERIFY(!inner.bOutermost && !inner.bDropOwnLayout && !inner.bRefresh && !inner.bRefit);
    QVERIFY(deferral.IsOpen());
    // Inside a bracket, whoever asks for the rows gets them laid out, even when they could be kept.
    QVERIFY(deferral.RunsLayout());
    const LayoutDeferral::End outer = deferral.Close();
    QVERIFY(outer.bOutermost && outer.bDropOwnLayout && outer.bRefresh);
    QVERIFY(!deferral.RunsLayout()); // the drop: declined once
    deferral.Settled();
    QVERIFY(deferral.RunsLayout()); // and never again
}

void TestLayoutDeferral::countsOnlyLayoutsThatRan()
{
    View view;
    for (const char* step : {"open", "defer", "flip 1", "flip 1", "close", "open", "move", "close", "open", "write 2", "close"})
        view.Step(QLatin1String(step));
    QCOMPARE(view.deferral.Layouts(), 1);
}

// What a host's build does when the library's own invariant breaks: one line in the category,
// and the deferral goes on as if the call had not been made.
void TestLayoutDeferral::brokenInvariantIsReportedAndRecovered()
{
    // The suite sets ORVEX_FATAL_INVARIANTS; the child of the next case keeps it.
    const QByteArray fatal = qgetenv("ORVEX_FATAL_INVARIANTS");
    if (!qEnvironmentVariableIsSet("ORVEX_TEST_KEEP_FATAL"))
        qunsetenv("ORVEX_FATAL_INVARIANTS");
    QLoggingCategory::setFilterRules(QStringLiteral("orvex.component.warning=true"));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^invariant broken, recovered: m_iDepth > 0 \\(.*LayoutDeferral\\.cpp:[0-9]+\\)$")));
    LayoutDeferral deferral;
    deferral.OwnLayoutScheduled(); // outside any bracket
    QLoggingCategory::setFilterRules(QString());
    if (!fatal.isNull())
        qputenv("ORVEX_FATAL_INVARIANTS", fatal);
    QVERIFY(!deferral.OwnLayoutPending());
    QVERIFY(deferral.RunsLayout());
}

// Under the suite the same break fails the test that meets it.
void TestLayoutDeferral::brokenInvariantAbortsUnderTheSuite()
{
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("ORVEX_FATAL_INVARIANTS"), QStringLiteral("1"));
    env.insert(QStringLiteral("ORVEX_TEST_KEEP_FATAL"), QStringLiteral("1"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("brokenInvariantIsReportedAndRecovered")});
    QVERIFY(child.waitForFinished(60000));
    const QByteArray output = child.readAllStandardOutput() + child.readAllStandardError();
    QVERIFY2(child.exitStatus() == QProcess::CrashExit || child.exitCode() != 0, output.constData());
    QVERIFY2(output.contains("invariant broken: m_iDepth > 0"), output.constData());
}

QTEST_MAIN(TestLayoutDeferral)
#include "tst_layoutdeferral.moc"
