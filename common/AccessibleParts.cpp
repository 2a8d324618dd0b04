#include "common/AccessibleParts.h"

#include "common/Contrast.h"

#include <QAbstractScrollArea>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QPainter>
#include <QVariant>
#include <QWidget>
#include <vector>

namespace OrvexComponent {
namespace {

const char* const kKind = "orvexAccessiblePart";

// Holds an id of Qt's accessibility cache for a moment; no reader meets it.
class PlaceholderAccessible : public QAccessibleInterface
{
public:
    bool isValid() const override { return false; }
    QObject* object() const override { return nullptr; }
    QAccessibleInterface* parent() const override { return nullptr; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text) const override { return QString(); }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override { return QRect(); }
    QAccessible::Role role() const override { return QAccessible::NoRole; }
    QAccessible::State state() const override
    {
        QAccessible::State st;
        st.invalid = true;
        return st;
    }
};

// A part with one action of its own (`action`, carried out by invoking `slot`) and, while it
// takes the focus, "SetFocus"; Space carries the action out.
class OneActionAccessible : public QAccessibleWidget
{
public:
    OneActionAccessible(QWidget* pWidget, QAccessible::Role role, const QString& action, const char* slot)
        : QAccessibleWidget(pWidget, role)
        , m_strAction(action)
        , m_pSlot(slot)
    {
    }

    QStringList actionNames() const override
    {
        QStringList names;
        if (widget()->isEnabled())
            names << m_strAction;
        if (widget()->isEnabled() && widget()->focusPolicy() != Qt::NoFocus)
            names << setFocusAction();
        return names;
    }

    void doAction(const QString& strAction) override
    {
        if (!widget()->isEnabled())
            return;
        if (strAction == m_strAction)
            QMetaObject::invokeMethod(widget(), m_pSlot);
        else if (strAction == setFocusAction())
            widget()->setFocus(Qt::OtherFocusReason);
    }

    QStringList keyBindingsForAction(const QString& strAction) const override
    {
        if (strAction == m_strAction && widget()->focusPolicy() != Qt::NoFocus)
            return {QStringLiteral("Space")};
        return {};
    }

private:
    QString m_strAction;
    const char* m_pSlot;
};

class SwitchAccessible : public OneActionAccessible
{
public:
    explicit SwitchAccessible(QWidget* pWidget)
        : OneActionAccessible(pWidget, QAccessible::CheckBox, toggleAction(), "Toggle")
    {
    }

    QAccessible::State state() const override
    {
        QAccessible::State st = QAccessibleWidget::state();
        st.checkable = true;
        st.checked = widget()->property("checked").toBool();
        return st;
    }
};

// Reports disabled and not focusable whatever the widget's real state, and offers no action.
class InertAccessible : public QAccessibleWidget
{
public:
    explicit InertAccessible(QWidget* pWidget)
        : QAccessibleWidget(pWidget, QAccessible::Button)
    {
    }

    QAccessible::State state() const override
    {
        QAccessible::State st = QAccessibleWidget::state();
        st.disabled = true;
        st.focusable = false;
        return st;
    }

    QStringList actionNames() const override { return {}; }
    void doAction(const QString&) override {}
};

class PushAccessible : public OneActionAccessible
{
public:
    explicit PushAccessible(QWidget* pWidget)
        : OneActionAccessible(pWidget, QAccessible::Button, pressAction(), "click")
    {
    }

    QAccessible::State state() const override
    {
        QAccessible::State st = QAccessibleWidget::state();
        st.checkable = false;
        st.checked = false;
        return st;
    }
};

// A choice: a radio button while its owner offers it as one (the property holds its state).
const char* const kChoice = "orvexChoiceCurrent";

class ChoiceAccessible : public PushAccessible
{
public:
    using PushAccessible::PushAccessible;

    QAccessible::Role role() const override
    {
        return widget()->property(kChoice).isValid() ? QAccessible::RadioButton : QAccessible::Button;
    }

