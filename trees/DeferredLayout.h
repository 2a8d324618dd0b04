#pragma once
// A bracket around a change to a tree view's rows: while one lives, the view's item layout waits;
// when the outermost one ends, the view lays out once. Brackets nest, so a propagation started
// from inside a click's bracket, or a host model's run of changes inside our own, lays out once.
//
// `Target` is whatever the bracket is announced to through DelayUpdate(bool): the tree view
// itself, or the row delegate, which passes it on to its view. The target may be deleted
// while the bracket is open (a host may delete the control from a slot): the end is then skipped.
#include <QPointer>

namespace OrvexComponent {

template <class Target>
class BasicDeferredLayout
{
public:
    explicit BasicDeferredLayout(Target* target)
        : m_pTarget(target)
    {
        if (m_pTarget)
            m_pTarget->DelayUpdate(true);
    }
    ~BasicDeferredLayout()
    {
        if (m_pTarget)
            m_pTarget->DelayUpdate(false);
    }
    BasicDeferredLayout(BasicDeferredLayout&& other) noexcept
        : m_pTarget(other.m_pTarget)
    {
        other.m_pTarget = nullptr;
    }
    BasicDeferredLayout(const BasicDeferredLayout&) = delete;
    BasicDeferredLayout& operator=(const BasicDeferredLayout&) = delete;
    BasicDeferredLayout& operator=(BasicDeferredLayout&&) = delete;

private:
    QPointer<Target> m_pTarget;
};

class TreeViewBase;
using DeferredLayout = BasicDeferredLayout<TreeViewBase>;

} // namespace OrvexComponent
