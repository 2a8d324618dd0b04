#include "trees/TreeItemDelegate.h"

#include "skin/AccessibleText.h"

#include "KivLineEdit.h"
#include "KivSkin.h"
#include "common/Contrast.h"
#include "common/QtCompat.h"
#include "TreeRoles.h"
#include "common/Diagnostics.h"
#include "skin/SkinStyle.h"
#include "trees/DeferredLayout.h"
#include "trees/TreeViewBase.h"
#include "trees/TreeEditing.h"
#include "trees/TreeValues.h"

#include <QAbstractProxyModel>
#include <QApplication>
#include <QFileInfo>
#include <QMouseEvent>
#include <QPainter>
#include <QSet>
#include <QStandardItemModel>
#include <algorithm>

namespace OrvexComponent {
namespace {

using namespace OrvexModel;

constexpr int kRowHeight = 30;
constexpr int kDefaultNameLength = 31;
constexpr int kBandHeight = 20;
constexpr int kMarkSize = 8;
const QSize kPictureSizeVertical(30, 27);
const QSize kPictureSizeBig(180, 100);

// Any text without \ / : * ? " < > | and the apostrophe.
const QString kNamePattern = QStringLiteral("[^\\\\/:*?\"<>|\\']*");

// The name editor's rules: the forbidden characters above are refused; control characters and
// halves of surrogate pairs are dropped, whichever way they came in (typed, pasted, set, or left
// by the line edit's own length cut, which counts UTF-16 units and may split a pair).
class NameValidator : public Compat::PatternValidator
{
public:
    explicit NameValidator(QObject* parent)
        : Compat::PatternValidator(Compat::ValidatorPattern(kNamePattern), parent)
    {
    }

