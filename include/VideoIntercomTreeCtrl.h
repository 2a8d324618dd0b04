#pragma once
// The video intercom tree: intercom devices under up to three levels of grouping nodes, from the
// host's intercom tree model, with search, check boxes (optionally only on door stations) and
// in-place rename of devices. Indexes in and out are indexes of the view; items are items of the
// host's model.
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

class ORVEXCOMPONENT_EXPORT VideoIntercomTreeCtrl : public QWidget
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
    explicit VideoIntercomTreeCtrl(QWidget* parent = nullptr);
    ~VideoIntercomTreeCtrl() override;

    void SetDeviceManager(OrvexLogic::IDeviceManager* pDeviceManager);
    bool IsUniqueDeviceName(const std::string& name);
    void SetModel(QAbstractItemModel* pModel);
    void EnableCheckBox(bool bEnable);
    // 0 no drag and drop, 1 drag only, 2 drop only, 3 both; other values are ignored.
    void SetDragDropMode(int iMode);
    void SetTopDevice(int iTopDevice);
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
    void ClearTextContent();

    void HideNodeP2PDevice(bool bHide);
    void HideNodeDevice(bool bHide);
    void HideNodeDevice(const std::set<__int64>& ids);
    void SetFilterUnknownDevice(bool bFilter);
    void AddDeviceBlackList(int iType);
    void DelDeviceBlackList(int iType);
    void AddDeviceWhiteList(int iType);
    void DelDeviceWhiteList(int iType);

    // Check boxes only on door stations (device kinds 0 and 2): other devices lose theirs when checked.
    void EnableOnlyQuorCheck(bool bEnable);
    // Kept for hosts that set them; this tree's propagation does not read them.
    void SetOfflineChannelCheck(bool bCheck);
    void SetNoUserControlCheck(bool bCheck);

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
    // A null item expands the whole tree.
    void ExpandAllItem(const QStandardItem* pItem);
    void CollapseAllItem(const QStandardItem* pItem);
    void GetAllCheckedItem(std::vector<QStandardItem*>& items);
    void GetAllUnCheckedItem(std::vector<QStandardItem*>& items);
    void GetCheckedItem(const QModelIndex& index, std::vector<QStandardItem*>& items);
    void GetUnCheckedItem(const QModelIndex& index, std::vector<QStandardItem*>& items);
    void GetAllVisibleItem(std::vector<QStandardItem*>& items);
    void GetVisibleItem(const QModelIndex& index, std::vector<QStandardItem*>& items);
    void GetVisibleItem(const QStandardItem* pItem, std::vector<QStandardItem*>& items);
    bool hasChildren(const QStandardItem* pItem);
    void FilterResearch();

    void UpdateSelectedState(QStandardItem* pItem, bool bCheck);
    void SetParentCheckState(int iNodeType, QStandardItem* pItem);
    void SetCheckState(QStandardItem* pItem);

Q_SIGNALS:
    void SignalClicked(const QModelIndex& iIndex, int iMouseButton);
    void SignalDblClicked(const QModelIndex& iIndex);
    void SignalChecked(const QModelIndex& iIndex, bool bCheck);
    void SignalSearchChanged();
    void SignalOtherNodeEditFinished(const QModelIndex& iIndex, const QString& strNewText, const QString& strOldText);
    void SignalVIButtonClicked(const QModelIndex& iIndex);

protected Q_SLOTS:
    void OnClicked(const QModelIndex& iIndex, int iMouseButton);
    void OnEditFinished(const QModelIndex& iIndex, const QString& strNewText, const QString& strOldText);
    void OnSearch(QString& strFilter);
    void OnDelayUpdate(bool bEnable);

protected:
    QModelIndex mapToSource(const QModelIndex& proxyIndex) const;
    QModelIndex mapFromSource(const QModelIndex& sourceIndex) const;
    // Expands nothing: the host opens what it wants.
    void InitDisplay();
    bool CheckChannelStatus(__int64 channelId, bool bCheck);
    // The names given to screen readers follow a change of language.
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
    // What every tree control does alike; it reads the members above and calls the slots.
    friend class TreeControl<VideoIntercomTreeCtrl>;
    std::unique_ptr<TreeControl<VideoIntercomTreeCtrl>> m_pCore;
};

} // namespace OrvexComponent
