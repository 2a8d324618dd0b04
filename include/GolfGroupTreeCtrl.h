#pragma once
/// \file
/// The golf group tree.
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
namespace Ui { class GolfGroupTreeCtrl; }
namespace OrvexLogic { class IDeviceManager; }
namespace OrvexModel { class GolfGroupTreeProxyModel; }

namespace OrvexComponent {

// `typename`: lupdate would take `class Ctrl` for a class and lose this file's namespace.
template <typename Ctrl>
class TreeControl;
class TreeItemDelegate;

/// The group tree with a tool strip that switches between the list (mode 0), a vertical list with
/// small snapshot pictures (mode 1) and big pictures (mode 2), and refreshes the snapshots.
///
/// It shows the host's golf group tree model. Everything not told here (filters, items, lists,
/// check propagation, rename, search, drops and signals) is as in GroupTreeCtrl. The pictures
/// come from the model's items; the control only chooses the mode, which the proxy keeps as it
/// was when the control was built. The control styles itself from the skin's
/// "GolfGroupTreeCtrl.qss" (module "GroupTreeCtrl", through the host's shared UI utilities);
/// without it the control keeps Qt's look. The grid button is never shown.
///
/// \image html golf-tree.png "On the dark skin"
/// \image html golf-tree-white.png "On the white skin"
class ORVEXCOMPONENT_EXPORT GolfGroupTreeCtrl : public QWidget
{
    Q_OBJECT
    /// \copydoc GroupTreeCtrl::searchEditVisible
    Q_PROPERTY(bool searchEditVisible READ IsSearchEditVisible WRITE setSearchEditVisible)
    /// \copydoc GroupTreeCtrl::checkBoxEnabled
    Q_PROPERTY(bool checkBoxEnabled READ IsCheckBoxEnabled WRITE setCheckBoxEnabled)
    /// \copydoc GroupTreeCtrl::viButtonEnabled
    Q_PROPERTY(bool viButtonEnabled READ IsVIButtonEnabled WRITE setViButtonEnabled)
    /// \copydoc GroupTreeCtrl::dragDropMode
    Q_PROPERTY(DragDropMode dragDropMode READ dragDropMode WRITE setDragDropMode)
    /// The display mode, for a form designer, by name: ListMode (0), VerticalListMode (1, small
    /// pictures), PictureMode (2, big pictures) (ChangeGroupTreeMode). A form that gives the
    /// number still loads, another number too (ChangeGroupTreeMode takes any).
    Q_PROPERTY(GroupTreeMode groupTreeMode READ groupTreeMode WRITE setGroupTreeMode)
public:
    /// \copydoc GroupTreeCtrl::DragDropMode
    enum DragDropMode : int {
        NoDragDrop = 0, ///< neither drags nor drops
        DragOnly = 1,   ///< rows can be dragged out
        DropOnly = 2,   ///< rows take drops
        DragDrop = 3,   ///< both
    };
    Q_ENUM(DragDropMode)
    /// The display modes, named for a form designer; the values are those ChangeGroupTreeMode
    /// takes.
    enum GroupTreeMode : int {
        ListMode = 0,         ///< the ordinary list
        VerticalListMode = 1, ///< a vertical list, small pictures where there is a snapshot
        PictureMode = 2,      ///< big pictures
    };
    Q_ENUM(GroupTreeMode)
    /// An empty tree in display mode `mode`, as GroupTreeCtrl's constructor builds it, with the
    /// tool strip between the search box and the tree.
    explicit GolfGroupTreeCtrl(QWidget* parent = nullptr, int mode = 0);
    ~GolfGroupTreeCtrl() override;

    /// @name Collaborators
    /// The host keeps ownership and lets them outlive the control. A model deleted first leaves
    /// the control empty (as Qt's views are) until another is set.
    //@{
    /// \copydoc GroupTreeCtrl::SetDeviceManager
    void SetDeviceManager(OrvexLogic::IDeviceManager* pDeviceManager);
    /// Shows the host's golf group tree model (a QStandardItemModel) and opens its root group.
    /// May be called again: the earlier model is let go first.
    void SetModel(QAbstractItemModel* pModel);
    //@}

