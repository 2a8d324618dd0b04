#pragma once
// Names for the values that the host passes and reads as plain ints: the golf group tree's
// display modes and the play states of a picture row. The ints stay what they are.

namespace OrvexComponent {

// How the rows show: a plain list, a list with small snapshot pictures, big pictures.
enum class TreeMode { List = 0, VerticalPictures = 1, BigPictures = 2 };

// A picture row's PlayStateRole: the mark painted in its corner; any other value shows none.
enum class PlayState { Offline = 2, Playing = 4, PlayingBack = 5 };

constexpr int ToInt(TreeMode mode) { return int(mode); }

} // namespace OrvexComponent
