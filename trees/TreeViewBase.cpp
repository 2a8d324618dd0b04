#include "trees/TreeViewBase.h"

#include "TreeRoles.h"
#include "common/AccessibleParts.h"
#include "common/QtCompat.h"
#include "trees/TreeEditing.h"
#include "trees/TreeItemDelegate.h"
#include "trees/TreeViewAccessible.h"

#include <QAccessible>

#include <QDrag>
#include <QDragEnterEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMimeData>
#include <QPainter>
#include <QPointer>
#include <QScrollBar>
#include <QTimer>
#include <algorithm>
#include <utility>

namespace OrvexComponent {
namespace {
constexpr int kEdgeMargin = 10;
constexpr int kScrollInterval = 100;
constexpr int kExpandInterval = 1000;
// Changed check states kept for readers while a bracket is open.
constexpr int kAccessibleChecksKept = 1024;
} // namespace

TreeViewBase::TreeViewBase(QWidget* parent)
    : KivGUI::KivTreeView(parent)
{
    SetColumnResizeToContents(0);
    header()->hide();
    setAcceptDrops(true);
    setDragEnabled(true);
    setDragDropMode(QAbstractItemView::DragDrop);
    setDropIndicatorShown(true);
    setAutoScroll(false);
    setTextElideMode(Qt::ElideNone); // the row delegate elides itself
    TreeAccessibility::Install();
    // Under keyboard use the view takes focus: the ring shows where it is.
    AccessibleParts::AddFocusRing(this);

    m_pScrollTimer = new QTimer(this);
    connect(m_pScrollTimer, &QTimer::timeout, this, &TreeViewBase::OnTimeoutScrollItem);
    m_pExpandTimer = new QTimer(this);
    connect(m_pExpandTimer, &QTimer::timeout, this, &TreeViewBase::OnTimeoutExpandItem);
}

TreeViewBase::~TreeViewBase()
{
    m_pScrollTimer->stop();
    m_pExpandTimer->stop();
}

void TreeViewBase::SetDeviceManager(OrvexLogic::IDeviceManager* pDeviceManager)
{
    m_pDeviceManager = pDeviceManager;
}

void TreeViewBase::DelayUpdate(bool bEnable)
{
    if (bEnable) {
        m_deferral.Open();
        return;
    }
    const LayoutDeferral::End end = m_deferral.Close();
    if (!end.bOutermost)
        return;
    if (end.bDropOwnLayout) {
        // Every row is where it was when the layout was deferred, with the same nodes open, at
        // the same heights: the scheduled layout is declined (Qt clears it before asking for it).
        executeDelayedItemsLayout();
    }
    if (end.bRefresh || end.bRefit) {
        // The rows stay where they are. What a full layout would also have redone is the scroll
        // ranges, which follow the column's width (the header refits it to its names on any
        // change), and the picture of the rows that Qt's view skipped while the layout was pending.
        updateGeometries();
        if (end.bRefresh)
            viewport()->update();
    }
    // Whatever else scheduled a layout meanwhile (Qt's view does for inserted, removed and moved
    // rows and for layout changes) is carried out now.
    executeDelayedItemsLayout();
    m_deferral.Settled();
    SyncExpansionNotes();
    if (m_iAnnounceDepth == 0)
        FlushAccessibleChecks();
}

void TreeViewBase::FlushAccessibleChecks()
{
    if (m_vecAccessibleChecks.isEmpty() && !m_bAccessibleChecksOverflow && !m_bAccessibleFocusPending)
        return;
    const QVector<QPersistentModelIndex> checks = std::exchange(m_vecAccessibleChecks, {});
    m_setAccessibleChecks.clear();
    const bool all = std::exchange(m_bAccessibleChecksOverflow, false);
    const bool focus = std::exchange(m_bAccessibleFocusPending, false);
    TreeAccessibility::NotifyStateChanged(this, checks, all);
    if (focus)
        TreeAccessibility::NotifyFocus(this, currentIndex());
}

class TreeViewBase::AnnounceBracket
{
public:
    explicit AnnounceBracket(TreeViewBase* pView)
        : m_pView(pView)
    {
        ++m_pView->m_iAnnounceDepth;
    }
    ~AnnounceBracket()
    {
        // The view may go inside the handler (a host that deletes it on a click).
        if (!m_pView)
            return;
        if (--m_pView->m_iAnnounceDepth == 0 && !m_pView->m_deferral.IsOpen())
            m_pView->FlushAccessibleChecks();
    }
    AnnounceBracket(const AnnounceBracket&) = delete;
    AnnounceBracket& operator=(const AnnounceBracket&) = delete;

private:
    QPointer<TreeViewBase> m_pView;
};

void TreeViewBase::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint)
{
    KivGUI::KivTreeView::closeEditor(editor, hint);
    // Qt's view takes the focus back and tells readers the view has it; the row does.
    if (hasFocus() && currentIndex().isValid())
        TreeAccessibility::NotifyFocus(this, currentIndex());
}