    /// @name Filters
    /// Each is forwarded to the proxy's operation of the same name, which decides what it keeps.
    //@{
    /// \copydoc GroupTreeCtrl::HideNodeChannel(bool)
    void HideNodeChannel(bool bHide);
    /// \copydoc GroupTreeCtrl::HideNodeEmap(bool)
    void HideNodeEmap(bool bHide);
    /// \copydoc GroupTreeCtrl::HideNodeP2PDevice
    void HideNodeP2PDevice(bool bHide);
    /// \copydoc GroupTreeCtrl::HideNodeDevice
    void HideNodeDevice(const std::set<__int64>& ids);
    /// \copydoc GroupTreeCtrl::HideNodeChannel(const std::set<__int64>&)
    void HideNodeChannel(const std::set<__int64>& ids);
    /// \copydoc GroupTreeCtrl::HideNodeEmap(const std::set<__int64>&)
    void HideNodeEmap(const std::set<__int64>& ids);
    /// \copydoc GroupTreeCtrl::SetFilerAlarmHostAlarmInAndVideoInChannel
    void SetFilerAlarmHostAlarmInAndVideoInChannel(bool bFilter);
    /// \copydoc GroupTreeCtrl::SetDeviceFilterFaceRegionChn
    void SetDeviceFilterFaceRegionChn(bool bFilter);
    /// \copydoc GroupTreeCtrl::SetAcceptKelmWithSIPVI
    void SetAcceptKelmWithSIPVI(bool bAccept);
    /// \copydoc GroupTreeCtrl::SetFilterUnknownDevice
    void SetFilterUnknownDevice(bool bFilter);
    /// \copydoc GroupTreeCtrl::SetFilterOfflineDevice
    void SetFilterOfflineDevice(bool bFilter);
    /// \copydoc GroupTreeCtrl::SetFilterUnknownChannel
    void SetFilterUnknownChannel(bool bFilter);
    /// \copydoc GroupTreeCtrl::SetFilterOfflineChannel
    void SetFilterOfflineChannel(bool bFilter);
    /// \copydoc GroupTreeCtrl::SetAcceptDevieTypeNameFilter(bool,int,const QRegularExpression&)
    void SetAcceptDevieTypeNameFilter(bool bEnable, int iDeviceType, const QRegularExpression& rx);
#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
    /// \copydoc GroupTreeCtrl::SetAcceptDevieTypeNameFilter(bool,int,const QRegExp&)
    void SetAcceptDevieTypeNameFilter(bool bEnable, int iDeviceType, const QRegExp& rx);
#endif
    /// \copydoc GroupTreeCtrl::SetFilterOneDevChannelButSomeTypes
    void SetFilterOneDevChannelButSomeTypes(bool bEnable, int iDeviceType, const std::set<int>& channelTypes);
    //@}

    /// @name Type lists
    /// A device or channel of a type on a black list is hidden; while a white list is not empty,
    /// only devices or channels of a type on it show. Forwarded to the proxy.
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
    /// \copydoc GroupTreeCtrl::ClearChannel
    void ClearChannel();
    //@}

    /// @name Order
    //@{
    /// \copydoc GroupTreeCtrl::SetSortType
    void SetSortType(int iSortType);
    /// \copydoc GroupTreeCtrl::SetTopDevice
    void SetTopDevice(int iTopDevice);
    //@}

