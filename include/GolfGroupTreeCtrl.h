#pragma once
/// \file
/// The golf group tree.
#include "GroupTreeCtrlBase.h"

namespace OrvexComponent {

/// The group tree with a tool strip that switches between the list (mode 0), a vertical list with
/// small snapshot pictures (mode 1) and big pictures (mode 2), and refreshes the snapshots.
///
/// It shows the host's golf group tree model. Everything not told here (filters, items, lists,
/// check propagation, rename, search, drops and signals) is as in GroupTreeCtrl: the two share
/// GroupTreeCtrlBase, and neither is the other (a golf tree is no GroupTreeCtrl). The pictures
/// come from the model's items; the control only chooses the mode, which the proxy keeps as it
/// was when the control was built. The control styles itself from the skin's
/// "GolfGroupTreeCtrl.qss" (module "GroupTreeCtrl", through the host's shared UI utilities);
/// without it the control keeps Qt's look. The grid button is never shown.
///
/// \image html golf-tree.png "On the dark skin"
/// \image html golf-tree-white.png "On the white skin"
class ORVEXCOMPONENT_EXPORT GolfGroupTreeCtrl : public GroupTreeCtrlBase
{
    Q_OBJECT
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
    /// \copydoc GroupTreeCtrl::dragDropMode() const
    DragDropMode dragDropMode() const { return static_cast<DragDropMode>(GetDragDropMode()); }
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

    /// Off by default. On, the tree takes focus as TreeCtrlBase::SetKeyboardNavigation says,
    /// and Tab reaches the tool strip's four buttons too (Space presses them); off, they take no
    /// focus again.
    void SetKeyboardNavigation(bool bEnable) override;

    /// Switches the display mode: hands it to the row delegate and lays the rows out in their
    /// heights for it. Any value is taken; always true.
    bool ChangeGroupTreeMode(int mode);
    /// The display mode: 0 list, 1 vertical list with small pictures, 2 big pictures.
    int GetGroupTreeMode() const;
    /// GetGroupTreeMode as the property's enumeration (a mode of another number as it is).
    GroupTreeMode groupTreeMode() const;
    /// ChangeGroupTreeMode by Qt's name for the property's setter, for forms.
    void setGroupTreeMode(int mode);
    /// Clicks the refresh button from code: the host's model renews the snapshot pictures.
    void ClickBtnRef();

protected Q_SLOTS:
    /// The refresh button: the host's golf group tree model renews its snapshot pictures.
    void OnRefreshSnapshot();
    /// The picture button: big pictures (mode 2), unless they show already.
    void OnBtnPictureClicked();
    /// The vertical button: the vertical list with small pictures (mode 1), unless it shows
    /// already.
    void OnBtnVerticalClicked();

protected:
    /// The tool strip's label and the names given to screen readers follow a change of language.
    void changeEvent(QEvent* event) override;

private:
    // Hands `mode` to the delegate and lays the rows out in their new heights.
    void ShowMode(int mode);
    // Names the search box, the tree and the buttons for screen readers, in the current language.
    void UpdateAccessibleTexts();
};

} // namespace OrvexComponent
