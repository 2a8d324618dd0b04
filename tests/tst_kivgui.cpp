// The widget kit behaviours that the library's widgets rely on.
#include "KivCustomDialog.h"
#include "KivMessageNotify.h"
#include "KivSearchEdit.h"
#include "KivTableView.h"
#include "KivTreeView.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QToolButton>
#include <QtTest>

using namespace KivGUI;

namespace {

// root: A [A1 [A1a] A2], B [B1]
void fillTree(QStandardItemModel& model)
{
    // The items are not deleted here: appendRow() hands an item to its parent, and the model owns
    // the top rows with everything below them.
    auto* a = new QStandardItem(QStringLiteral("A"));
    auto* a1 = new QStandardItem(QStringLiteral("A1"));
    a1->appendRow(new QStandardItem(QStringLiteral("A1a")));
    a->appendRow(a1);
    a->appendRow(new QStandardItem(QStringLiteral("A2")));
    auto* b = new QStandardItem(QStringLiteral("B"));
    b->appendRow(new QStandardItem(QStringLiteral("B1")));
    model.appendRow(a);
    model.appendRow(b);
}

} // namespace

class TestKivGui : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void clickedNamesTheButton_data();
    void clickedNamesTheButton();
    void releaseOnAnotherRowIsNoClick();
    void expandAllAndCollapseAllTouchOnlyTheSubtree();
    void expandAllOfAnInvalidIndexIsTheWholeTree();
    void indexOfAnotherModelIsIgnored();
    void columnSizingMayBeAskedBeforeTheModel();
    void tableViewIsFlat();

    void searchEditSignalsOnReturnButtonAndClearing();
    void clearingAnEmptySearchEditSignalsNothing();

    void dialogButtonsHaveTheStandardValues();
    void dialogSignalsItsButtons_data();
    void dialogSignalsItsButtons();
    void dialogCentralAreaAndTexts();

    void notificationsAreRecordedAndShown();
};

void TestKivGui::clickedNamesTheButton_data()
{
    // The button travels as an int, the form in which the signal's second argument is compared
    // below.
    QTest::addColumn<int>("button");
    QTest::addRow("left") << int(Qt::LeftButton);
    QTest::addRow("right") << int(Qt::RightButton);
    QTest::addRow("middle") << int(Qt::MiddleButton);
}

void TestKivGui::clickedNamesTheButton()
{
    QFETCH(int, button);
    QStandardItemModel model;
    fillTree(model);
    KivTreeView view;
    view.setModel(&model);
    view.resize(200, 200);
    view.show();
    // The view has to be on screen and laid out before visualRect() gives positions a click can
    // use.
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QSignalSpy spy(&view, &KivTreeView::SignalClicked);
    // B is a top row, so it is visible although nothing has been expanded.
    const QModelIndex b = model.index(1, 0);
    const QPoint pos = view.visualRect(b).center();
    // An item view receives mouse events on its viewport, and visualRect() is in viewport
    // coordinates. A click sent to the view itself would miss the row.
    QTest::mouseClick(view.viewport(), Qt::MouseButton(button), Qt::NoModifier, pos);
    // A press and its release together make exactly one signal.
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toModelIndex(), b);
    QCOMPARE(spy.at(0).at(1).toInt(), button);
}

void TestKivGui::releaseOnAnotherRowIsNoClick()
{
    QStandardItemModel model;
    fillTree(model);
    KivTreeView view;
    view.setModel(&model);
    view.resize(200, 200);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QSignalSpy spy(&view, &KivTreeView::SignalClicked);
    // The press lands on A and the release on B, with the same button, so only the change of row
    // can keep the signal back.
    QTest::mousePress(view.viewport(), Qt::RightButton, Qt::NoModifier, view.visualRect(model.index(0, 0)).center());
    QTest::mouseRelease(view.viewport(), Qt::RightButton, Qt::NoModifier, view.visualRect(model.index(1, 0)).center());
    QCOMPARE(spy.count(), 0);
}