    /// @name Behaviour
    //@{
    /// \copydoc GroupTreeCtrl::SetDragDropMode
    void SetDragDropMode(int iMode);
    /// \copydoc GroupTreeCtrl::SetDragDropItemType
    void SetDragDropItemType(const std::vector<int>& types);
    /// \copydoc GroupTreeCtrl::EnableCheckBox
    void EnableCheckBox(bool bEnable);
    /// \copydoc GroupTreeCtrl::EnableVIButton
    void EnableVIButton(bool bEnable);
    /// \copydoc GroupTreeCtrl::SetOfflineChannelCheck
    void SetOfflineChannelCheck(bool bCheck);
    /// \copydoc GroupTreeCtrl::SetNoUserControlCheck
    void SetNoUserControlCheck(bool bCheck);
    /// \copydoc GroupTreeCtrl::SetVisibleSearchEdit
    void SetVisibleSearchEdit(bool bVisible);
    /// Off by default. On, the tree takes focus as GroupTreeCtrl::SetKeyboardNavigation says,
    /// and Tab reaches the tool strip's four buttons too (Space presses them); off, they take no
    /// focus again.
    void SetKeyboardNavigation(bool bEnable);
    /// \copydoc GroupTreeCtrl::IsSearchEditVisible
    bool IsSearchEditVisible() const;
    /// \copydoc GroupTreeCtrl::IsCheckBoxEnabled
    bool IsCheckBoxEnabled() const;
    /// \copydoc GroupTreeCtrl::IsVIButtonEnabled
    bool IsVIButtonEnabled() const;
    /// \copydoc GroupTreeCtrl::GetDragDropMode
    int GetDragDropMode() const;
    /// \copydoc GroupTreeCtrl::dragDropMode() const
    DragDropMode dragDropMode() const;
    /// @name Property setters by Qt's names
    /// What a form that uic compiles calls; each does what the operation named beside it does.
    //@{
    void setSearchEditVisible(bool bVisible);  ///< SetVisibleSearchEdit
    void setCheckBoxEnabled(bool bEnable);     ///< EnableCheckBox
    void setViButtonEnabled(bool bEnable);     ///< EnableVIButton
    void setDragDropMode(int iMode);           ///< SetDragDropMode
    //@}
    /// \copydoc GroupTreeCtrl::ClearTextContent
    void ClearTextContent();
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
    /// \copydoc GroupTreeCtrl::hasChildren
    bool hasChildren(const QStandardItem* pItem);
    //@}

    /// \copydoc GroupTreeCtrl::FilterResearch
    void FilterResearch();

    /// @name Check propagation
    /// When the control reports SignalChecked, the host answers with
    /// UpdateSelectedState(GetItem(index), bCheck). The rules are GroupTreeCtrl's.
    //@{
    /// \copydoc GroupTreeCtrl::UpdateSelectedState
    void UpdateSelectedState(QStandardItem* pItem, bool bCheck);
    /// \copydoc GroupTreeCtrl::SetParentCheckState
    void SetParentCheckState(int iNodeType, QStandardItem* pItem);
    /// \copydoc GroupTreeCtrl::SetCheckState
    void SetCheckState(QStandardItem* pItem);
    //@}

    /// \copydoc GroupTreeCtrl::IsUniqueDeviceName
    bool IsUniqueDeviceName(const std::string& name);

