// The split toolbar: its signals, its ratio box, what ShowSplit offers, and its skin sheet.
#include "KivSkin.h"
#include "MessageCatcher.h"
#include "SplitToolBar.h"

#include <QComboBox>
#include <QFile>
#include <QHBoxLayout>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

using OrvexComponent::SplitToolBar;

namespace {
// Kept in ascending order because the form test compares it with the layout order, and reused
// wherever the nine counted buttons are needed as a group.
const QStringList kSplitButtons = {"btnSplit_1", "btnSplit_4", "btnSplit_6", "btnSplit_8", "btnSplit_9",
                                   "btnSplit_16", "btnSplit_25", "btnSplit_36", "btnSplit_64"};

// isVisible() is true only when the widget and its parents are shown, so a caller must show the
// bar first or the list comes back empty.
QStringList visibleButtons(const SplitToolBar& bar)
{
    // In layout order.
    QStringList shown;
    // findChild gives null when no layout has this name. The loop condition tests for that, so the
    // caller gets an empty list and its comparison fails instead of crashing.
    auto* layout = bar.findChild<QHBoxLayout*>(QStringLiteral("horizontalLayout"));
    for (int i = 0; layout && i < layout->count(); ++i) {
        QWidget* w = layout->itemAt(i)->widget();
        // widget() is null for spacers and nested layouts, which are skipped.
        if (w && w->isVisible())
            shown << w->objectName();
    }
    return shown;
}

// A file that can't be opened reads as an empty string, so callers must check for emptiness. A
// relative path is resolved against the working directory.
QString readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}
} // namespace

// QtTest runs the private slots in declaration order and calls a slot once per row of its _data
// partner. Every test builds its own bar, so hidden widgets and the chosen ratio don't carry over.
class TestSplitToolBar : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Runs before every test function and every data row, so a skin set by an earlier row is
    // replaced before the next bar is built.
    void init() { KivGUI::SetSkinVersion(QStringLiteral("DustyBlue")); }

    void formHasTwelveWidgetsInOrder();
    void splitButtonsSignalTheirCount_data();
    void splitButtonsSignalTheirCount();
    void customAndFullScreenSignal();
    void ratioBoxSignalsItsIndex_data();
    void ratioBoxSignalsItsIndex();
    void constructionSignalsNoRatio();
    void showSplit_data();
    void showSplit();
    void hideCustomThenShowSplitShowsItAgain();
    void sheetFollowsTheSkin_data();
    void sheetFollowsTheSkin();
    void startedElsewhereTheBarTakesTheSkinBesideTheApplicationSilently();
    void resizeRaisesTheRatioBoxMinimumWidth();
};

void TestSplitToolBar::formHasTwelveWidgetsInOrder()
{
    SplitToolBar bar;
    bar.show();
    QCOMPARE(bar.objectName(), QStringLiteral("SplitToolBar"));
    QCOMPARE(visibleButtons(bar), (kSplitButtons + QStringList{"btnCustom", "cmbScale", "btnFullScreen"}));
    for (const QString& name : kSplitButtons + QStringList{"btnCustom", "btnFullScreen"}) {
        auto* button = bar.findChild<QToolButton*>(name);
        // Equal minimum and maximum sizes pin the button, so the layout can't stretch or shrink
        // it.
        QCOMPARE(button->minimumSize(), QSize(21, 17));
        QCOMPARE(button->maximumSize(), QSize(21, 17));
        QVERIFY(button->text().isEmpty());
    }
    QCOMPARE(bar.findChild<QToolButton*>(QStringLiteral("btnCustom"))->toolTip(), QStringLiteral("Custom Split"));
    QCOMPARE(bar.findChild<QToolButton*>(QStringLiteral("btnFullScreen"))->toolTip(), QStringLiteral("Full Screen"));
    auto* box = bar.findChild<QComboBox*>(QStringLiteral("cmbScale"));
    QStringList texts;
    for (int i = 0; i < box->count(); ++i) {
        texts << box->itemText(i);
        // Item data must equal the row number, so inserting a ratio in the middle shifts both.
        QCOMPARE(box->itemData(i).toInt(), i);
    }
    QCOMPARE(texts, (QStringList{"Original", "Full", "1:1", "4:3", "3:4", "5:4", "4:5", "16:9", "9:16", "64:9", "9:64"}));
    QCOMPARE(box->currentIndex(), 0);
}

// One number yields both the object name and the expected argument: 16 gives "btnSplit_16" and 16.
void TestSplitToolBar::splitButtonsSignalTheirCount_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("count");
    for (int n : {1, 4, 6, 8, 9, 16, 25, 36, 64})
        QTest::addRow("%d", n) << QStringLiteral("btnSplit_%1").arg(n) << n;
}