bool TreeViewBase::viewportEvent(QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick: {
        AnnounceBracket bracket(this);
        return KivGUI::KivTreeView::viewportEvent(event);
    }
    default:
        return KivGUI::KivTreeView::viewportEvent(event);
    }
}

void TreeViewBase::FitScrollRanges()
{
    if (m_deferral.IsOpen())
        return;
    executeDelayedItemsLayout();
    // The header refits a column to its contents on a timer of its own, and the horizontal
    // range follows the column's width.
    if (header()->count() > 0)
        QMetaObject::invokeMethod(header(), "resizeSections");
    updateGeometries();
}

void TreeViewBase::DeferFullLayout()
{
    if (m_deferral.WantsOwnLayout())
        ScheduleOwnLayout();
}

void TreeViewBase::ScheduleOwnLayout()
{
    // A layout that Qt scheduled for a reason this view did not see (none, as a rule) is carried
    // out first, so that the end knows every reason there is for the one scheduled here.
    if (!m_deferral.MustLayOut())
        executeDelayedItemsLayout();
    scheduleDelayedItemsLayout();
    m_deferral.OwnLayoutScheduled();
    SyncExpansionNotes();
}

void TreeViewBase::RowsNeedLayout()
{
    m_deferral.RowsMoved();
    SyncExpansionNotes();
}

void TreeViewBase::SyncExpansionNotes()
{
    // The view listens to its own expansions only while they are noted: Qt's view then emits a
    // signal for each node it opens or closes at no cost (collapseAll() asks each for its flags
    // first when someone listens).
    const bool noting = m_deferral.NotesExpansions();
    if (noting == !m_vecExpansionConnections.empty())
        return;
    if (noting) {
        m_vecExpansionConnections = {
            connect(this, &QTreeView::expanded, this, &TreeViewBase::OnExpansionChanged),
            connect(this, &QTreeView::collapsed, this, &TreeViewBase::OnExpansionChanged),
        };
    } else {
        for (const QMetaObject::Connection& c : std::exchange(m_vecExpansionConnections, {}))
            disconnect(c);
    }
}

bool TreeViewBase::WriteMayMoveRows(const QModelIndex& topLeft, const QModelIndex& bottomRight, const QVector<int>& roles) const
{
    // The usual write (check states, names, icons): roles that no row height of the trees'
    // delegate follows.
    const bool heightRole = roles.isEmpty()
        || std::any_of(roles.begin(), roles.end(), [](int role) { return TreeItemDelegate::RowHeightFollows(role); });
    if (!heightRole && topLeft.isValid()) {
        bool ownDelegate = true;
        for (int column = topLeft.column(); ownDelegate && column <= bottomRight.column(); ++column)
            ownDelegate = qobject_cast<const TreeItemDelegate*>(Compat::DelegateFor(this, topLeft.sibling(topLeft.row(), column)));
        if (ownDelegate)
            return false;
    }
    // With uniform row heights, every row is as high as the first; another delegate's rows may
    // follow any role.
    return !(uniformRowHeights() && topLeft.parent() != rootIndex());
}

