/*
 * Defines the concrete source models, which add little to TreeModelBase except in the golf model.
 * That one asks a callback supplied by the host for picture paths and writes them into its device
 * and channel items, bracketed by the delay signal.
 */
#include "TreeModels.h"

namespace OrvexModel {

GroupTreeModel::GroupTreeModel(QObject* parent) : TreeModelBase(parent) {}
GroupTreeModel::~GroupTreeModel() = default;

GolfGroupTreeModel::GolfGroupTreeModel(QObject* parent) : GroupTreeModel(parent) {}
GolfGroupTreeModel::~GolfGroupTreeModel() = default;

void GolfGroupTreeModel::SetSnapshotProvider(SnapshotProvider provider)
{
    m_provider = std::move(provider);
}

void GolfGroupTreeModel::RefreshSnapshot()
{
    // Without a provider none of the signals goes out, SignalSnapshotRefreshed included.
    if (!m_provider)
        return;
    emit SignalDelayUpdate(true);
    // Depth-first walk with its own stack instead of recursion. The stack holds plain item
    // pointers, so the provider must not remove nodes while it is being asked.
    QVector<QStandardItem*> pending;
    QStandardItem* root = invisibleRootItem();
    for (int row = 0; row < root->rowCount(); ++row)
        pending.append(root->child(row, 0));
    while (!pending.isEmpty()) {
        QStandardItem* item = pending.takeLast();
        // child() gives null for a row whose item was never set.
        if (!item)
            continue;
        const int type = item->data(NodeTypeRole).toInt();
        if (type == DeviceNode || type == ChannelNode) {
            const QString path = m_provider(type, item->data(NodeIdRole).toLongLong());
            // Cleared first so that a file renewed under the same name still repaints.
            item->setData(QVariant(), PicturePathRole);
            if (!path.isEmpty())
                item->setData(path, PicturePathRole);
        }
        for (int row = 0; row < item->rowCount(); ++row)
            pending.append(item->child(row, 0));
    }
    emit SignalDelayUpdate(false);
    emit SignalSnapshotRefreshed();
}

RegionTreeModel::RegionTreeModel(QObject* parent) : TreeModelBase(parent) {}
RegionTreeModel::~RegionTreeModel() = default;

QString RegionTreeModel::DragFormat() const
{
    return QStringLiteral("RegionTree-DragDrop");
}

VideoIntercomTreeModel::VideoIntercomTreeModel(QObject* parent) : TreeModelBase(parent) {}
VideoIntercomTreeModel::~VideoIntercomTreeModel() = default;

} // namespace OrvexModel
