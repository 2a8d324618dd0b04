#include "common/AccessibleParts.h"

#include "common/Contrast.h"

#include <QAbstractScrollArea>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QEvent>
#include <QPainter>
#include <QVariant>
#include <QWidget>
#include <vector>

namespace OrvexComponent {
namespace {

const char* const kKind = "orvexAccessiblePart";

class SwitchAccessible : public QAccessibleWidget
{
public:
    explicit SwitchAccessible(QWidget* pWidget)
        : QAccessibleWidget(pWidget, QAccessible::CheckBox)
    {
    }

    QAccessible::State state() const override
    {
        QAccessible::State st = QAccessibleWidget::state();
        st.checkable = true;
        st.checked = widget()->property("checked").toBool();
        return st;
    }

    QStringList actionNames() const override
    {
        QStringList names;
        if (widget()->isEnabled())
            names << toggleAction();
        if (widget()->isEnabled() && widget()->focusPolicy() != Qt::NoFocus)
            names << setFocusAction();
        return names;
    }

    void doAction(const QString& strAction) override
    {
        if (!widget()->isEnabled())
            return;
        if (strAction == toggleAction())
            QMetaObject::invokeMethod(widget(), "Toggle");
        else if (strAction == setFocusAction())
            widget()->setFocus(Qt::OtherFocusReason);
    }

    QStringList keyBindingsForAction(const QString& strAction) const override
    {
        if (strAction == toggleAction() && widget()->focusPolicy() != Qt::NoFocus)
            return {QStringLiteral("Space")};
        return {};
    }
};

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

class PushAccessible : public QAccessibleWidget
{
public:
    explicit PushAccessible(QWidget* pWidget)
        : QAccessibleWidget(pWidget, QAccessible::Button)
    {
    }

    QAccessible::State state() const override
    {
        QAccessible::State st = QAccessibleWidget::state();
        st.checkable = false;
        st.checked = false;
        return st;
    }

    QStringList actionNames() const override
    {
        QStringList names;
        if (widget()->isEnabled())
            names << pressAction();
        if (widget()->isEnabled() && widget()->focusPolicy() != Qt::NoFocus)
            names << setFocusAction();
        return names;
    }

    void doAction(const QString& strAction) override
    {
        if (!widget()->isEnabled())
            return;
        if (strAction == pressAction())
            QMetaObject::invokeMethod(widget(), "click");
        else if (strAction == setFocusAction())
            widget()->setFocus(Qt::OtherFocusReason);
    }

    QStringList keyBindingsForAction(const QString& strAction) const override
    {
        if (strAction == pressAction() && widget()->focusPolicy() != Qt::NoFocus)
            return {QStringLiteral("Space")};
        return {};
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
    return nullptr;
}

void Mark(QWidget* pWidget, const char* pKind)
{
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
        const QColor ground = m_pSurface->palette().color(m_pSurface->backgroundRole());
        const QColor ring = ReadableOn(ground, kPictureContrast,
                                       {m_pSurface->palette().color(QPalette::Highlight), QColor(0x4d, 0xa3, 0xff), Qt::white, Qt::black});
        painter.setPen(QPen(ring, 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRectF(m_pSurface->rect()).adjusted(1, 1, -1, -1));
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

void AccessibleParts::NotifyChecked(QWidget* pWidget)
{
    if (!pWidget || !QAccessible::isActive())
        return;
    QAccessible::State changed;
    changed.checked = true;
    QAccessibleStateChangeEvent event(pWidget, changed);
    QAccessible::updateAccessibility(&event);
}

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

void AccessibleParts::AddFocusRing(QWidget* pWidget, QWidget* pSurface)
{
    if (!pWidget || pWidget->property("orvexFocusRing").toBool())
        return;
    pWidget->setProperty("orvexFocusRing", true);
    auto* area = qobject_cast<QAbstractScrollArea*>(pWidget);
    new FocusRing(pWidget, pSurface ? pSurface : area ? area->viewport() : pWidget);
}

} // namespace OrvexComponent
