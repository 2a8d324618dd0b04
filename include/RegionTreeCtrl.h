#pragma once
/// \file
/// The region tree.
#include "TreeCtrlBase.h"

#include <set>
#include <vector>

namespace OrvexComponent {

/// The region tree: regions with the channels and e-maps placed in them, from the host's region
/// tree model, with search, check boxes, in-place rename and drag and drop.
///
/// It is built as GroupTreeCtrl, with a smaller interface: what every tree control does alike is
/// TreeCtrlBase's. Node types of the region tree model: 1 region, 2 channel, 3 e-map; the root
/// region (type 1, identifier 1) is opened when the model is set. The tool strip's vertical,
/// picture and grid buttons are there for the look, and the refresh button has nothing to
/// refresh: a region tree has no pictures.
///
/// Check propagation (UpdateSelectedState): a region sets itself and every shown region below it
/// as `bCheck` says, and gives every other shown node below it the channel rule; a channel gets
/// the channel rule. The channel rule: a channel whose record the device manager cannot read
/// keeps its state; one of an unselectable device ends unchecked; any other takes `bCheck` (no
/// status test in this tree). Then every ancestor is recomputed from its shown children; the
/// regions below the clicked one are not.
///
/// A rename in place (OnEditFinished): the new name, trimmed, goes to the device manager for a
/// region, channel or e-map (empty or unchanged names are dropped); other nodes change nothing.
/// A search (OnSearch) closes every region the device manager lists before the proxy filters.
///
/// \image html region-tree.png "On the dark skin"
/// \image html region-tree-white.png "On the white skin"
class ORVEXCOMPONENT_EXPORT RegionTreeCtrl : public TreeCtrlBase
{
    Q_OBJECT
    /// \copydoc GroupTreeCtrl::dragDropMode
    Q_PROPERTY(DragDropMode dragDropMode READ dragDropMode WRITE setDragDropMode)
public:
    /// \copydoc GroupTreeCtrl::DragDropMode
    enum DragDropMode : int {
        NoDragDrop = 0, ///< neither drags nor drops
        DragOnly = 1,   ///< rows can be dragged out
        DropOnly = 2,   ///< rows take drops
        DragDrop = 3,   ///< both
    };
    Q_ENUM(DragDropMode)
    /// \copydoc GroupTreeCtrl::dragDropMode() const
    DragDropMode dragDropMode() const { return static_cast<DragDropMode>(GetDragDropMode()); }
    /// An empty tree with the search box and the tool strip, drag and drop off and no check
    /// boxes. Its proxy starts with the channel types 1, 5, 6, 7 and 8 on its channel white list.
    explicit RegionTreeCtrl(QWidget* parent = nullptr);
    ~RegionTreeCtrl() override;

    /// Off by default. On, the tree takes focus as TreeCtrlBase::SetKeyboardNavigation says,
    /// and Tab reaches the refresh button too; the three view squares, which do nothing in this
    /// tree, stay out of the keyboard's way (readers hear them as unavailable).
    void SetKeyboardNavigation(bool bEnable) override;

    /// @name Filters
    /// Each is forwarded to the proxy's operation of the same name, which decides what it keeps.
    //@{
    /// Hides (true) or shows the e-map nodes.
    void HideNodeEmap(bool bHide);
    /// Hides the channels with these identifiers.
    void HideNodeChannel(const std::set<__int64>& ids);
    /// Hides the e-maps with these identifiers.
    void HideNodeEmap(const std::set<__int64>& ids);
    /// Hides the channels of door stations except their video channels.
    void FilterQuorChannelButVideoIn(bool bFilter);
    //@}

    /// @name Type lists
    /// A channel of a type on the black list is hidden; while the white list is not empty, only
    /// channels of a type on it show (a channel's device, for the device lists of TreeCtrlBase,
    /// is the one its record names). Forwarded to the proxy.
    //@{
    /// Adds a type to, or removes it from, the channel black or white list, as the name says.
    void AddChannelBlackList(int iType);
    void DelChannelBlackList(int iType);
    void AddChannelWhiteList(int iType);
    void DelChannelWhiteList(int iType);
    /// Empties the proxy's channel white list.
    void ClearChannelWhiteList();
    //@}

    /// @name Order
    //@{
    /// The order of siblings: 0 as in the model, any other value by name A to Z.
    void SetSortType(int iSortType);
    /// The device type that comes first among its siblings; negative: none.
    void SetTopDevice(int iTopDevice);
    //@}

    /// Recomputes `pItem` from its shown children (checked when all are, unchecked when none is
    /// or none is shown, else partially checked), then every ancestor, the nearest first.
    void SetParentCheckState(QStandardItem* pItem);

protected Q_SLOTS:
    /// A drop of `iSrcIndex` on `iDstIndex`: a channel, or an e-map that hangs from no other map,
    /// dropped on a region is moved there through the device manager; a region shows "Region
    /// node not support drag and drop!"; anything else changes nothing.
    void OnDragDropItem(const QModelIndex& iSrcIndex, const QModelIndex& iDstIndex);
    /// The refresh button: a region tree has no pictures, so nothing happens.
    void OnRefreshSnapshot();

protected:
    /// The tool strip's label and the names given to screen readers follow a change of language.
    void changeEvent(QEvent* event) override;

private:
    // Names the search box, the tree and the buttons for screen readers, in the current language.
    void UpdateAccessibleTexts();
};

} // namespace OrvexComponent
