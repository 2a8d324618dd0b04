#include "AlarmHostStateDialog.h"

#include "IDeviceManager.h"
#include "alarm/ObserverRegistration.h"
#include "ui_AlarmHostStateDialog.h"

#include <QDateTime>
#include <QEvent>
#include <functional>

namespace OrvexComponent {

namespace {

// Runs `retranslate` when the dialog passes a change of language on to its children. Made after
// the kit's parts, it hears of it after them: the kit's button box puts back its standard texts
// then, over "Refresh". (An event handler of the dialog itself would also see every event that
// the alarm-host logic's threads post to it.)
class AfterKitRetranslation : public QObject
{
public:
    AfterKitRetranslation(QObject* parent, std::function<void()> retranslate)
        : QObject(parent)
        , m_retranslate(std::move(retranslate))
    {
    }

    bool event(QEvent* event) override
    {
        if (event->type() == QEvent::LanguageChange)
            m_retranslate();
        return QObject::event(event);
    }

private:
    std::function<void()> m_retranslate;
};

} // namespace

AlarmHostStateDialog::AlarmHostStateDialog(QWidget* parent)
    : KivGUI::KivCustomDialog(KivGUI::KivCustomDialog::Ok | KivGUI::KivCustomDialog::Cancel, parent, 1)
    , ui(new Ui::AlarmHostStateDialog)
{
    auto* content = new QWidget(GetCentralWidget());
    ui->setupUi(content);
    AddCentralWidget(content);
    setFixedSize(400, 520);
    RetranslateTexts();
    new AfterKitRetranslation(this, [this, content] {
        ui->retranslateUi(content);
        RetranslateTexts();
    });
    connect(this, &KivGUI::KivCustomDialog::SignalOkButtonClicked, this, &AlarmHostStateDialog::OnBtnRefresh);
    connect(this, &KivGUI::KivCustomDialog::SignalCancelButtonClicked, this, &AlarmHostStateDialog::OnBtnCancel);
    qRegisterMetaType<IAlarmHostObserver::Param>("IAlarmHostObserver::Param");
    connect(this, &AlarmHostStateDialog::signalGetHostInfo, this, &AlarmHostStateDialog::SlotGetHostInfo);
    for (QLabel* label : {ui->m_labelHostName, ui->labelTime, ui->m_labelVersion, ui->label_7, ui->m_labelPowerState, ui->m_labelPower})
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
}

AlarmHostStateDialog::~AlarmHostStateDialog()
{
    // Stop observing before anything goes: a notification may arrive from the logic's threads
    // at any moment until RemoveObserver returns.
    if (m_pAlarmHostFunction)
        m_pAlarmHostFunction->RemoveObserver(this);
    delete ui;
}


void AlarmHostStateDialog::RetranslateTexts()
{
    SetTitle(QObject::tr("Alarm host statue"));
    SetButtonText(KivGUI::KivCustomDialog::Ok, QObject::tr("Refresh"));
    SetButtonText(KivGUI::KivCustomDialog::Cancel, QObject::tr("Cancel"));
    if (m_pPowerStateText)
        ui->m_labelPowerState->setText(QObject::tr(m_pPowerStateText));
    if (m_pPowerText)
        ui->m_labelPower->setText(QObject::tr(m_pPowerText));
}

void AlarmHostStateDialog::InitLogic(OrvexLogic::IDeviceManager* pDeviceManager, Pilvo::IDeviceFunctionManager* pFunctionManager)
{
    if (!pDeviceManager || !pFunctionManager)
        return;
    m_pDeviceManager = pDeviceManager;
    MoveRegistration(this, m_pAlarmHostFunction, pFunctionManager->GetAlarmHostFunction());
}

void AlarmHostStateDialog::SetAlarmHostDeviceID(__int64 lDeviceID)
{
    m_lDeviceID = lDeviceID;
}

void AlarmHostStateDialog::SetBatteryStatue(Pilvo::Battery_State_e&)
{
}

void AlarmHostStateDialog::SetPower(Pilvo::Power_e& power)
{
    switch (power) {
    case Pilvo::Power_Close: m_pPowerStateText = QT_TRANSLATE_NOOP("QObject", "Close"); break;
    case Pilvo::Power_Open: m_pPowerStateText = QT_TRANSLATE_NOOP("QObject", "Open"); break;
    case Pilvo::Power_Fault: m_pPowerStateText = QT_TRANSLATE_NOOP("QObject", "Fault"); break;
    default: return;
    }
    ui->m_labelPowerState->setText(QObject::tr(m_pPowerStateText));
}

void AlarmHostStateDialog::NotifyAlarmHostState(const IAlarmHostObserver::Param& stParam)
{
    // Only the type is read here, on the logic's thread; the automatic connection queues a copy.
    if (stParam.type == 8)
        emit signalGetHostInfo(stParam);
}

void AlarmHostStateDialog::OnSettingClicked()
{
}

void AlarmHostStateDialog::OnBtnRefresh()
{
    if (m_pAlarmHostFunction)
        m_pAlarmHostFunction->RefreshAlarmHostInfo(std::to_string(m_lDeviceID));
}

void AlarmHostStateDialog::OnBtnCancel()
{
    close();
}

void AlarmHostStateDialog::OnBtnConfirm()
{
}

void AlarmHostStateDialog::OnAlarmOutChannel(int* pStates, int iCount)
{
    if (!m_pDeviceManager || (!pStates && iCount > 0))
        return;
    OrvexLogic::IDevice* device = m_pDeviceManager->AcquireDevice(m_lDeviceID);
    if (!device)
        return;
    for (int i = 0; i < iCount; ++i)
        m_pDeviceManager->SwitchAlarmOut(m_lDeviceID, i, pStates[i] == 1);
    device->Release();
}

void AlarmHostStateDialog::SlotGetHostInfo(const IAlarmHostObserver::Param&)
{
    if (!m_pAlarmHostFunction)
        return;
    Pilvo::AlarmHostInfo info;
    if (m_pAlarmHostFunction->GetAlarmHostInfo(std::to_string(m_lDeviceID), info) != 0)
        return;
    ui->m_labelHostName->setText(QString::fromStdString(info.name));
    const quint32 seconds = quint32(quint64(info.time) & 0xFFFFFFFFu);
    ui->labelTime->setText(QDateTime::fromSecsSinceEpoch(qint64(seconds), Qt::LocalTime).toString(QStringLiteral("yyyy-MM-dd hh:mm:ss")));
    ui->m_labelVersion->setText(QString::fromStdString(info.version));
    if (m_pDeviceManager) {
        if (OrvexLogic::IDevice* device = m_pDeviceManager->AcquireDevice(m_lDeviceID)) {
            ui->m_labelDefenceNum->setText(QString::number(device->GetChannelCount(OrvexLogic::ChannelKindAlarmIn)));
            ui->m_labelAlarmOutNum->setText(QString::number(device->GetChannelCount(OrvexLogic::ChannelKindAlarmOut)));
            ui->label_7->setText(QString::fromLatin1(device->GetBuildTime()));
            device->Release();
        }
    }
    SetPower(info.power);
    m_pPowerText = info.capacity >= 0 ? nullptr : QT_TRANSLATE_NOOP("QObject", "NULL");
    ui->m_labelPower->setText(m_pPowerText ? QObject::tr(m_pPowerText) : QStringLiteral("%1%").arg(info.capacity));
}

} // namespace OrvexComponent
