#pragma once
// Common ground of the host's tree models: lookup of a node by type and identifier in constant
// time, the drag data, and the population calls with which the host fills and changes a tree.
#include "TreeRoles.h"
#include "orvexmodel_export.h"

#include <QHash>
#include <QIcon>
#include <QStandardItemModel>
#include <functional>

namespace OrvexModel {

class ORVEXMODEL_EXPORT TreeModelBase : public QStandardItemModel
{
    Q_OBJECT
public:
    ~TreeModelBase() override;

    // The node of that type and identifier, or null. Stays current however the tree changes.
    QStandardItem* GetItem(int nodeType, __int64 id) const;

    // Population. Each call is one run of changes, wrapped in SignalDelayUpdate(true/false).
    // A null parent adds a top-level node. The new node is unchecked and not user-checkable.
    QStandardItem* AddNode(QStandardItem* parent, int nodeType, __int64 id, const QString& name,
                           const QIcon& icon = QIcon());
    bool RenameNode(int nodeType, __int64 id, const QString& name);
    // Moves the node, with everything below it, to the end of the new parent's rows.
    bool MoveNode(int nodeType, __int64 id, int parentType, __int64 parentId);
    bool RemoveNode(int nodeType, __int64 id);
    // Replaces the whole tree with what `fill` adds (through AddNode, GetItem works meanwhile),
    // as one model reset.
    void LoadTree(const std::function<void(TreeModelBase&)>& fill);

    // The format that mimeData() puts into the drag data.
    virtual QString DragFormat() const;
    QStringList mimeTypes() const override;
    // Carries the first index's node as "<type> <id>" in DragFormat().
    QMimeData* mimeData(const QModelIndexList& indexes) const override;

Q_SIGNALS:
    void SignalDelayUpdate(bool bEnable);

protected:
    explicit TreeModelBase(QObject* parent = nullptr);

private:
    using Key = QPair<int, qint64>;
    void IndexSubtree(QStandardItem* item);
    void UnindexSubtree(QStandardItem* item);
    void IndexItem(QStandardItem* item);
    void UnindexItem(QStandardItem* item);
    void RebuildIndex();
    static Key KeyOf(const QStandardItem* item);

    QHash<Key, QStandardItem*> m_index;
    QHash<const QStandardItem*, Key> m_keys;
    bool m_bLoading = false;
};

} // namespace OrvexModel
