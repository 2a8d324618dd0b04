// The alarm host state dialog and the alarm-output menu, with notifications from other threads.
#include "AlarmHostStateDialog.h"
#include "CAlarmOutCtrlMenu.h"
#include "FakeAlarmHost.h"
#include "FakeDeviceManager.h"
#include "KivSkin.h"
#include "alarm/AlarmOutChannelCtrl.h"
#include "alarm/AlarmOutCtrl.h"
#include "alarm/AlarmOutWidgetList.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateTime>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QVBoxLayout>
#include <QtTest>
#include <atomic>
#include <limits>
#include <thread>

using namespace OrvexComponent;

namespace {

// Builds one canned reading of a host. Power_Open and 87 are what the dialog must later show as
// "Open" and "87%", so changing them here breaks onlyTypeEightFillsTheDialog. The outputs are
// indexed from zero, and an empty list means the host reports no output states at all.
Pilvo::AlarmHostInfo hostInfo(const std::string& name, std::vector<bool> outputs = {})
{
    Pilvo::AlarmHostInfo info;
    info.name = name;
    info.time = 1700000000;
    info.version = "V2.1.0 build 240102";
    info.power = Pilvo::Power_Open;
    info.capacity = 87;
    info.alarmOutStates = std::move(outputs);
    return info;
}

// Reads a label by its object name. findChild gives null for a name the dialog does not have, and
// that null is dereferenced here, so pass only names that exist in the dialog.
QString text(const QWidget& parent, const char* name)
{
    return parent.findChild<QLabel*>(QLatin1String(name))->text();
}

// Member order matters: members are destroyed in reverse, so the dialog goes first and can still
// unregister from the host it observes. The device manager fake holds a pointer to the device
// member, so a fixture must stay where it was built.
struct DialogFixture
{
    FakeDeviceManager dm;
    FakeAlarmHost host;
    FakeDeviceManager::Device device;
    AlarmHostStateDialog dialog;

    DialogFixture()
    {
        device.alarmIns = 16;
        device.alarmOuts = 4;
        device.buildTime = "2024-01-02 10:11:12";
        dm.acquirable.insert(42, &device);
        host.infos["42"] = hostInfo("Lobby alarm host");
        // A second host with another name, so that a dialog reading the notifying host instead of
        // its own would show "Another host" and fail the comparison.
        host.infos["7"] = hostInfo("Another host");
        dialog.InitLogic(&dm, &host);
        dialog.SetAlarmHostDeviceID(42);
    }
};

// A live panel and its list, built as the action builds them.
struct PanelFixture
{
    FakeDeviceManager dm;
    FakeAlarmHost host;
    std::unique_ptr<CAlarmOutCtrlMenu> action;
    QMenu menu;
    AlarmOutCtrl* panel = nullptr;

    // Channels count from zero and index into the states. With the default states, outputs 0 and 3
    // are on, 1 and 2 are off, and anything from 4 up has no reported state.
    explicit PanelFixture(const std::vector<int>& channels, std::vector<bool> states = {true, false, false, true})
    {
        host.infos["42"] = hostInfo("Host", std::move(states));
        action = std::make_unique<CAlarmOutCtrlMenu>(nullptr, &dm, &host, 42, channels);
        // Adding the action is what brings its panel into the menu, so the panel can be looked up
        // only after this.
        menu.addAction(action.get());
        panel = menu.findChild<AlarmOutCtrl*>();
    }
    AlarmOutWidgetList* list() const { return panel->List(); }
    QCheckBox* all() const { return panel->findChild<QCheckBox*>(QStringLiteral("m_btncheck")); }
    // Condenses the buttons into one comparable list, in button order: the label text, with a star
    // when the button is selected. Channel 0 switched on reads "1*", channel 2 switched off reads
    // "3".
    QStringList labels() const
    {
        QStringList result;
        for (AlarmOutChannelCtrl* button : list()->GetChannelList())
            result << button->LabelText() + (button->IsSelected() ? QStringLiteral("*") : QString());
        return result;
    }
};

} // namespace

// QtTest runs the private slots one after another and calls a slot ending in _data first to supply
// the rows of its namesake. The fakes are local to a test; what tests share is process-wide,
// namely the skin version and the application font, so a test that changes either must not leave
// it changed for the next.
class TestAlarm : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void captionsKeepTheirWidthAndShowWhatIsCutAsTooltip_data();
    void captionsKeepTheirWidthAndShowWhatIsCutAsTooltip();
    // QtTest calls this before each test function and each data row, which undoes the White skin
    // set by whiteSkinStyles whatever the order of the tests.
    void init() { KivGUI::SetSkinVersion(QStringLiteral("DustyBlue")); }

    void dialogStartsEmptyAndObserves();
    void onlyTypeEightFillsTheDialog_data();
    void onlyTypeEightFillsTheDialog();
    void notificationFromAnotherThreadFillsOnTheGuiThread();
    void powerTexts_data();
    void powerTexts();
    void capacityTexts_data();
    void capacityTexts();
    void timeZeroIsTheEpochInLocalTime();
    void unreadableInformationKeepsTheLabels();
    void missingDeviceObjectSkipsTheCounts();
    void refreshAsksTheLogic();
    void withoutLogicNothingHappens();
    void alarmOutChannelSwitchesThroughTheDeviceManager();
    void dialogStopsObservingWhenDestroyed();
    void initLogicAgainLeavesTheEarlierLogic_data();
    void initLogicAgainLeavesTheEarlierLogic();

    void panelShowsChannelsCountedFromOne();
    void channelIndexWithoutANumberGetsNoButton_data();
    void channelIndexWithoutANumberGetsNoButton();
    void seededOutputIndexesGetButtonsOnlyWhereNumbered_data();
    void seededOutputIndexesGetButtonsOnlyWhereNumbered();
    void allBoxFollowsTheButtons_data();
    void allBoxFollowsTheButtons();
    void clickingAButtonSwitchesItsOutput();
    void rightClickChangesNothing();
    void allBoxSwitchesEveryOutput();
    void keysSwitchOutputsAsClicksDo_data();
    void keysSwitchOutputsAsClicksDo();
    void typeFourteenForThisDeviceOnlyRereads_data();
    void typeFourteenForThisDeviceOnlyRereads();
    void whiteSkinStyles();
    void actionWithoutManagersHasNoButtons();
    void createWidgetHandsOverTheOnePanel();

    void notificationsFromManyThreadsWhilePanelsComeAndGo();
};

