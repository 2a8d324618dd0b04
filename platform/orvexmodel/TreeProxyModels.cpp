/*
 * Binds each proxy to its tree model by passing the base three node types, in the order device,
 * channel, e-map.
 */
#include "TreeProxyModels.h"

namespace OrvexModel {

GroupTreeProxyModel::GroupTreeProxyModel(QObject* parent)
    : TreeProxyModelBase(parent, {DeviceNode, ChannelNode, EmapNode})
{
}
GroupTreeProxyModel::~GroupTreeProxyModel() = default;

GolfGroupTreeProxyModel::GolfGroupTreeProxyModel(QObject* parent, int iMode)
    : GroupTreeProxyModel(parent)
    , m_iMode(iMode)
{
}
GolfGroupTreeProxyModel::~GolfGroupTreeProxyModel() = default;

// Node numbers differ by model: 2 is a channel here but a device in GroupTreeProxyModel. The -1
// equals no RegionNodeType.
RegionTreeProxyModel::RegionTreeProxyModel(QObject* parent)
    : TreeProxyModelBase(parent, {-1, RegionChannelNode, RegionEmapNode})
{
}
RegionTreeProxyModel::~RegionTreeProxyModel() = default;

VideoIntercomTreeProxyModel::VideoIntercomTreeProxyModel(QObject* parent)
    : TreeProxyModelBase(parent, {IntercomDeviceNode, -1, -1})
{
}
VideoIntercomTreeProxyModel::~VideoIntercomTreeProxyModel() = default;

} // namespace OrvexModel
