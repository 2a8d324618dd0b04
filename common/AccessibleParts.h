#pragma once
// Small pieces that let a keyboard and a screen reader use the widgets' own parts:
// - a switch: a widget that turns something on and off reads as a check box (Qt's name for a
//   checkable button) with its state and a toggle action;
// - an inert part: a button drawn for the look only reads as unavailable and offers no action;
// - a focus ring: a part that has the keyboard focus shows it, whatever its style sheet draws.
// And how the library's interfaces reach Qt: each family's factory, installed once.
#include <QAccessible>
#include <QList>
#include <QString>
#include <initializer_list>
#include <utility>

class QWidget;

namespace OrvexComponent {
namespace AccessibleParts {

// `pWidget` reads as a switch. It needs a readable bool property "checked" and an invokable
// `Toggle()`, which the toggle action calls (as a click would).
void MarkSwitch(QWidget* pWidget);
// `pButton` (a QAbstractButton) reads as a push button that its press action clicks, whatever
// its checkable flag: for a button that acts rather than holds a state.
void MarkPushButton(QWidget* pButton);
// `pButton` (a QAbstractButton) is one of a set of choices of which one is current (a split, a
// view mode): it reads as a radio button, checked while current, and its press action clicks it.
// Until `SetChoiceCurrent` first names a state it reads as the plain button it is.
void MarkChoice(QWidget* pButton);
// Whether the choice `pButton` is the current one, or (`bOffered` false) not a choice at all for
// now; readers hear a change once.
void SetChoiceCurrent(QWidget* pButton, bool bCurrent, bool bOffered = true);
// Under a control's keyboard opt-in, `members` (a row of buttons, in their order on screen) are
// one Tab stop: Tab enters at the current choice (else the first shown), the arrow keys, Home
// and End move through the shown ones, and Tab leaves. Off, each gets back its focus policy.
void SetArrowGroup(QWidget* pOwner, const QList<QWidget*>& members, bool bEnable);
// The switch's state changed: readers that listen hear it once.
void NotifyChecked(QWidget* pWidget);
// `pWidget` has the focus and what it says changed under it (a page button that turned the page):
// a reader on it hears it again, once, with its new texts and states. Qt's bridge on Linux (5.15,
// 6.4) sends a name or description change with the object rather than the text, which Orca
// cannot speak, and Orca says nothing when the focus lands again on the object it is on: the
// widget's interface is made again (a new object to readers) and the focus told on it. A caller
// holds no pointer to the widget's interface across the call. Nothing when it lacks the focus.
void RetellFocus(QWidget* pWidget);
// `pWidget` reads as unavailable and offers no action; the mouse and the look are unchanged.
void MarkInert(QWidget* pWidget);
// Under a control's keyboard opt-in, parts that the form keeps out of the keyboard's way (focus
// policy Qt::NoFocus) take focus with Tab and a click, and show it; off, each gets back the
// policy it had.
void SetKeyboardReach(std::initializer_list<QWidget*> parts, bool bEnable);
// Paints a ring inside `pWidget` while it has the focus: on `pSurface` when a child of it covers
// it (a label that fills it), on a scroll area's viewport, else on the widget itself.
void AddFocusRing(QWidget* pWidget, QWidget* pSurface = nullptr);

// Sets each of `parts` (a bar's controls in their order on screen) enabled or not. When the one
// with the focus is about to be disabled, the focus first moves to the nearest of them that stays
// enabled and takes Tab (else to `pFallback`, when it can), so that it never leaves for another
// control of the window while the bar still holds an enabled one.
void SetEnabledKeepingFocus(std::initializer_list<std::pair<QWidget*, bool>> parts, QWidget* pFallback = nullptr);

// Installs `Factory` with Qt on the first call, and removes it when the library goes: Qt would
// call into unloaded code otherwise.
template <QAccessible::InterfaceFactory Factory>
void InstallFactoryOnce()
{
    struct Guard
    {
        Guard() { QAccessible::installFactory(Factory); }
        ~Guard() { QAccessible::removeFactory(Factory); }
    };
    static Guard guard;
}

} // namespace AccessibleParts
} // namespace OrvexComponent