void TestAlarm::dialogStartsEmptyAndObserves()
{
    // The fixture has already set the logic and the device ID, so the empty name and zero counts
    // show that neither call reads the host by itself. The labels wait for a notification.
    DialogFixture f;
    QCOMPARE(f.host.ObserverCount(), 1);
    QCOMPARE(text(f.dialog, "m_labelHostName"), QString());
    QCOMPARE(text(f.dialog, "m_labelDefenceNum"), QStringLiteral("0"));
    QCOMPARE(text(f.dialog, "m_labelAlarmOutNum"), QStringLiteral("0"));
    QCOMPARE(f.dialog.size(), QSize(400, 520));
    QCOMPARE(f.dialog.GetTitle(), QStringLiteral("Alarm host statue"));
    QCOMPARE(f.dialog.GetButton(KivGUI::KivCustomDialog::Ok)->text(), QStringLiteral("Refresh"));
    QCOMPARE(f.dialog.GetButton(KivGUI::KivCustomDialog::Cancel)->text(), QStringLiteral("Cancel"));
    QCOMPARE(f.dialog.findChild<QLabel*>(QStringLiteral("labelTime"))->textInteractionFlags(), Qt::TextSelectableByMouse);
}

void TestAlarm::onlyTypeEightFillsTheDialog_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("device");
    QTest::addColumn<bool>("filled");
    QTest::addRow("8 for this host") << 8 << "42" << true;
    // The device in the notification does not select what is read: the dialog asks for its own ID,
    // 42, even when host 7 reported.
    QTest::addRow("8 for another host still reads its own") << 8 << "7" << true;
    QTest::addRow("14") << 14 << "42" << false;
    QTest::addRow("0") << 0 << "42" << false;
}

void TestAlarm::onlyTypeEightFillsTheDialog()
{
    QFETCH(int, type);
    QFETCH(QString, device);
    QFETCH(bool, filled);
    DialogFixture f;
    f.host.Notify(type, device.toStdString());
    // Gives the dialog a chance to handle anything the notification left in the event queue before
    // the labels are compared.
    QCoreApplication::processEvents();
    QCOMPARE(text(f.dialog, "m_labelHostName"), filled ? QStringLiteral("Lobby alarm host") : QString());
    if (filled) {
        QVERIFY(f.host.Calls().contains(QStringLiteral("GetAlarmHostInfo(42)")));
        QCOMPARE(text(f.dialog, "m_labelVersion"), QStringLiteral("V2.1.0 build 240102"));
        QCOMPARE(text(f.dialog, "m_labelDefenceNum"), QStringLiteral("16"));
        QCOMPARE(text(f.dialog, "m_labelAlarmOutNum"), QStringLiteral("4"));
        QCOMPARE(text(f.dialog, "label_7"), QStringLiteral("2024-01-02 10:11:12"));
        QCOMPARE(text(f.dialog, "m_labelPowerState"), QStringLiteral("Open"));
        QCOMPARE(text(f.dialog, "m_labelPower"), QStringLiteral("87%"));
        // The counts and the build time come from a device object taken from the device manager.
        // It must be given back exactly once per fill.
        QCOMPARE(f.device.released, 1);
    } else {
        // An ignored type must not even query the host, so the call log stays empty as well as the
        // labels.
        QVERIFY(f.host.Calls().isEmpty());
    }
}

void TestAlarm::notificationFromAnotherThreadFillsOnTheGuiThread()
{
    DialogFixture f;
    std::thread logic([&] { f.host.Notify(8, "42"); });
    // Joining first makes the next check meaningful: Notify has returned by then, so a label that
    // is still empty proves the fill did not happen inside the call. QTRY_COMPARE then runs the
    // event loop until the GUI thread has filled it.
    logic.join();
    QCOMPARE(text(f.dialog, "m_labelHostName"), QString()); // nothing on the logic's thread
    QTRY_COMPARE(text(f.dialog, "m_labelHostName"), QStringLiteral("Lobby alarm host"));
}

void TestAlarm::powerTexts_data()
{
    QTest::addColumn<int>("power");
    QTest::addColumn<QString>("shown");
    QTest::addRow("0") << 0 << "Close";
    QTest::addRow("1") << 1 << "Open";
    QTest::addRow("2") << 2 << "Fault";
    // 5 is outside the three known values. The label must keep what it had, which powerTexts sets
    // to "Fault" beforehand.
    QTest::addRow("5 keeps the old text") << 5 << "Fault";
}

void TestAlarm::powerTexts()
{
    QFETCH(int, power);
    QFETCH(QString, shown);
    DialogFixture f;
    Pilvo::Power_e fault = Pilvo::Power_Fault;
    // Puts a known text in the label first, so that an unknown power value that cleared it could
    // be told from one that left it alone.
    f.dialog.SetPower(fault);
    f.host.infos["42"].power = Pilvo::Power_e(power);
    f.host.Notify(8, "42");
    QCoreApplication::processEvents();
    QCOMPARE(text(f.dialog, "m_labelPowerState"), shown);
}

void TestAlarm::capacityTexts_data()
{
    QTest::addColumn<int>("capacity");
    QTest::addColumn<QString>("shown");
    QTest::addRow("0") << 0 << "0%";
    QTest::addRow("100") << 100 << "100%";
    // -1 is shown as the text "NULL" instead of a percentage, while 0 is an ordinary reading and
    // shows "0%".
    QTest::addRow("-1") << -1 << "NULL";
}

