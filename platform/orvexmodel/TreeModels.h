#pragma once
// The four source models of the trees. They differ in their node types (TreeRoles.h), their
// drag format and, for the golf model, the snapshot pictures.
#include "TreeModelBase.h"

namespace OrvexModel {

class ORVEXMODEL_EXPORT GroupTreeModel : public TreeModelBase
{
    Q_OBJECT
public:
    explicit GroupTreeModel(QObject* parent = nullptr);
    ~GroupTreeModel() override;
};

// The group model with snapshot pictures for devices and channels.
class ORVEXMODEL_EXPORT GolfGroupTreeModel : public GroupTreeModel
{
    Q_OBJECT
public:
    // Gives the current snapshot file of a device or channel node, or an empty text for none.
    using SnapshotProvider = std::function<QString(int nodeType, __int64 id)>;

    explicit GolfGroupTreeModel(QObject* parent = nullptr);
    ~GolfGroupTreeModel() override;

    void SetSnapshotProvider(SnapshotProvider provider);
    // Asks the provider again for every device and channel and renews their picture paths;
    // the rows repaint even where the file name stayed the same.
    void RefreshSnapshot();

Q_SIGNALS:
    void SignalSnapshotRefreshed();

private:
    SnapshotProvider m_provider;
};

class ORVEXMODEL_EXPORT RegionTreeModel : public TreeModelBase
{
    Q_OBJECT
public:
    explicit RegionTreeModel(QObject* parent = nullptr);
    ~RegionTreeModel() override;
    QString DragFormat() const override;
};

class ORVEXMODEL_EXPORT VideoIntercomTreeModel : public TreeModelBase
{
    Q_OBJECT
public:
    explicit VideoIntercomTreeModel(QObject* parent = nullptr);
    ~VideoIntercomTreeModel() override;
};

} // namespace OrvexModel