    QAccessible::State state() const override
    {
        QAccessible::State st = PushAccessible::state();
        const QVariant current = widget()->property(kChoice);
        if (current.isValid()) {
            st.checkable = true;
            st.checked = current.toBool();
        }
        return st;
    }
};

QAccessibleInterface* partFactory(const QString&, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget)
        return nullptr;
    const QByteArray kind = widget->property(kKind).toByteArray();
    if (kind == "switch")
        return new SwitchAccessible(widget);
    if (kind == "inert")
        return new InertAccessible(widget);
    if (kind == "push")
        return new PushAccessible(widget);
    if (kind == "choice")
        return new ChoiceAccessible(widget);
    return nullptr;
}

void Mark(QWidget* pWidget, const char* pKind)
{
    // Qt keeps the interface it first creates for an object, so the factory has to be in place
    // before that happens.
    AccessibleParts::InstallFactoryOnce<&partFactory>();
    if (!pWidget || pWidget->property(kKind).toByteArray() == pKind)
        return;
    // Marked when the part is built, before a reader asked for its interface.
    pWidget->setProperty(kKind, QByteArray(pKind));
}

// Paints the ring after the part has painted itself, on the part (or its viewport).
class FocusRing : public QObject
{
public:
    // The owner is the parent and deletes the ring. The filter sits on both widgets when they
    // differ, since focus events reach the owner and paint events the surface.
    FocusRing(QWidget* pOwner, QWidget* pSurface)
        : QObject(pOwner)
        , m_pOwner(pOwner)
        , m_pSurface(pSurface)
    {
        pOwner->installEventFilter(this);
        if (pSurface != pOwner)
            pSurface->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_pOwner && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)) {
            m_pSurface->update();
            return false;
        }
        if (watched != m_pSurface || event->type() != QEvent::Paint || m_bPainting || !m_pOwner->hasFocus())
            return false;
        m_bPainting = true;
        // The part paints first, through every filter (a scroll area paints its viewport from
        // one), then the ring on top.
        QCoreApplication::sendEvent(m_pSurface, event);
        m_bPainting = false;
        QPainter painter(m_pSurface);
        // A style sheet paints grounds that the palette does not know: the ring is a white line
        // round a black one, so that one of them reads at 3:1 or more on whatever lay there.
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(Qt::white, 1));
        painter.drawRect(QRectF(m_pSurface->rect()).adjusted(0.5, 0.5, -0.5, -0.5));
        painter.setPen(QPen(Qt::black, 1));
        painter.drawRect(QRectF(m_pSurface->rect()).adjusted(1.5, 1.5, -1.5, -1.5));
        return true;
    }

private:
    QWidget* m_pOwner;
    QWidget* m_pSurface;
    bool m_bPainting = false;
};

} // namespace

void AccessibleParts::MarkSwitch(QWidget* pWidget)
{
    Mark(pWidget, "switch");
}

void AccessibleParts::MarkInert(QWidget* pWidget)
{
    Mark(pWidget, "inert");
}

void AccessibleParts::MarkPushButton(QWidget* pButton)
{
    Mark(pButton, "push");
}

void AccessibleParts::MarkChoice(QWidget* pButton)
{
    Mark(pButton, "choice");
}

void AccessibleParts::SetChoiceCurrent(QWidget* pButton, bool bCurrent, bool bOffered)
{
    if (!pButton)
        return;
    const QVariant before = pButton->property(kChoice);
    const QVariant after = bOffered ? QVariant(bCurrent) : QVariant();
    if (before == after)
        return;
    pButton->setProperty(kChoice, after);
    if (!QAccessible::isActive())
        return;
    QAccessible::State changed;
    changed.checked = true;
    changed.checkable = true;
    QAccessibleStateChangeEvent event(pButton, changed);
    QAccessible::updateAccessibility(&event);
}

