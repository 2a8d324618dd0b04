#pragma once
/// \file
/// What the four tree controls share.
#include "OrvexTypes.h"

#include <QModelIndex>
#include <QWidget>
#include <memory>
#include <vector>

class QAbstractItemModel;
class QStandardItem;
namespace OrvexLogic { class IDeviceManager; }

namespace OrvexComponent {

class TreeCtrlBasePrivate;

/// The base of the tree controls (GroupTreeCtrl, GolfGroupTreeCtrl, RegionTreeCtrl,
/// VideoIntercomTreeCtrl): a search box above a tree view of the host's model, shown through the
/// control's own filtering proxy, with check boxes, in-place rename and drag and drop.
///
/// It is not built on its own: each control builds it with its form, its proxy and the rules of
/// its kind of tree. What is here is alike in every control; each control's header tells what its
/// kind does (its node types, what opens when a model is set, its filters and signals).
///
/// Indexes in and out are indexes of the view (of the control's proxy); items are items of the
/// host's model. List getters append to the caller's vector, in pre-order over what the view
/// shows, and never clear it. Null items are ignored; invalid indexes give null items. The
/// control never writes names or moves rows itself: it asks the device manager, and the host's
/// model shows the result when the host updates it. The host sets the device manager before it
/// relies on checks, renames, drops and searches; the model and the manager are the host's and
/// must outlive the control. Everything runs on the GUI thread.
class ORVEXCOMPONENT_EXPORT TreeCtrlBase : public QWidget
{
    Q_OBJECT
    /// Whether the search box shows, for a form designer (SetVisibleSearchEdit).
    Q_PROPERTY(bool searchEditVisible READ IsSearchEditVisible WRITE setSearchEditVisible)
    /// Whether the rows show check boxes, for a form designer (EnableCheckBox).
    Q_PROPERTY(bool checkBoxEnabled READ IsCheckBoxEnabled WRITE setCheckBoxEnabled)
    // Each control declares its dragDropMode property with its own DragDropMode enumeration, so
    // that a form designer saves the mode in the control's own scope.
public:
    ~TreeCtrlBase() override;

    /// @name Collaborators
    /// The host keeps ownership and lets them outlive the control. A model deleted first leaves
    /// the control empty (as Qt's views are) until another is set.
    //@{
    /// The host's device manager, for check rules, renames, moves and searches; also handed to
    /// the view and the proxy.
    void SetDeviceManager(OrvexLogic::IDeviceManager* pDeviceManager);
    /// Shows the host's tree model (a QStandardItemModel) and opens what the control opens first
    /// (InitDisplay). May be called again: the earlier model is let go first.
    void SetModel(QAbstractItemModel* pModel);
    //@}

    /// @name Filters and type lists
    /// Forwarded to the proxy's operation of the same name, which decides what it keeps.
    //@{
    /// Hides (true) or shows the P2P devices (in the region tree: their channels).
    void HideNodeP2PDevice(bool bHide);
    /// A device of a type on the black list is hidden; while the white list is not empty, only
    /// devices of a type on it show. Adds a type to, or removes it from, the list the name says.
    void AddDeviceBlackList(int iType);
    void DelDeviceBlackList(int iType);
    void AddDeviceWhiteList(int iType);
    void DelDeviceWhiteList(int iType);
    //@}

    /// @name Behaviour
    //@{
    /// 0 no drag and drop, 1 drag only, 2 drop only, 3 both; other values are ignored. Off until
    /// set.
    void SetDragDropMode(int iMode);
    /// Shows (true) or hides the rows' check boxes.
    void EnableCheckBox(bool bEnable);
    /// Shows (true) or hides the search box.
    void SetVisibleSearchEdit(bool bVisible);
    /// Off by default. On, the tree takes focus: the arrows move, Space toggles the current row's
    /// check box as a click does, F2 renames it, Return and Enter report it as a double-click.
    virtual void SetKeyboardNavigation(bool bEnable);
    /// Whether the search box is shown (not hidden by SetVisibleSearchEdit).
    bool IsSearchEditVisible() const;
    /// Whether the rows show check boxes.
    bool IsCheckBoxEnabled() const;
    /// The drag-and-drop mode, 0 to 3 as SetDragDropMode takes it.
    int GetDragDropMode() const;
    /// @name Property setters by Qt's names
    /// What a form that uic compiles calls; each does what the operation named beside it does.
    //@{
    void setSearchEditVisible(bool bVisible);  ///< SetVisibleSearchEdit
    void setCheckBoxEnabled(bool bEnable);     ///< EnableCheckBox
    void setDragDropMode(int iMode);           ///< SetDragDropMode
    //@}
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
    /// Opens the item and everything shown below it (in the intercom tree, a null item opens
    /// the whole tree).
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
    //@}

    /// Runs the last search again, if there is one (after the host's model changed, say).
    void FilterResearch();

    /// When the control reports SignalChecked, the host answers with
    /// UpdateSelectedState(GetItem(index), bCheck): the new check state of `pItem` is carried
    /// through the tree under the kind's rules (down to the shown children as the device manager
    /// allows, then every ancestor is recomputed from its shown children), in one layout of the
    /// view however many rows it writes.
    void UpdateSelectedState(QStandardItem* pItem, bool bCheck);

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

protected Q_SLOTS:
    /// Makes the clicked index current, then emits SignalClicked.
    void OnClicked(const QModelIndex& iIndex, int iMouseButton);
    /// A rename in place, under the kind's rules (see each control's OnEditFinished).
    void OnEditFinished(const QModelIndex& iIndex, const QString& strNewText, const QString& strOldText);
    /// A search from the search box: an empty text shows every row and opens what InitDisplay
    /// opens; another closes the kind's listed nodes, lets the proxy filter and opens what leads
    /// to a match. Ends with SignalSearchChanged. Matching is the proxy's.
    void OnSearch(QString& strFilter);
    /// A bracket around a run of changes, from the host's model: true defers the view's layout,
    /// false lays out once.
    void OnDelayUpdate(bool bEnable);

protected:
    /// Built by a control with its private part (its form, its proxy and its kind's rules).
    explicit TreeCtrlBase(TreeCtrlBasePrivate& dd, QWidget* parent);
    /// The host's model index of a view index.
    QModelIndex mapToSource(const QModelIndex& proxyIndex) const;
    /// The view index of a host's model index (invalid when filtered out).
    QModelIndex mapFromSource(const QModelIndex& sourceIndex) const;
    /// Opens what the control shows first, when a model is set and when a search is cleared:
    /// the kind's root node (the intercom tree opens nothing). A control derived from one of the
    /// four may open something else.
    virtual void InitDisplay();

    /// The control's private part, for the library's controls built on this one.
    TreeCtrlBasePrivate& Private() const { return *m_pPrivate; }

private:
    friend class TreeCtrlBasePrivate;
    std::unique_ptr<TreeCtrlBasePrivate> m_pPrivate;
};

} // namespace OrvexComponent