void TestKivGui::expandAllAndCollapseAllTouchOnlyTheSubtree()
{
    QStandardItemModel model;
    fillTree(model);
    KivTreeView view;
    view.setModel(&model);
    const QModelIndex a = model.index(0, 0);
    const QModelIndex a1 = model.index(0, 0, a);
    const QModelIndex b = model.index(1, 0);

    // Expansion is state of the view and not of what is painted, so the view need not be shown for
    // this.
    view.ExpandAll(a);
    QVERIFY(view.isExpanded(a));
    // A1 lies one level below the index passed in, which tells ExpandAll() from a plain expand()
    // of A.
    QVERIFY(view.isExpanded(a1));
    QVERIFY(!view.isExpanded(b));

    // B is opened first so that a CollapseAll() reaching beyond A's subtree would show.
    view.expand(b);
    view.CollapseAll(a);
    QVERIFY(!view.isExpanded(a));
    // A plain collapse() of A would hide A1 but leave it marked as expanded. Here the mark must be
    // gone too.
    QVERIFY(!view.isExpanded(a1));
    QVERIFY(view.isExpanded(b));
}

void TestKivGui::expandAllOfAnInvalidIndexIsTheWholeTree()
{
    QStandardItemModel model;
    fillTree(model);
    KivTreeView view;
    view.setModel(&model);
    // An invalid index is the model's root, so the subtree is everything: A, B and the nested A1.
    view.ExpandAll(QModelIndex());
    QVERIFY(view.isExpanded(model.index(0, 0)));
    // The inner index is A and the outer one its first child, A1.
    QVERIFY(view.isExpanded(model.index(0, 0, model.index(0, 0))));
    QVERIFY(view.isExpanded(model.index(1, 0)));
    view.CollapseAll(QModelIndex());
    QVERIFY(!view.isExpanded(model.index(0, 0)));
    QVERIFY(!view.isExpanded(model.index(1, 0)));
}

void TestKivGui::indexOfAnotherModelIsIgnored()
{
    // Both models have the same shape, so row 0 of the other one has the same row and column as A.
    // Only the model the index belongs to tells them apart.
    QStandardItemModel model, other;
    fillTree(model);
    fillTree(other);
    KivTreeView view;
    view.setModel(&model);
    view.ExpandAll(other.index(0, 0));
    QVERIFY(!view.isExpanded(model.index(0, 0)));
    // A is opened first; otherwise it would be closed whatever CollapseAll() did, and the check
    // below would show nothing.
    view.expand(model.index(0, 0));
    view.CollapseAll(other.index(0, 0));
    QVERIFY(view.isExpanded(model.index(0, 0)));
}

void TestKivGui::columnSizingMayBeAskedBeforeTheModel()
{
    KivTreeView view;
    // Without a model the header has no sections yet. Column 0 comes with the model, column 3 only
    // later, and -1 cannot exist and must do no harm.
    view.SetColumnResizeToContents(0);
    view.SetColumnResizeToContents(3);
    view.SetColumnResizeToContents(-1);
    QStandardItemModel model(2, 2);
    view.setModel(&model);
    QCOMPARE(view.header()->sectionResizeMode(0), QHeaderView::ResizeToContents);
    // Column 1 was not asked for and keeps the header's default mode.
    QCOMPARE(view.header()->sectionResizeMode(1), QHeaderView::Interactive);
    // Going from two columns to four creates column 3, and the request made for it before the
    // model was set must still be in force.
    model.setColumnCount(4);
    QCOMPARE(view.header()->sectionResizeMode(3), QHeaderView::ResizeToContents);
}

void TestKivGui::tableViewIsFlat()
{
    KivTableView view;
    // Flat means no branch decoration and no way for the user to open a row, either by its arrow
    // or by a double click.
    QVERIFY(!view.rootIsDecorated());
    QVERIFY(!view.itemsExpandable());
    QVERIFY(!view.expandsOnDoubleClick());
}

