#include "AlarmHostStateDialog.h"

#include "IDeviceManager.h"
#include "alarm/ObserverRegistration.h"
#include "common/AccessibleParts.h"
#include "skin/AccessibleText.h"
#include "ui_AlarmHostStateDialog.h"

#include <QDateTime>
#include <QEvent>
#include <QHash>
#include <QPushButton>
#include <QToolButton>
#include <functional>

namespace OrvexComponent {
namespace {

// The captions keep their width of at most 115 whatever the platform's fonts: one that does
// not fit is cut with an ellipsis and shows in full as its tooltip. The font is final only once
// the dialog's sheets are in force, so the fit is made again whenever a caption's font changes.
class CaptionFitter : public QObject
{
public:
    CaptionFitter(QObject* parent, const QList<QLabel*>& captions)
        : QObject(parent)
    {
        for (QLabel* label : captions) {
            label->installEventFilter(this);
            m_mapFullText.insert(label, QString());
        }
        Refit();
    }

    // Takes the captions' texts as their whole texts again (the form has just set them, in a
    // new language) and fits them.
    void Refit()
    {
        for (auto it = m_mapFullText.begin(); it != m_mapFullText.end(); ++it) {
            it.value() = it.key()->text();
            Fit(it.key());
        }
    }

protected:
    bool eventFilter(QObject* pObject, QEvent* pEvent) override
    {
        if (pEvent->type() == QEvent::FontChange || pEvent->type() == QEvent::Polish) {
            if (auto* label = qobject_cast<QLabel*>(pObject))
                Fit(label);
        }
        return false;
    }

private:
    void Fit(QLabel* label)
    {
        const QString text = m_mapFullText.value(label);
        // What the frame, the margins and the sheet's padding take from the width.
        const int taken = label->width() - label->contentsRect().width();
        const int room = label->maximumWidth() - taken - 2 * label->margin() - qMax(label->indent(), 0);
        const QString elided = label->fontMetrics().elidedText(text, Qt::ElideRight, room);
        label->setToolTip(elided == text ? QString() : text);
        label->setText(elided);
    }

    QHash<QLabel*, QString> m_mapFullText;
};

} // namespace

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

// The title and the button texts that the dialog sets itself, kept in the language in force. A
// text that the host set in their place (SetTitle, setWindowTitle, SetButtonText) is the host's
// and stays through a change of language. The kit's button box puts its standard texts back on
// such a change, before the dialog retranslates, so which texts are the host's is judged just
// before that.
class OwnTexts : public QObject
{
public:
    explicit OwnTexts(KivGUI::KivCustomDialog* pDialog)
        : QObject(pDialog)
        , m_pDialog(pDialog)
    {
        if (QPushButton* ok = pDialog->GetButton(KivGUI::KivCustomDialog::Ok)) {
            if (QWidget* box = ok->parentWidget())
                box->installEventFilter(this);
        }
        // What the kit shows before the dialog sets anything is no text of the host's either.
        Judge();
        for (Text* t : {&m_title, &m_window, &m_ok, &m_cancel})
            t->own = true;
    }

    // Each text that is still the dialog's own takes its translation now; the host's stay.
    void Retranslate()
    {
        if (!m_bJudged)
            Judge();
        m_bJudged = false;
        const QString title = QObject::tr("Alarm host statue");
        const QString window = m_pDialog->windowTitle();
        if (m_title.own)
            m_pDialog->SetTitle(title);
        m_pDialog->setWindowTitle(m_window.own ? title : window);
        m_title.text = m_window.text = title;
        Retranslate(m_ok, KivGUI::KivCustomDialog::Ok, QObject::tr("Refresh"));
        Retranslate(m_cancel, KivGUI::KivCustomDialog::Cancel, QObject::tr("Cancel"));
    }

protected:
    bool eventFilter(QObject*, QEvent* pEvent) override
    {
        if (pEvent->type() == QEvent::LanguageChange)
            Judge();
        return false;
    }

private:
    struct Text
    {
        QString text;      // what the dialog set last
        bool own = true;   // still shown as set
        QString shown;     // what showed when judged
    };

    void Judge()
    {
        m_bJudged = true;
        const auto judge = [](Text& t, const QString& shown) {
            t.own = shown == t.text;
            t.shown = shown;
        };
        judge(m_title, m_pDialog->GetTitle());
        judge(m_window, m_pDialog->windowTitle());
        if (QPushButton* ok = m_pDialog->GetButton(KivGUI::KivCustomDialog::Ok))
            judge(m_ok, ok->text());
        if (QPushButton* cancel = m_pDialog->GetButton(KivGUI::KivCustomDialog::Cancel))
            judge(m_cancel, cancel->text());
    }

