// The "Video wall" tab: the split toolbar above placeholder video windows that the host
// rearranges on every signal, as a video client does.
#include "GalleryPages.h"

#include "SplitToolBar.h"
#include "common/AccessibleParts.h"

#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QSpinBox>
#include <QVBoxLayout>

namespace Gallery {
namespace {

// Connects a split toolbar to a wall of numbered labels that stand in for video windows. Split and
// custom signals rebuild the labels through Arrange, while a ratio signal only rewrites their
// captions. Full screen detaches the wall from the page, and a callback run on Escape puts it
// back. The status line repeats the last toolbar signal. This list is looked up by the index the
// ratio signal carries, so its order must match the toolbar's entries.
const QStringList kRatios = {QStringLiteral("Original"), QStringLiteral("Full"), QStringLiteral("1:1"), QStringLiteral("4:3"),
                             QStringLiteral("3:4"), QStringLiteral("5:4"), QStringLiteral("4:5"), QStringLiteral("16:9"),
                             QStringLiteral("9:16"), QStringLiteral("64:9"), QStringLiteral("9:64")};

// A grid of placeholder video windows. Escape leaves full screen.
class VideoWall : public QWidget
{
public:
    explicit VideoWall(QWidget* parent = nullptr)
        : QWidget(parent)
    {
        m_pGrid = new QGridLayout(this);
        // The windows leave the wall's edge free: the focus ring is drawn there.
        m_pGrid->setContentsMargins(3, 3, 3, 3);
        m_pGrid->setSpacing(2);
        // The dark window colour shows only with the background filled; it is what appears between
        // the labels.
        setAutoFillBackground(true);
        QPalette p = palette();
        p.setColor(QPalette::Window, QColor(0x10, 0x12, 0x14));
        setPalette(p);
        // A plain QWidget takes no focus by default, and without focus the Escape key would not
        // reach keyPressEvent.
        setFocusPolicy(Qt::StrongFocus);
        // Must follow the creation of the grid, which Arrange fills.
        SetSplit(4);
    }

    // Empty until the page builder sets it; keyPressEvent tests it before the call.
    std::function<void()> onLeaveFullScreen;

    // 1, 4, 9, 16, 25, 36 and 64 windows in a square grid; 6 and 8 with one large window.
    void SetSplit(int windows)
    {
        // Finds the smallest square that holds the count: 16 gives side 4, and 5 would give side 3
        // with four cells left free.
        int side = 1;
        while (side * side < windows)
            ++side;
        int big = 1;
        // The large window and the single ones fill the square exactly: 6 is a 2x2 block plus 5
        // cells in 3x3, and 8 is a 3x3 block plus 7 cells in 4x4.
        if (windows == 6) {
            side = 3;
            big = 2;
        } else if (windows == 8) {
            side = 4;
            big = 3;
        }
        Arrange(side, side, big, windows);
    }

    void SetCustom(int rows, int columns) { Arrange(rows, columns, 1, rows * columns); }

    // The ratio is stored as well as shown, so labels created by a later Arrange carry it too.
    // Only the caption changes, not the shape of a window.
    void SetRatio(const QString& ratio)
    {
        m_strRatio = ratio;
        for (QLabel* window : qAsConst(m_lstWindows))
            Caption(window);
    }

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->key() == Qt::Key_Escape && isFullScreen() && onLeaveFullScreen)
            onLeaveFullScreen();
        else
            QWidget::keyPressEvent(event);
    }

private:
    // Rebuilds the wall from nothing, row by row. `big` must not exceed `rows` or `columns`, since
    // the cells of the first window are marked without a bounds check.
    void Arrange(int rows, int columns, int big, int windows)
    {
        // Deleting a label also takes it out of the grid; the list is cleared next because its
        // pointers are then dangling.
        qDeleteAll(m_lstWindows);
        m_lstWindows.clear();
        // Marks cells that are already covered. For 6 windows the first covers rows 0-1 and
        // columns 0-1, and the others go to (0,2), (1,2), (2,0), (2,1) and (2,2).
        QVector<QVector<bool>> taken(rows, QVector<bool>(columns, false));
        int placed = 0;
        for (int r = 0; r < rows && placed < windows; ++r) {
            for (int c = 0; c < columns && placed < windows; ++c) {
                if (taken[r][c])
                    continue;
                const int span = placed == 0 ? big : 1;
                for (int dr = 0; dr < span; ++dr)
                    for (int dc = 0; dc < span; ++dc)
                        taken[r + dr][c + dc] = true;
                auto* window = new QLabel(this);
                window->setAlignment(Qt::AlignCenter);
                window->setMinimumSize(20, 14);
                window->setStyleSheet(QStringLiteral("background: #1E2226; color: #8A939C; border: 1px solid #2C3238;"));
                // The number travels with the label, so Caption can rebuild the text when only the
                // ratio changes.
                window->setProperty("number", placed + 1);
                Caption(window);
                m_pGrid->addWidget(window, r, c, span, span);
                m_lstWindows.append(window);
                ++placed;
            }
        }
    }