namespace {

// The row of buttons that is one Tab stop; it lives on the owner while the opt-in is on.
class ArrowGroup : public QObject
{
public:
    ArrowGroup(QWidget* pOwner, const QList<QWidget*>& members)
        : QObject(pOwner)
    {
        setObjectName(QStringLiteral("orvexArrowGroup"));
        for (QWidget* member : members) {
            if (!member)
                continue;
            m_members.append(member);
            m_policies.append(member->focusPolicy());
            member->installEventFilter(this);
            AccessibleParts::AddFocusRing(member);
        }
        Rove(nullptr);
    }

    ~ArrowGroup() override
    {
        for (int i = 0; i < m_members.size(); ++i) {
            if (QWidget* member = m_members.at(i)) {
                member->removeEventFilter(this);
                member->setFocusPolicy(m_policies.at(i));
            }
        }
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* member = qobject_cast<QWidget*>(watched);
        switch (event->type()) {
        case QEvent::FocusIn:
            Rove(member);
            break;
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::EnabledChange:
            // The Tab stop never stays on a button that is gone or unavailable; while the focus
            // is elsewhere, Tab enters at the current choice again (else the first shown).
            Rove(HasFocus() ? m_pStop.data() : nullptr);
            break;
        case QEvent::DynamicPropertyChange:
            // A new current choice takes the Tab stop, unless the focus is in the group.
            if (static_cast<QDynamicPropertyChangeEvent*>(event)->propertyName() == kChoice && !HasFocus())
                Rove(nullptr);
            break;
        case QEvent::KeyPress: {
            const int key = static_cast<QKeyEvent*>(event)->key();
            const QList<QWidget*> shown = Shown();
            const int at = shown.indexOf(member);
            if (at < 0 || shown.isEmpty())
                break;
            int to = -1;
            if (key == Qt::Key_Right || key == Qt::Key_Down)
                to = (at + 1) % shown.size();
            else if (key == Qt::Key_Left || key == Qt::Key_Up)
                to = (at + shown.size() - 1) % shown.size();
            else if (key == Qt::Key_Home)
                to = 0;
            else if (key == Qt::Key_End)
                to = shown.size() - 1;
            if (to < 0)
                break;
            shown.at(to)->setFocus(Qt::TabFocusReason);
            return true;
        }
        default:
            break;
        }
        return false;
    }

private:
    bool HasFocus() const
    {
        for (QWidget* member : m_members) {
            if (member && member->hasFocus())
                return true;
        }
        return false;
    }

    QList<QWidget*> Shown() const
    {
        QList<QWidget*> shown;
        for (QWidget* member : m_members) {
            if (member && member->isVisibleTo(member->window()) && member->isEnabled())
                shown.append(member);
        }
        return shown;
    }

    // `pStop` (else the current choice, else the first shown button) takes Tab; the others don't.
    void Rove(QWidget* pStop)
    {
        const QList<QWidget*> shown = Shown();
        if (!pStop || !shown.contains(pStop)) {
            pStop = nullptr;
            for (QWidget* member : shown) {
                if (member->property(kChoice).toBool())
                    pStop = member;
            }
            if (!pStop)
                pStop = shown.value(0);
        }
        m_pStop = pStop;
        for (QWidget* member : m_members) {
            if (member)
                member->setFocusPolicy(member == pStop ? Qt::TabFocus : Qt::NoFocus);
        }
    }

    QList<QPointer<QWidget>> m_members;
    QList<Qt::FocusPolicy> m_policies;
    QPointer<QWidget> m_pStop;
};

} // namespace

void AccessibleParts::SetArrowGroup(QWidget* pOwner, const QList<QWidget*>& members, bool bEnable)
{
    if (!pOwner)
        return;
    auto* group = pOwner->findChild<ArrowGroup*>(QStringLiteral("orvexArrowGroup"), Qt::FindDirectChildrenOnly);
    if (bEnable && !group)
        new ArrowGroup(pOwner, members);
    else if (!bEnable)
        delete group;
}

// The event names which state changed, not its new value. The reader fetches that from the widget,
// so call this after "checked" has been updated.
void AccessibleParts::NotifyChecked(QWidget* pWidget)
{
    if (!pWidget || !QAccessible::isActive())
        return;
    QAccessible::State changed;
    changed.checked = true;
    QAccessibleStateChangeEvent event(pWidget, changed);
    QAccessible::updateAccessibility(&event);
}