    void Retranslate(Text& t, int iButton, const QString& translated)
    {
        m_pDialog->SetButtonText(iButton, t.own ? translated : t.shown);
        t.text = translated;
    }

    KivGUI::KivCustomDialog* m_pDialog;
    Text m_title, m_window, m_ok, m_cancel;
    bool m_bJudged = false;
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
    auto* own = new OwnTexts(this);
    own->Retranslate();
    RetranslateTexts();
    auto* captions = new CaptionFitter(this, {ui->label, ui->label_2, ui->label_5, ui->label_4, ui->label_6, ui->label_8, ui->label_9});
    new AfterKitRetranslation(this, [this, content, captions, own] {
        ui->retranslateUi(content);
        captions->Refit();
        own->Retranslate();
        RetranslateTexts();
        UpdateAccessibleTexts();
    });
    connect(this, &KivGUI::KivCustomDialog::SignalOkButtonClicked, this, &AlarmHostStateDialog::OnBtnRefresh);
    connect(this, &KivGUI::KivCustomDialog::SignalCancelButtonClicked, this, &AlarmHostStateDialog::OnBtnCancel);
    qRegisterMetaType<IAlarmHostObserver::Param>("IAlarmHostObserver::Param");
    connect(this, &AlarmHostStateDialog::signalGetHostInfo, this, &AlarmHostStateDialog::SlotGetHostInfo);
    // Tab reaches the title bar's close button and each value, not only the two buttons: the
    // kit's cross takes no focus, and a label selectable by the mouse only takes a click.
    if (auto* close = findChild<QToolButton*>(QStringLiteral("kivClose"))) {
        close->setFocusPolicy(Qt::StrongFocus);
        AccessibleParts::AddFocusRing(close);
    }
    AccessibleParts::AddFocusRing(GetButton(KivGUI::KivCustomDialog::Ok));
    AccessibleParts::AddFocusRing(GetButton(KivGUI::KivCustomDialog::Cancel));
    for (QLabel* label : {ui->m_labelHostName, ui->labelTime, ui->m_labelVersion, ui->label_7, ui->m_labelPowerState, ui->m_labelPower}) {
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        label->setFocusPolicy(Qt::StrongFocus);
        AccessibleParts::AddFocusRing(label);
    }
    UpdateAccessibleTexts();
}

void AlarmHostStateDialog::UpdateAccessibleTexts()
{
    SetAccessibleTexts(GetButton(KivGUI::KivCustomDialog::Ok), QObject::tr("Refresh"),
                       QObject::tr("Reads the alarm host's state again"));
    SetAccessibleTexts(GetButton(KivGUI::KivCustomDialog::Cancel), QObject::tr("Cancel"), QObject::tr("Closes the dialog"));
    // The kit's title bar closes with a button that shows only a cross: a reader would say "✕".
    // Its own message: the power state "Close" reads "off" in other languages.
    if (auto* close = findChild<QToolButton*>(QStringLiteral("kivClose")))
        SetAccessibleTexts(close, QObject::tr("Close", "the title bar's button that closes the dialog"), QObject::tr("Closes the dialog"));
    // A selectable value label takes focus; a reader names it by its field and reads its value.
    const auto value = [](QLabel* field, QLabel* label, const QString& strDescription) {
        // A caption cut to its width carries its whole text as the tooltip.
        QString caption = (field->toolTip().isEmpty() ? field->text() : field->toolTip()).trimmed();
        // Chinese captions end in a full-width colon.
        if (caption.endsWith(QLatin1Char(':')) || caption.endsWith(QChar(0xFF1A)))
            caption.chop(1);
        const QString text = label->text().trimmed();
        SetAccessibleTexts(label, text.isEmpty() ? caption : QObject::tr("%1: %2").arg(caption, text), strDescription);
    };
    value(ui->label, ui->m_labelHostName, QObject::tr("The alarm host's name"));
    value(ui->label_2, ui->labelTime, QObject::tr("The alarm host's time"));
    value(ui->label_5, ui->m_labelVersion, QObject::tr("The alarm host's version"));
    value(ui->label_4, ui->label_7, QObject::tr("When the alarm host's software was built"));
    value(ui->label_6, ui->m_labelPowerState, QObject::tr("Whether the alarm host's power is on"));
    value(ui->label_8, ui->m_labelPower, QObject::tr("The battery's charge"));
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
    UpdateAccessibleTexts();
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
    UpdateAccessibleTexts();
}

} // namespace OrvexComponent
