#pragma once
/// \file
/// The region tree.
#include "OrvexTypes.h"

#include <QModelIndex>
#include <QWidget>
#include <memory>
#include <set>
#include <vector>

class QAbstractItemModel;
class QStandardItem;
namespace Ui { class RegionTreeCtrl; }
namespace OrvexLogic { class IDeviceManager; }
namespace OrvexModel { class RegionTreeProxyModel; }

namespace OrvexComponent {

// `typename`: lupdate would take `class Ctrl` for a class and lose this file's namespace.
template <typename Ctrl>
class TreeControl;
class TreeItemDelegate;

/// The region tree: regions with the channels and e-maps placed in them, from the host's region
/// tree model, with search, check boxes, in-place rename and drag and drop.
///
/// It is built as GroupTreeCtrl, with a smaller interface: what is not told here is as there.
/// Node types of the region tree model: 1 region, 2 channel, 3 e-map; the root region (type 1,
/// identifier 1) is opened when the model is set. Indexes in and out are indexes of the view;
/// items are items of the host's model. The tool strip's vertical, picture and grid buttons
/// are there for the look, and the refresh button has nothing to refresh: a region tree has
/// no pictures.
///
/// \image html region-tree.png "On the dark skin"
/// \image html region-tree-white.png "On the white skin"
class ORVEXCOMPONENT_EXPORT RegionTreeCtrl : public QWidget
{
    Q_OBJECT
    /// \copydoc GroupTreeCtrl::searchEditVisible
    Q_PROPERTY(bool searchEditVisible READ IsSearchEditVisible WRITE setSearchEditVisible)
    /// \copydoc GroupTreeCtrl::checkBoxEnabled
    Q_PROPERTY(bool checkBoxEnabled READ IsCheckBoxEnabled WRITE setCheckBoxEnabled)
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
    /// An empty tree with the search box and the tool strip, drag and drop off and no check
    /// boxes. Its proxy starts with the channel types 1, 5, 6, 7 and 8 on its channel white list.
    explicit RegionTreeCtrl(QWidget* parent = nullptr);
    ~RegionTreeCtrl() override;

    /// \copydoc GroupTreeCtrl::SetDeviceManager
    void SetDeviceManager(OrvexLogic::IDeviceManager* pDeviceManager);
    /// Shows the host's region tree model (a QStandardItemModel) and opens its root region. May
    /// be called again: the earlier model is let go first.
    void SetModel(QAbstractItemModel* pModel);
    /// \copydoc GroupTreeCtrl::EnableCheckBox
    void EnableCheckBox(bool bEnable);
    /// \copydoc GroupTreeCtrl::SetDragDropMode
    void SetDragDropMode(int iMode);
    /// \copydoc GroupTreeCtrl::SetVisibleSearchEdit
    void SetVisibleSearchEdit(bool bVisible);
    /// Off by default. On, the tree takes focus as GroupTreeCtrl::SetKeyboardNavigation says,
    /// and Tab reaches the refresh button too; the three view squares, which do nothing in this
    /// tree, stay out of the keyboard's way (readers hear them as unavailable).
    void SetKeyboardNavigation(bool bEnable);
    /// \copydoc GroupTreeCtrl::IsSearchEditVisible
    bool IsSearchEditVisible() const;
    /// \copydoc GroupTreeCtrl::IsCheckBoxEnabled
    bool IsCheckBoxEnabled() const;
    /// \copydoc GroupTreeCtrl::GetDragDropMode
    int GetDragDropMode() const;
    /// \copydoc GroupTreeCtrl::dragDropMode() const
    DragDropMode dragDropMode() const;
    /// @name Property setters by Qt's names
    /// What a form that uic compiles calls; each does what the operation named beside it does.
    //@{
    void setSearchEditVisible(bool bVisible);  ///< SetVisibleSearchEdit
    void setCheckBoxEnabled(bool bEnable);     ///< EnableCheckBox
    void setDragDropMode(int iMode);           ///< SetDragDropMode
    //@}