void TestKivGui::searchEditSignalsOnReturnButtonAndClearing()
{
    KivSearchEdit edit(nullptr);
    QStringList seen;
    // The signal passes its text by reference, so the lambda must take a QString&. It stores a
    // copy, which stays as it was when the edit changes.
    connect(&edit, &KivSearchEdit::SignalSearchBtnClicked, this, [&seen](QString& text) { seen << text; });
    edit.show();
    QTest::keyClicks(edit.LineEdit(), QStringLiteral("cam"));
    QVERIFY(seen.isEmpty()); // typing alone searches nothing
    QTest::keyClick(edit.LineEdit(), Qt::Key_Return);
    QCOMPARE(seen, QStringList{QStringLiteral("cam")});
    // The text is still "cam", so the button sends the same search a second time.
    edit.SearchButton()->click();
    QCOMPARE(seen.size(), 2);
    QCOMPARE(seen.last(), QStringLiteral("cam"));
    // The user deleting the text is a clearing.
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(edit.LineEdit(), Qt::Key_Backspace);
    // Three backspaces turn "cam" into "ca", "c" and nothing, and only the last one signals: the
    // count goes from 2 to 3 and not to 5.
    QCOMPARE(seen.size(), 3);
    QCOMPARE(seen.last(), QString());
    edit.SetText(QStringLiteral("door"));
    // The count of 4 below covers both calls: setting "door" signals nothing and clearing it
    // signals once, with an empty text.
    edit.ClearTextContent();
    QCOMPARE(edit.Text(), QString());
    QCOMPARE(seen.size(), 4);
    QCOMPARE(seen.last(), QString());
}

void TestKivGui::clearingAnEmptySearchEditSignalsNothing()
{
    KivSearchEdit edit(nullptr);
    QSignalSpy spy(&edit, &KivSearchEdit::SignalSearchBtnClicked);
    edit.ClearTextContent();
    // The edit was empty already, so there is no step from text to no text and no search to send.
    QCOMPARE(spy.count(), 0);
}

void TestKivGui::dialogButtonsHaveTheStandardValues()
{
    // The plain numbers pin the values themselves, and the comparison with QDialogButtonBox below
    // pins that they are Qt's own.
    QCOMPARE(int(KivCustomDialog::Ok), 0x400);
    QCOMPARE(int(KivCustomDialog::Cancel), 0x400000);
    QCOMPARE(int(KivCustomDialog::Ok), int(QDialogButtonBox::Ok));
    QCOMPARE(int(KivCustomDialog::Cancel), int(QDialogButtonBox::Cancel));
}

void TestKivGui::dialogSignalsItsButtons_data()
{
    QTest::addColumn<int>("flags");
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("result");
    // A result of -1 means that the dialog stays open. It cannot be mistaken for a real one, since
    // QDialog's are 0 for Rejected and 1 for Accepted.
    QTest::addRow("ok, stays open") << 0 << int(KivCustomDialog::Ok) << -1;
    QTest::addRow("cancel, stays open") << 0 << int(KivCustomDialog::Cancel) << -1;
    QTest::addRow("ok, closes") << int(KivCustomDialog::AutoClose) << int(KivCustomDialog::Ok) << int(QDialog::Accepted);
    QTest::addRow("cancel, closes") << int(KivCustomDialog::AutoClose) << int(KivCustomDialog::Cancel) << int(QDialog::Rejected);
}

void TestKivGui::dialogSignalsItsButtons()
{
    QFETCH(int, flags);
    QFETCH(int, button);
    QFETCH(int, result);
    // The dialog has both buttons in each row, so a signal from the wrong one would be noticed.
    KivCustomDialog dialog(KivCustomDialog::Ok | KivCustomDialog::Cancel, nullptr, flags);
    QSignalSpy ok(&dialog, &KivCustomDialog::SignalOkButtonClicked);
    QSignalSpy cancel(&dialog, &KivCustomDialog::SignalCancelButtonClicked);
    QSignalSpy finished(&dialog, &QDialog::finished);
    dialog.show();
    // Checked first because the next line uses the pointer.
    QVERIFY(dialog.GetButton(button));
    dialog.GetButton(button)->click();
    QCOMPARE(ok.count(), button == KivCustomDialog::Ok ? 1 : 0);
    QCOMPARE(cancel.count(), button == KivCustomDialog::Cancel ? 1 : 0);
    // Without AutoClose the click only signals; closing is left to whoever listens.
    if (result < 0) {
        QCOMPARE(finished.count(), 0);
        QVERIFY(dialog.isVisible());
    } else {
        QCOMPARE(finished.count(), 1);
        QCOMPARE(finished.at(0).at(0).toInt(), result);
    }
}