    void Caption(QLabel* window) const
    {
        window->setText(QStringLiteral("Window %1\n%2").arg(window->property("number").toInt()).arg(m_strRatio));
    }

    QGridLayout* m_pGrid = nullptr;
    QList<QLabel*> m_lstWindows;
    QString m_strRatio = kRatios.first();
};

} // namespace

QWidget* BuildVideoWallPage(const Options&)
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    auto* bar = new OrvexComponent::SplitToolBar(page);
    // A host's keyboard use: the split buttons are one group, and the current split reads as such.
    bar->SetKeyboardNavigation(true);
    bar->SetCurrentSplit(4); // the wall starts with four windows
    auto* restrict = new QCheckBox(QObject::tr("Offer only 1, 4, 9 and 16 windows (ShowSplit and HideCustom)"), page);
    auto* status = new QLabel(page);
    auto* wall = new VideoWall(page);
    wall->setAccessibleName(QObject::tr("Video windows"));
    wall->setAccessibleDescription(QObject::tr("The placeholder video windows the split toolbar arranges; Escape leaves full screen"));
    OrvexComponent::AccessibleParts::AddFocusRing(wall);
    layout->addWidget(bar);
    layout->addWidget(restrict);
    layout->addWidget(wall, 1);
    layout->addWidget(status);

    QObject::connect(bar, &OrvexComponent::SplitToolBar::SignalSplit, wall, [=](int windows) {
        wall->SetSplit(windows);
        status->setText(QObject::tr("SignalSplit(%1)").arg(windows));
    });
    QObject::connect(bar, &OrvexComponent::SplitToolBar::SignalScaleChanged, wall, [=](int index) {
        // value() gives an empty string for an index outside the list, where operator[] would
        // require a valid one.
        wall->SetRatio(kRatios.value(index));
        status->setText(QObject::tr("SignalScaleChanged(%1)").arg(index));
    });
    QObject::connect(bar, &OrvexComponent::SplitToolBar::SignalCustom, wall, [=] {
        status->setText(QObject::tr("SignalCustom()"));
        QDialog dialog(page);
        dialog.setWindowTitle(QObject::tr("Custom split"));
        auto* form = new QFormLayout(&dialog);
        auto* rows = new QSpinBox(&dialog);
        auto* columns = new QSpinBox(&dialog);
        // A minimum of 1 rules out an empty wall, and a maximum of 8 limits it to 64 windows.
        rows->setRange(1, 8);
        columns->setRange(1, 8);
        rows->setValue(2);
        columns->setValue(3);
        form->addRow(QObject::tr("Rows"), rows);
        form->addRow(QObject::tr("Columns"), columns);
        auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
        QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
        QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
        form->addRow(buttons);
        // Cancel leaves the wall as it was. Accepting the preset 2 by 3 gives six equal windows,
        // unlike the split of 6 with its large one.
        if (dialog.exec() == QDialog::Accepted)
            wall->SetCustom(rows->value(), columns->value());
    });
    // Full screen takes the wall out of the page; Escape puts it back.
    QObject::connect(bar, &OrvexComponent::SplitToolBar::SignalFullScreen, wall, [=] {
        status->setText(QObject::tr("SignalFullScreen(): press Escape to leave"));
        // Only a top-level window can go full screen, so the wall leaves its parent, and with that
        // its place in the layout.
        wall->setParent(nullptr);
        wall->showFullScreen();
        // Gives the wall the keyboard, so that Escape reaches it.
        wall->setFocus();
    });
    wall->onLeaveFullScreen = [=] {
        wall->showNormal();
        // Index 2 is the wall's old place, after the toolbar and the check box and before the
        // status line. Inserting it makes it a child of the page again, and since changing the
        // parent hides a widget, show() follows.
        layout->insertWidget(2, wall, 1);
        wall->show();
    };
    // Works one way: once ticked, the box is disabled, and the restriction lasts until the page is
    // built anew.
    QObject::connect(restrict, &QCheckBox::toggled, bar, [=](bool on) {
        if (on) {
            bar->ShowSplit({1, 4, 9, 16});
            bar->HideCustom();
        }
        restrict->setEnabled(!on); // the ratio box and full screen do not come back
    });
    return page;
}

} // namespace Gallery