    State validate(QString& input, int& pos) const override
    {
        if (!TreeEditing::IsStorableName(input))
            input = TreeEditing::StripUnstorable(input, &pos);
        return Compat::PatternValidator::validate(input, pos);
    }
};

// The name's colour on what the row paints behind it. The skin's colours where the skin's
// name colour reads there, as on the kit's palette of that skin; else the palette's own (on
// Qt's light palette the dark skin's light grey would vanish), and failing that black or white.
QColor nameColour(const QStyleOptionViewItem& opt, const Skin::Description& skin)
{
    const bool enabled = opt.state & QStyle::State_Enabled;
    const bool selected = opt.state & QStyle::State_Selected;
    const QPalette::ColorGroup group = !enabled ? QPalette::Disabled
                                       : (opt.state & QStyle::State_Active) ? QPalette::Active : QPalette::Inactive;
    QColor ground = opt.palette.color(group, selected ? QPalette::Highlight : QPalette::Base);
    if (!selected && opt.backgroundBrush.style() != Qt::NoBrush)
        ground = Over(opt.backgroundBrush.color(), ground);
    if (skin.text.isValid() && ContrastRatio(skin.text, ground) >= kTextContrast && (enabled || skin.disabledText.isValid()))
        return enabled ? skin.text : skin.disabledText;
    const QColor own = opt.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text);
    return enabled ? ReadableOn(ground, kTextContrast, {own, QColor(Qt::black), QColor(Qt::white)}) : own;
}

QString skinImage(const QString& skin, const char* file)
{
    return QStringLiteral("%1/%2/").arg(Skin::Root(skin), skin) + QLatin1String(file);
}

// Loads a picture of the skin folder, its "@2x" twin when the painter draws above 1x and the twin
// can be used (else the 1x picture, drawn at the row's size as when there is no twin). A missing
// one is reported once per path, and only when a host has turned the diagnostics on: rows are
// painted at every repaint.
QPixmap loadSkinPicture(const QPainter* painter, const QString& skin, const char* file)
{
    const QString path = skinImage(skin, file);
    QPixmap image(Skin::PicturePath(path, Skin::PaintRatio(painter->device())));
    if (image.isNull() && lcComponent().isWarningEnabled()) {
        static QSet<QString> reported;
        if (!reported.contains(path)) {
            reported.insert(path);
            // The skin folder may be relative to the working directory: say which one was searched.
            const QFileInfo folder(QStringLiteral("%1/%2").arg(Skin::Root(skin), skin));
            if (!folder.isDir())
                ORVEX_MISUSE << "TreeItemDelegate: no skin folder" << folder.absoluteFilePath() << "for the picture" << file;
            else
                ORVEX_MISUSE << "TreeItemDelegate: missing or unreadable skin picture" << QFileInfo(path).absoluteFilePath();
        }
    }
    return image;
}

void drawCheckBox(QPainter* painter, const TreeRowLayout& row)
{
    QStyleOptionViewItem check(row.opt);
    check.rect = row.geometry.rcCheckBox;
    check.state &= ~QStyle::State_HasFocus;
    switch (row.opt.checkState) {
    case Qt::Unchecked: check.state |= QStyle::State_Off; break;
    case Qt::PartiallyChecked: check.state |= QStyle::State_NoChange; break;
    case Qt::Checked: check.state |= QStyle::State_On; break;
    }
    row.style->proxy()->drawPrimitive(QStyle::PE_IndicatorItemViewItemCheck, &check, painter, row.opt.widget);
}

void drawIcon(QPainter* painter, const TreeRowLayout& row)
{
    const QStyle::State state = row.opt.state;
    QIcon::Mode mode = QIcon::Normal;
    if (!(state & QStyle::State_Enabled))
        mode = QIcon::Disabled;
    else if (state & QStyle::State_Selected)
        mode = QIcon::Selected;
    row.opt.icon.paint(painter, row.geometry.rcImage, row.opt.decorationAlignment, mode,
                       (state & QStyle::State_Open) ? QIcon::On : QIcon::Off);
}

// The snapshot, or the mode's load-failure picture when the file does not exist.
void drawPicture(QPainter* painter, const TreeRowLayout& row, const QString& file, int mode, const QString& skin)
{
    QPixmap image;
    if (!file.isEmpty() && QFileInfo::exists(file))
        image.load(file);
    else if (mode == ToInt(TreeMode::VerticalPictures))
        image = loadSkinPicture(painter, skin, "TreeCtrl/LoadPicFail_small.png");
    else if (mode == ToInt(TreeMode::BigPictures))
        image = loadSkinPicture(painter, skin, "TreeCtrl/LoadPicFail_big.png");
    if (!image.isNull())
        painter->drawPixmap(row.geometry.rcImage, image);
}

// The name on a dark band over the lowest part of a big picture.
void drawBand(QPainter* painter, const TreeRowLayout& row)
{
    const QRect& image = row.geometry.rcImage;
    const QRect band(image.left(), image.bottom() - kBandHeight, image.width(), kBandHeight);
    const QString elided = row.opt.fontMetrics.elidedText(row.opt.text, Qt::ElideRight, image.width());
    painter->fillRect(band, QColor(51, 51, 51, 200));
    painter->setPen(QColor(51, 51, 51, 100));
    painter->drawRect(band.adjusted(0, 0, -1, -1));
    painter->setPen(QColor(255, 255, 255, 255));
    painter->drawText(band, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, elided);
}

void drawName(QPainter* painter, const TreeRowLayout& row, const QString& skin)
{
    painter->setPen(nameColour(row.opt, Skin::ForName(skin)));
    const QRect& text = row.geometry.rcText;
    const QString elided = row.opt.fontMetrics.elidedText(row.opt.text, Qt::ElideRight, text.width());
    painter->drawText(text, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, elided);
}

// The play-state mark in the picture's bottom-right corner: offline, playing, playing back.
void drawMark(QPainter* painter, const TreeRowLayout& row, int playState, const QString& skin)
{
    const char* mark = nullptr;
    switch (PlayState(playState)) {
    case PlayState::Offline: mark = "TreeCtrl/Offline.png"; break;
    case PlayState::Playing: mark = "TreeCtrl/Playing.png"; break;
    case PlayState::PlayingBack: mark = "TreeCtrl/Playback.png"; break;
    default: return;
    }
    const QPixmap image = loadSkinPicture(painter, skin, mark);
    if (!image.isNull()) {
        const QRect& picture = row.geometry.rcImage;
        painter->drawPixmap(QRect(picture.right() - kMarkSize, picture.bottom() - kMarkSize, kMarkSize, kMarkSize), image);
    }
}

void drawCallButton(QPainter* painter, const TreeRowLayout& row, const QString& skin)
{
    const QPixmap cell = loadSkinPicture(painter, skin, "VIMainControlUI/intercom_cell_n.png");
    if (!cell.isNull())
        row.style->drawItemPixmap(painter, row.geometry.rcVIButton, Qt::AlignCenter, cell);
}

} // namespace

