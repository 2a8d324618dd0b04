#pragma once
// Where the parts of a tree row lie: computed once from the style option, used by the painter
// and by the click handling, so that what is hit is what is painted.
#include <QRect>
#include <QStyleOptionViewItem>

class QStyle;

namespace OrvexComponent {

struct TreeRowGeometry
{
    QRect rcCheckBox; // the style's check indicator
    QRect rcImage;    // icon or picture, moved into the check box's place when check boxes are off
    QRect rcText;     // the name, likewise moved, and shortened for the call button
    QRect rcVIButton; // the call button; null when the row has none

    // `bCheckBox`: check boxes are drawn. `bCallButton`: the row carries a call button.
    // `bHasText`: the row has a name (an empty name does not shorten the text for the button).
    static TreeRowGeometry Compute(const QStyleOptionViewItem& opt, const QStyle* style, bool bCheckBox,
                                   bool bCallButton, bool bHasText);
};

// One row as the delegate lays it out: the option filled from the index (with the picture's
// size on a picture row), the style that draws it, and where its parts lie.
struct TreeRowLayout
{
    // The option is copied once, not built empty and then assigned: this runs for every painted row.
    explicit TreeRowLayout(const QStyleOptionViewItem& option)
        : opt(option)
    {
    }

    QStyleOptionViewItem opt;
    const QStyle* style = nullptr;
    bool bPicture = false;    // the row shows its snapshot instead of its icon
    bool bCallButton = false; // the row carries an intercom call button
    TreeRowGeometry geometry;
};

} // namespace OrvexComponent