void TestSplitToolBar::splitButtonsSignalTheirCount()
{
    QFETCH(QString, button);
    QFETCH(int, count);
    SplitToolBar bar;
    bar.show();
    QSignalSpy split(&bar, &SplitToolBar::SignalSplit);
    QTest::mouseClick(bar.findChild<QToolButton*>(button), Qt::LeftButton);
    QCOMPARE(split.count(), 1);
    QCOMPARE(split.at(0).at(0).toInt(), count);
}

void TestSplitToolBar::customAndFullScreenSignal()
{
    SplitToolBar bar;
    QSignalSpy custom(&bar, &SplitToolBar::SignalCustom);
    QSignalSpy full(&bar, &SplitToolBar::SignalFullScreen);
    // Watched to prove that neither of the two other buttons also reports a split.
    QSignalSpy split(&bar, &SplitToolBar::SignalSplit);
    bar.findChild<QToolButton*>(QStringLiteral("btnCustom"))->click();
    QCOMPARE(custom.count(), 1);
    bar.findChild<QToolButton*>(QStringLiteral("btnFullScreen"))->click();
    QCOMPARE(full.count(), 1);
    QCOMPARE(split.count(), 0);
}

// No row uses "Original": the box starts at index 0, and setting the current index again emits
// nothing. "4:3" is the fourth text, hence index 3.
void TestSplitToolBar::ratioBoxSignalsItsIndex_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("index");
    QTest::addRow("4:3") << "4:3" << 3;
    QTest::addRow("9:64") << "9:64" << 10;
    QTest::addRow("Full") << "Full" << 1;
}

void TestSplitToolBar::ratioBoxSignalsItsIndex()
{
    QFETCH(QString, text);
    QFETCH(int, index);
    SplitToolBar bar;
    QSignalSpy scale(&bar, &SplitToolBar::SignalScaleChanged);
    auto* box = bar.findChild<QComboBox*>(QStringLiteral("cmbScale"));
    box->setCurrentIndex(box->findText(text)); // from code emits too
    QCOMPARE(scale.count(), 1);
    QCOMPARE(scale.at(0).at(0).toInt(), index);
    // And from the user, with the keyboard.
    bar.show();
    box->setFocus();
    // Home selects the first item of a closed box. The index really changes, since each row left
    // it above 0, so a further signal carries 0; last() picks it out after the earlier one.
    QTest::keyClick(box, Qt::Key_Home);
    QCOMPARE(scale.last().at(0).toInt(), 0);
}

void TestSplitToolBar::constructionSignalsNoRatio()
{
    // Items are inserted before the box is connected: nothing to hear.
    int heard = 0;
    auto* probe = new QObject;
    SplitToolBar* bar = nullptr;
    bar = new SplitToolBar;
    QObject::connect(bar, &SplitToolBar::SignalScaleChanged, probe, [&heard] { ++heard; });
    QCOMPARE(heard, 0);
    QCOMPARE(bar->findChild<QComboBox*>(QStringLiteral("cmbScale"))->currentIndex(), 0);
    delete bar;
    delete probe;
}

// Counts without a button, such as 2 and 100, are ignored. 64, 6, 64 gives 6 then 64, because
// layout order decides and a repeat adds nothing. The custom button is expected even for an empty
// list.
void TestSplitToolBar::showSplit_data()
{
    QTest::addColumn<QList<int>>("splits");
    QTest::addColumn<QStringList>("visible");
    QTest::addRow("1, 4, 9, 16") << QList<int>{1, 4, 9, 16}
                                 << QStringList{"btnSplit_1", "btnSplit_4", "btnSplit_9", "btnSplit_16", "btnCustom"};
    QTest::addRow("empty") << QList<int>() << QStringList{"btnCustom"};
    QTest::addRow("2, 100, 4") << QList<int>{2, 100, 4} << QStringList{"btnSplit_4", "btnCustom"};
    QTest::addRow("duplicates, out of order") << QList<int>{64, 6, 64} << QStringList{"btnSplit_6", "btnSplit_64", "btnCustom"};
}

void TestSplitToolBar::showSplit()
{
    QFETCH(QList<int>, splits);
    QFETCH(QStringList, visible);
    SplitToolBar bar;
    bar.show();
    bar.ShowSplit(splits);
    QCOMPARE(visibleButtons(bar), visible);
    // Even a list naming all nine counts must not bring back the ratio box or the full screen
    // button.
    bar.ShowSplit(QList<int>{1, 4, 6, 8, 9, 16, 25, 36, 64});
    QVERIFY(!visibleButtons(bar).contains(QStringLiteral("cmbScale"))); // stays hidden for good
    QVERIFY(!visibleButtons(bar).contains(QStringLiteral("btnFullScreen")));
}