namespace {
// The persistent indexes of a model, which only the model itself may list.
struct PersistentIndexes : QAbstractItemModel
{
    static QModelIndexList Of(const QAbstractItemModel* model)
    {
        return (model->*(&PersistentIndexes::persistentIndexList))();
    }
};
} // namespace

std::vector<QModelIndex> TreeViewBase::ExpandedNodes() const
{
    // Qt's view keeps every open node as a persistent index of its model: the open nodes are the
    // open ones among the model's persistent indexes, however they were opened, without a walk
    // over the rows and without a list of this view's own to keep up.
    std::vector<QModelIndex> nodes;
    const QAbstractItemModel* m = model();
    if (!m)
        return nodes;
    const QModelIndexList persistent = PersistentIndexes::Of(m);
    nodes.reserve(size_t(persistent.size()));
    for (const QModelIndex& index : persistent) {
        if (IsOpenNode(index))
            nodes.push_back(index);
    }
    return nodes;
}

bool TreeViewBase::IsOpenNode(const QModelIndex& index) const
{
    return index.isValid() && index.column() == 0 && isExpanded(index);
}

bool TreeViewBase::HasMoreOpenNodesThan(size_t count) const
{
    const QAbstractItemModel* m = model();
    if (!m)
        return false;
    size_t open = 0;
    for (const QModelIndex& index : PersistentIndexes::Of(m)) {
        if (IsOpenNode(index) && ++open > count)
            return true;
    }
    return false;
}

bool TreeViewBase::IsOnlyTopLevelRow(const QModelIndex& index) const
{
    return index.isValid() && index.model() == model() && index.parent() == rootIndex() && model()->rowCount(rootIndex()) == 1;
}

void TreeViewBase::CollapseEverything()
{
    // Qt's view forgets every open node at once and lays out its top-level rows; as the rows are
    // laid out afresh, no closed node is noted (and so nothing listens to each). Inside a bracket,
    // where rows come and go next (a search), that layout is only scheduled: the end lays the
    // rows out once, and anything that needs them before lays them out then.
    RowsNeedLayout();
    if (!m_deferral.IsOpen()) {
        collapseAll();
        return;
    }
    m_bLayoutWaits = true;
    collapseAll();
    m_bLayoutWaits = false;
    scheduleDelayedItemsLayout();
}

void TreeViewBase::CollapseSubtree(const QModelIndex& index)
{
    if (!index.isValid() || index.model() != model())
        return;
    if (IsOnlyTopLevelRow(index)) {
        CollapseEverything(); // every open node is below `index`
        return;
    }
    std::vector<QModelIndex> below;
    for (const QModelIndex& node : ExpandedNodes()) {
        for (QModelIndex up = node.parent(); up.isValid(); up = up.parent()) {
            if (up == index) {
                below.push_back(node);
                break;
            }
        }
    }
    collapse(index);
    for (const QModelIndex& node : below)
        collapse(node);
}

void TreeViewBase::OnExpansionChanged(const QModelIndex& index)
{
    m_deferral.Flipped(index);
    SyncExpansionNotes(); // beyond a number of notes, the end lays out
}

void TreeViewBase::setModel(QAbstractItemModel* model)
{
    if (model == this->model()) {
        KivGUI::KivTreeView::setModel(model); // Qt's view keeps its rows and expansion then
        return;
    }
    for (const QMetaObject::Connection& c : std::exchange(m_vecModelConnections, {}))
        disconnect(c);
    RowsNeedLayout();
    KivGUI::KivTreeView::setModel(model);
    if (!model)
        return;
    // What moves rows without passing through rowsInserted() or rowsAboutToBeRemoved().
    auto rowsMove = [this] { RowsNeedLayout(); };
    m_vecModelConnections = {
        connect(model, &QAbstractItemModel::rowsMoved, this, rowsMove),
        connect(model, &QAbstractItemModel::layoutChanged, this, rowsMove),
        connect(model, &QAbstractItemModel::columnsInserted, this, rowsMove),
        connect(model, &QAbstractItemModel::columnsRemoved, this, rowsMove),
        connect(model, &QAbstractItemModel::columnsMoved, this, rowsMove),
        connect(model, &QAbstractItemModel::headerDataChanged, this, rowsMove),
    };
}