    /// Switches the display mode: hands it to the row delegate and lays the rows out in their
    /// heights for it. Any value is taken; always true.
    bool ChangeGroupTreeMode(int mode);
    /// The display mode: 0 list, 1 vertical list with small pictures, 2 big pictures.
    int GetGroupTreeMode() const { return m_iGroupTreeMode; }
    /// GetGroupTreeMode as the property's enumeration (a mode of another number as it is).
    GroupTreeMode groupTreeMode() const { return static_cast<GroupTreeMode>(m_iGroupTreeMode); }
    /// ChangeGroupTreeMode by Qt's name for the property's setter, for forms.
    void setGroupTreeMode(int mode);
    /// Clicks the refresh button from code: the host's model renews the snapshot pictures.
    void ClickBtnRef();

Q_SIGNALS:
    /// \copydoc GroupTreeCtrl::SignalClicked
    void SignalClicked(const QModelIndex& iIndex, int iMouseButton);
    /// \copydoc GroupTreeCtrl::SignalDblClicked
    void SignalDblClicked(const QModelIndex& iIndex);
    /// \copydoc GroupTreeCtrl::SignalChecked
    void SignalChecked(const QModelIndex& iIndex, bool bCheck);
    /// \copydoc GroupTreeCtrl::SignalSearchChanged
    void SignalSearchChanged();
    /// \copydoc GroupTreeCtrl::SignalOtherNodeEditFinished
    void SignalOtherNodeEditFinished(const QModelIndex& iIndex, const QString& strNewText, const QString& strOldText);
    /// \copydoc GroupTreeCtrl::SignalVIButtonClicked
    void SignalVIButtonClicked(const QModelIndex& iIndex);
    /// \copydoc GroupTreeCtrl::SignalOtherNodeDragDropItem
    void SignalOtherNodeDragDropItem(const QModelIndex& iSrcIndex, const QModelIndex& iDstIndex);

protected Q_SLOTS:
    /// \copydoc GroupTreeCtrl::OnClicked
    void OnClicked(const QModelIndex& iIndex, int iMouseButton);
    /// \copydoc GroupTreeCtrl::OnDragDropItem
    void OnDragDropItem(const QModelIndex& iSrcIndex, const QModelIndex& iDstIndex);
    /// \copydoc GroupTreeCtrl::OnEditFinished
    void OnEditFinished(const QModelIndex& iIndex, const QString& strNewText, const QString& strOldText);
    /// \copydoc GroupTreeCtrl::OnSearch
    void OnSearch(QString& strFilter);
    /// \copydoc GroupTreeCtrl::OnDelayUpdate
    void OnDelayUpdate(bool bEnable);
    /// The refresh button: the host's golf group tree model renews its snapshot pictures.
    void OnRefreshSnapshot();
    /// The picture button: big pictures (mode 2), unless they show already.
    void OnBtnPictureClicked();
    /// The vertical button: the vertical list with small pictures (mode 1), unless it shows
    /// already.
    void OnBtnVerticalClicked();

protected:
    /// \copydoc GroupTreeCtrl::mapToSource
    QModelIndex mapToSource(const QModelIndex& proxyIndex) const;
    /// \copydoc GroupTreeCtrl::mapFromSource
    QModelIndex mapFromSource(const QModelIndex& sourceIndex) const;
    /// \copydoc GroupTreeCtrl::InitDisplay
    void InitDisplay();
    /// \copydoc GroupTreeCtrl::CheckChannelStatus
    bool CheckChannelStatus(__int64 channelId, bool bCheck);
    /// \copydoc GroupTreeCtrl::IsStroageChannelAllowCheck
    bool IsStroageChannelAllowCheck(__int64 deviceId);
    /// \copydoc GroupTreeCtrl::IsPembNoUserOprationAllowCheck
    bool IsPembNoUserOprationAllowCheck(__int64 deviceId);
    /// The tool strip's label and the names given to screen readers follow a change of language.
    void changeEvent(QEvent* event) override;

private:
    // Hands `mode` to the delegate and lays the rows out in their new heights.
    void ShowMode(int mode);
    // Names the search box, the tree and the buttons for screen readers, in the current language.
    void UpdateAccessibleTexts();

    Ui::GolfGroupTreeCtrl* ui;
    OrvexLogic::IDeviceManager* m_pDeviceManager = nullptr;
    OrvexModel::GolfGroupTreeProxyModel* m_pProxyModel = nullptr;
    TreeItemDelegate* m_pItemDelegate = nullptr;
    bool m_bOfflineChannelCheck = false;
    bool m_bNoUserControlCheck = true;
    std::vector<int> m_vecDragDropItemType;
    int m_iGroupTreeMode = 0;
    // What every tree control does alike; the constructor hands it the parts it works on.
    std::unique_ptr<TreeControl<GolfGroupTreeCtrl>> m_pCore;
};

} // namespace OrvexComponent