TreeItemDelegate::TreeItemDelegate(QObject* parent)
    : KivGUI::KivBaseViewItemDelegate(parent)
{
}

TreeItemDelegate::~TreeItemDelegate() = default;

bool TreeItemDelegate::IsPictureNode(const QModelIndex& index) const
{
    if (InMode(TreeMode::List))
        return false;
    const int type = index.data(NodeTypeRole).toInt();
    if (type == DeviceNode)
        return index.data(DeviceKindRole).toInt() == 1 && index.data(ChannelCountRole).toInt() <= 1;
    if (type == ChannelNode)
        return index.data(ChannelKindRole).toInt() == 1;
    return false;
}

bool TreeItemDelegate::RowHeightFollows(int role)
{
    return role == NodeTypeRole || role == DeviceKindRole || role == ChannelCountRole || role == ChannelKindRole;
}

TreeRowLayout TreeItemDelegate::PrepareRow(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    TreeRowLayout row(option);
    row.bCallButton = m_bEnableVIButton && index.data(NodeTypeRole).toInt() == DeviceNode;
    initStyleOption(&row.opt, index);
    row.bPicture = IsPictureNode(index);
    if (row.bPicture) {
        if (InMode(TreeMode::VerticalPictures))
            row.opt.decorationSize = kPictureSizeVertical;
        else if (InMode(TreeMode::BigPictures))
            row.opt.decorationSize = kPictureSizeBig;
        // The picture takes the icon's place, also on a node that has no icon.
        row.opt.features |= QStyleOptionViewItem::HasDecoration;
    }
    row.style = row.opt.widget ? row.opt.widget->style() : QApplication::style();
    return row;
}

TreeRowLayout TreeItemDelegate::LayoutRow(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    TreeRowLayout row = PrepareRow(option, index);
    row.geometry = TreeRowGeometry::Compute(row.opt, row.style, m_bEnableCheckBox, row.bCallButton, !row.opt.text.isEmpty());
    return row;
}

bool TreeItemDelegate::ShowsCheckBox(const TreeRowLayout& row) const
{
    return m_bEnableCheckBox && (row.opt.features & QStyleOptionViewItem::HasCheckIndicator);
}

void TreeItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    if (index.column() != 0) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    const TreeRowLayout row = LayoutRow(option, index);
    painter->save();
    painter->setClipRect(row.opt.rect, Qt::IntersectClip);
    row.style->proxy()->drawPrimitive(QStyle::PE_PanelItemViewItem, &row.opt, painter, row.opt.widget);
    if (ShowsCheckBox(row))
        drawCheckBox(painter, row);

    // The skin name goes into the image paths as the kit gives it, read at every paint so that
    // a change of skin shows at the next repaint.
    const QString skin = KivGUI::GetSkinVersion();
    if (row.bPicture)
        drawPicture(painter, row, index.data(PicturePathRole).toString(), m_iTreeMode, skin);
    else
        drawIcon(painter, row);
    if (!row.opt.text.isEmpty()) {
        if (row.bPicture && InMode(TreeMode::BigPictures))
            drawBand(painter, row);
        else
            drawName(painter, row, skin);
    }
    if (row.bPicture)
        drawMark(painter, row, index.data(PlayStateRole).toInt(), skin);
    if (row.bCallButton)
        drawCallButton(painter, row, skin);
    painter->restore();
}

void TreeItemDelegate::EnableCheckBox(bool bEnable)
{
    m_bEnableCheckBox = bEnable;
    m_sizes.Clear();
}

void TreeItemDelegate::EnableVIButton(bool bEnable)
{
    m_bEnableVIButton = bEnable;
    m_sizes.Clear();
}

void TreeItemDelegate::SetTreeMode(int iMode)
{
    m_iTreeMode = iMode;
    m_sizes.Clear();
}

QSize TreeItemDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // A row is measured once, and again only when its data changes (RowSizeCache): the column
    // that sizes itself to its contents asks for up to a thousand rows at every change.
    const QStandardItem* item = SourceItem(index);
    const QSize known = m_sizes.Find(item, option);
    if (known.isValid())
        return known;
    const QSize size = MeasureRow(option, index);
    m_sizes.Insert(item, option, size);
    return size;
}