void TreeViewBase::reset()
{
    RowsNeedLayout();
    KivGUI::KivTreeView::reset();
}

void TreeViewBase::setRootIndex(const QModelIndex& index)
{
    RowsNeedLayout();
    KivGUI::KivTreeView::setRootIndex(index);
}

void TreeViewBase::doItemsLayout()
{
    if (m_bLayoutWaits || !m_deferral.RunsLayout())
        return;
    KivGUI::KivTreeView::doItemsLayout();
    m_deferral.LaidOut();
    SyncExpansionNotes();
}

void TreeViewBase::rowsInserted(const QModelIndex& parent, int start, int end)
{
    RowsNeedLayout();
    KivGUI::KivTreeView::rowsInserted(parent, start, end);
}

void TreeViewBase::rowsAboutToBeRemoved(const QModelIndex& parent, int start, int end)
{
    RowsNeedLayout();
    KivGUI::KivTreeView::rowsAboutToBeRemoved(parent, start, end);
}

bool TreeViewBase::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::FontChange:
    case QEvent::StyleChange:
    case QEvent::LayoutDirectionChange:
        RowsNeedLayout(); // Qt's view lays its rows out again for these
        // A style sheet restyles the rows through the same style: sizes measured before are off.
        if (auto* delegate = qobject_cast<TreeItemDelegate*>(itemDelegate()))
            delegate->ForgetSizes();
        break;
    default:
        break;
    }
    return KivGUI::KivTreeView::event(event);
}

void TreeViewBase::dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight, const QVector<int>& roles)
{
    // Inside a bracket the view's own layout is pending before a write reaches Qt's view, which
    // then skips its work per row; the end repaints (or, when heights may have changed, lays out).
    if (m_deferral.IsOpen()) {
        const bool moves = WriteMayMoveRows(topLeft, bottomRight, roles);
        if (m_deferral.WantsOwnLayoutFor(moves))
            ScheduleOwnLayout();
        m_deferral.Written(moves);
        SyncExpansionNotes();
    }
    if (m_deferral.OwnLayoutPending() && state() == EditingState && topLeft.isValid()) {
        // An open editor on a written row gets the row's data, as Qt's view gives it when it
        // does not skip the row.
        for (int row = topLeft.row(); row <= bottomRight.row(); ++row) {
            const QModelIndex index = topLeft.sibling(row, topLeft.column());
            if (QWidget* editor = indexWidget(index)) {
                if (QAbstractItemDelegate* delegate = Compat::DelegateFor(this, index))
                    delegate->setEditorData(editor, index);
            }
        }
    }
    KivGUI::KivTreeView::dataChanged(topLeft, bottomRight, roles);
    // Readers hear of a changed check state, of the rows they met only; at most a bounded number
    // of rows is remembered, beyond it every row a reader met is told.
    if (!QAccessible::isActive() || !topLeft.isValid() || topLeft.parent() != bottomRight.parent()
        || !(roles.isEmpty() || roles.contains(Qt::CheckStateRole)))
        return;
    const int count = bottomRight.row() - topLeft.row() + 1;
    if (count > kAccessibleChecksKept - m_vecAccessibleChecks.size()) {
        m_bAccessibleChecksOverflow = true;
    } else {
        for (int row = topLeft.row(); row <= bottomRight.row(); ++row) {
            const QPersistentModelIndex index(topLeft.sibling(row, 0));
            if (!m_setAccessibleChecks.contains(index)) {
                m_setAccessibleChecks.insert(index);
                m_vecAccessibleChecks.append(index);
            }
        }
    }
    if (!m_deferral.IsOpen() && m_iAnnounceDepth == 0) {
        m_setAccessibleChecks.clear();
        TreeAccessibility::NotifyStateChanged(this, std::exchange(m_vecAccessibleChecks, {}),
                                              std::exchange(m_bAccessibleChecksOverflow, false));
    }
}

