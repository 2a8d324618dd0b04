#pragma once
/// \file
/// The device-group tree.
#include "OrvexTypes.h"

#include <QModelIndex>
#include <QWidget>
#include <memory>
#include <set>
#include <string>
#include <vector>

class QAbstractItemModel;
class QRegularExpression;
#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
class QRegExp;
#endif
class QStandardItem;
namespace Ui { class GroupTreeCtrl; }
namespace OrvexLogic { class IDeviceManager; }
namespace OrvexModel { class GroupTreeProxyModel; }

namespace OrvexComponent {

// `typename`: lupdate would take `class Ctrl` for a class and lose this file's namespace.
template <typename Ctrl>
class TreeControl;
class TreeItemDelegate;

/// The device-group tree: a search box above a tree of groups, devices, channels and e-maps from
/// the host's group tree model.
///
/// The host hands it the device manager and the model, configures filters and behaviour, and
/// listens to its signals. The control shows the model through its own filtering proxy, from
/// the host's model library; the filters, lists and sort choices go to that proxy unchanged,
/// and what they keep is the proxy's.
///
/// Indexes in and out are indexes of the view (of the control's proxy); items are items of the
/// host's model. List getters append to the caller's vector, in pre-order over what the view
/// shows, and never clear it. Null items are ignored; invalid indexes give null items.
///
/// Node types of the group tree model: 1 group, 2 device, 3 channel, 4 e-map; the root group
/// (type 1, identifier 1) is opened when the model is set. The control never writes names or
/// moves rows itself: it asks the device manager, and the host's model shows the result when
/// the host updates it. The host sets the device manager before it relies on checks, renames,
/// drops and searches; the model and the manager are the host's and must outlive the control.
/// Everything runs on the GUI thread.
///
/// \image html group-tree.png "On the dark skin"
/// \image html group-tree-white.png "On the white skin"
class ORVEXCOMPONENT_EXPORT GroupTreeCtrl : public QWidget
{
    Q_OBJECT
    /// Whether the search box shows, for a form designer (SetVisibleSearchEdit).
    Q_PROPERTY(bool searchEditVisible READ IsSearchEditVisible WRITE setSearchEditVisible)
    /// Whether the rows show check boxes, for a form designer (EnableCheckBox).
    Q_PROPERTY(bool checkBoxEnabled READ IsCheckBoxEnabled WRITE setCheckBoxEnabled)
    /// Whether device rows show the intercom call button, for a form designer (EnableVIButton).
    Q_PROPERTY(bool viButtonEnabled READ IsVIButtonEnabled WRITE setViButtonEnabled)
    /// Drag and drop, for a form designer, by name: NoDragDrop (0), DragOnly (1), DropOnly (2),
    /// DragDrop (3) (SetDragDropMode). A form that gives the number still loads.
    Q_PROPERTY(DragDropMode dragDropMode READ dragDropMode WRITE setDragDropMode)
public:
    /// The drag-and-drop modes, named for a form designer; the values are those SetDragDropMode
    /// takes (and QAbstractItemView's of the same names).
    enum DragDropMode : int {
        NoDragDrop = 0, ///< neither drags nor drops
        DragOnly = 1,   ///< rows can be dragged out
        DropOnly = 2,   ///< rows take drops
        DragDrop = 3,   ///< both
    };
    Q_ENUM(DragDropMode)
    /// An empty tree with the search box, drag and drop off and no check boxes. Its proxy starts
    /// with the channel types 1, 5, 6, 7 and 8 on its channel white list.
    explicit GroupTreeCtrl(QWidget* parent = nullptr);
    ~GroupTreeCtrl() override;

    /// @name Collaborators
    /// The host keeps ownership and lets them outlive the control. A model deleted first leaves
    /// the control empty (as Qt's views are) until another is set.
    //@{
    /// The host's device manager, for check rules, renames, moves and searches; also handed to
    /// the view and the proxy.
    void SetDeviceManager(OrvexLogic::IDeviceManager* pDeviceManager);
    /// Shows the host's group tree model (a QStandardItemModel) and opens its root group. May be
    /// called again: the earlier model is let go first.
    void SetModel(QAbstractItemModel* pModel);
    //@}

