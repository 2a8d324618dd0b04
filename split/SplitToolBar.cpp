/*
 * Runs a toolbar of window-split buttons, a custom-split button, a full-screen button and an
 * aspect-ratio box, and turns their use into signals for the host. The constructor builds the
 * form, applies the current skin's sheet, fills the ratio box and then wires the controls. A split
 * press first records the pressed split on the bar, then emits its number. Keyboard opt-in and
 * current split live in dynamic properties, and one method pushes both to the buttons whenever
 * either changes. Texts set in code are applied at construction and again on a language change.
 */
#include "SplitToolBar.h"

#include "common/AccessibleParts.h"
#include "skin/AccessibleText.h"
#include "skin/SkinStyle.h"
#include "ui_SplitToolBar.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QStyleOption>

namespace OrvexComponent {

SplitToolBar::SplitToolBar(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::SplitToolBar)
{
    ui->setupUi(this);
    const Skin::Description& skin = Skin::Current();
    // The relative path joins the skin's folder and sheet suffix: folder DustyBlue with no suffix
    // gives DustyBlue/SplitToolBar/SplitToolBar.css. A sheet that cannot be read leaves the bar
    // unstyled by it, and construction goes on.
    Skin::ApplyStyleSheetFile(this, Skin::FilePath(QStringLiteral("%1/SplitToolBar/SplitToolBar%2.css").arg(skin.folder, skin.suffix)));

    // The first two entries are words that need translating, so they stay blank until
    // RetranslateRatios fills them. The others read the same in every language.
    const QStringList ratios = {QString(), QString(), QStringLiteral("1:1"), QStringLiteral("4:3"),
                                QStringLiteral("3:4"), QStringLiteral("5:4"), QStringLiteral("4:5"), QStringLiteral("16:9"),
                                QStringLiteral("9:16"), QStringLiteral("64:9"), QStringLiteral("9:64")};
    // Each item's user data equals its index, so 16:9 is 7 both ways. Reordering the list changes
    // both numbers.
    for (int i = 0; i < ratios.size(); ++i)
        ui->cmbScale->insertItem(i, ratios.at(i), i);
    RetranslateRatios();
    // Filling and selecting happen before currentIndexChanged is connected, so building the bar
    // signals no ratio change.
    ui->cmbScale->setCurrentIndex(0);

    // Under keyboard navigation a press makes its split the current one (before the host hears
    // of it, so that it may name another).
    for (const auto& button : SplitButtons()) {
        AccessibleParts::MarkChoice(button.second);
        const int split = button.first;
        connect(static_cast<QToolButton*>(button.second), &QToolButton::clicked, this, [this, split] { SetCurrentSplit(split); });
    }
    // Qt runs slots in the order they were connected, so these must stay below the loop above;
    // otherwise the host's own SetCurrentSplit, called from SignalSplit, would be overwritten by
    // the pressed number.
    connect(ui->btnSplit_1, &QToolButton::clicked, this, &SplitToolBar::OnBtnSplit_1Clicked);
    connect(ui->btnSplit_4, &QToolButton::clicked, this, &SplitToolBar::OnBtnSplit_4Clicked);
    connect(ui->btnSplit_6, &QToolButton::clicked, this, &SplitToolBar::OnBtnSplit_6Clicked);
    connect(ui->btnSplit_8, &QToolButton::clicked, this, &SplitToolBar::OnBtnSplit_8Clicked);
    connect(ui->btnSplit_9, &QToolButton::clicked, this, &SplitToolBar::OnBtnSplit_9Clicked);
    connect(ui->btnSplit_16, &QToolButton::clicked, this, &SplitToolBar::OnBtnSplit_16Clicked);
    connect(ui->btnSplit_25, &QToolButton::clicked, this, &SplitToolBar::OnBtnSplit_25Clicked);
    connect(ui->btnSplit_36, &QToolButton::clicked, this, &SplitToolBar::OnBtnSplit_36Clicked);
    connect(ui->btnSplit_64, &QToolButton::clicked, this, &SplitToolBar::OnBtnSplit_64Clicked);
    connect(ui->btnCustom, &QToolButton::clicked, this, &SplitToolBar::SignalCustom);
    connect(ui->btnFullScreen, &QToolButton::clicked, this, &SplitToolBar::SignalFullScreen);
    connect(ui->cmbScale, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &SplitToolBar::SignalScaleChanged);
    // On Linux a screen reader reads a box by its current value and takes its name from the
    // label it is the buddy of: the bar shows no label, so an unseen one names the box.
    auto* scaleLabel = new QLabel(this);
    scaleLabel->setObjectName(QStringLiteral("lblScale"));
    scaleLabel->setBuddy(ui->cmbScale);
    scaleLabel->hide();
    // The list type is spelled out because tool buttons and a combo box share no deducible pointer
    // type.
    for (QWidget* part : std::initializer_list<QWidget*>{ui->btnSplit_1, ui->btnSplit_4, ui->btnSplit_6, ui->btnSplit_8, ui->btnSplit_9,
                                                         ui->btnSplit_16, ui->btnSplit_25, ui->btnSplit_36, ui->btnSplit_64,
                                                         ui->btnCustom, ui->btnFullScreen, ui->cmbScale})
        AccessibleParts::AddFocusRing(part);
    // Has to follow the creation of lblScale, which it looks up by name to give it its text.
    UpdateAccessibleTexts();
}

void SplitToolBar::UpdateAccessibleTexts()
{
    const QList<QPair<int, QToolButton*>> buttons = {
        {1, ui->btnSplit_1}, {4, ui->btnSplit_4}, {6, ui->btnSplit_6}, {8, ui->btnSplit_8}, {9, ui->btnSplit_9},
        {16, ui->btnSplit_16}, {25, ui->btnSplit_25}, {36, ui->btnSplit_36}, {64, ui->btnSplit_64},
    };
    // Button 1 gets a name of its own, while 4 becomes "Split into 4". The number also goes in as
    // the plural count, so a translation can choose the right form for %n.
    for (const auto& button : buttons) {
        SetAccessibleTexts(button.second, button.first == 1 ? tr("One window") : tr("Split into %1").arg(button.first),
                           tr("Shows %n video window(s)", nullptr, button.first));
    }
    SetAccessibleTexts(ui->btnCustom, tr("Custom split"), tr("Arranges the video windows in a split of your own"));
    SetAccessibleTexts(ui->btnFullScreen, tr("Full screen"), tr("Shows the video windows on the whole screen"));
    SetAccessibleTexts(ui->cmbScale, tr("Aspect ratio"), tr("The ratio in which the videos are shown"));
    if (auto* scaleLabel = findChild<QLabel*>(QStringLiteral("lblScale"), Qt::FindDirectChildrenOnly))
        scaleLabel->setText(tr("Aspect ratio"));
}

// Pairs each split number with its button. All are QToolButtons, which the constructor's
// static_cast relies on. The custom button has no number and is left out, so it can never be
// marked as current.
QList<QPair<int, QWidget*>> SplitToolBar::SplitButtons() const
{
    return {{1, ui->btnSplit_1}, {4, ui->btnSplit_4}, {6, ui->btnSplit_6}, {8, ui->btnSplit_8}, {9, ui->btnSplit_9},
            {16, ui->btnSplit_16}, {25, ui->btnSplit_25}, {36, ui->btnSplit_36}, {64, ui->btnSplit_64}};
}

// What the keyboard opt-in and the current split are kept as: the toolbar holds no state of its
// own beyond its form.
static const char* const kKeyboardNavigation = "orvexKeyboardNavigation";
static const char* const kCurrentSplit = "orvexCurrentSplit";

// An unset property reads as false, so switching off a bar that was never switched on returns at
// once, and repeating a value does not set the arrow group again.
void SplitToolBar::SetKeyboardNavigation(bool bEnable)
{
    if (property(kKeyboardNavigation).toBool() == bEnable)
        return;
    setProperty(kKeyboardNavigation, bEnable);
    QList<QWidget*> group;
    for (const auto& button : SplitButtons())
        group << button.second;
    // The custom button joins the arrow-key group although it is no choice among the splits.
    group << ui->btnCustom;
    // The current split's state first: Tab enters the group there.
    UpdateChoices();
    AccessibleParts::SetArrowGroup(this, group, bEnable);
}

// Stores the split even while keyboard navigation is off, so a later opt-in starts from the last
// one set. It emits nothing, so a host may call it from its SignalSplit handler without a loop.
void SplitToolBar::SetCurrentSplit(int iSplit)
{
    setProperty(kCurrentSplit, iSplit);
    UpdateChoices();
}

void SplitToolBar::UpdateChoices()
{
    const bool offered = property(kKeyboardNavigation).toBool();
    // Before any split is set this reads 0, which matches no button, so none is current. A number
    // without a button, such as 5, has the same effect.
    const int current = property(kCurrentSplit).toInt();
    for (const auto& button : SplitButtons())
        AccessibleParts::SetChoiceCurrent(button.second, button.first == current, offered);
}

SplitToolBar::~SplitToolBar()
{
    delete ui;
}

// Shows just the listed splits plus the custom button. For {4, 5, 9} the 4 and 9 buttons appear
// and 5 is ignored; an empty list leaves the custom button alone. The ratio box and full-screen
// button are hidden and not brought back here. As the custom button is shown on every call,
// HideCustom must come after it.
void SplitToolBar::ShowSplit(const QList<int>& splits)
{
    ui->cmbScale->hide();
    ui->btnFullScreen->hide();
    const QList<QPair<int, QToolButton*>> buttons = {
        {1, ui->btnSplit_1}, {4, ui->btnSplit_4}, {6, ui->btnSplit_6}, {8, ui->btnSplit_8}, {9, ui->btnSplit_9},
        {16, ui->btnSplit_16}, {25, ui->btnSplit_25}, {36, ui->btnSplit_36}, {64, ui->btnSplit_64},
    };
    for (const auto& button : buttons)
        button.second->hide();
    ui->btnCustom->show();
    for (int split : splits) {
        for (const auto& button : buttons) {
            if (button.first == split)
                button.second->show();
        }
    }
}

void SplitToolBar::RetranslateRatios()
{
    ui->cmbScale->setItemText(0, tr("Original"));
    ui->cmbScale->setItemText(1, tr("Full"));
}

void SplitToolBar::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        // Item texts only: the chosen ratio stays, and nothing is signalled.
        ui->retranslateUi(this);
        RetranslateRatios();
        UpdateAccessibleTexts();
    }
}

