/*
 * Keeps a lookup from (node type, id) to item beside the item tree, so GetItem needs no search.
 * The model's own insert, remove, data and reset signals maintain it, so rows changed without
 * AddNode or RemoveNode are followed too. m_index maps key to item and m_keys maps item to the key
 * it was stored under. The editing methods find nodes by key and enclose each change in
 * SignalDelayUpdate(true) and SignalDelayUpdate(false). LoadTree blocks signals while it fills the
 * model, then has the lookup rebuilt from the finished tree.
 */
#include "TreeModelBase.h"

#include <QMimeData>
#include <QSignalBlocker>

namespace OrvexModel {

TreeModelBase::TreeModelBase(QObject* parent)
    : QStandardItemModel(parent)
{
    // Connected in the constructor, these handlers run before those of listeners that connect
    // later, so such listeners already find new nodes through GetItem.
    connect(this, &QAbstractItemModel::rowsInserted, this, [this](const QModelIndex& parent, int first, int last) {
        QStandardItem* owner = parent.isValid() ? itemFromIndex(parent) : invisibleRootItem();
        for (int row = first; owner && row <= last; ++row)
            IndexSubtree(owner->child(row, 0));
    });
    // Runs before the removal because the subtree must still exist to be walked.
    connect(this, &QAbstractItemModel::rowsAboutToBeRemoved, this,
            [this](const QModelIndex& parent, int first, int last) {
                QStandardItem* owner = parent.isValid() ? itemFromIndex(parent) : invisibleRootItem();
                for (int row = first; owner && row <= last; ++row)
                    UnindexSubtree(owner->child(row, 0));
            });
    connect(this, &QAbstractItemModel::modelReset, this, [this] {
        if (!m_bLoading)
            RebuildIndex();
    });
    connect(this, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex& topLeft, const QModelIndex& bottomRight, const QVector<int>& roles) {
                // An empty role list means that anything may have changed, so it counts as a
                // possible key change; a change of text or icon alone is skipped.
                if (!roles.isEmpty() && !roles.contains(NodeIdRole) && !roles.contains(NodeTypeRole))
                    return;
                if (topLeft.column() != 0)
                    return;
                for (int row = topLeft.row(); row <= bottomRight.row(); ++row) {
                    QStandardItem* item = itemFromIndex(topLeft.sibling(row, 0));
                    // The item already carries its new key, so the old one comes from m_keys: when
                    // (1, 5) becomes (1, 9), the entry for (1, 5) is removed before (1, 9) is
                    // added.
                    UnindexItem(item);
                    IndexItem(item);
                }
            });
}

TreeModelBase::~TreeModelBase() = default;

TreeModelBase::Key TreeModelBase::KeyOf(const QStandardItem* item)
{
    return Key(item->data(NodeTypeRole).toInt(), item->data(NodeIdRole).toLongLong());
}

void TreeModelBase::IndexItem(QStandardItem* item)
{
    // An item without a node type is not a node of this lookup and stays unindexed.
    if (!item || !item->data(NodeTypeRole).isValid())
        return;
    const Key key = KeyOf(item);
    m_index.insert(key, item);
    m_keys.insert(item, key);
}

void TreeModelBase::UnindexItem(QStandardItem* item)
{
    if (!item)
        return;
    const auto it = m_keys.find(item);
    if (it == m_keys.end())
        return;
    const auto entry = m_index.find(it.value());
    // If another item has since been stored under the same key, its entry must stay.
    if (entry != m_index.end() && entry.value() == item)
        m_index.erase(entry);
    m_keys.erase(it);
}

// Walks with an explicit stack, so depth does not use up the call stack. Only column 0 is
// followed, where the type and id are kept; an empty cell gives null and is skipped.
void TreeModelBase::IndexSubtree(QStandardItem* item)
{
    QVector<QStandardItem*> pending{item};
    while (!pending.isEmpty()) {
        QStandardItem* current = pending.takeLast();
        if (!current)
            continue;
        IndexItem(current);
        for (int row = 0; row < current->rowCount(); ++row)
            pending.append(current->child(row, 0));
    }
}

void TreeModelBase::UnindexSubtree(QStandardItem* item)
{
    QVector<QStandardItem*> pending{item};
    while (!pending.isEmpty()) {
        QStandardItem* current = pending.takeLast();
        if (!current)
            continue;
        UnindexItem(current);
        for (int row = 0; row < current->rowCount(); ++row)
            pending.append(current->child(row, 0));
    }
}

// Starts from nothing, so no pointer to an item deleted during the reset survives.
void TreeModelBase::RebuildIndex()
{
    m_index.clear();
    m_keys.clear();
    QStandardItem* root = invisibleRootItem();
    for (int row = 0; row < root->rowCount(); ++row)
        IndexSubtree(root->child(row, 0));
}

QStandardItem* TreeModelBase::GetItem(int nodeType, __int64 id) const
{
    return m_index.value(Key(nodeType, id), nullptr);
}