    /// @name Filters
    /// Each is forwarded to the proxy's operation of the same name, which decides what it keeps.
    //@{
    /// Hides (true) or shows the channel nodes.
    void HideNodeChannel(bool bHide);
    /// Hides (true) or shows the e-map nodes.
    void HideNodeEmap(bool bHide);
    /// Hides (true) or shows the P2P devices.
    void HideNodeP2PDevice(bool bHide);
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
    /// A device or channel of a type on a black list is hidden; while a white list is not empty,
    /// only devices or channels of a type on it show. Forwarded to the proxy.
    //@{
    /// Adds a type to, or removes it from, the device or channel black or white list, as the
    /// name says.
    void AddDeviceBlackList(int iType);
    void DelDeviceBlackList(int iType);
    void AddDeviceWhiteList(int iType);
    void DelDeviceWhiteList(int iType);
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
    /// 0 no drag and drop, 1 drag only, 2 drop only, 3 both; other values are ignored. Off until
    /// set.
    void SetDragDropMode(int iMode);
    /// Node types whose drops the control handles; empty (the default): all.
    void SetDragDropItemType(const std::vector<int>& types);
    /// Shows (true) or hides the rows' check boxes.
    void EnableCheckBox(bool bEnable);
    /// Shows (true) or hides the intercom call button on device rows; a click on it emits
    /// SignalVIButtonClicked.
    void EnableVIButton(bool bEnable);
    /// Off by default. On, channels of devices of the types 2, 3, 4, 5, 15 and 18 are checked
    /// without asking the device manager for their status.
    void SetOfflineChannelCheck(bool bCheck);
    /// On by default. Off, devices of type 17 are checkable only where the device manager
    /// reports user control.
    void SetNoUserControlCheck(bool bCheck);
    /// Shows (true) or hides the search box.
    void SetVisibleSearchEdit(bool bVisible);
    /// Off by default. On, the tree takes focus: the arrows move, Space toggles the current row's
    /// check box as a click does, F2 renames it, Return and Enter report it as a double-click.
    void SetKeyboardNavigation(bool bEnable);
    /// Whether the search box is shown (not hidden by SetVisibleSearchEdit).
    bool IsSearchEditVisible() const;
    /// Whether the rows show check boxes.
    bool IsCheckBoxEnabled() const;
    /// Whether device rows show the intercom call button.
    bool IsVIButtonEnabled() const;
    /// The drag-and-drop mode, 0 to 3 as SetDragDropMode takes it.
    int GetDragDropMode() const;
    /// GetDragDropMode as the property's enumeration.
    DragDropMode dragDropMode() const;
    /// @name Property setters by Qt's names
    /// What a form that uic compiles calls; each does what the operation named beside it does.
    //@{
    void setSearchEditVisible(bool bVisible);  ///< SetVisibleSearchEdit
    void setCheckBoxEnabled(bool bEnable);     ///< EnableCheckBox
    void setViButtonEnabled(bool bEnable);     ///< EnableVIButton
    void setDragDropMode(int iMode);           ///< SetDragDropMode
    //@}
    /// Empties the search box (the tree keeps what it shows).
    void ClearTextContent();
    //@}

    /// @name Items and indexes
    //@{
    /// The host's item at a view index, or null for an invalid index.
    QStandardItem* GetItem(const QModelIndex& index);
    /// The host's item at the view's current index, or null.
    QStandardItem* GetSelectedItem();
    /// Makes the item current, opens its ancestors and scrolls it into view, its parent's row
    /// starting 20 pixels left of the viewport's edge.
    void SelectItem(const QStandardItem* pItem);
    /// Opens the name editor on a view index; the edit ends in a rename (see OnEditFinished).
    void EditItem(const QModelIndex& index);
    /// Checks (true) or unchecks one item, in one layout of the view; nothing else changes and
    /// nobody is told (no propagation, no signal).
    void CheckItem(QStandardItem* pItem, bool bCheck);
    /// Draws the item's name in `color`.
    void SetItemTextColor(QStandardItem* pItem, const QColor& color);
    /// Enables (true) or disables the item.
    void EnableItem(QStandardItem* pItem, bool bEnable);
    /// Enables or disables the item and every row below it in the host's model, shown or not.
    void EnableAllItem(QStandardItem* pItem, bool bEnable);
    /// Opens the item's row; a hidden item is ignored.
    void ExpandItem(const QStandardItem* pItem);
    /// Closes the item's row; a hidden item is ignored.
    void CollapseItem(const QStandardItem* pItem);
    /// Opens the item and everything shown below it.
    void ExpandAllItem(const QStandardItem* pItem);
    /// Closes the item and everything below it.
    void CollapseAllItem(const QStandardItem* pItem);
    //@}

    /// @name Lists
    /// Each appends, in pre-order over what the view shows, and never clears the vector.
    /// Partially checked items are in neither the checked nor the unchecked lists; rows hidden by
    /// the filter are in no list.
    //@{
    /// Every checked item of the tree.
    void GetAllCheckedItem(std::vector<QStandardItem*>& items);
    /// Every unchecked item of the tree.
    void GetAllUnCheckedItem(std::vector<QStandardItem*>& items);
    /// The checked items from a view index (that index first) down.
    void GetCheckedItem(const QModelIndex& index, std::vector<QStandardItem*>& items);
    /// The unchecked items from a view index (that index first) down.
    void GetUnCheckedItem(const QModelIndex& index, std::vector<QStandardItem*>& items);
    /// Every item the view shows.
    void GetAllVisibleItem(std::vector<QStandardItem*>& items);
    /// The item at a view index and every item shown below it.
    void GetVisibleItem(const QModelIndex& index, std::vector<QStandardItem*>& items);
    /// The item and every item shown below it; nothing when the item is filtered out.
    void GetVisibleItem(const QStandardItem* pItem, std::vector<QStandardItem*>& items);
    /// Whether any child of the item (one of the host's model) is shown.
    bool hasChildren(const QStandardItem* pItem);
    //@}

