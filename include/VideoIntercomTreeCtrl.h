#pragma once
/// \file
/// The video intercom tree.
#include "OrvexTypes.h"

#include <QModelIndex>
#include <QWidget>
#include <memory>
#include <set>
#include <string>
#include <vector>

class QAbstractItemModel;
class QStandardItem;
namespace Ui { class VideoIntercomTreeCtrl; }
namespace OrvexLogic { class IDeviceManager; }
namespace OrvexModel { class VideoIntercomTreeProxyModel; }

namespace OrvexComponent {

// `typename`: lupdate would take `class Ctrl` for a class and lose this file's namespace.
template <typename Ctrl>
class TreeControl;
class TreeItemDelegate;

/// The video intercom tree: intercom devices under up to three levels of grouping nodes, from
/// the host's intercom tree model, with search, check boxes (optionally only on door stations)
/// and in-place rename of devices.
///
/// It is GroupTreeCtrl reduced to devices: what is not told here is as there. Node types of
/// the intercom tree model: 2 device, 256 to 258 grouping nodes. There is no channel or e-map
/// handling, and drops change nothing. Nothing is opened when the model is set or a search is
/// cleared: the host opens what it wants. Indexes in and out are indexes of the view; items are
/// items of the host's model.
///
/// \image html intercom-tree.png "On the dark skin"
/// \image html intercom-tree-white.png "On the white skin"
class ORVEXCOMPONENT_EXPORT VideoIntercomTreeCtrl : public QWidget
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
    /// An empty tree with the search box, drag and drop off and no check boxes.
    explicit VideoIntercomTreeCtrl(QWidget* parent = nullptr);
    ~VideoIntercomTreeCtrl() override;

    /// \copydoc GroupTreeCtrl::SetDeviceManager
    void SetDeviceManager(OrvexLogic::IDeviceManager* pDeviceManager);
    /// \copydoc GroupTreeCtrl::IsUniqueDeviceName
    bool IsUniqueDeviceName(const std::string& name);
    /// Shows the host's intercom tree model (a QStandardItemModel); nothing is opened. May be
    /// called again: the earlier model is let go first.
    void SetModel(QAbstractItemModel* pModel);
    /// \copydoc GroupTreeCtrl::EnableCheckBox
    void EnableCheckBox(bool bEnable);
    /// \copydoc GroupTreeCtrl::SetDragDropMode
    void SetDragDropMode(int iMode);
    /// \copydoc GroupTreeCtrl::SetTopDevice
    void SetTopDevice(int iTopDevice);
    /// \copydoc GroupTreeCtrl::SetVisibleSearchEdit
    void SetVisibleSearchEdit(bool bVisible);
    /// \copydoc GroupTreeCtrl::SetKeyboardNavigation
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
    /// \copydoc GroupTreeCtrl::ClearTextContent
    void ClearTextContent();

    /// @name Filters
    /// Each is forwarded to the proxy's operation of the same name, which decides what it keeps.
    //@{
    /// \copydoc GroupTreeCtrl::HideNodeP2PDevice
    void HideNodeP2PDevice(bool bHide);
    /// Hides (true) or shows every device.
    void HideNodeDevice(bool bHide);
    /// \copydoc GroupTreeCtrl::HideNodeDevice
    void HideNodeDevice(const std::set<__int64>& ids);
    /// \copydoc GroupTreeCtrl::SetFilterUnknownDevice
    void SetFilterUnknownDevice(bool bFilter);
    /// Adds a type to, or removes it from, the device black or white list, as the name says: a
    /// device of a type on the black list is hidden; while the white list is not empty, only
    /// devices of a type on it show.
    void AddDeviceBlackList(int iType);
    /// \copydoc AddDeviceBlackList
    void DelDeviceBlackList(int iType);
    /// \copydoc AddDeviceBlackList
    void AddDeviceWhiteList(int iType);
    /// \copydoc AddDeviceBlackList
    void DelDeviceWhiteList(int iType);
    //@}