void AccessibleParts::RetellFocus(QWidget* pWidget)
{
    if (!pWidget || !pWidget->hasFocus() || !QAccessible::isActive())
        return;
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(pWidget);
    if (!iface)
        return;
    // Qt makes the widget's interface again on the next request. It gives a new interface the id
    // it handed out last when that is free, which would make the widget the same object again:
    // a placeholder holds a fresh id meanwhile.
    const QAccessible::Id placeholder = QAccessible::registerAccessibleInterface(new PlaceholderAccessible);
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(iface));
    QAccessibleEvent focus(pWidget, QAccessible::Focus);
    QAccessible::updateAccessibility(&focus);
    QAccessible::deleteAccessibleInterface(placeholder);
}

// A valid saved policy marks the part as switched on. Enabling twice therefore does not overwrite
// the saved policy with StrongFocus, and disabling a part that was not enabled does nothing.
void AccessibleParts::SetKeyboardReach(std::initializer_list<QWidget*> parts, bool bEnable)
{
    static const char* const formPolicy = "orvexFormFocusPolicy";
    for (QWidget* part : parts) {
        if (!part)
            continue;
        const QVariant kept = part->property(formPolicy);
        if (bEnable && !kept.isValid()) {
            part->setProperty(formPolicy, int(part->focusPolicy()));
            part->setFocusPolicy(Qt::StrongFocus);
            AddFocusRing(part);
        } else if (!bEnable && kept.isValid()) {
            part->setFocusPolicy(Qt::FocusPolicy(kept.toInt()));
            // Setting an invalid QVariant removes the dynamic property, so the next enable saves
            // the policy afresh.
            part->setProperty(formPolicy, QVariant());
        }
    }
}

void AccessibleParts::SetEnabledKeepingFocus(std::initializer_list<std::pair<QWidget*, bool>> parts, QWidget* pFallback)
{
    auto takesTab = [](const QWidget* w) {
        return w && (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && w->isVisible() && !w->focusProxy();
    };
    const std::vector<std::pair<QWidget*, bool>> list(parts);
    const int count = int(list.size());
    // Those that stay or become enabled first: only an enabled control takes the focus.
    for (const auto& part : list) {
        if (part.first && part.second)
            part.first->setEnabled(true);
    }
    int focused = -1;
    for (int i = 0; i < count; ++i) {
        if (list[size_t(i)].first && list[size_t(i)].first->hasFocus() && !list[size_t(i)].second)
            focused = i;
    }
    if (focused >= 0) {
        QWidget* target = nullptr;
        // Nearest first; of two at the same distance, the one before (back towards the start).
        for (int distance = 1; distance < count && !target; ++distance) {
            for (int i : {focused - distance, focused + distance}) {
                if (i >= 0 && i < count && list[size_t(i)].second && takesTab(list[size_t(i)].first)) {
                    target = list[size_t(i)].first;
                    break;
                }
            }
        }
        if (!target && pFallback && pFallback->isEnabled() && takesTab(pFallback))
            target = pFallback;
        if (target)
            target->setFocus(Qt::OtherFocusReason);
    }
    for (const auto& part : list) {
        if (part.first && !part.second)
            part.first->setEnabled(false);
    }
}

// Without a given surface, a scroll area gets the ring on its viewport, which covers the area
// itself, and other widgets on themselves. The property keeps a second call from adding another
// ring.
void AccessibleParts::AddFocusRing(QWidget* pWidget, QWidget* pSurface)
{
    if (!pWidget || pWidget->property("orvexFocusRing").toBool())
        return;
    pWidget->setProperty("orvexFocusRing", true);
    auto* area = qobject_cast<QAbstractScrollArea*>(pWidget);
    new FocusRing(pWidget, pSurface ? pSurface : area ? area->viewport() : pWidget);
}

} // namespace OrvexComponent