    /// @name Filters
    /// Each is forwarded to the proxy's operation of the same name, which decides what it keeps.
    //@{
    /// \copydoc GroupTreeCtrl::HideNodeEmap(bool)
    void HideNodeEmap(bool bHide);
    /// Hides (true) or shows the channels of P2P devices.
    void HideNodeP2PDevice(bool bHide);
    /// \copydoc GroupTreeCtrl::HideNodeChannel(const std::set<__int64>&)
    void HideNodeChannel(const std::set<__int64>& ids);
    /// \copydoc GroupTreeCtrl::HideNodeEmap(const std::set<__int64>&)
    void HideNodeEmap(const std::set<__int64>& ids);
    /// Hides the channels of door stations except their video channels.
    void FilterQuorChannelButVideoIn(bool bFilter);
    //@}

    /// @name Type lists
    /// A device or channel of a type on a black list is hidden; while a white list is not empty,
    /// only devices or channels of a type on it show. A channel's device is the one its record
    /// names. Forwarded to the proxy.
    //@{
    /// \copydoc GroupTreeCtrl::AddDeviceBlackList
    void AddDeviceBlackList(int iType);
    void DelDeviceBlackList(int iType);
    void AddDeviceWhiteList(int iType);
    void DelDeviceWhiteList(int iType);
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
    /// \copydoc GroupTreeCtrl::SetTopDevice
    void SetTopDevice(int iTopDevice);
    //@}

    /// @name Items and indexes
    //@{
    /// \copydoc GroupTreeCtrl::GetItem
    QStandardItem* GetItem(const QModelIndex& index);
    /// \copydoc GroupTreeCtrl::GetSelectedItem
    QStandardItem* GetSelectedItem();
    /// \copydoc GroupTreeCtrl::SelectItem
    void SelectItem(const QStandardItem* pItem);
    /// \copydoc GroupTreeCtrl::EditItem
    void EditItem(const QModelIndex& index);
    /// \copydoc GroupTreeCtrl::CheckItem
    void CheckItem(QStandardItem* pItem, bool bCheck);
    /// \copydoc GroupTreeCtrl::SetItemTextColor
    void SetItemTextColor(QStandardItem* pItem, const QColor& color);
    /// \copydoc GroupTreeCtrl::EnableItem
    void EnableItem(QStandardItem* pItem, bool bEnable);
    /// \copydoc GroupTreeCtrl::EnableAllItem
    void EnableAllItem(QStandardItem* pItem, bool bEnable);
    /// \copydoc GroupTreeCtrl::ExpandItem
    void ExpandItem(const QStandardItem* pItem);
    /// \copydoc GroupTreeCtrl::CollapseItem
    void CollapseItem(const QStandardItem* pItem);
    /// \copydoc GroupTreeCtrl::ExpandAllItem
    void ExpandAllItem(const QStandardItem* pItem);
    /// \copydoc GroupTreeCtrl::CollapseAllItem
    void CollapseAllItem(const QStandardItem* pItem);
    //@}

    /// @name Lists
    /// Each appends, in pre-order over what the view shows, and never clears the vector.
    /// Partially checked items are in neither the checked nor the unchecked lists; rows hidden by
    /// the filter are in no list.
    //@{
    /// \copydoc GroupTreeCtrl::GetAllCheckedItem
    void GetAllCheckedItem(std::vector<QStandardItem*>& items);
    /// \copydoc GroupTreeCtrl::GetAllUnCheckedItem
    void GetAllUnCheckedItem(std::vector<QStandardItem*>& items);
    /// \copydoc GroupTreeCtrl::GetCheckedItem
    void GetCheckedItem(const QModelIndex& index, std::vector<QStandardItem*>& items);
    /// \copydoc GroupTreeCtrl::GetUnCheckedItem
    void GetUnCheckedItem(const QModelIndex& index, std::vector<QStandardItem*>& items);
    /// \copydoc GroupTreeCtrl::GetAllVisibleItem
    void GetAllVisibleItem(std::vector<QStandardItem*>& items);
    /// \copydoc GroupTreeCtrl::GetVisibleItem(const QModelIndex&,std::vector<QStandardItem*>&)
    void GetVisibleItem(const QModelIndex& index, std::vector<QStandardItem*>& items);
    /// \copydoc GroupTreeCtrl::GetVisibleItem(const QStandardItem*,std::vector<QStandardItem*>&)
    void GetVisibleItem(const QStandardItem* pItem, std::vector<QStandardItem*>& items);
    //@}

