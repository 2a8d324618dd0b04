#pragma once
// The device-group tree: a search box above a tree of groups, devices, channels and e-maps from
// the host's group tree model. The host hands it the device manager and the model, configures
// filters and behaviour, and listens to its signals. Indexes in and out are indexes of the view;
// items are items of the host's model.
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

class ORVEXCOMPONENT_EXPORT GroupTreeCtrl : public QWidget
{
    Q_OBJECT
    // For a form designer. Each setter has Qt's name for it, which a form that uic compiles
    // calls, and does what the operation of the same meaning does (see their declarations);
    // the getter reads back what it set.
    Q_PROPERTY(bool searchEditVisible READ IsSearchEditVisible WRITE setSearchEditVisible)
    Q_PROPERTY(bool checkBoxEnabled READ IsCheckBoxEnabled WRITE setCheckBoxEnabled)
    Q_PROPERTY(bool viButtonEnabled READ IsVIButtonEnabled WRITE setViButtonEnabled)
    // 0 no drag and drop, 1 drag only, 2 drop only, 3 both.
    Q_PROPERTY(int dragDropMode READ GetDragDropMode WRITE setDragDropMode)
public:
    explicit GroupTreeCtrl(QWidget* parent = nullptr);
    ~GroupTreeCtrl() override;

    // Collaborators; the host keeps ownership and lets them outlive the control.
    void SetDeviceManager(OrvexLogic::IDeviceManager* pDeviceManager);
    void SetModel(QAbstractItemModel* pModel);

    // Filters, forwarded to the proxy.
    void HideNodeChannel(bool bHide);
    void HideNodeEmap(bool bHide);
    void HideNodeP2PDevice(bool bHide);
    void HideNodeDevice(const std::set<__int64>& ids);
    void HideNodeChannel(const std::set<__int64>& ids);
    void HideNodeEmap(const std::set<__int64>& ids);
    void SetFilerAlarmHostAlarmInAndVideoInChannel(bool bFilter);
    void SetDeviceFilterFaceRegionChn(bool bFilter);
    void SetAcceptKelmWithSIPVI(bool bAccept);
    void SetFilterUnknownDevice(bool bFilter);
    void SetFilterOfflineDevice(bool bFilter);
    void SetFilterUnknownChannel(bool bFilter);
    void SetFilterOfflineChannel(bool bFilter);
    // When on, devices of that type show only where rx matches in their name.
    void SetAcceptDevieTypeNameFilter(bool bEnable, int iDeviceType, const QRegularExpression& rx);
#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
    // Qt 5 only: the same with a QRegExp, handed to the proxy as it is.
    void SetAcceptDevieTypeNameFilter(bool bEnable, int iDeviceType, const QRegExp& rx);
#endif
    void SetFilterOneDevChannelButSomeTypes(bool bEnable, int iDeviceType, const std::set<int>& channelTypes);
    void AddDeviceBlackList(int iType);
    void DelDeviceBlackList(int iType);
    void AddDeviceWhiteList(int iType);
    void DelDeviceWhiteList(int iType);
    void AddChannelBlackList(int iType);
    void DelChannelBlackList(int iType);
    void AddChannelWhiteList(int iType);
    void DelChannelWhiteList(int iType);
    void ClearChannel();
    // 1 and 2 go to the proxy as they are, any other value as 0.
    void SetSortType(int iSortType);
    void SetTopDevice(int iTopDevice);

    // Behaviour.
    // 0 no drag and drop, 1 drag only, 2 drop only, 3 both; other values are ignored.
    void SetDragDropMode(int iMode);
    // Node types whose drops the control handles; empty: all.
    void SetDragDropItemType(const std::vector<int>& types);
    void EnableCheckBox(bool bEnable);
    void EnableVIButton(bool bEnable);
    void SetOfflineChannelCheck(bool bCheck);
    void SetNoUserControlCheck(bool bCheck);
    void SetVisibleSearchEdit(bool bVisible);
    // Off by default. On, the tree takes focus: the arrows move, Space toggles the current row's
    // check box as a click does, F2 renames it, Return and Enter report it as a double-click.
    void SetKeyboardNavigation(bool bEnable);
    bool IsSearchEditVisible() const;
    bool IsCheckBoxEnabled() const;
    bool IsVIButtonEnabled() const;
    int GetDragDropMode() const;
    // The properties' setters by Qt's names, for forms; each does what the operation named beside
    // it does.
    void setSearchEditVisible(bool bVisible);  // SetVisibleSearchEdit
    void setCheckBoxEnabled(bool bEnable);     // EnableCheckBox
    void setViButtonEnabled(bool bEnable);     // EnableVIButton
    void setDragDropMode(int iMode);           // SetDragDropMode
    void ClearTextContent();

