#include "trees/TreeItemDelegate.h"

#include "KivLineEdit.h"
#include "KivSkin.h"
#include "TreeRoles.h"
#include "trees/TreeRowGeometry.h"
#include "skin/SkinStyle.h"

#include <QAbstractProxyModel>
#include <QApplication>
#include <QFileInfo>
#include <QMouseEvent>
#include <QPainter>
#include <QRegExpValidator>
#include <QStandardItemModel>

namespace OrvexComponent {
namespace {

using namespace OrvexModel;

constexpr int kRowHeight = 30;
constexpr int kDefaultNameLength = 31;
const QSize kPictureSizeVertical(30, 27);
const QSize kPictureSizeBig(180, 100);

// Any text without \ / : * ? " < > | and the apostrophe.
const QString kNamePattern = QStringLiteral("[^\\\\/:*?\"<>|\\']*");

QColor nameColour(bool white, bool enabled)
{
    if (white)
        return enabled ? QColor(0x4A, 0x4A, 0x4A) : QColor(0xAB, 0xB2, 0xBD);
    return enabled ? QColor(0xDD, 0xDD, 0xDD) : QColor(0x78, 0x78, 0x78);
}

QString skinImage(const QString& skin, const char* file)
{
    return QStringLiteral("./Skin/%1/").arg(skin) + QLatin1String(file);
}

} // namespace

TreeItemDelegate::TreeItemDelegate(QObject* parent)
    : KivGUI::KivBaseViewItemDelegate(parent)
    , m_pLstPartialIndex(new QList<QModelIndex>)
{
}

TreeItemDelegate::~TreeItemDelegate()
{
    delete m_pLstPartialIndex;
}

bool TreeItemDelegate::IsPictureNode(const QModelIndex& index) const
{
    if (m_iTreeMode == 0)
        return false;
    const int type = index.data(NodeTypeRole).toInt();
    if (type == DeviceNode)
        return index.data(DeviceKindRole).toInt() == 1 && index.data(ChannelCountRole).toInt() <= 1;
    if (type == ChannelNode)
        return index.data(ChannelKindRole).toInt() == 1;
    return false;
}

void TreeItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    if (index.column() != 0) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    const bool callButton = m_bEnableVIButton && index.data(NodeTypeRole).toInt() == DeviceNode;
    QStyleOptionViewItem opt(option);
    initStyleOption(&opt, index);
    const bool picture = IsPictureNode(index);
    if (picture) {
        if (m_iTreeMode == 1)
            opt.decorationSize = kPictureSizeVertical;
        else if (m_iTreeMode == 2)
            opt.decorationSize = kPictureSizeBig;
        // The picture takes the icon's place, also on a node that has no icon.
        opt.features |= QStyleOptionViewItem::HasDecoration;
    }
    const QWidget* widget = opt.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();

    painter->save();
    painter->setClipRect(opt.rect, Qt::IntersectClip);
    const TreeRowGeometry g = TreeRowGeometry::Compute(opt, style, m_bEnableCheckBox, callButton, !opt.text.isEmpty());

    style->proxy()->drawPrimitive(QStyle::PE_PanelItemViewItem, &opt, painter, widget);

    if (m_bEnableCheckBox && (opt.features & QStyleOptionViewItem::HasCheckIndicator)) {
        QStyleOptionViewItem check(opt);
        check.rect = g.rcCheckBox;
        check.state &= ~QStyle::State_HasFocus;
        switch (opt.checkState) {
        case Qt::Unchecked: check.state |= QStyle::State_Off; break;
        case Qt::PartiallyChecked: check.state |= QStyle::State_NoChange; break;
        case Qt::Checked: check.state |= QStyle::State_On; break;
        }
        style->proxy()->drawPrimitive(QStyle::PE_IndicatorItemViewItemCheck, &check, painter, widget);
    }

    // The skin name goes into the image paths as the kit gives it.
    const QString skin = KivGUI::GetSkinVersion();
    const bool enabled = opt.state & QStyle::State_Enabled;
    QIcon::Mode mode = QIcon::Normal;
    if (!enabled)
        mode = QIcon::Disabled;
    else if (opt.state & QStyle::State_Selected)
        mode = QIcon::Selected;
    const QIcon::State state = (opt.state & QStyle::State_Open) ? QIcon::On : QIcon::Off;

    if (picture) {
        const QString file = index.data(PicturePathRole).toString();
        QPixmap image;
        if (!file.isEmpty() && QFileInfo::exists(file))
            image.load(file);
        else if (m_iTreeMode == 1)
            image.load(skinImage(skin, "TreeCtrl/LoadPicFail_small.png"));
        else if (m_iTreeMode == 2)
            image.load(skinImage(skin, "TreeCtrl/LoadPicFail_big.png"));
        if (!image.isNull())
            painter->drawPixmap(g.rcImage, image);
    } else {
        opt.icon.paint(painter, g.rcImage, opt.decorationAlignment, mode, state);
    }