QSize TreeItemDelegate::MeasureRow(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    int height = kRowHeight;
    if (IsPictureNode(index)) {
        if (InMode(TreeMode::VerticalPictures))
            height = 35;
        else if (InMode(TreeMode::BigPictures))
            height = 110;
        // The standard hint makes room for an icon, not for the picture painted in its place
        // in column 0; a column sized to it would cut the picture off. A size the model gives stands.
        if (index.column() == 0 && !index.data(Qt::SizeHintRole).isValid()) {
            const TreeRowLayout row = PrepareRow(option, index);
            const QSize picture = row.style->sizeFromContents(QStyle::CT_ItemViewItem, &row.opt, QSize(), row.opt.widget);
            size.setWidth(qMax(size.width(), picture.width()));
        }
    }
    size.setHeight(height);
    return size;
}

QWidget* TreeItemDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const
{
    auto* editor = new KivGUI::KivLineEdit(parent);
    connect(editor, &QLineEdit::textChanged, this, &TreeItemDelegate::OnTextChanged);
    editor->setValidator(new NameValidator(editor));
    bool ok = false;
    const int limit = index.data(NameMaxLengthRole).toInt(&ok);
    editor->setMaxLength(ok && limit >= 1 ? limit : kDefaultNameLength);
    // A reader hears what the field is for, not only the old name it holds.
    SetAccessibleTexts(editor, tr("New name"), tr("Type the new name; Return renames, Escape cancels"));
    return editor;
}

void TreeItemDelegate::OnTextChanged(const QString& strText)
{
    auto* editor = qobject_cast<QLineEdit*>(sender());
    if (!editor)
        return;
    // The limit counts UTF-8 bytes, as the device database stores names; the cut keeps whole
    // characters.
    const int fit = TreeEditing::Utf8FitLength(strText, editor->maxLength());
    if (fit < strText.size()) {
        const int cursor = editor->cursorPosition();
        editor->setText(strText.left(fit));
        editor->setCursorPosition(qMin(cursor, fit));
    }
}

void TreeItemDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    if (auto* line = qobject_cast<QLineEdit*>(editor))
        line->setText(index.data(Qt::DisplayRole).toString().trimmed());
}

void TreeItemDelegate::setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex& index) const
{
    // The model is not written: the control asks the device manager, and the host's model
    // shows the new name when the host updates it.
    auto* line = qobject_cast<QLineEdit*>(editor);
    if (!line)
        return;
    auto* self = const_cast<TreeItemDelegate*>(this);
    const QString strNewText = line->text();
    const QString strOldText = index.data(Qt::DisplayRole).toString().trimmed();
    if (!IsLosingItsWindow(editor)) {
        emit self->SignalEditFinished(index, strNewText, strOldText);
        return;
    }
    // A window that is deleted is hidden first, and the editor loses its focus there, before
    // anything below the window knows of the deletion. The edit goes out once the event loop
    // runs again: after a teardown this delegate is gone with its control and nothing is sent,
    // after a plain hide the edit is sent as typed.
    const QPersistentModelIndex row(index);
    QMetaObject::invokeMethod(self, [self, row, strNewText, strOldText] {
        if (row.isValid())
            emit self->SignalEditFinished(row, strNewText, strOldText);
    }, Qt::QueuedConnection);
}

bool TreeItemDelegate::IsLosingItsWindow(const QWidget* editor)
{
    // Qt marks a widget hidden at once and its shown children hidden only after the focus has
    // moved out of them: a shown editor below a hidden widget is one whose window is going.
    if (!editor || !editor->isVisible())
        return false;
    for (const QWidget* w = editor->parentWidget(); w; w = w->parentWidget()) {
        if (w->isHidden())
            return true;
    }
    return false;
}

void TreeItemDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option, const QModelIndex&) const
{
    if (editor)
        editor->setGeometry(option.rect);
}

QStandardItem* TreeItemDelegate::SourceItem(const QModelIndex& index)
{
    if (!index.isValid())
        return nullptr;
    if (auto* proxy = qobject_cast<const QAbstractProxyModel*>(index.model())) {
        auto* source = qobject_cast<QStandardItemModel*>(proxy->sourceModel());
        return source ? source->itemFromIndex(proxy->mapToSource(index)) : nullptr;
    }
    if (auto* model = qobject_cast<const QStandardItemModel*>(index.model()))
        return model->itemFromIndex(index);
    return nullptr;
}