void TestSplitToolBar::hideCustomThenShowSplitShowsItAgain()
{
    SplitToolBar bar;
    bar.show();
    bar.HideCustom();
    QVERIFY(!visibleButtons(bar).contains(QStringLiteral("btnCustom")));
    QVERIFY(visibleButtons(bar).contains(QStringLiteral("cmbScale")));
    // HideCustom left the ratio box alone, whereas ShowSplit hides it and shows the custom button
    // again.
    bar.ShowSplit({9});
    QCOMPARE(visibleButtons(bar), (QStringList{"btnSplit_9", "btnCustom"}));
}

// The name is matched regardless of case, and an empty one falls back to DustyBlue. The White
// sheet also has a suffix in its file name, so the path can't be formed from the folder alone.
void TestSplitToolBar::sheetFollowsTheSkin_data()
{
    QTest::addColumn<QString>("skin");
    QTest::addColumn<QString>("file");
    QTest::addRow("white in small letters") << "white" << "Skin/White/SplitToolBar/SplitToolBarWhite.css";
    QTest::addRow("empty name") << "" << "Skin/DustyBlue/SplitToolBar/SplitToolBar.css";
    QTest::addRow("DustyBlue") << "DustyBlue" << "Skin/DustyBlue/SplitToolBar/SplitToolBar.css";
}

void TestSplitToolBar::sheetFollowsTheSkin()
{
    QFETCH(QString, skin);
    QFETCH(QString, file);
    KivGUI::SetSkinVersion(skin);
    // Created before the bar so that messages from its construction count too.
    MessageCatcher catcher;
    SplitToolBar bar;
    bar.show();
    // Rendering to a pixmap forces a paint, so complaints raised while drawing arrive before the
    // final check.
    bar.grab();
    const QString expected = readAll(file);
    // Without this, an unreadable file and a bar with no sheet would both be empty and compare
    // equal.
    QVERIFY(!expected.isEmpty());
    QCOMPARE(bar.styleSheet(), expected);
    QVERIFY2(catcher.Messages().isEmpty(), qPrintable(catcher.Messages().join(QLatin1Char('\n'))));
}

void TestSplitToolBar::startedElsewhereTheBarTakesTheSkinBesideTheApplicationSilently()
{
    // A working directory without Skin/: the bar reads the sheet beside the program (the build's
    // bin/Skin) and names its pictures there, instead of being left as empty boxes.
    QTemporaryDir empty;
    // The working directory belongs to the whole process, so it is remembered and put back;
    // sheetFollowsTheSkin reads its files by relative path.
    const QString here = QDir::currentPath();
    QVERIFY(QDir::setCurrent(empty.path()));
    // Differs from the DustyBlue set in init(), so the path checked below shows that the chosen
    // skin was followed.
    KivGUI::SetSkinVersion(QStringLiteral("White"));
    MessageCatcher catcher;
    {
        // The inner scope destroys the bar before the directory and skin are restored, so messages
        // from its destruction are also caught.
        SplitToolBar bar;
        bar.show();
        const QString beside = QCoreApplication::applicationDirPath() + QStringLiteral("/Skin/White/SplitToolBar/");
        // With the program in /b/bin, the sheet must contain
        // url("/b/bin/Skin/White/SplitToolBar/Split_4.png").
        QVERIFY2(bar.styleSheet().contains(QStringLiteral("url(\"%1Split_4.png\")").arg(beside)), qPrintable(bar.styleSheet()));
        QVERIFY(!bar.styleSheet().contains(QLatin1String("./Skin/")));
        QCOMPARE(bar.findChild<QToolButton*>(QStringLiteral("btnSplit_4"))->size(), QSize(21, 17));
    }
    QVERIFY(QDir::setCurrent(here));
    KivGUI::SetSkinVersion(QStringLiteral("DustyBlue"));
    QVERIFY(catcher.Messages().isEmpty());
}

void TestSplitToolBar::resizeRaisesTheRatioBoxMinimumWidth()
{
    SplitToolBar bar;
    auto* box = bar.findChild<QComboBox*>(QStringLiteral("cmbScale"));
    QCOMPARE(box->minimumWidth(), 80);
    bar.resize(600, 26);
    // Qt holds back the resize event of a hidden widget until it is shown, so the raised minimum
    // is checked only after this call.
    bar.show();
    QCOMPARE(box->minimumWidth(), 105);
}

// Supplies main() with an application object, which widgets need. The moc include after it is
// required because the Q_OBJECT class is declared in a source file.
QTEST_MAIN(TestSplitToolBar)
#include "tst_splittoolbar.moc"