void SplitToolBar::HideCustom()
{
    ui->btnCustom->hide();
}

void SplitToolBar::OnBtnSplit_1Clicked() { emit SignalSplit(1); }
void SplitToolBar::OnBtnSplit_4Clicked() { emit SignalSplit(4); }
void SplitToolBar::OnBtnSplit_6Clicked() { emit SignalSplit(6); }
void SplitToolBar::OnBtnSplit_8Clicked() { emit SignalSplit(8); }
void SplitToolBar::OnBtnSplit_9Clicked() { emit SignalSplit(9); }
void SplitToolBar::OnBtnSplit_16Clicked() { emit SignalSplit(16); }
void SplitToolBar::OnBtnSplit_25Clicked() { emit SignalSplit(25); }
void SplitToolBar::OnBtnSplit_36Clicked() { emit SignalSplit(36); }
void SplitToolBar::OnBtnSplit_64Clicked() { emit SignalSplit(64); }

void SplitToolBar::resizeEvent(QResizeEvent*)
{
    ui->cmbScale->setMinimumWidth(105);
}

void SplitToolBar::paintEvent(QPaintEvent* event)
{
    // A plain QWidget subclass draws its style-sheet background only when asked to.
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
    QWidget::paintEvent(event);
}

} // namespace OrvexComponent