    /// @name Check rules
    //@{
    /// Off by default. On, only door stations (device kinds 0 and 2) keep their check boxes:
    /// another device loses its box when it is checked.
    void EnableOnlyQuorCheck(bool bEnable);
    /// Kept for hosts that set it; this tree's propagation does not read it.
    void SetOfflineChannelCheck(bool bCheck);
    /// Kept for hosts that set it; this tree's propagation does not read it.
    void SetNoUserControlCheck(bool bCheck);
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
    /// Opens the item and everything shown below it; a null item opens the whole tree.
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
    /// \copydoc GroupTreeCtrl::hasChildren
    bool hasChildren(const QStandardItem* pItem);
    //@}

    /// \copydoc GroupTreeCtrl::FilterResearch
    void FilterResearch();

    /// @name Check propagation
    /// When the control reports SignalChecked, the host answers with
    /// UpdateSelectedState(GetItem(index), bCheck).
    //@{
    /// Carries a new check state of `pItem` through the tree. A grouping node passes it to its
    /// shown nodes below. A device that the device manager reports unselectable ends unchecked
    /// and leaves the nodes above it as they were; with EnableOnlyQuorCheck, a device that is not
    /// a door station loses its check box instead. Otherwise the ancestors are recomputed from
    /// their shown children.
    void UpdateSelectedState(QStandardItem* pItem, bool bCheck);
    /// Recomputes every ancestor of `pItem`, the nearest first; `iNodeType` makes no difference
    /// here.
    void SetParentCheckState(int iNodeType, QStandardItem* pItem);
    /// \copydoc GroupTreeCtrl::SetCheckState
    void SetCheckState(QStandardItem* pItem);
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
    /// The name of a node other than a device (a grouping node, say) was edited in place; the
    /// texts are as the user left them.
    void SignalOtherNodeEditFinished(const QModelIndex& iIndex, const QString& strNewText, const QString& strOldText);
    /// The intercom call button of a device row was clicked. This tree offers no switch for the
    /// button, so it stays off.
    void SignalVIButtonClicked(const QModelIndex& iIndex);

protected Q_SLOTS:
    /// \copydoc GroupTreeCtrl::OnClicked
    void OnClicked(const QModelIndex& iIndex, int iMouseButton);
    /// A rename in place: a device's new name, trimmed, goes to the device manager (empty or
    /// unchanged names are dropped); a name already in use shows "Device Title [name] has in
    /// list!". Other nodes go to SignalOtherNodeEditFinished.
    void OnEditFinished(const QModelIndex& iIndex, const QString& strNewText, const QString& strOldText);
    /// A search from the search box: an empty text shows every row; another lets the proxy
    /// filter and opens what leads to a match, closing nothing first. Ends with
    /// SignalSearchChanged. Matching is the proxy's.
    void OnSearch(QString& strFilter);
    /// \copydoc GroupTreeCtrl::OnDelayUpdate
    void OnDelayUpdate(bool bEnable);

protected:
    /// \copydoc GroupTreeCtrl::mapToSource
    QModelIndex mapToSource(const QModelIndex& proxyIndex) const;
    /// \copydoc GroupTreeCtrl::mapFromSource
    QModelIndex mapFromSource(const QModelIndex& sourceIndex) const;
    /// Opens nothing: the host opens what it wants.
    void InitDisplay();
    /// As GroupTreeCtrl's; this tree's propagation does not use it.
    bool CheckChannelStatus(__int64 channelId, bool bCheck);
    /// The names given to screen readers follow a change of language.
    void changeEvent(QEvent* event) override;

private:
    // Names the search box, the tree and the buttons for screen readers, in the current language.
    void UpdateAccessibleTexts();

    Ui::VideoIntercomTreeCtrl* ui;
    OrvexLogic::IDeviceManager* m_pDeviceManager = nullptr;
    OrvexModel::VideoIntercomTreeProxyModel* m_pProxyModel = nullptr;
    TreeItemDelegate* m_pItemDelegate = nullptr;
    bool m_bOfflineChannelCheck = false;
    bool m_bNoUserControlCheck = true;
    bool m_bOnlyQuorCheck = false;
    // What every tree control does alike; the constructor hands it the parts it works on.
    std::unique_ptr<TreeControl<VideoIntercomTreeCtrl>> m_pCore;
};

} // namespace OrvexComponent