    // Items and indexes. Null items are ignored; invalid indexes give null items.
    QStandardItem* GetItem(const QModelIndex& index);
    QStandardItem* GetSelectedItem();
    void SelectItem(const QStandardItem* pItem);
    void EditItem(const QModelIndex& index);
    void CheckItem(QStandardItem* pItem, bool bCheck);
    void SetItemTextColor(QStandardItem* pItem, const QColor& color);
    void EnableItem(QStandardItem* pItem, bool bEnable);
    void EnableAllItem(QStandardItem* pItem, bool bEnable);
    void ExpandItem(const QStandardItem* pItem);
    void CollapseItem(const QStandardItem* pItem);
    void ExpandAllItem(const QStandardItem* pItem);
    void CollapseAllItem(const QStandardItem* pItem);

    // List getters append, in pre-order over what the view shows; they never clear the vector.
    void GetAllCheckedItem(std::vector<QStandardItem*>& items);
    void GetAllUnCheckedItem(std::vector<QStandardItem*>& items);
    void GetCheckedItem(const QModelIndex& index, std::vector<QStandardItem*>& items);
    void GetUnCheckedItem(const QModelIndex& index, std::vector<QStandardItem*>& items);
    void GetAllVisibleItem(std::vector<QStandardItem*>& items);
    void GetVisibleItem(const QModelIndex& index, std::vector<QStandardItem*>& items);
    void GetVisibleItem(const QStandardItem* pItem, std::vector<QStandardItem*>& items);
    bool hasChildren(const QStandardItem* pItem);

    // Runs the last search again.
    void FilterResearch();

    // Check propagation: the host calls UpdateSelectedState when the control reports SignalChecked.
    void UpdateSelectedState(QStandardItem* pItem, bool bCheck);
    void SetParentCheckState(int iNodeType, QStandardItem* pItem);
    void SetCheckState(QStandardItem* pItem);

    bool IsUniqueDeviceName(const std::string& name);

Q_SIGNALS:
    void SignalClicked(const QModelIndex& iIndex, int iMouseButton);
    void SignalDblClicked(const QModelIndex& iIndex);
    void SignalChecked(const QModelIndex& iIndex, bool bCheck);
    void SignalSearchChanged();
    void SignalOtherNodeEditFinished(const QModelIndex& iIndex, const QString& strNewText, const QString& strOldText);
    void SignalVIButtonClicked(const QModelIndex& iIndex);
    void SignalOtherNodeDragDropItem(const QModelIndex& iSrcIndex, const QModelIndex& iDstIndex);

protected Q_SLOTS:
    void OnClicked(const QModelIndex& iIndex, int iMouseButton);
    void OnDragDropItem(const QModelIndex& iSrcIndex, const QModelIndex& iDstIndex);
    void OnEditFinished(const QModelIndex& iIndex, const QString& strNewText, const QString& strOldText);
    void OnSearch(QString& strFilter);
    void OnDelayUpdate(bool bEnable);

protected:
    QModelIndex mapToSource(const QModelIndex& proxyIndex) const;
    QModelIndex mapFromSource(const QModelIndex& sourceIndex) const;
    void InitDisplay();
    bool CheckChannelStatus(__int64 channelId, bool bCheck);
    bool IsStroageChannelAllowCheck(__int64 deviceId);
    bool IsPembNoUserOprationAllowCheck(__int64 deviceId);
    // The names given to screen readers follow a change of language.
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
    // What every tree control does alike; it reads the members above and calls the slots.
    friend class TreeControl<GroupTreeCtrl>;
    std::unique_ptr<TreeControl<GroupTreeCtrl>> m_pCore;
};

} // namespace OrvexComponent