    if (!opt.text.isEmpty()) {
        painter->setPen(nameColour(Skin::IsWhiteName(skin), enabled));
        if (picture && m_iTreeMode == 2) {
            const QRect band(g.rcImage.left(), g.rcImage.bottom() - 20, g.rcImage.width(), 20);
            const QString elided = opt.fontMetrics.elidedText(opt.text, Qt::ElideRight, g.rcImage.width());
            painter->fillRect(band, QColor(51, 51, 51, 200));
            painter->setPen(QColor(51, 51, 51, 100));
            painter->drawRect(band.adjusted(0, 0, -1, -1));
            painter->setPen(QColor(255, 255, 255, 255));
            painter->drawText(band, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, elided);
        } else {
            const QString elided = opt.fontMetrics.elidedText(opt.text, Qt::ElideRight, g.rcText.width());
            painter->drawText(g.rcText, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, elided);
        }
    }

    if (picture) {
        const char* mark = nullptr;
        switch (index.data(PlayStateRole).toInt()) {
        case 2: mark = "TreeCtrl/Offline.png"; break;
        case 4: mark = "TreeCtrl/Playing.png"; break;
        case 5: mark = "TreeCtrl/Playback.png"; break;
        default: break;
        }
        if (mark) {
            const QPixmap image(skinImage(skin, mark));
            if (!image.isNull())
                painter->drawPixmap(QRect(g.rcImage.right() - 8, g.rcImage.bottom() - 8, 8, 8), image);
        }
    }

    if (callButton) {
        const QPixmap cell(skinImage(skin, "VIMainControlUI/intercom_cell_n.png"));
        if (!cell.isNull())
            style->drawItemPixmap(painter, g.rcVIButton, Qt::AlignCenter, cell);
    }
    painter->restore();
}

QSize TreeItemDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    int height = kRowHeight;
    if (IsPictureNode(index)) {
        if (m_iTreeMode == 1)
            height = 35;
        else if (m_iTreeMode == 2)
            height = 110;
    }
    size.setHeight(height);
    return size;
}

QWidget* TreeItemDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const
{
    auto* editor = new KivGUI::KivLineEdit(parent);
    connect(editor, &QLineEdit::textChanged, this, &TreeItemDelegate::OnTextChanged);
    editor->setValidator(new QRegExpValidator(QRegExp(kNamePattern, Qt::CaseSensitive, QRegExp::RegExp), editor));
    bool ok = false;
    const int limit = index.data(NameMaxLengthRole).toInt(&ok);
    editor->setMaxLength(ok && limit >= 1 ? limit : kDefaultNameLength);
    return editor;
}

void TreeItemDelegate::OnTextChanged(const QString& strText)
{
    auto* editor = qobject_cast<QLineEdit*>(sender());
    if (!editor)
        return;
    // The limit counts UTF-8 bytes, as the device database stores names.
    const int maxBytes = editor->maxLength();
    const int cursor = editor->cursorPosition();
    QString text = strText;
    while (text.toUtf8().size() > maxBytes) {
        text.chop(1);
        if (!text.isEmpty() && text.at(text.size() - 1).isHighSurrogate())
            text.chop(1); // never leave half a character behind
    }
    if (text != strText) {
        editor->setText(text);
        editor->setCursorPosition(qMin(cursor, text.size()));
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
    emit const_cast<TreeItemDelegate*>(this)->SignalEditFinished(index, line->text(),
                                                                 index.data(Qt::DisplayRole).toString().trimmed());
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
    if (mouse && mouse->button() == Qt::LeftButton && index.isValid()) {
        const bool callButton = m_bEnableVIButton && index.data(NodeTypeRole).toInt() == DeviceNode;
        if (m_bEnableCheckBox || callButton) {
            QStyleOptionViewItem opt(option);
            initStyleOption(&opt, index);
            const QStyle* style = opt.widget ? opt.widget->style() : QApplication::style();
            const QStandardItem* item = SourceItem(index);
            const bool enabled = item && item->isEnabled();
            const TreeRowGeometry g = TreeRowGeometry::Compute(opt, style, true, false, true);
            // The receivers of SignalChecked may change the model; keep the row's place safely.
            const QPersistentModelIndex row(index);
            if (m_bEnableCheckBox && enabled && g.rcCheckBox.contains(mouse->pos()))
                HandleCheckBoxClick(model, index);
            if (callButton && enabled && row.isValid() && TreeRowGeometry::CallButtonRect(g.rcText).contains(mouse->pos()))
                emit SignalVIButtonClicked(row);
            if (!row.isValid())
                return true;
            return QStyledItemDelegate::editorEvent(event, model, option, row);
        }
    }
    return QStyledItemDelegate::editorEvent(event, model, option, index);
}

void TreeItemDelegate::HandleCheckBoxClick(QAbstractItemModel* model, const QModelIndex& index)
{
    const QPersistentModelIndex row(index);
    emit SignalDelayUpdate(true);
    auto state = Qt::CheckState(index.data(Qt::CheckStateRole).toInt());
    if (state == Qt::PartiallyChecked && m_pLstPartialIndex) {
        if (m_pLstPartialIndex->contains(index)) {
            state = Qt::Checked;
            m_pLstPartialIndex->removeAll(index);
        } else {
            m_pLstPartialIndex->append(index);
        }
    }
    model->setData(index, state == Qt::Checked ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
    emit SignalDelayUpdate(false);
    if (!row.isValid())
        return;
    emit SignalChecked(row, row.data(Qt::CheckStateRole).toInt() == Qt::Checked);
    if (!row.isValid())
        return;
    if (row.data(Qt::CheckStateRole).toInt() == Qt::PartiallyChecked && m_pLstPartialIndex
        && !m_pLstPartialIndex->contains(row))
        m_pLstPartialIndex->append(row);
}

} // namespace OrvexComponent
