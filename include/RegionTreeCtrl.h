#pragma once
// The region tree: regions with the channels and e-maps placed in them, from the host's region
// tree model, with search, check boxes, in-place rename and drag and drop. Indexes in and out are
// indexes of the view; items are items of the host's model.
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

class ORVEXCOMPONENT_EXPORT RegionTreeCtrl : public QWidget
{
    Q_OBJECT
    // For a form designer. Each setter has Qt's name for it, which a form that uic compiles
    // calls, and does what the operation of the same meaning does (see their declarations);
    // the getter reads back what it set.
    Q_PROPERTY(bool searchEditVisible READ IsSearchEditVisible WRITE setSearchEditVisible)
    Q_PROPERTY(bool checkBoxEnabled READ IsCheckBoxEnabled WRITE setCheckBoxEnabled)
    // 0 no drag and drop, 1 drag only, 2 drop only, 3 both.
    Q_PROPERTY(int dragDropMode READ GetDragDropMode WRITE setDragDropMode)
public:
    explicit RegionTreeCtrl(QWidget* parent = nullptr);
    ~RegionTreeCtrl() override;

    void SetDeviceManager(OrvexLogic::IDeviceManager* pDeviceManager);
    void SetModel(QAbstractItemModel* pModel);
    void EnableCheckBox(bool bEnable);
    // 0 no drag and drop, 1 drag only, 2 drop only, 3 both; other values are ignored.
    void SetDragDropMode(int iMode);
    void SetVisibleSearchEdit(bool bVisible);
    // Off by default. On, the tree takes focus: the arrows move, Space toggles the current row's
    // check box as a click does, F2 renames it, Return and Enter report it as a double-click.
    void SetKeyboardNavigation(bool bEnable);
    bool IsSearchEditVisible() const;
    bool IsCheckBoxEnabled() const;
    int GetDragDropMode() const;
    // The properties' setters by Qt's names, for forms; each does what the operation named beside
    // it does.
    void setSearchEditVisible(bool bVisible);  // SetVisibleSearchEdit
    void setCheckBoxEnabled(bool bEnable);     // EnableCheckBox
    void setDragDropMode(int iMode);           // SetDragDropMode

    void HideNodeEmap(bool bHide);
    void HideNodeP2PDevice(bool bHide);
    void HideNodeChannel(const std::set<__int64>& ids);
    void HideNodeEmap(const std::set<__int64>& ids);
    void FilterQuorChannelButVideoIn(bool bFilter);
    void AddDeviceBlackList(int iType);
    void DelDeviceBlackList(int iType);
    void AddDeviceWhiteList(int iType);
    void DelDeviceWhiteList(int iType);
    void AddChannelBlackList(int iType);
    void DelChannelBlackList(int iType);
    void AddChannelWhiteList(int iType);
    void DelChannelWhiteList(int iType);
    void ClearChannelWhiteList();
    // 0 goes to the proxy as 0, any other value as 1.
    void SetSortType(int iSortType);
    void SetTopDevice(int iTopDevice);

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
    void GetAllCheckedItem(std::vector<QStandardItem*>& items);
    void GetAllUnCheckedItem(std::vector<QStandardItem*>& items);
    void GetCheckedItem(const QModelIndex& index, std::vector<QStandardItem*>& items);
    void GetUnCheckedItem(const QModelIndex& index, std::vector<QStandardItem*>& items);
    void GetAllVisibleItem(std::vector<QStandardItem*>& items);
    void GetVisibleItem(const QModelIndex& index, std::vector<QStandardItem*>& items);
    void GetVisibleItem(const QStandardItem* pItem, std::vector<QStandardItem*>& items);
    void FilterResearch();

    // The host calls UpdateSelectedState when the control reports SignalChecked.
    void UpdateSelectedState(QStandardItem* pItem, bool bCheck);
    // Recomputes `pItem` from its shown children, then every ancestor.
    void SetParentCheckState(QStandardItem* pItem);

Q_SIGNALS:
    void SignalClicked(const QModelIndex& iIndex, int iMouseButton);
    void SignalDblClicked(const QModelIndex& iIndex);
    void SignalChecked(const QModelIndex& iIndex, bool bCheck);
    void SignalSearchChanged();

protected Q_SLOTS:
    void OnClicked(const QModelIndex& iIndex, int iMouseButton);
    void OnDragDropItem(const QModelIndex& iSrcIndex, const QModelIndex& iDstIndex);
    void OnEditFinished(const QModelIndex& iIndex, const QString& strNewText, const QString& strOldText);
    void OnSearch(QString& strFilter);
    void OnDelayUpdate(bool bEnable);
    void OnRefreshSnapshot();

protected:
    QModelIndex mapToSource(const QModelIndex& proxyIndex) const;
    QModelIndex mapFromSource(const QModelIndex& sourceIndex) const;
    void InitDisplay();
    // The tool strip's label follows a change of language.
    void changeEvent(QEvent* event) override;

private:
    // Names the search box, the tree and the buttons for screen readers, in the current language.
    void UpdateAccessibleTexts();

    Ui::RegionTreeCtrl* ui;
    OrvexLogic::IDeviceManager* m_pDeviceManager = nullptr;
    OrvexModel::RegionTreeProxyModel* m_pProxyModel = nullptr;
    TreeItemDelegate* m_pItemDelegate = nullptr;
    // What every tree control does alike; it reads the members above and calls the slots.
    friend class TreeControl<RegionTreeCtrl>;
    std::unique_ptr<TreeControl<RegionTreeCtrl>> m_pCore;
};

} // namespace OrvexComponent