void TestAlarm::capacityTexts()
{
    QFETCH(int, capacity);
    QFETCH(QString, shown);
    DialogFixture f;
    f.host.infos["42"].capacity = capacity;
    f.host.Notify(8, "42");
    QCoreApplication::processEvents();
    QCOMPARE(text(f.dialog, "m_labelPower"), shown);
}

// A time of zero is treated as a real time, not as a missing one. The expected text is computed in
// local time too, so the test passes in whatever time zone it runs.
void TestAlarm::timeZeroIsTheEpochInLocalTime()
{
    DialogFixture f;
    f.host.infos["42"].time = 0;
    f.host.Notify(8, "42");
    QCoreApplication::processEvents();
    QCOMPARE(text(f.dialog, "labelTime"),
             QDateTime::fromSecsSinceEpoch(0, Qt::LocalTime).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")));
    // Only the low 32 bits count.
    f.host.infos["42"].time = (qint64(1) << 32) + 60;
    f.host.Notify(8, "42");
    QCoreApplication::processEvents();
    // The value sent is 4294967296 + 60. Cut to 32 bits it leaves 60, so the label must show one
    // minute after the epoch. The shift is done on a qint64 because shifting a 32-bit int by 32 is
    // undefined.
    QCOMPARE(text(f.dialog, "labelTime"),
             QDateTime::fromSecsSinceEpoch(60, Qt::LocalTime).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")));
}

void TestAlarm::unreadableInformationKeepsTheLabels()
{
    DialogFixture f;
    f.host.Notify(8, "42");
    QCoreApplication::processEvents();
    // The first notification filled the labels. With the record gone the second read finds
    // nothing, and the dialog must go on showing the last good values instead of blanking them.
    f.host.infos.remove("42");
    f.host.Notify(8, "42");
    QCoreApplication::processEvents();
    QCOMPARE(text(f.dialog, "m_labelHostName"), QStringLiteral("Lobby alarm host"));
}

void TestAlarm::missingDeviceObjectSkipsTheCounts()
{
    DialogFixture f;
    // Now no device object can be acquired. The name still appears because it comes from the alarm
    // host, while the counts and the build time, which come from the device object, stay at their
    // starting texts.
    f.dm.acquirable.clear();
    f.host.Notify(8, "42");
    QCoreApplication::processEvents();
    QCOMPARE(text(f.dialog, "m_labelHostName"), QStringLiteral("Lobby alarm host"));
    QCOMPARE(text(f.dialog, "m_labelDefenceNum"), QStringLiteral("0"));
    QCOMPARE(text(f.dialog, "label_7"), QString());
}

void TestAlarm::refreshAsksTheLogic()
{
    DialogFixture f;
    // A negative ID shows that the dialog hands its ID to the logic unchanged, without testing its
    // sign.
    f.dialog.SetAlarmHostDeviceID(-42);
    f.dialog.GetButton(KivGUI::KivCustomDialog::Ok)->click();
    // Compares the whole call log, so the refresh button must cause this one request and nothing
    // else.
    QCOMPARE(f.host.Calls(), QStringList{"RefreshAlarmHostInfo(-42)"});
    // The dialog has to be visible first, or the check that Cancel hides it would hold without
    // Cancel doing anything.
    f.dialog.show();
    f.dialog.GetButton(KivGUI::KivCustomDialog::Cancel)->click();
    QVERIFY(!f.dialog.isVisible());
}

// Goes through the dialog's entry points with null collaborators; each must return without effect.
// The device manager is passed in once and then replaced by null, so a switch that still went
// through the earlier one would show up in its calls.
void TestAlarm::withoutLogicNothingHappens()
{
    FakeDeviceManager dm;
    AlarmHostStateDialog dialog;
    dialog.InitLogic(&dm, nullptr);
    dialog.InitLogic(nullptr, nullptr);
    dialog.OnBtnRefresh();
    Pilvo::IAlarmHostObserver::Param param;
    param.type = 8;
    dialog.NotifyAlarmHostState(param);
    QCoreApplication::processEvents();
    int states[] = {1};
    dialog.OnAlarmOutChannel(states, 1);
    QVERIFY(dm.calls.isEmpty());
}

void TestAlarm::alarmOutChannelSwitchesThroughTheDeviceManager()
{
    DialogFixture f;
    // Only 1 means on: 0 and 2 both arrive as false. The position in the array is the output index
    // passed on, counted from zero here, unlike the numbers from one that the alarm-output panel
    // sends.
    int states[] = {1, 0, 2};
    f.dialog.OnAlarmOutChannel(states, 3);
    QCOMPARE(f.dm.CallsOf(QStringLiteral("SwitchAlarmOut")),
             (QStringList{"SwitchAlarmOut(42, 0, true)", "SwitchAlarmOut(42, 1, false)", "SwitchAlarmOut(42, 2, false)"}));
    // One device object serves all three switches and is released once, not once per output.
    QCOMPARE(f.device.released, 1);
    // A null array with a count of 4 must not be read. The number of switch calls stays at the 3
    // made above.
    f.dialog.OnAlarmOutChannel(nullptr, 4);
    QCOMPARE(f.dm.CallsOf(QStringLiteral("SwitchAlarmOut")).size(), 3);
}

void TestAlarm::dialogStopsObservingWhenDestroyed()
{
    FakeDeviceManager dm;
    FakeAlarmHost host;
    {
        AlarmHostStateDialog dialog;
        dialog.InitLogic(&dm, &host);
        QCOMPARE(host.ObserverCount(), 1);
    }
    QCOMPARE(host.ObserverCount(), 0);
    host.Notify(8, "42"); // reaches nobody
}

void TestAlarm::initLogicAgainLeavesTheEarlierLogic_data()
{
    QTest::addColumn<bool>("dialog");
    QTest::addColumn<bool>("sameLogic");
    QTest::addRow("dialog, another logic") << true << false;
    QTest::addRow("dialog, the same logic") << true << true;
    QTest::addRow("output list, another logic") << false << false;
    QTest::addRow("output list, the same logic") << false << true;
}

// Calls InitLogic twice on a dialog or an output list. With another logic the registration must
// move over; with the same one it must end as a single registration, not two and not none. Both
// fakes outlive the observer, so they can be counted and notified after it is gone.
void TestAlarm::initLogicAgainLeavesTheEarlierLogic()
{
    QFETCH(bool, dialog);
    QFETCH(bool, sameLogic);
    FakeDeviceManager dm;
    FakeAlarmHost first;
    FakeAlarmHost second;
    first.infos["42"] = second.infos["42"] = hostInfo("Host", {false, false});
    FakeAlarmHost& next = sameLogic ? first : second;
    {
        std::unique_ptr<QWidget> observer;
        AlarmOutWidgetList* list = nullptr;
        if (dialog) {
            auto* d = new AlarmHostStateDialog;
            observer.reset(d);
            d->InitLogic(&dm, &first);
            d->SetAlarmHostDeviceID(42);
            d->InitLogic(&dm, &next);
        } else {
            list = new AlarmOutWidgetList;
            observer.reset(list);
            list->InitLogic(&dm, &first);
            // The buttons are made while the first logic is in force. The click further down
            // therefore shows whether existing buttons follow a later InitLogic, not just new
            // ones.
            list->SetData({0, 1}, 42);
            list->InitLogic(&dm, &next);
        }
        QCOMPARE(first.ObserverCount(), sameLogic ? 1 : 0);
        QCOMPARE(second.ObserverCount(), sameLogic ? 0 : 1);
        if (list) {
            // The buttons switch through the logic now in force.
            first.ClearCalls();
            second.ClearCalls();
            list->show();
            QTest::mouseClick(list->GetChannelList().at(1), Qt::LeftButton);
            // Button 1 stands for channel 1, which is sent as output number 2. Its state was
            // false, so the click sends 1.
            QCOMPARE(next.Calls().filter(QStringLiteral("SetAlarmOutState")), QStringList{"SetAlarmOutState(42, 2, 1)"});
            if (!sameLogic)
                QVERIFY(first.Calls().isEmpty());
        }
    }
    QCOMPARE(first.ObserverCount(), 0);
    QCOMPARE(second.ObserverCount(), 0);
    // Before, the first logic kept the destroyed observer and this reached freed memory.
    first.Notify(8, "42");
    // 8 is the type the dialog acts on and 14 the one the output list acts on, so sending both
    // covers the rows of either kind.
    first.Notify(14, "42");
}

void TestAlarm::panelShowsChannelsCountedFromOne()
{
    // Against the default states, channel 0 is on, channel 2 is off, and channel 5 lies beyond the
    // four reported states and counts as off. One of three selected makes the "All" box partially
    // checked.
    PanelFixture f({0, 2, 5});
    QCOMPARE(f.labels(), (QStringList{"1*", "3", "6"}));
    QCOMPARE(f.all()->checkState(), Qt::PartiallyChecked);
    QCOMPARE(f.panel->objectName(), QStringLiteral("AlarmOutCtrlMenu"));
    QCOMPARE(f.panel->size(), QSize(150, 175));
    QCOMPARE(f.list()->styleSheet(), QStringLiteral("background: #222528;"));
    const auto buttons = f.list()->GetChannelList();
    QCOMPARE(buttons.first()->LabelStyle(), QStringLiteral("color:rgb(0,0,0);background:rgb(0,176,255)"));
    QCOMPARE(buttons.at(1)->LabelStyle(), QStringLiteral("background-color: #545d6a;color: #ffffff;border: 1px solid #cccccc;"));
    QCOMPARE(buttons.first()->maximumSize(), QSize(24, 24));
    QVERIFY(f.host.Calls().contains(QStringLiteral("GetAlarmHostInfo(42)")));
    QVERIFY(f.host.Calls().filter(QStringLiteral("SetAlarmOutState")).isEmpty()); // showing switches nothing
}

void TestAlarm::channelIndexWithoutANumberGetsNoButton_data()
{
    QTest::addColumn<std::vector<int>>("channels");
    QTest::addColumn<QStringList>("labels");
    QTest::addColumn<QStringList>("switched"); // by a click on "All"
    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr int kMin = std::numeric_limits<int>::min();
    // INT_MAX counted from 1 does not fit in an int, and a negative index has no number from 1:
    // such an output cannot be switched.
    QTest::addRow("INT_MAX") << std::vector<int>{0, kMax, kMax - 1} << QStringList{"1*", QString::number(kMax)}
                             << QStringList{"SetAlarmOutState(42, 1, 1)", QStringLiteral("SetAlarmOutState(42, %1, 1)").arg(kMax)};
    // Only channel 0 keeps a button and it is already on. "All" is therefore checked to begin
    // with, and the click switches that output off, hence the final 0.
    QTest::addRow("INT_MIN and -1") << std::vector<int>{kMin, -1, 0} << QStringList{"1*"} << QStringList{"SetAlarmOutState(42, 1, 0)"};
    QTest::addRow("negative only") << std::vector<int>{-2, kMin + 1} << QStringList{} << QStringList{};
}

void TestAlarm::channelIndexWithoutANumberGetsNoButton()
{
    QFETCH(std::vector<int>, channels);
    QFETCH(QStringList, labels);
    QFETCH(QStringList, switched);
    PanelFixture f(channels);
    QCOMPARE(f.labels(), labels);
    QCOMPARE(f.list()->Count(), labels.size());
    f.all()->click();
    QCOMPARE(f.host.Calls().filter(QStringLiteral("SetAlarmOutState")), switched);
    // SetChannel must refuse an index that has no number and keep the earlier one. Each pass first
    // sets 4, which gives number 5, and then tries the index; the leading 4 is the accepted case,
    // and the other three must leave 5 in place.
    for (int index : {4, std::numeric_limits<int>::max(), -1, std::numeric_limits<int>::min()}) {
        AlarmOutChannelCtrl button;
        button.SetChannel(4);
        button.SetChannel(index);
        QCOMPARE(button.GetChannel(), 5);
        QCOMPARE(button.LabelText(), QStringLiteral("5"));
    }
}

void TestAlarm::seededOutputIndexesGetButtonsOnlyWhereNumbered_data()
{
    // Seeded mixes of negative, extreme and ordinary indexes, repeated ones among them, over
    // information with fewer or more states than outputs; a failing row runs again by its name.
    QTest::addColumn<std::vector<int>>("channels");
    QTest::addColumn<std::vector<bool>>("states");
    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr int kMin = std::numeric_limits<int>::min();
    // Holds the values around the limits: negatives and INT_MAX, which get no button, INT_MAX - 1,
    // the last index that does, and small indexes that fall inside or outside the reported states
    // depending on the seed.
    const int pool[] = {kMin, kMin + 1, -65536, -2, -1, 0, 1, 2, 3, 7, 15, 255, 65535, kMax - 2, kMax - 1, kMax};
    for (quint32 seed = 1; seed <= 60; ++seed) {
        // The generator is seeded from the row number alone, so a row has the same contents on
        // every run.
        QRandomGenerator rng(seed);
        // The upper bound is exclusive: 0 to 13 channels here and 0 to 19 states below. Empty
        // lists on either side are among the possible cases.
        std::vector<int> channels(size_t(rng.bounded(0, 14)));
        // About one index in four is an arbitrary 32-bit value; the others are drawn from the
        // pool. Nothing prevents the same index from being drawn twice.
        for (int& channel : channels)
            channel = rng.bounded(4) == 0 ? int(rng.generate()) : pool[rng.bounded(int(std::size(pool)))];
        std::vector<bool> states(size_t(rng.bounded(0, 20)));
        for (size_t i = 0; i < states.size(); ++i)
            states[i] = rng.bounded(2) == 1;
        QTest::addRow("seed %u", seed) << channels << states;
    }
}

// Recomputes by simple rules what the panel should show and compares the two at three points:
// after building, after a click on "All", and after the host reports a change. A repeated index is
// expected to have a button, and a call, for each time it occurs.
void TestAlarm::seededOutputIndexesGetButtonsOnlyWhereNumbered()
{
    QFETCH(std::vector<int>, channels);
    QFETCH(std::vector<bool>, states);
    PanelFixture f(channels, states);
    QStringList labels;
    std::vector<int> numbers;
    int selected = 0;
    for (int channel : channels) {
        if (channel < 0 || channel == std::numeric_limits<int>::max())
            continue;
        // The size is tested first, so an index beyond the reported states counts as off and is
        // never used to read the vector.
        const bool on = size_t(channel) < states.size() && states[size_t(channel)];
        selected += on ? 1 : 0;
        labels << QString::number(channel + 1) + (on ? QStringLiteral("*") : QString());
        numbers.push_back(channel + 1);
    }
    QCOMPARE(f.labels(), labels);
    QCOMPARE(f.list()->Count(), int(numbers.size()));
    // "All" turns everything on unless everything is on already.
    const int value = selected > 0 && selected == int(numbers.size()) ? 0 : 1;
    f.all()->click();
    QStringList switched;
    for (int number : numbers)
        switched << QStringLiteral("SetAlarmOutState(42, %1, %2)").arg(number).arg(value);
    QCOMPARE(f.host.Calls().filter(QStringLiteral("SetAlarmOutState")), switched);
    // Looks for a minus sign or an output number of 0 in the call text. A state of 0 does not
    // match, because it is followed by a closing bracket and not by a comma: "SetAlarmOutState(42,
    // 1, 0)" passes.
    for (const QString& call : f.host.Calls().filter(QStringLiteral("SetAlarmOutState")))
        QVERIFY2(!call.contains(QLatin1Char('-')) && !call.contains(QLatin1String(", 0, ")), qPrintable(call));
    // The host reports a change: the buttons within the reported states read them again, the
    // others keep what the click gave them.
    f.host.Notify(14, "42");
    QCoreApplication::processEvents();
    QStringList reread;
    for (int number : numbers) {
        const size_t index = size_t(number - 1);
        // With 5 reported states, output 3 goes back to states[2] although the click had just
        // changed its button, while output 20 has nothing to read and keeps the clicked value.
        const bool on = index < states.size() ? bool(states[index]) : value == 1;
        reread << QString::number(number) + (on ? QStringLiteral("*") : QString());
    }
    QCOMPARE(f.labels(), reread);
}

void TestAlarm::allBoxFollowsTheButtons_data()
{
    QTest::addColumn<std::vector<int>>("channels");
    QTest::addColumn<int>("state");
    QTest::addRow("all selected") << std::vector<int>{0, 3} << int(Qt::Checked);
    QTest::addRow("none selected") << std::vector<int>{1, 2} << int(Qt::Unchecked);
    QTest::addRow("no channels") << std::vector<int>{} << int(Qt::Unchecked);
    // Outputs the host has no state for still get buttons, as the size check in the test confirms;
    // they just start unselected.
    QTest::addRow("beyond the states") << std::vector<int>{4, 9} << int(Qt::Unchecked);
}

void TestAlarm::allBoxFollowsTheButtons()
{
    QFETCH(std::vector<int>, channels);
    QFETCH(int, state);
    PanelFixture f(channels);
    QCOMPARE(int(f.all()->checkState()), state);
    QCOMPARE(f.list()->GetChannelList().size(), int(channels.size()));
}

void TestAlarm::clickingAButtonSwitchesItsOutput()
{
    PanelFixture f({0, 2, 5});
    f.panel->show();
    // Named after its output number: at(1) is the second button, for channel 2, labelled "3".
    AlarmOutChannelCtrl* third = f.list()->GetChannelList().at(1);
    QTest::mouseClick(third, Qt::LeftButton);
    QCOMPARE(f.host.Calls().filter(QStringLiteral("SetAlarmOutState")), QStringList{"SetAlarmOutState(42, 3, 1)"});
    QVERIFY(third->IsSelected());
    QCOMPARE(f.all()->checkState(), Qt::PartiallyChecked);
    // Output 6 was the last one still off, so selecting it turns the "All" box from partially
    // checked to checked without a click on the box itself.
    QTest::mouseClick(f.list()->GetChannelList().at(2), Qt::LeftButton);
    QCOMPARE(f.all()->checkState(), Qt::Checked);
    // A second click on the same button takes it back, so the last call carries 0 for output 3.
    QTest::mouseClick(third, Qt::LeftButton);
    QCOMPARE(f.host.Calls().filter(QStringLiteral("SetAlarmOutState")).last(), QStringLiteral("SetAlarmOutState(42, 3, 0)"));
}

void TestAlarm::rightClickChangesNothing()
{
    PanelFixture f({0, 2});
    f.panel->show();
    QTest::mouseClick(f.list()->GetChannelList().at(1), Qt::RightButton);
    QCOMPARE(f.labels(), (QStringList{"1*", "3"}));
    QVERIFY(f.host.Calls().filter(QStringLiteral("SetAlarmOutState")).isEmpty());
}

void TestAlarm::allBoxSwitchesEveryOutput()
{
    PanelFixture f({0, 2, 5});
    f.panel->show();
    f.all()->click(); // partially checked becomes checked
    QCOMPARE(f.labels(), (QStringList{"1*", "3*", "6*"}));
    QCOMPARE(f.host.Calls().filter(QStringLiteral("SetAlarmOutState")),
             (QStringList{"SetAlarmOutState(42, 1, 1)", "SetAlarmOutState(42, 3, 1)", "SetAlarmOutState(42, 6, 1)"}));
    // Clears the log so that the three calls counted next are those of the second click alone,
    // which switches everything off.
    f.host.ClearCalls();
    f.all()->click();
    QCOMPARE(f.labels(), (QStringList{"1", "3", "6"}));
    QCOMPARE(f.host.Calls().filter(QStringLiteral("SetAlarmOutState")).size(), 3);
    QVERIFY(f.host.Calls().last().endsWith(QLatin1String(", 0)")));
}

void TestAlarm::keysSwitchOutputsAsClicksDo_data()
{
    QTest::addColumn<bool>("keyboard"); // SetKeyboardNavigation(true)
    QTest::addColumn<int>("tabs");      // Tab presses from the "All" box
    QTest::addColumn<QString>("labels");
    QTest::addColumn<QStringList>("switched");
    QTest::addRow("Space on the All box switches every output")
        << true << 0 << "1* 3* 6*" << QStringList{"SetAlarmOutState(42, 1, 1)", "SetAlarmOutState(42, 3, 1)", "SetAlarmOutState(42, 6, 1)"};
    // The first button starts selected, so Space switches output 1 off and no star is left.
    QTest::addRow("Tab reaches the first button, Space switches it")
        << true << 1 << "1 3 6" << QStringList{"SetAlarmOutState(42, 1, 0)"};
    QTest::addRow("Tab twice reaches the second button")
        << true << 2 << "1* 3* 6" << QStringList{"SetAlarmOutState(42, 3, 1)"};
    QTest::addRow("keyboard use off: Tab passes the buttons by") << false << 1 << "1* 3 6" << QStringList();
}

// Sends real key presses to whichever widget has the focus, so it checks the tab order and the
// keyboard switch of the action as well as the resulting calls.
void TestAlarm::keysSwitchOutputsAsClicksDo()
{
    QFETCH(bool, keyboard);
    QFETCH(int, tabs);
    QFETCH(QString, labels);
    QFETCH(QStringList, switched);
    PanelFixture f({0, 2, 5});
    f.action->SetKeyboardNavigation(keyboard);
    // The panel in a plain window, where keyboard focus works as in a shown menu; it goes back
    // to no parent before the window closes, however the test ends.
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    f.panel->setParent(&window);
    f.panel->setWindowFlags(Qt::Widget);
    layout->addWidget(f.panel);
    // The guard is declared after the window and so runs before the window is destroyed, even when
    // a failed check returns early. Without it the window would delete the panel as its own child
    // while the action still counts on having it.
    const auto giveBack = qScopeGuard([&] { f.panel->setParent(nullptr); });
    window.show();
    QApplication::setActiveWindow(&window);
    // Qt reports a focus widget only for an active window, so the keys below need the activation
    // to have taken place.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    f.all()->setFocus();
    // The focus widget is looked up again for each press, since the previous Tab may have moved
    // it.
    for (int i = 0; i < tabs; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QWidget* focused = QApplication::focusWidget();
    QVERIFY(focused);
    QTest::keyClick(focused, Qt::Key_Space);
    QCOMPARE(f.labels().join(QLatin1Char(' ')), labels);
    QCOMPARE(f.host.Calls().filter(QStringLiteral("SetAlarmOutState")), switched);
}

void TestAlarm::typeFourteenForThisDeviceOnlyRereads_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("device");
    QTest::addColumn<bool>("reread");
    QTest::addRow("14, this device") << 14 << "42" << true;
    // Unlike the dialog, the output list does compare the device: a change on host 43 must not
    // make the list of host 42 read again.
    QTest::addRow("14, another device") << 14 << "43" << false;
    QTest::addRow("8, this device") << 8 << "42" << false;
}

void TestAlarm::typeFourteenForThisDeviceOnlyRereads()
{
    QFETCH(int, type);
    QFETCH(QString, device);
    QFETCH(bool, reread);
    PanelFixture f({0, 1, 2});
    // Changes what the host would report after the panel has read it. The labels can then differ
    // from the old ones only if the list really asks again.
    f.host.infos["42"].alarmOutStates = {false, true, true};
    // Drops the calls made while the panel was built, so that the last check sees only what the
    // notification caused.
    f.host.ClearCalls();
    QSignalSpy changed(f.list(), &AlarmOutWidgetList::signalSelectedChanged);
    std::thread logic([&] { f.host.Notify(type, device.toStdString()); });
    logic.join();
    QCoreApplication::processEvents();
    QCOMPARE(changed.count(), reread ? 1 : 0);
    const QStringList expected = reread ? QStringList{"1", "2*", "3*"} : QStringList{"1*", "2", "3"};
    QCOMPARE(f.labels(), expected);
    QCOMPARE(f.all()->checkState(), Qt::PartiallyChecked); // one of three on before, two after
    QCOMPARE(f.host.Calls().isEmpty(), !reread);
}

void TestAlarm::whiteSkinStyles()
{
    // Must come before the fixture, so that the panel is built with this skin in force. init()
    // puts the usual one back for the next test.
    KivGUI::SetSkinVersion(QStringLiteral("White"));
    PanelFixture f({0, 1});
    QCOMPARE(f.list()->styleSheet(), QString());
    const auto buttons = f.list()->GetChannelList();
    QCOMPARE(buttons.at(0)->LabelStyle(), QStringLiteral("color:rgb(0,0,0);background:rgb(0,168,255)"));
    QCOMPARE(buttons.at(1)->LabelStyle(), QStringLiteral("background-color: #ffffff;color: #4a4a4a;border: 1px solid #cccccc;"));
}

void TestAlarm::actionWithoutManagersHasNoButtons()
{
    // Without managers the action must still supply a panel, only one with no buttons, although
    // two channels were given.
    CAlarmOutCtrlMenu action(nullptr, nullptr, nullptr, 42, {0, 1});
    QMenu menu;
    menu.addAction(&action);
    auto* panel = menu.findChild<AlarmOutCtrl*>();
    QVERIFY(panel);
    QVERIFY(panel->List()->GetChannelList().isEmpty());
    QCOMPARE(panel->findChild<QCheckBox*>()->checkState(), Qt::Unchecked);
    // Takes the action out while both it and the menu are still alive.
    menu.removeAction(&action);
}

void TestAlarm::createWidgetHandsOverTheOnePanel()
{
    FakeDeviceManager dm;
    FakeAlarmHost host;
    host.infos["42"] = hostInfo("Host", {true});
    {
        // Never handed to a container: the action takes its panel with it.
        CAlarmOutCtrlMenu unused(nullptr, &dm, &host, 42, {0});
        // The panel registers as soon as the action is constructed, before any menu asks for it.
        QCOMPARE(host.ObserverCount(), 1);
    }
    QCOMPARE(host.ObserverCount(), 0);
    auto* action = new CAlarmOutCtrlMenu(nullptr, &dm, &host, 42, {0});
    {
        QMenu first;
        first.addAction(action);
        QVERIFY(first.findChild<AlarmOutCtrl*>());
        // The action leaves the menu before the menu is destroyed, so the panel is back with the
        // action, and deleting the action afterwards must end its registration.
        first.removeAction(action);
    }
    delete action;
    QCOMPARE(host.ObserverCount(), 0);
}

// Builds and destroys dialogs and panels on the GUI thread while four threads keep notifying the
// same host. It checks that no notification told to a finished list is lost, that none is
// invented, and that no observer stays registered.
void TestAlarm::notificationsFromManyThreadsWhilePanelsComeAndGo()
{
    FakeDeviceManager dm;
    FakeAlarmHost host;
    for (int d = 0; d < 4; ++d)
        host.infos[std::to_string(100 + d)] = hostInfo("Host", {true, false, true});
    // Four logic threads notify until the GUI thread is done, bounded in count; each waits while
    // the GUI thread has much to catch up on, so that the run stays short. They are stopped and
    // joined however the test leaves, a failed check included.
    constexpr int kMaxPerThread = 50000;
    // Roughly how many notifications have been sent since the GUI thread last ran its timer. It
    // must be declared before the threads' holder, because the threads use it until that holder's
    // destructor has joined them.
    std::atomic<int> backlog{0};
    struct LogicThreads
    {
        std::atomic<bool> stop{false};
        std::vector<std::thread> threads;
        // Stops before joining, otherwise a thread could run on to its full count. Destroying a
        // std::thread that is still joinable ends the process, so this must also run when a
        // QVERIFY returns early.
        ~LogicThreads()
        {
            stop.store(true);
            for (std::thread& t : threads)
                t.join();
        }
    } logic;
    for (int t = 0; t < 4; ++t) {
        logic.threads.emplace_back([&host, &logic, &backlog, t] {
            for (int i = 0; i < kMaxPerThread && !logic.stop.load(); ++i) {
                // The stop flag is tested here too, so that a waiting thread can leave even if the
                // GUI thread never lowers the backlog again. Testing and adding are separate
                // steps, so four threads together can go slightly past 400.
                while (backlog.load() > 400 && !logic.stop.load())
                    std::this_thread::yield();
                backlog.fetch_add(1);
                // One in three is type 8, for the dialogs, and the rest are type 14, for the
                // output lists. Adding t makes the threads start on different devices: thread 1
                // goes 101, 102, 103, 100.
                host.Notify((i % 3 == 0) ? 8 : 14, std::to_string(100 + (i + t) % 4));
            }
        });
    }
    // Every notification the GUI thread has handled counts off the backlog.
    QTimer drain;
    // Sets the backlog to zero in one go. The timer fires only while the GUI thread processes
    // events, so the threads are held back for as long as it is busy building or destroying.
    QObject::connect(&drain, &QTimer::timeout, &drain, [&backlog] { backlog.store(0); });
    drain.start(1);
    int rounds = 0;
    int checked = 0;
    while (rounds < 40) {
        // Goes through the same four devices, 100 to 103, that the threads report on, so each
        // panel has notifications meant for it.
        const __int64 device = 100 + rounds % 4;
        const std::string deviceText = std::to_string(device);
        auto dialog = std::make_unique<AlarmHostStateDialog>();
        dialog->InitLogic(&dm, &host);
        dialog->SetAlarmHostDeviceID(device);
        QMenu menu;
        auto* action = new CAlarmOutCtrlMenu(&menu, &dm, &host, device, {0, 1, 2});
        menu.addAction(action);
        AlarmOutWidgetList* list = menu.findChild<AlarmOutWidgetList*>();
        QVERIFY(list);
        // The panel is built: it knows its device from here on. What reached it while it was
        // being built, before it knew, it rightly ignored.
        const quint64 token = host.Token(list);
        QVERIFY(token != 0);
        // Counts the notifications of this type and device the list has been told of so far. Some
        // of them may still be waiting in its queue and be handled later, which is why the check
        // below allows a range and not one exact number.
        const int whileBuilt = host.Delivered(token, 14, deviceText);
        int received = 0;
        QObject::connect(list, &AlarmOutWidgetList::signalSelectedChanged, list, [&received] { ++received; });
        // Only this thread runs the list's queued calls, so none of them is handled between
        // connecting the counter and this loop.
        for (int spin = 0; spin < 3; ++spin)
            QCoreApplication::processEvents();
        // Stop this list hearing more. Each notification it was told of has been posted to it
        // by the time RemoveObserver returns; deliver them all.
        host.RemoveObserver(list);
        QCoreApplication::sendPostedEvents(list, QEvent::MetaCall);
        const int delivered = host.Delivered(token, 14, deviceText);
        // Everything told after it was built arrives; nothing arrives that was not told.
        QVERIFY2(received >= delivered - whileBuilt && received <= delivered,
                 qPrintable(QStringLiteral("received %1, told %2 of which %3 while it was built")
                                .arg(received).arg(delivered).arg(whileBuilt)));
        // Adds up only the notifications that had to arrive, which gives the final check something
        // firm to test.
        checked += delivered - whileBuilt;
        host.AddObserver(list); // registered again, so that its destructor is what removes it
        ++rounds;
    }
    logic.stop.store(true);
    for (std::thread& t : logic.threads)
        t.join();
    // Empties the list after joining, because the holder's destructor joins whatever is still in
    // it and a thread can be joined only once.
    logic.threads.clear();
    // Guards against an empty success: had no notification reached a finished list, the range
    // checks above would have passed without testing anything.
    QVERIFY(checked > 0);
    QCoreApplication::processEvents();
    QCOMPARE(host.ObserverCount(), 0);
    qInfo("%d panels and dialogs came and went; %d notifications reached live panels", rounds, checked);
}

void TestAlarm::captionsKeepTheirWidthAndShowWhatIsCutAsTooltip_data()
{
    QTest::addColumn<int>("pixelSize");
    QTest::addRow("12 px") << 12;
    QTest::addRow("16 px") << 16;
    QTest::addRow("24 px") << 24;
}

// Captions may take at most 115 pixels. One that fits in its font is shown whole and without a
// tooltip; a wider one is shortened with an ellipsis and keeps its full text in the tooltip.
void TestAlarm::captionsKeepTheirWidthAndShowWhatIsCutAsTooltip()
{
    QFETCH(int, pixelSize);
    const QFont before = QApplication::font();
    QFont font = before;
    font.setPixelSize(pixelSize);
    QApplication::setFont(font);
    AlarmHostStateDialog dialog;
    dialog.show(); // the dialog's own sheets are in force from here
    // The application font is restored here and not at the end, so that a failing check below
    // cannot leave the changed font to later tests. The measurements use each label's own font,
    // not the application's.
    QApplication::setFont(before);
    const QList<QPair<const char*, QString>> captions = {
        {"label", QStringLiteral("Name:")}, {"label_2", QStringLiteral("Time:")}, {"label_5", QStringLiteral("Version:")},
        {"label_4", QStringLiteral("Building Time:")}, {"label_6", QStringLiteral("Power state:")},
        {"label_8", QStringLiteral("Power:")}, {"label_9", QStringLiteral("Capacity:")}};
    for (const auto& caption : captions) {
        auto* label = dialog.findChild<QLabel*>(QLatin1String(caption.first));
        QVERIFY(label);
        QCOMPARE(label->maximumWidth(), 115);
        const QFontMetrics metrics(label->font());
        QVERIFY2(metrics.horizontalAdvance(label->text()) <= 115, caption.first);
        // The full caption is measured with the same font as the label, so the test works out for
        // itself which branch applies and does not depend on the fonts installed.
        if (metrics.horizontalAdvance(caption.second) <= 115) {
            QCOMPARE(label->text(), caption.second);
            QVERIFY(label->toolTip().isEmpty());
        } else {
            QVERIFY2(label->text().endsWith(QChar(0x2026)), qPrintable(label->text()));
            QCOMPARE(label->toolTip(), caption.second);
        }
    }
    // Makes sure that at least one row really takes the shortening branch: at 24 pixels "Building
    // Time:" has to be too wide.
    if (pixelSize == 24)
        QVERIFY(!dialog.findChild<QLabel*>(QStringLiteral("label_4"))->toolTip().isEmpty());
}

// Supplies main(), with a QApplication because the tests create widgets. The moc file is included
// below since the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestAlarm)
#include "tst_alarm.moc"