// QTreeView's own handlers tell readers of the change with its private row numbers, which this
// view's accessible interface does not share. While a reader listens, the view's own events go
// instead; the handlers do nothing else for a one-column view.
void TreeViewBase::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    if (!QAccessible::isActive()) {
        KivGUI::KivTreeView::currentChanged(current, previous);
        return;
    }
    QAbstractItemView::currentChanged(current, previous);
    if (m_deferral.IsOpen() || m_iAnnounceDepth > 0)
        m_bAccessibleFocusPending = true;
    else
        TreeAccessibility::NotifyFocus(this, current);
}

void TreeViewBase::selectionChanged(const QItemSelection& selected, const QItemSelection& deselected)
{
    if (!QAccessible::isActive()) {
        KivGUI::KivTreeView::selectionChanged(selected, deselected);
        return;
    }
    QAbstractItemView::selectionChanged(selected, deselected);
    if (!m_deferral.IsOpen())
        TreeAccessibility::NotifySelection(this, selected.indexes().value(0), deselected.indexes().value(0));
}

QStyleOptionViewItem TreeViewBase::RowOption(const QModelIndex& index) const
{
    QStyleOptionViewItem option = Compat::ViewOptionOf(this);
    option.rect = visualRect(index);
    return option;
}

bool TreeViewBase::ShowsCheckBox(const QModelIndex& index) const
{
    // The delegate's rule, the one its painting follows.
    const auto* delegate = qobject_cast<const TreeItemDelegate*>(Compat::DelegateFor(this, index));
    return delegate && index.isValid() && delegate->ShowsCheckBox(RowOption(index), index);
}

bool TreeViewBase::ToggleCheckBoxOf(const QModelIndex& index)
{
    auto* delegate = qobject_cast<TreeItemDelegate*>(Compat::DelegateFor(this, index));
    if (!delegate || !index.isValid() || index.model() != model())
        return false;
    AnnounceBracket bracket(this);
    return delegate->ToggleCheckBox(model(), RowOption(index), index);
}

void TreeViewBase::SetKeyboardNavigation(bool bEnable)
{
    if (bEnable == m_bKeyboardNavigation)
        return;
    m_bKeyboardNavigation = bEnable;
    if (bEnable) {
        m_eFocusPolicy = focusPolicy();
        setFocusPolicy(Qt::StrongFocus);
    } else {
        setFocusPolicy(m_eFocusPolicy);
    }
}

void TreeViewBase::keyPressEvent(QKeyEvent* event)
{
    AnnounceBracket bracket(this);
    const QModelIndex current = currentIndex();
    if (!m_bKeyboardNavigation || !current.isValid() || state() == EditingState) {
        KivGUI::KivTreeView::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
    case Qt::Key_Space:
        ToggleCheckBoxOf(current);
        break;
    case Qt::Key_F2:
        edit(current);
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        emit doubleClicked(current);
        break;
    default: {
        // Qt's view opens and closes a node (Left, Right, +, -) without telling readers.
        const bool wasExpanded = isExpanded(current);
        KivGUI::KivTreeView::keyPressEvent(event);
        if (currentIndex() == current && isExpanded(current) != wasExpanded)
            TreeAccessibility::NotifyExpansion(this, current);
        return;
    }
    }
    event->accept();
}

bool TreeViewBase::EmapMayMove(__int64 id) const
{
    return TreeEditing::EmapIsFree(m_pDeviceManager, id);
}

QObject* TreeViewBase::DragSourceOf(const QDropEvent* event) const
{
    return event->source();
}

void TreeViewBase::mousePressEvent(QMouseEvent* event)
{
    m_bStartDrag = false;
    if (event->button() == Qt::LeftButton && dragEnabled()) {
        m_bStartDrag = true;
        m_iDragIndex = indexAt(event->pos());
    }
    KivGUI::KivTreeView::mousePressEvent(event);
}

