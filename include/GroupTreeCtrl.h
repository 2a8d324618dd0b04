#pragma once
/// \file
/// The device-group tree.
#include "GroupTreeCtrlBase.h"

namespace OrvexComponent {

/// The device-group tree: a search box above a tree of groups, devices, channels and e-maps from
/// the host's group tree model.
///
/// The host hands it the device manager and the model, configures filters and behaviour, and
/// listens to its signals. The control shows the model through its own filtering proxy, from
/// the host's model library; the filters, lists and sort choices go to that proxy unchanged,
/// and what they keep is the proxy's.
///
/// What every tree control does alike is TreeCtrlBase's; the filters, type lists, order, drops,
/// call button, check rules and signals that both group trees have are GroupTreeCtrlBase's. Node types of the group tree model:
/// 1 group, 2 device, 3 channel, 4 e-map; the root group (type 1, identifier 1) is opened when
/// the model is set (InitDisplay, which a derived control may change).
///
/// A rename in place (OnEditFinished): the new name, trimmed, goes to the device manager for a
/// group, device, channel or e-map (empty or unchanged names are dropped); a device name already
/// in use shows "Device Title [name] has in list!". Other nodes go to
/// SignalOtherNodeEditFinished. A search (OnSearch) closes every group the device manager lists
/// before the proxy filters.
///
/// \image html group-tree.png "On the dark skin"
/// \image html group-tree-white.png "On the white skin"
class ORVEXCOMPONENT_EXPORT GroupTreeCtrl : public GroupTreeCtrlBase
{
    Q_OBJECT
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
    /// GetDragDropMode as the property's enumeration.
    DragDropMode dragDropMode() const { return static_cast<DragDropMode>(GetDragDropMode()); }
    /// An empty tree with the search box, drag and drop off and no check boxes. Its proxy starts
    /// with the channel types 1, 5, 6, 7 and 8 on its channel white list.
    explicit GroupTreeCtrl(QWidget* parent = nullptr);
    ~GroupTreeCtrl() override;

protected:
    /// The names given to screen readers follow a change of language.
    void changeEvent(QEvent* event) override;

private:
    // Names the search box and the tree for screen readers, in the current language.
    void UpdateAccessibleTexts();
};

} // namespace OrvexComponent