    /// Runs the last search again, if there is one (after the host's model changed, say).
    void FilterResearch();

    /// @name Check propagation
    /// When the control reports SignalChecked, the host answers with
    /// UpdateSelectedState(GetItem(index), bCheck).
    //@{
    /// Carries a new check state of `pItem` through the tree: down to the shown children under
    /// the device manager's rules (an unselectable device and its channels end unchecked; a
    /// channel must report the checkable status 2, see SetOfflineChannelCheck; a device of type
    /// 17 may need user control, see SetNoUserControlCheck), then every ancestor is recomputed
    /// from its shown children.
    void UpdateSelectedState(QStandardItem* pItem, bool bCheck);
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
    /// A row was clicked with `iMouseButton` (a Qt::MouseButton), after it was made current.
    void SignalClicked(const QModelIndex& iIndex, int iMouseButton);
    /// A row was double-clicked (or, with keyboard navigation, Return was pressed on it).
    void SignalDblClicked(const QModelIndex& iIndex);
    /// The user clicked a row's check box, which now shows `bCheck`; the host answers with
    /// GetItem and UpdateSelectedState.
    void SignalChecked(const QModelIndex& iIndex, bool bCheck);
    /// A search ended (the rows are laid out).
    void SignalSearchChanged();
    /// The name of a node that the control does not rename itself (not a group, device, channel
    /// or e-map) was edited in place; the texts are as the user left them.
    void SignalOtherNodeEditFinished(const QModelIndex& iIndex, const QString& strNewText, const QString& strOldText);
    /// The intercom call button of a device row was clicked.
    void SignalVIButtonClicked(const QModelIndex& iIndex);
    /// A node that the control does not move itself (a channel, or a node of another type) was
    /// dropped on `iDstIndex`.
    void SignalOtherNodeDragDropItem(const QModelIndex& iSrcIndex, const QModelIndex& iDstIndex);

protected Q_SLOTS:
    /// Makes the clicked index current, then emits SignalClicked.
    void OnClicked(const QModelIndex& iIndex, int iMouseButton);
    /// A drop of `iSrcIndex` on `iDstIndex`: a device, or an e-map that hangs from no other
    /// map, dropped on a group is moved there through the device manager; a group shows "Group
    /// node not support drag and drop!"; other nodes go to SignalOtherNodeDragDropItem. A type
    /// outside SetDragDropItemType is ignored.
    void OnDragDropItem(const QModelIndex& iSrcIndex, const QModelIndex& iDstIndex);
    /// A rename in place: the new name, trimmed, goes to the device manager for a group, device,
    /// channel or e-map (empty or unchanged names are dropped); a device name already in use
    /// shows "Device Title [name] has in list!". Other nodes go to SignalOtherNodeEditFinished.
    void OnEditFinished(const QModelIndex& iIndex, const QString& strNewText, const QString& strOldText);
    /// A search from the search box: an empty text shows every row and opens the root group;
    /// another closes every group, lets the proxy filter and opens what leads to a match. Ends
    /// with SignalSearchChanged. Matching is the proxy's.
    void OnSearch(QString& strFilter);
    /// A bracket around a run of changes, from the row delegate or the host's model: true
    /// defers the view's layout, false lays out once.
    void OnDelayUpdate(bool bEnable);

protected:
    /// The host's model index of a view index.
    QModelIndex mapToSource(const QModelIndex& proxyIndex) const;
    /// The view index of a host's model index (invalid when filtered out).
    QModelIndex mapFromSource(const QModelIndex& sourceIndex) const;
    /// Opens the root group (type 1, identifier 1).
    void InitDisplay();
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
    /// The names given to screen readers follow a change of language.
    void changeEvent(QEvent* event) override;

private:
    // Names the search box, the tree and the buttons for screen readers, in the current language.
    void UpdateAccessibleTexts();

    Ui::GroupTreeCtrl* ui;
    OrvexLogic::IDeviceManager* m_pDeviceManager = nullptr;
    OrvexModel::GroupTreeProxyModel* m_pProxyModel = nullptr;
    TreeItemDelegate* m_pItemDelegate = nullptr;
    bool m_bOfflineChannelCheck = false;
    bool m_bNoUserControlCheck = true;
    std::vector<int> m_vecDragDropItemType;
    // What every tree control does alike; the constructor hands it the parts it works on.
    std::unique_ptr<TreeControl<GroupTreeCtrl>> m_pCore;
};

} // namespace OrvexComponent