QStandardItem* TreeModelBase::AddNode(QStandardItem* parent, int nodeType, __int64 id, const QString& name,
                                      const QIcon& icon)
{
    // A null parent means the top level. A parent outside this model is refused, including an item
    // not yet placed in any model.
    if (parent && parent->model() != this)
        return nullptr;
    auto* item = new QStandardItem(icon, name);
    // Type and id are set before the row is appended, because the rowsInserted handler reads them
    // to index the item.
    item->setData(nodeType, NodeTypeRole);
    item->setData(qint64(id), NodeIdRole);
    // The stored check state makes Qt's views draw a box, while the cleared flag keeps the user
    // from toggling it.
    item->setData(Qt::Unchecked, Qt::CheckStateRole);
    item->setCheckable(false);
    // During a load LoadTree sends one pair of delay signals for the whole fill, so single nodes
    // send none.
    if (!m_bLoading)
        emit SignalDelayUpdate(true);
    (parent ? parent : invisibleRootItem())->appendRow(item);
    if (m_bLoading)
        IndexItem(item); // row signals are blocked while loading; keep GetItem answering
    else
        emit SignalDelayUpdate(false);
    return item;
}

bool TreeModelBase::RenameNode(int nodeType, __int64 id, const QString& name)
{
    QStandardItem* item = GetItem(nodeType, id);
    if (!item)
        return false;
    emit SignalDelayUpdate(true);
    item->setText(name);
    emit SignalDelayUpdate(false);
    return true;
}

bool TreeModelBase::MoveNode(int nodeType, __int64 id, int parentType, __int64 parentId)
{
    QStandardItem* item = GetItem(nodeType, id);
    QStandardItem* target = GetItem(parentType, parentId);
    if (!item || !target)
        return false;
    // Climbs from the target to the top level: if A holds B, moving A under B meets A on the way
    // up and is refused. Moving a node onto itself fails at the first step.
    for (QStandardItem* up = target; up; up = up->parent()) {
        if (up == item)
            return false; // a node cannot move below itself
    }
    // A top-level item has no parent item, so the invisible root stands in for it.
    QStandardItem* from = item->parent() ? item->parent() : invisibleRootItem();
    // Already in place counts as success; the row keeps its position and nothing is signalled.
    if (from == target)
        return true;
    emit SignalDelayUpdate(true);
    // takeRow hands over the items without deleting them. Its removal signal drops the whole
    // subtree from the lookup and appendRow's insertion signal adds it again, so the keys survive
    // the move.
    const QList<QStandardItem*> row = from->takeRow(item->row());
    target->appendRow(row);
    emit SignalDelayUpdate(false);
    return true;
}

bool TreeModelBase::RemoveNode(int nodeType, __int64 id)
{
    QStandardItem* item = GetItem(nodeType, id);
    if (!item)
        return false;
    emit SignalDelayUpdate(true);
    QStandardItem* from = item->parent() ? item->parent() : invisibleRootItem();
    // Deletes the item with all its descendants; pointers obtained from GetItem for them are
    // invalid afterwards.
    from->removeRow(item->row());
    emit SignalDelayUpdate(false);
    return true;
}

void TreeModelBase::LoadTree(const std::function<void(TreeModelBase&)>& fill)
{
    emit SignalDelayUpdate(true);
    beginResetModel();
    m_bLoading = true;
    // Cleared by hand because the removal below is silent; otherwise the lookup would keep
    // pointers to deleted items while fill runs.
    m_index.clear();
    m_keys.clear();
    {
        // Views and proxies hear one reset, not a signal per row.
        const QSignalBlocker blocker(this);
        removeRows(0, rowCount());
        // An empty function is allowed and leaves the model empty.
        if (fill)
            fill(*this);
    }
    // Must be reset before endResetModel, or the modelReset handler would skip the rebuild and
    // rows that fill added without AddNode would stay unknown.
    m_bLoading = false;
    endResetModel(); // rebuilds the lookup before any other listener hears of the reset

    emit SignalDelayUpdate(false);
}

QString TreeModelBase::DragFormat() const
{
    // mimeTypes and mimeData both take the format from here, so what a drag offers matches what
    // the model declares.
    return QStringLiteral("GroupTree-DragDrop");
}

QStringList TreeModelBase::mimeTypes() const
{
    return {DragFormat()};
}

QMimeData* TreeModelBase::mimeData(const QModelIndexList& indexes) const
{
    // Only the first index is carried, even when several are selected; an empty list or an index
    // of another model gives no drag data.
    if (indexes.isEmpty() || !indexes.first().isValid() || indexes.first().model() != this)
        return nullptr;
    const QModelIndex index = indexes.first();
    auto* data = new QMimeData;
    // The payload is type and id in decimal with a space between: type 2 with id 17 becomes "2
    // 17". The pair is the key that GetItem takes.
    const QString node = QStringLiteral("%1 %2").arg(index.data(NodeTypeRole).toInt()).arg(index.data(NodeIdRole).toLongLong());
    data->setData(DragFormat(), node.toUtf8());
    return data;
}

} // namespace OrvexModel
