#pragma once
/// \file
/// What the two group trees share.
#include "TreeCtrlBase.h"

#include <set>
#include <string>
#include <vector>

class QRegularExpression;
#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
class QRegExp;
#endif

namespace OrvexComponent {

/// The base of the two device-group trees, GroupTreeCtrl and GolfGroupTreeCtrl: what both offer
/// on top of TreeCtrlBase (the group filters, the channel type lists, the order, the drop types,
/// the intercom call button, the check flags and propagation helpers, and the signals for the
/// nodes the control does not handle itself).
///
/// It is not built on its own, and neither tree is the other: each is built on this one with its
/// form and proxy, under the group tree's rules, and keeps its own drag-and-drop enumeration.
/// GroupTreeCtrl's header tells what the group trees do (their node types, what opens first, how
/// a rename, a search and a drop go).
class ORVEXCOMPONENT_EXPORT GroupTreeCtrlBase : public TreeCtrlBase
{
    Q_OBJECT
    /// Whether device rows show the intercom call button, for a form designer (EnableVIButton).
    Q_PROPERTY(bool viButtonEnabled READ IsVIButtonEnabled WRITE setViButtonEnabled)
public:
    ~GroupTreeCtrlBase() override;

    /// @name Filters
    /// Each is forwarded to the proxy's operation of the same name, which decides what it keeps.
    //@{
    /// Hides (true) or shows the channel nodes.
    void HideNodeChannel(bool bHide);
    /// Hides (true) or shows the e-map nodes.
    void HideNodeEmap(bool bHide);
    /// Hides the devices with these identifiers.
    void HideNodeDevice(const std::set<__int64>& ids);
    /// Hides the channels with these identifiers.
    void HideNodeChannel(const std::set<__int64>& ids);
    /// Hides the e-maps with these identifiers.
    void HideNodeEmap(const std::set<__int64>& ids);
    /// Filters the alarm hosts' alarm-input and video-input channels.
    void SetFilerAlarmHostAlarmInAndVideoInChannel(bool bFilter);
    /// Filters the face-region channels of devices.
    void SetDeviceFilterFaceRegionChn(bool bFilter);
    /// Shows (true, the proxy's default) or hides the SIP intercom devices.
    void SetAcceptKelmWithSIPVI(bool bAccept);
    /// Filters the devices of unknown type.
    void SetFilterUnknownDevice(bool bFilter);
    /// Filters the offline devices.
    void SetFilterOfflineDevice(bool bFilter);
    /// Filters the channels of unknown type.
    void SetFilterUnknownChannel(bool bFilter);
    /// Filters the offline channels.
    void SetFilterOfflineChannel(bool bFilter);
    /// When on, devices of type `iDeviceType` show only where `rx` matches in their name. On
    /// Qt 5 a host's proxy that takes only a QRegExp gets one of the same pattern and letter case.
    void SetAcceptDevieTypeNameFilter(bool bEnable, int iDeviceType, const QRegularExpression& rx);
#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
    /// Qt 5 only: the same with a QRegExp, handed to the proxy as it is.
    void SetAcceptDevieTypeNameFilter(bool bEnable, int iDeviceType, const QRegExp& rx);
#endif
    /// When on, a device of type `iDeviceType` shows only its channels of the types in
    /// `channelTypes`.
    void SetFilterOneDevChannelButSomeTypes(bool bEnable, int iDeviceType, const std::set<int>& channelTypes);
    //@}

    /// @name Type lists
    /// A channel of a type on the black list is hidden; while the white list is not empty, only
    /// channels of a type on it show. Forwarded to the proxy (the device lists are TreeCtrlBase's).
    //@{
    /// Adds a type to, or removes it from, the channel black or white list, as the name says.
    void AddChannelBlackList(int iType);
    void DelChannelBlackList(int iType);
    void AddChannelWhiteList(int iType);
    void DelChannelWhiteList(int iType);
    /// Empties the proxy's channel white and black lists.
    void ClearChannel();
    //@}

    /// @name Order
    //@{
    /// The order of siblings: 0 as in the model, 1 by name A to Z, 2 Z to A. 1 and 2 go to the
    /// proxy as they are, any other value as 0.
    void SetSortType(int iSortType);
    /// The device type that comes first among its siblings; negative: none.
    void SetTopDevice(int iTopDevice);
    //@}