bool TreeItemDelegate::editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                                   const QModelIndex& index)
{
    auto* mouse = event->type() == QEvent::MouseButtonRelease ? static_cast<QMouseEvent*>(event) : nullptr;
    if (mouse && mouse->button() == Qt::LeftButton && index.isValid()
        && (m_bEnableCheckBox || (m_bEnableVIButton && index.data(NodeTypeRole).toInt() == DeviceNode))) {
        // The rectangles that paint() draws into, from the same layout.
        const TreeRowLayout layout = LayoutRow(option, index);
        const QStandardItem* item = SourceItem(index);
        const bool enabled = item && item->isEnabled();
        // The receivers of SignalChecked may change the model; keep the row's place safely.
        const QPersistentModelIndex row(index);
        if (ShowsCheckBox(layout) && enabled && layout.geometry.rcCheckBox.contains(mouse->pos()))
            HandleCheckBoxClick(model, index);
        if (layout.bCallButton && enabled && row.isValid() && layout.geometry.rcVIButton.contains(mouse->pos()))
            emit SignalVIButtonClicked(row);
        if (!row.isValid())
            return true;
        return QStyledItemDelegate::editorEvent(event, model, option, row);
    }
    return QStyledItemDelegate::editorEvent(event, model, option, index);
}

bool TreeItemDelegate::ShowsCheckBox(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    return m_bEnableCheckBox && index.isValid() && ShowsCheckBox(PrepareRow(option, index));
}

void TreeItemDelegate::SetView(TreeViewBase* pView) { m_pView = pView; }

void TreeItemDelegate::DelayUpdate(bool bEnable)
{
    if (m_pView)
        m_pView->DelayUpdate(bEnable);
    emit SignalDelayUpdate(bEnable);
}

bool TreeItemDelegate::ToggleCheckBox(QAbstractItemModel* model, const QStyleOptionViewItem& option, const QModelIndex& index)
{
    if (!model || !index.isValid() || index.model() != model || !m_bEnableCheckBox)
        return false;
    const QStandardItem* item = SourceItem(index);
    if (!item || !item->isEnabled() || !ShowsCheckBox(PrepareRow(option, index)))
        return false;
    HandleCheckBoxClick(model, index);
    return true;
}

void TreeItemDelegate::HandleCheckBoxClick(QAbstractItemModel* model, const QModelIndex& index)
{
    const QPersistentModelIndex row(index);
    {
        const BasicDeferredLayout<TreeItemDelegate> bracket(this);
        auto state = Qt::CheckState(index.data(Qt::CheckStateRole).toInt());
        if (state == Qt::PartiallyChecked && TakePartialClick(index))
            state = Qt::Checked;
        model->setData(index, state == Qt::Checked ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
    }
    if (!row.isValid())
        return;
    emit SignalChecked(row, row.data(Qt::CheckStateRole).toInt() == Qt::Checked);
    if (!row.isValid())
        return;
    if (row.data(Qt::CheckStateRole).toInt() == Qt::PartiallyChecked) {
        const QPersistentModelIndex key = PartialKey(row);
        if (!m_lstPartialIndex.contains(key))
            m_lstPartialIndex.append(key);
    }
}

QPersistentModelIndex TreeItemDelegate::PartialKey(const QModelIndex& index) const
{
    const QStandardItem* item = SourceItem(index);
    return QPersistentModelIndex(item ? item->index() : index);
}

bool TreeItemDelegate::TakePartialClick(const QModelIndex& index)
{
    // Rows removed since are let go of here.
    m_lstPartialIndex.erase(std::remove_if(m_lstPartialIndex.begin(), m_lstPartialIndex.end(),
                                           [](const QPersistentModelIndex& kept) { return !kept.isValid(); }),
                            m_lstPartialIndex.end());
    const QPersistentModelIndex key = PartialKey(index);
    if (m_lstPartialIndex.removeAll(key) > 0)
        return true;
    m_lstPartialIndex.append(key);
    return false;
}

} // namespace OrvexComponent