    /// \copydoc GroupTreeCtrl::FilterResearch
    void FilterResearch();

    /// @name Check propagation
    /// When the control reports SignalChecked, the host answers with
    /// UpdateSelectedState(GetItem(index), bCheck).
    //@{
    /// Carries a new check state of `pItem` through the tree. A region sets itself and every
    /// shown region below it as `bCheck` says, and gives every other shown node below it the
    /// channel rule; a channel gets the channel rule. The channel rule: a channel whose record the
    /// device manager cannot read keeps its state; one of an unselectable device ends unchecked;
    /// any other takes `bCheck` (no status test in this tree). Then every ancestor is recomputed
    /// from its shown children; the regions below the clicked one are not.
    void UpdateSelectedState(QStandardItem* pItem, bool bCheck);
    /// Recomputes `pItem` from its shown children (checked when all are, unchecked when none is
    /// or none is shown, else partially checked), then every ancestor, the nearest first.
    void SetParentCheckState(QStandardItem* pItem);
    //@}

Q_SIGNALS:
    /// \copydoc GroupTreeCtrl::SignalClicked
    void SignalClicked(const QModelIndex& iIndex, int iMouseButton);
    /// \copydoc GroupTreeCtrl::SignalDblClicked
    void SignalDblClicked(const QModelIndex& iIndex);
    /// \copydoc GroupTreeCtrl::SignalChecked
    void SignalChecked(const QModelIndex& iIndex, bool bCheck);
    /// \copydoc GroupTreeCtrl::SignalSearchChanged
    void SignalSearchChanged();

protected Q_SLOTS:
    /// \copydoc GroupTreeCtrl::OnClicked
    void OnClicked(const QModelIndex& iIndex, int iMouseButton);
    /// A drop of `iSrcIndex` on `iDstIndex`: a channel, or an e-map that hangs from no other map,
    /// dropped on a region is moved there through the device manager; a region shows "Region
    /// node not support drag and drop!"; anything else changes nothing.
    void OnDragDropItem(const QModelIndex& iSrcIndex, const QModelIndex& iDstIndex);
    /// A rename in place: the new name, trimmed, goes to the device manager for a region, channel
    /// or e-map (empty or unchanged names are dropped); other nodes change nothing.
    void OnEditFinished(const QModelIndex& iIndex, const QString& strNewText, const QString& strOldText);
    /// A search from the search box: an empty text shows every row and opens the root region;
    /// another closes every region, lets the proxy filter and opens what leads to a match. Ends
    /// with SignalSearchChanged. Matching is the proxy's.
    void OnSearch(QString& strFilter);
    /// \copydoc GroupTreeCtrl::OnDelayUpdate
    void OnDelayUpdate(bool bEnable);
    /// The refresh button: a region tree has no pictures, so nothing happens.
    void OnRefreshSnapshot();

protected:
    /// \copydoc GroupTreeCtrl::mapToSource
    QModelIndex mapToSource(const QModelIndex& proxyIndex) const;
    /// \copydoc GroupTreeCtrl::mapFromSource
    QModelIndex mapFromSource(const QModelIndex& sourceIndex) const;
    /// Opens the root region (type 1, identifier 1).
    void InitDisplay();
    /// The tool strip's label and the names given to screen readers follow a change of language.
    void changeEvent(QEvent* event) override;

private:
    // Names the search box, the tree and the buttons for screen readers, in the current language.
    void UpdateAccessibleTexts();

    Ui::RegionTreeCtrl* ui;
    OrvexLogic::IDeviceManager* m_pDeviceManager = nullptr;
    OrvexModel::RegionTreeProxyModel* m_pProxyModel = nullptr;
    TreeItemDelegate* m_pItemDelegate = nullptr;
    // What every tree control does alike; the constructor hands it the parts it works on.
    std::unique_ptr<TreeControl<RegionTreeCtrl>> m_pCore;
};

} // namespace OrvexComponent
