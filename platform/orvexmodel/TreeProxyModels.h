/*
 * Declares thin proxies over TreeProxyModelBase: a constructor tells the base which node types to
 * look for, and using declarations make selected base rules callable from outside. The golf proxy
 * also overrides a virtual hook, so its mode decides whether e-maps pass.
 */
#pragma once
// The four tree proxies. Each publishes the rules of TreeProxyModelBase that its control forwards.
#include "TreeProxyModelBase.h"

namespace OrvexModel {

// A using declaration only changes access and adds no behaviour. GolfGroupTreeProxyModel inherits
// this whole public set, so a rule added or removed here changes both classes.
class ORVEXMODEL_EXPORT GroupTreeProxyModel : public TreeProxyModelBase
{
    Q_OBJECT
public:
    explicit GroupTreeProxyModel(QObject* parent = nullptr);
    ~GroupTreeProxyModel() override;

    using TreeProxyModelBase::AddChannelBlackList;
    using TreeProxyModelBase::AddChannelWhiteList;
    using TreeProxyModelBase::AddDeviceBlackList;
    using TreeProxyModelBase::AddDeviceWhiteList;
    using TreeProxyModelBase::ClearChannel;
    using TreeProxyModelBase::DelChannelBlackList;
    using TreeProxyModelBase::DelChannelWhiteList;
    using TreeProxyModelBase::DelDeviceBlackList;
    using TreeProxyModelBase::DelDeviceWhiteList;
    using TreeProxyModelBase::HideNodeChannel;
    using TreeProxyModelBase::HideNodeDevice;
    using TreeProxyModelBase::HideNodeEmap;
    using TreeProxyModelBase::HideNodeP2PDevice;
    using TreeProxyModelBase::SetAcceptDevieTypeNameFilter;
    using TreeProxyModelBase::SetAcceptKelmWithSIPVI;
    using TreeProxyModelBase::SetDeviceFilterFaceRegionChn;
    using TreeProxyModelBase::SetFilerAlarmHostAlarmInAndVideoInChannel;
    using TreeProxyModelBase::SetFilterOfflineChannel;
    using TreeProxyModelBase::SetFilterOfflineDevice;
    using TreeProxyModelBase::SetFilterOneDevChannelButSomeTypes;
    using TreeProxyModelBase::SetFilterUnknownChannel;
    using TreeProxyModelBase::SetFilterUnknownDevice;
};

// The group proxy of the golf tree: in picture mode (2) e-maps, which have no picture, are hidden.
class ORVEXMODEL_EXPORT GolfGroupTreeProxyModel : public GroupTreeProxyModel
{
    Q_OBJECT
public:
    // The mode is stored as given, without a range check. It is set after the base constructors
    // have run, so they cannot depend on it.
    explicit GolfGroupTreeProxyModel(QObject* parent = nullptr, int iMode = 0);
    ~GolfGroupTreeProxyModel() override;
    int GetMode() const { return m_iMode; }

protected:
    // The default mode 0 gives true, as does any other value but 2.
    bool AcceptsEmaps() const override { return m_iMode != 2; }

private:
    // Set only by the constructor, so the answer of AcceptsEmaps stays the same for the proxy's
    // lifetime.
    int m_iMode;
};

// Region trees have no device nodes, so HideNodeDevice is not published, while the device lists
// are. Clearing is offered as ClearChannelWhiteList, not as the ClearChannel of the group proxy.
class ORVEXMODEL_EXPORT RegionTreeProxyModel : public TreeProxyModelBase
{
    Q_OBJECT
public:
    explicit RegionTreeProxyModel(QObject* parent = nullptr);
    ~RegionTreeProxyModel() override;

    using TreeProxyModelBase::AddChannelBlackList;
    using TreeProxyModelBase::AddChannelWhiteList;
    using TreeProxyModelBase::AddDeviceBlackList;
    using TreeProxyModelBase::AddDeviceWhiteList;
    using TreeProxyModelBase::ClearChannelWhiteList;
    using TreeProxyModelBase::DelChannelBlackList;
    using TreeProxyModelBase::DelChannelWhiteList;
    using TreeProxyModelBase::DelDeviceBlackList;
    using TreeProxyModelBase::DelDeviceWhiteList;
    using TreeProxyModelBase::FilterQuorChannelButVideoIn;
    using TreeProxyModelBase::HideNodeChannel;
    using TreeProxyModelBase::HideNodeEmap;
    using TreeProxyModelBase::HideNodeP2PDevice;
};

// Only device rules are published, since the constructor gives -1 for channels and e-maps. The
// grouping node types 256 to 258 are not passed to the base either.
class ORVEXMODEL_EXPORT VideoIntercomTreeProxyModel : public TreeProxyModelBase
{
    Q_OBJECT
public:
    explicit VideoIntercomTreeProxyModel(QObject* parent = nullptr);
    ~VideoIntercomTreeProxyModel() override;

    using TreeProxyModelBase::AddDeviceBlackList;
    using TreeProxyModelBase::AddDeviceWhiteList;
    using TreeProxyModelBase::DelDeviceBlackList;
    using TreeProxyModelBase::DelDeviceWhiteList;
    using TreeProxyModelBase::HideNodeDevice;
    using TreeProxyModelBase::HideNodeP2PDevice;
    using TreeProxyModelBase::SetFilterUnknownDevice;
};

} // namespace OrvexModel