void TestKivGui::dialogCentralAreaAndTexts()
{
    KivCustomDialog dialog(KivCustomDialog::Ok, nullptr, 1);
    QVERIFY(dialog.GetCentralWidget());
    auto* content = new QWidget(dialog.GetCentralWidget());
    dialog.AddCentralWidget(content);
    // A null widget must be accepted without a crash and without disturbing the content added
    // before it.
    dialog.AddCentralWidget(nullptr);
    QVERIFY(dialog.GetCentralWidget()->isAncestorOf(content));
    dialog.SetTitle(QStringLiteral("Alarm host"));
    QCOMPARE(dialog.GetTitle(), QStringLiteral("Alarm host"));
    dialog.SetButtonText(KivCustomDialog::Ok, QStringLiteral("Refresh"));
    QCOMPARE(dialog.GetButton(KivCustomDialog::Ok)->text(), QStringLiteral("Refresh"));
    // A button the dialog lacks is ignored.
    QVERIFY(!dialog.GetButton(KivCustomDialog::Cancel));
    // There is nothing to compare afterwards; getting past this call is the check.
    dialog.SetButtonText(KivCustomDialog::Cancel, QStringLiteral("Close"));
}

void TestKivGui::notificationsAreRecordedAndShown()
{
    // One object is shared by the whole program, so what it has recorded and its display time
    // outlive this test. That is why it is cleared before use and put back at the end.
    KivMessageNotify* notify = KivSingleton<KivMessageNotify>::Instance();
    QCOMPARE(KivSingleton<KivMessageNotify>::Instance(), notify);
    notify->ClearNotifications();
    QSignalSpy spy(notify, &KivMessageNotify::SignalNotified);

    // With no window to show it in, the text must still be recorded and signalled, which the list
    // and the count of 2 below confirm.
    notify->AddTextNotification(QStringLiteral("without a window"));
    QWidget window;
    window.resize(400, 300);
    window.show();
    QApplication::setActiveWindow(&window);
    // The notification appears in the active window, so the window has to be active before the
    // second text is added.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // A short display time lets the notification vanish well within the time QTRY_VERIFY waits.
    notify->SetDisplayMilliseconds(50);
    notify->AddTextNotification(QStringLiteral("Group node not support drag and drop!"));

    // The texts are kept in the order they were added, oldest first.
    QCOMPARE(notify->Notifications(),
             (QStringList{QStringLiteral("without a window"), QStringLiteral("Group node not support drag and drop!")}));
    QCOMPARE(spy.count(), 2);
    auto* shown = window.findChild<QWidget*>(QStringLiteral("kivNotification"));
    QVERIFY(shown);
    // No events are processed between adding the text and this check, so the 50 ms cannot run out
    // in between.
    QVERIFY(shown->isVisible());
    // QTRY_VERIFY keeps the event loop running while it waits, which the timeout needs.
    // findChild() finds hidden widgets as well, so the notification must be gone and not just
    // hidden.
    QTRY_VERIFY(!window.findChild<QWidget*>(QStringLiteral("kivNotification")));
    notify->ClearNotifications();
    QVERIFY(notify->Notifications().isEmpty());
    // Later users of the shared object should not inherit the 50 ms.
    notify->SetDisplayMilliseconds(3000);
}

QTEST_MAIN(TestKivGui)
#include "tst_kivgui.moc"
