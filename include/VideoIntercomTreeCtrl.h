#pragma once
/// \file
/// The video intercom tree.
#include "TreeCtrlBase.h"

#include <set>
#include <string>
#include <vector>

namespace OrvexComponent {

/// The video intercom tree: intercom devices under up to three levels of grouping nodes, from
/// the host's intercom tree model, with search, check boxes (optionally only on door stations)
/// and in-place rename of devices.
///
/// It is GroupTreeCtrl reduced to devices: what every tree control does alike is TreeCtrlBase's.
/// Node types of the intercom tree model: 2 device, 256 to 258 grouping nodes. There is no
/// channel or e-map handling, and drops change nothing. Nothing is opened when the model is set
/// or a search is cleared (InitDisplay): the host opens what it wants. ExpandAllItem of a null
/// item opens the whole tree.
///
/// Check propagation (UpdateSelectedState): a grouping node passes the state to its shown nodes
/// below. A device that the device manager reports unselectable ends unchecked and leaves the
/// nodes above it as they were; with EnableOnlyQuorCheck, a device that is not a door station
/// loses its check box instead. Otherwise the ancestors are recomputed from their shown children.
///
/// A rename in place (OnEditFinished): a device's new name, trimmed, goes to the device manager
/// (empty or unchanged names are dropped); a name already in use shows "Device Title [name] has
/// in list!". Other nodes go to SignalOtherNodeEditFinished.
///
/// \image html intercom-tree.png "On the dark skin"
/// \image html intercom-tree-white.png "On the white skin"
class ORVEXCOMPONENT_EXPORT VideoIntercomTreeCtrl : public TreeCtrlBase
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
    /// An empty tree with the search box, drag and drop off and no check boxes.
    explicit VideoIntercomTreeCtrl(QWidget* parent = nullptr);
    ~VideoIntercomTreeCtrl() override;

    /// Whether no device has exactly this name (case-sensitive, untrimmed); false for an empty
    /// name and without a device manager.
    bool IsUniqueDeviceName(const std::string& name);
    /// The device type that comes first among its siblings; negative: none.
    void SetTopDevice(int iTopDevice);
    /// Empties the search box (the tree keeps what it shows).
    void ClearTextContent();

    /// @name Filters
    /// Each is forwarded to the proxy's operation of the same name, which decides what it keeps.
    //@{
    /// Hides (true) or shows every device.
    void HideNodeDevice(bool bHide);
    /// Hides the devices with these identifiers.
    void HideNodeDevice(const std::set<__int64>& ids);
    /// Filters the devices of unknown type.
    void SetFilterUnknownDevice(bool bFilter);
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

    /// Whether any child of the item (one of the host's model) is shown.
    bool hasChildren(const QStandardItem* pItem);
    /// Recomputes every ancestor of `pItem`, the nearest first; `iNodeType` makes no difference
    /// here.
    void SetParentCheckState(int iNodeType, QStandardItem* pItem);
    /// Recomputes `pItem` from its shown children: checked when all are, unchecked when none is
    /// (or none is shown), else partially checked.
    void SetCheckState(QStandardItem* pItem);

Q_SIGNALS:
    /// The name of a node other than a device (a grouping node, say) was edited in place; the
    /// texts are as the user left them.
    void SignalOtherNodeEditFinished(const QModelIndex& iIndex, const QString& strNewText, const QString& strOldText);
    /// The intercom call button of a device row was clicked. This tree offers no switch for the
    /// button, so it stays off.
    void SignalVIButtonClicked(const QModelIndex& iIndex);

protected:
    /// As GroupTreeCtrl's; this tree's propagation does not use it.
    bool CheckChannelStatus(__int64 channelId, bool bCheck);
    /// The names given to screen readers follow a change of language.
    void changeEvent(QEvent* event) override;

private:
    // Names the search box and the tree for screen readers, in the current language.
    void UpdateAccessibleTexts();
};

} // namespace OrvexComponent