    /// @name Behaviour
    //@{
    /// Node types whose drops the control handles; empty (the default): all.
    void SetDragDropItemType(const std::vector<int>& types);
    /// Shows (true) or hides the intercom call button on device rows; a click on it emits
    /// SignalVIButtonClicked.
    void EnableVIButton(bool bEnable);
    /// Off by default. On, channels of devices of the types 2, 3, 4, 5, 15 and 18 are checked
    /// without asking the device manager for their status.
    void SetOfflineChannelCheck(bool bCheck);
    /// On by default. Off, devices of type 17 are checkable only where the device manager
    /// reports user control.
    void SetNoUserControlCheck(bool bCheck);
    /// Whether device rows show the intercom call button.
    bool IsVIButtonEnabled() const;
    /// EnableVIButton by Qt's name for the property's setter, for forms.
    void setViButtonEnabled(bool bEnable);
    /// Empties the search box (the tree keeps what it shows).
    void ClearTextContent();
    //@}

    /// Whether any child of the item (one of the host's model) is shown.
    bool hasChildren(const QStandardItem* pItem);

    /// @name Check propagation
    /// UpdateSelectedState (TreeCtrlBase) carries a new check state down to the shown children
    /// under the device manager's rules (an unselectable device and its channels end unchecked; a
    /// channel must report the checkable status 2, see SetOfflineChannelCheck; a device of type
    /// 17 may need user control, see SetNoUserControlCheck), then recomputes every ancestor.
    //@{
    /// Recomputes every ancestor of `pItem`, the nearest first; `iNodeType` is the item's node
    /// type.
    void SetParentCheckState(int iNodeType, QStandardItem* pItem);
    /// Recomputes `pItem` from its shown children: checked when all are, unchecked when none is
    /// (or none is shown), else partially checked.
    void SetCheckState(QStandardItem* pItem);
    //@}

    /// Whether no device has exactly this name (case-sensitive, untrimmed); false for an empty
    /// name and without a device manager.
    bool IsUniqueDeviceName(const std::string& name);

Q_SIGNALS:
    /// The name of a node that the control does not rename itself (not a group, device, channel
    /// or e-map) was edited in place; the texts are as the user left them.
    void SignalOtherNodeEditFinished(const QModelIndex& iIndex, const QString& strNewText, const QString& strOldText);
    /// The intercom call button of a device row was clicked.
    void SignalVIButtonClicked(const QModelIndex& iIndex);
    /// A node that the control does not move itself (a channel, or a node of another type) was
    /// dropped on `iDstIndex`.
    void SignalOtherNodeDragDropItem(const QModelIndex& iSrcIndex, const QModelIndex& iDstIndex);

protected Q_SLOTS:
    /// A drop of `iSrcIndex` on `iDstIndex`: a device, or an e-map that hangs from no other
    /// map, dropped on a group is moved there through the device manager; a group shows "Group
    /// node not support drag and drop!"; other nodes go to SignalOtherNodeDragDropItem. A type
    /// outside SetDragDropItemType is ignored.
    void OnDragDropItem(const QModelIndex& iSrcIndex, const QModelIndex& iDstIndex);
protected:
    /// Built by a group tree with its private part, whose rules are the group tree's.
    GroupTreeCtrlBase(TreeCtrlBasePrivate& dd, QWidget* parent);
    /// Whether a channel may be checked: for a channel whose record gives the type 1, the device
    /// manager's channel status decides (2 is checkable); any other channel, or one whose record
    /// cannot be read, keeps `bCheck`. False without a device manager.
    bool CheckChannelStatus(__int64 channelId, bool bCheck);
    /// Whether the channels of this device must still pass the status test: false for devices
    /// of the types 2, 3, 4, 5, 15 and 18 and without a device manager, else the
    /// SetOfflineChannelCheck flag.
    bool IsStroageChannelAllowCheck(__int64 deviceId);
    /// Whether this device may be checked without asking for user control: true unless it is
    /// of type 17 and SetNoUserControlCheck is off.
    bool IsPembNoUserOprationAllowCheck(__int64 deviceId);

private:
    // Wires what the group trees add to every tree's wiring.
    void WireGroupTree();
};

} // namespace OrvexComponent