QPixmap TreeViewBase::DragPixmap(const QModelIndex& index) const
{
    const QString text = index.data(Qt::DisplayRole).toString();
    const int width = fontMetrics().horizontalAdvance(text);
    QPixmap pixmap(width + 18, 16);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    const QIcon icon = qvariant_cast<QIcon>(index.data(Qt::DecorationRole));
    painter.drawPixmap(QRect(0, 0, 16, 16), icon.pixmap(16, 16, QIcon::Normal, QIcon::Off));
    painter.setFont(font());
    painter.setPen(Qt::black);
    painter.drawText(QPoint(18, 14), text);
    return pixmap;
}

void TreeViewBase::startDrag(Qt::DropActions)
{
    if (!m_bStartDrag || !m_iDragIndex.isValid())
        return;
    QMimeData* data = model()->mimeData({QModelIndex(m_iDragIndex)});
    if (!data)
        return;
    auto* drag = new QDrag(this);
    drag->setMimeData(data);
    drag->setPixmap(DragPixmap(m_iDragIndex));
    drag->setHotSpot(QPoint(8, 8));
    drag->exec(Qt::MoveAction);
}

void TreeViewBase::dragEnterEvent(QDragEnterEvent* event)
{
    // The decision is made from the dragged node, never from the row under the cursor.
    if (DragSourceOf(event) != this || !event->mimeData() || !event->mimeData()->hasFormat(DragFormat())
        || !m_iDragIndex.isValid()) {
        event->ignore();
        return;
    }
    const int type = m_iDragIndex.data(OrvexModel::NodeTypeRole).toInt();
    const __int64 id = m_iDragIndex.data(OrvexModel::NodeIdRole).toLongLong();
    if (AcceptsDragOf(type, id))
        event->acceptProposedAction();
    else
        event->ignore();
}

void TreeViewBase::dragMoveEvent(QDragMoveEvent* event)
{
    m_pScrollTimer->stop();
    m_pExpandTimer->stop();

    const QPoint pos = Compat::PosOf(event);
    const QModelIndex under = indexAt(pos);
    setCurrentIndex(under); // shows the drop target
    if (under.isValid())
        m_pExpandTimer->start(kExpandInterval);

    const int top = rect().top();
    const int bottom = rect().bottom();
    const QScrollBar* hbar = horizontalScrollBar();
    if (pos.y() - top < kEdgeMargin) {
        m_iScrollDirection = 0;
        m_pScrollTimer->start(kScrollInterval);
    } else if (hbar && hbar->isVisible()) {
        if (bottom - pos.y() < kEdgeMargin + hbar->height()) {
            m_iScrollDirection = 1;
            m_pScrollTimer->start(kScrollInterval);
        }
    } else if (bottom - pos.y() < kEdgeMargin) {
        m_iScrollDirection = 1;
        m_pScrollTimer->start(kScrollInterval);
    }
    event->accept();
}

void TreeViewBase::dragLeaveEvent(QDragLeaveEvent* event)
{
    m_pScrollTimer->stop();
    m_pExpandTimer->stop();
    KivGUI::KivTreeView::dragLeaveEvent(event);
}

void TreeViewBase::dropEvent(QDropEvent* event)
{
    m_pScrollTimer->stop();
    m_pExpandTimer->stop();
    m_iDropIndex = indexAt(Compat::PosOf(event));
    event->accept();
    emit SignalDragDropItem(m_iDragIndex, m_iDropIndex);
}

void TreeViewBase::OnTimeoutScrollItem()
{
    QScrollBar* bar = verticalScrollBar();
    if (!bar || !bar->isVisible())
        return;
    if (m_iScrollDirection == 0)
        bar->triggerAction(QAbstractSlider::SliderSingleStepSub);
    else if (m_iScrollDirection == 1)
        bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
}

void TreeViewBase::OnTimeoutExpandItem()
{
    m_pExpandTimer->stop();
    const QModelIndex current = currentIndex();
    if (!current.isValid())
        return;
    setExpanded(current, !isExpanded(current));
    m_pExpandTimer->start(kExpandInterval);
}

} // namespace OrvexComponent
