#include "trees/RowSizeCache.h"

#include <QStandardItemModel>
#include <QWidget>
#include <vector>

namespace OrvexComponent {

// Widget and style are compared by address. The font comes last, so a difference in a simpler
// field settles the result first.
bool RowSizeCache::Setting::operator==(const Setting& other) const
{
    return widget == other.widget && style == other.style && state == other.state && direction == other.direction
        && decorationSize == other.decorationSize && decorationPosition == other.decorationPosition
        && displayAlignment == other.displayAlignment && font == other.font;
}

RowSizeCache::Setting RowSizeCache::SettingOf(const QStyleOptionViewItem& option)
{
    Setting setting;
    setting.font = option.font;
    setting.decorationSize = option.decorationSize;
    setting.decorationPosition = int(option.decorationPosition);
    setting.displayAlignment = int(option.displayAlignment);
    setting.state = int(option.state);
    setting.direction = int(option.direction);
    setting.widget = option.widget;
    setting.style = option.widget ? option.widget->style() : nullptr;
    return setting;
}

// An invalid QSize means the row must be measured. The item is dereferenced for its model, so it
// must still exist.
QSize RowSizeCache::Find(const QStandardItem* item, const QStyleOptionViewItem& option) const
{
    if (!item || m_hashSizes.isEmpty() || item->model() != m_pModel || !(SettingOf(option) == m_setting))
        return QSize();
    return m_hashSizes.value(item, QSize());
}

void RowSizeCache::Insert(const QStandardItem* item, const QStyleOptionViewItem& option, QSize size)
{
    // Wrapped text takes its height from the width the row is given: not the row's own size.
    if (!item || !item->model() || (option.features & QStyleOptionViewItem::WrapText))
        return;
    const Setting setting = SettingOf(option);
    // The limit is tested before the insertion: with 16384 sizes held, the next call drops them
    // all and keeps just the new one.
    if (item->model() != m_pModel || !(setting == m_setting) || m_hashSizes.size() >= kMaxSizes)
        Clear();
    if (m_hashSizes.isEmpty()) {
        m_setting = setting;
        Watch(item->model());
    }
    m_hashSizes.insert(item, size);
    m_iForgotten = 0; // rows are measured again: the run of changes is over
}

void RowSizeCache::Clear()
{
    m_hashSizes.clear();
    // A run of changes to come reaches the cache no more (disconnecting inside a slot is safe).
    for (const QMetaObject::Connection& watch : m_vecWatches)
        QObject::disconnect(watch);
    m_vecWatches.clear();
    m_pModel = nullptr;
    m_iForgotten = 0;
}

void RowSizeCache::Watch(QStandardItemModel* model)
{
    m_pModel = model;
    QObject* context = &m_watch;
    m_vecWatches = {
        QObject::connect(model, &QAbstractItemModel::dataChanged, context,
                         [this](const QModelIndex& topLeft, const QModelIndex& bottomRight) { Forget(topLeft, bottomRight); }),
        QObject::connect(model, &QAbstractItemModel::rowsAboutToBeRemoved, context,
                         [this](const QModelIndex& parent, int first, int last) { ForgetRows(parent, first, last); }),
        // Items that go all at once, or without being named: setChild and setItem delete the item
        // they replace inside a layout change.
        QObject::connect(model, &QAbstractItemModel::modelAboutToBeReset, context, [this] { Clear(); }),
        QObject::connect(model, &QAbstractItemModel::layoutAboutToBeChanged, context, [this] { Clear(); }),
        QObject::connect(model, &QAbstractItemModel::columnsAboutToBeRemoved, context, [this] { Clear(); }),
        QObject::connect(model, &QObject::destroyed, context, [this] { Clear(); }),
    };
}

void RowSizeCache::Forget(const QModelIndex& topLeft, const QModelIndex& bottomRight)
{
    if (!m_pModel || !topLeft.isValid())
        return;
    const int count = (bottomRight.row() - topLeft.row() + 1) * (bottomRight.column() - topLeft.column() + 1);
    if (count <= 0 || (m_iForgotten += count) > kMaxForgotten) {
        Clear();
        return;
    }
    // Read without itemFromIndex, which would put a new item where the model holds none.
    const QModelIndex parent = topLeft.parent();
    const QStandardItem* above = parent.isValid() ? m_pModel->itemFromIndex(parent) : m_pModel->invisibleRootItem();
    if (!above) {
        Clear();
        return;
    }
    for (int row = topLeft.row(); row <= bottomRight.row(); ++row) {
        for (int column = topLeft.column(); column <= bottomRight.column(); ++column) {
            const QStandardItem* item = above->child(row, column);
            if (!item) {
                // An item deleted on its own leaves an empty place and names no item: which one
                // went is not known.
                Clear();
                return;
            }
            m_hashSizes.remove(item);
        }
    }
}

// Runs before the model removes the rows, while their items can still be read. An invalid parent
// means top-level rows.
void RowSizeCache::ForgetRows(const QModelIndex& parent, int first, int last)
{
    if (!m_pModel)
        return;
    // The items of the rows and of everything below them go (or move, and are measured again).
    QStandardItem* above = parent.isValid() ? m_pModel->itemFromIndex(parent) : m_pModel->invisibleRootItem();
    std::vector<const QStandardItem*> pending;
    for (int row = first; above && row <= last; ++row) {
        for (int column = 0; column < above->columnCount(); ++column)
            pending.push_back(above->child(row, column));
    }
    int visited = 0;
    // The walk keeps its own stack, so deep trees cost no recursion. Cells without an item come up
    // as null and are skipped.
    while (!pending.empty()) {
        const QStandardItem* item = pending.back();
        pending.pop_back();
        if (!item)
            continue;
        if (++visited > kMaxSizes) {
            Clear(); // cheaper than walking on
            return;
        }
        m_hashSizes.remove(item);
        for (int row = 0; row < item->rowCount(); ++row) {
            for (int column = 0; column < item->columnCount(); ++column)
                pending.push_back(item->child(row, column));
        }
    }
}

} // namespace OrvexComponent
