// The "Skins" tab: the current skin's pictures and sheets, the kit's widgets, CCurrentState.
#include "GalleryPages.h"

#include "common/AccessibleParts.h"
#include "skin/SkinStyle.h"

#include "CCurrentState.h"
#include "KivCustomDialog.h"
#include "KivMessageNotify.h"
#include "KivSearchEdit.h"

#include <QAbstractButton>
#include <QLineEdit>
#include "KivSkin.h"
#include "SkinFolder.h"

#include <QDir>
#include <QFile>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QVBoxLayout>

namespace Gallery {
namespace {

// Builds a scrolling page that shows what the active skin supplies and lets a user try the kit's
// widgets. BuildSkinPage stacks three group boxes, and the builders give their widgets a parent,
// so deleting the page frees them all. Skin name, folder, pictures and sheet sizes are read once
// while the page is built. Nothing here listens for a skin change: GalleryWindow sets the new skin
// first and then rebuilds its pages. The spin box and the search notice reach beyond the page,
// into process-wide singletons.
QString skinFolder()
{
    return OrvexComponent::Skin::Folder();
}

// Fills a grid with three picture and name pairs per row, so pair n uses grid columns 2n and 2n +
// 1.
QWidget* picturesBox(QWidget* parent)
{
    const QString root = OrvexComponent::SkinFolder::Current();
    auto* box = new QGroupBox(QObject::tr("Pictures of %1/%2 (drawn twice their size)").arg(root, skinFolder()), parent);
    auto* grid = new QGridLayout(box);
    const QStringList files = {
        QStringLiteral("SplitToolBar/Split_1.png"), QStringLiteral("SplitToolBar/Split_4.png"),
        QStringLiteral("SplitToolBar/Split_6.png"), QStringLiteral("SplitToolBar/Split_8.png"),
        QStringLiteral("SplitToolBar/Split_9.png"), QStringLiteral("SplitToolBar/Split_16.png"),
        QStringLiteral("SplitToolBar/Split_25.png"), QStringLiteral("SplitToolBar/Split_36.png"),
        QStringLiteral("SplitToolBar/Split_64.png"), QStringLiteral("SplitToolBar/Split_Custom.png"),
        QStringLiteral("SplitToolBar/FullScrren.png"), QStringLiteral("SplitToolBar/ComboBox.png"),
        QStringLiteral("SplitToolBar/DropDownNormal.png"), QStringLiteral("SplitToolBar/DropDownHover.png"),
        QStringLiteral("SplitToolBar/DropDownPress.png"), QStringLiteral("SplitToolBar/DropDownDisable.png"),
        QStringLiteral("TamuTableView/previous.png"), QStringLiteral("TamuTableView/next.png"),
        QStringLiteral("TamuTableView/firstpage.png"), QStringLiteral("TamuTableView/lastpage.png"),
        QStringLiteral("TreeCtrl/LoadPicFail_small.png"), QStringLiteral("TreeCtrl/LoadPicFail_big.png"),
        QStringLiteral("TreeCtrl/Offline.png"), QStringLiteral("TreeCtrl/Playing.png"),
        QStringLiteral("TreeCtrl/Playback.png"), QStringLiteral("VIMainControlUI/intercom_cell_n.png"),
        QStringLiteral("GroupTreeCtrl/Picture.png"), QStringLiteral("GroupTreeCtrl/Vertical.png"),
        QStringLiteral("GroupTreeCtrl/Grid.png"), QStringLiteral("GroupTreeCtrl/Refresh.png"),
    };
    int row = 0;
    int column = 0;
    for (const QString& file : files) {
        const QString path = QStringLiteral("%1/%2/%3").arg(root, skinFolder(), file);
        // A file that cannot be loaded gives a null pixmap; the cell then reads "missing" beside
        // the file name, so a gap in a skin stays visible.
        QPixmap pixmap(path);
        auto* picture = new QLabel(box);
        if (pixmap.isNull()) {
            picture->setText(QObject::tr("missing"));
        } else {
            // Only the width decides: a 16x16 icon is drawn at 32x32, while a picture 101 pixels
            // wide keeps its own size.
            const QSize size = pixmap.width() > 100 ? pixmap.size() : pixmap.size() * 2;
            // The fast transformation repeats pixels instead of blending them, so the enlarged
            // icon shows its real pixels.
            picture->setPixmap(pixmap.scaled(size, Qt::KeepAspectRatio, Qt::FastTransformation));
        }
        // Keeps the part after the last slash: "TreeCtrl/Offline.png" is labelled "Offline.png".
        auto* name = new QLabel(file.section(QLatin1Char('/'), -1), box);
        grid->addWidget(picture, row, column * 2, Qt::AlignRight | Qt::AlignVCenter);
        grid->addWidget(name, row, column * 2 + 1);
        // Wraps after the third pair: the seventh file lands in row 2, column 0.
        if (++column == 3) {
            column = 0;
            ++row;
        }
    }
    return box;
}

// Covers all registered skins, not just the current one: two skins give six rows, three sheets for
// each.
QWidget* sheetsBox(QWidget* parent)
{
    auto* box = new QGroupBox(QObject::tr("Embedded style sheets"), parent);
    auto* form = new QFormLayout(box);
    QStringList paths;
    for (const OrvexComponent::Skin::Description& skin : OrvexComponent::Skin::Registered()) {
        for (const char* widget : {"TamuTableView", "QPageComponent", "SplitToolBar"})
            paths << skin.Sheet(widget);
    }
    for (const QString& path : qAsConst(paths)) {
        QFile file(path);
        // The sheet is opened only to prove that it can be read and to get its size; the local
        // QFile closes it at the end of the pass.
        const QString state = file.open(QIODevice::ReadOnly)
            ? QObject::tr("%1 bytes").arg(file.size())
            : QObject::tr("not readable");
        form->addRow(path, new QLabel(state, box));
    }
    return box;
}

QWidget* kitBox(QWidget* parent)
{
    auto* box = new QGroupBox(QObject::tr("Widget kit and shared state"), parent);
    auto* form = new QFormLayout(box);
    form->addRow(QObject::tr("Skin name"),
                 new QLabel(QObject::tr("%1 (folder %2)").arg(KivGUI::GetSkinVersion(), skinFolder()), box));

    auto* search = new KivGUI::KivSearchEdit(box);
    // Using the box as context ends the connection with the page. The signal hands over a
    // modifiable string, which this handler only reads.
    QObject::connect(search, &KivGUI::KivSearchEdit::SignalSearchBtnClicked, box, [](QString& text) {
        KivGUI::KivSingleton<KivGUI::KivMessageNotify>::Instance()->AddTextNotification(
            text.isEmpty() ? QObject::tr("Search cleared") : QObject::tr("Searching for \"%1\"").arg(text));
    });
    form->addRow(QObject::tr("Search box"), search);
    // The kit leaves its box's parts unnamed; a host names them.
    search->setAccessibleName(QObject::tr("Search box"));
    // Keyboard focus can land on the inner line edit rather than on the search box around it, so
    // the name is set there as well.
    for (QLineEdit* edit : search->findChildren<QLineEdit*>())
        edit->setAccessibleName(QObject::tr("Search box"));
    // Names that a button already has are kept; only the empty ones are filled.
    for (QAbstractButton* button : search->findChildren<QAbstractButton*>()) {
        if (button->accessibleName().isEmpty())
            button->setAccessibleName(QObject::tr("Search"));
    }

    auto* dialogButton = new QPushButton(QObject::tr("Open a kit dialog"), box);
    QObject::connect(dialogButton, &QPushButton::clicked, box, [box] {
        // The parent window is looked up at the click, because while the page is being built the
        // box is not yet inside the main window. The dialog lives on the stack: exec() blocks
        // until it closes, and its content goes with it.
        KivGUI::KivCustomDialog dialog(KivGUI::KivCustomDialog::Ok | KivGUI::KivCustomDialog::Cancel, box->window(),
                                       KivGUI::KivCustomDialog::AutoClose);
        dialog.SetTitle(QObject::tr("Kit dialog"));
        auto* content = new QLabel(QObject::tr("The central area holds the caller's widgets."), dialog.GetCentralWidget());
        content->setMargin(20);
        dialog.AddCentralWidget(content);
        dialog.SetButtonText(KivGUI::KivCustomDialog::Ok, QObject::tr("Fine"));
        dialog.resize(360, 200);
        dialog.exec();
    });
    form->addRow(QObject::tr("Dialog"), dialogButton);

    auto* state = new QSpinBox(box);
    state->setRange(-1, 1000);
    // Set before the connection below, so showing the stored type does not write it back. A type
    // outside -1 to 1000 would be shown clamped, with the shared value left alone until the user
    // edits the box.
    state->setValue(CCurrentState::Instance()->GetType());
    QObject::connect(state, QOverload<int>::of(&QSpinBox::valueChanged), box,
                     [](int value) { CCurrentState::Instance()->SetType(value); });
    form->addRow(QObject::tr("CCurrentState type"), state);
    return box;
}

} // namespace

// Returns the page without a parent; the caller takes ownership, as adding it to the tab widget
// does.
QWidget* BuildSkinPage(const Options&)
{
    auto* scroll = new QScrollArea;
    // Lets the content follow the width of the viewport instead of staying at its size hint.
    scroll->setWidgetResizable(true);
    scroll->setAccessibleName(QObject::tr("Skins"));
    scroll->setAccessibleDescription(QObject::tr("The widget kit, the skin's pictures and the embedded style sheets"));
    auto* content = new QWidget(scroll);
    // The content covers the area's viewport: the focus ring is drawn on it, in its margins.
    OrvexComponent::AccessibleParts::AddFocusRing(scroll, content);
    auto* layout = new QVBoxLayout(content);
    layout->addWidget(kitBox(content));
    layout->addWidget(picturesBox(content));
    layout->addWidget(sheetsBox(content));
    // Takes up the spare height, so the boxes stay together at the top of a tall window.
    layout->addStretch(1);
    // Comes after the layout is filled, so the scroll area takes over content whose size is
    // already known.
    scroll->setWidget(content);
    return scroll;
}

} // namespace Gallery
