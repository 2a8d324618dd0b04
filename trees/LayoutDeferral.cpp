#include "trees/LayoutDeferral.h"

#include "common/Diagnostics.h"

namespace OrvexComponent {

void LayoutDeferral::Open()
{
    if (m_iDepth++ == 0)
        m_iInPlace = 0;
}

LayoutDeferral::End LayoutDeferral::Close()
{
    End end;
    if (m_iDepth > 0 && --m_iDepth > 0)
        return end;
    end.bOutermost = true;
    end.bDropOwnLayout = Droppable();
    // A layout to come redoes what a refresh would.
    const bool laysOut = m_bMustLayOut || (m_bOwnPending && !end.bDropOwnLayout);
    end.bRefresh = end.bDropOwnLayout && m_bWritten;
    end.bRefit = !laysOut && m_iInPlace > 0;
    return end;
}

void LayoutDeferral::Settled()
{
    // Only the end of the outermost bracket settles.
    ORVEX_ASSERT(m_iDepth == 0, return);
    m_bOwnPending = false;
    m_bMustLayOut = false;
    m_bWritten = false;
    m_iInPlace = 0;
    ForgetFlips();
}

void LayoutDeferral::ForgetFlips()
{
    // clear() wipes every bucket, however few notes there are: a run of row changes (a filter
    // removes rows under each of many nodes) would pay for the largest set there ever was.
    if (!m_setFlipped.empty())
        std::unordered_set<QModelIndex, ModelIndexHash>().swap(m_setFlipped);
}

bool LayoutDeferral::WantsOwnLayoutFor(bool bMayMoveRows) const
{
    if (!WantsOwnLayout())
        return false;
    // A write that keeps every row's height never needs Qt's work per row; one that may change
    // it is updated in place while that stays cheaper than one layout.
    return !bMayMoveRows || (!m_bMustLayOut && m_iInPlace >= kRowsUpdatedInPlace);
}

void LayoutDeferral::OwnLayoutScheduled()
{
    // Only a bracket's end drops or carries out the own layout; outside one, Qt's view lays
    // out as it always does.
    ORVEX_ASSERT(m_iDepth > 0, return);
    m_bOwnPending = true;
}

void LayoutDeferral::Written(bool bMayMoveRows)
{
    if (m_iDepth == 0)
        return; // Qt's view updates the row where it is
    if (!m_bOwnPending) {
        if (bMayMoveRows)
            ++m_iInPlace;
        return;
    }
    // Qt's view skips the row while a layout is pending.
    if (bMayMoveRows)
        m_bMustLayOut = true;
    else
        m_bWritten = true;
}

void LayoutDeferral::RowsMoved()
{
    m_bMustLayOut = true;
    ForgetFlips();
}

void LayoutDeferral::Flipped(const QModelIndex& index)
{
    // Before the own layout is pending, Qt's view lays an expansion out at once; once the rows
    // must be laid out anyway, the notes are of no use.
    if (!m_bOwnPending || m_bMustLayOut)
        return;
    const auto [it, inserted] = m_setFlipped.insert(index);
    if (!inserted)
        m_setFlipped.erase(it);
    else if (int(m_setFlipped.size()) > kMaxFlipped)
        RowsMoved();
}

bool LayoutDeferral::RunsLayout() const
{
    // Only at the end of the outermost bracket is the own layout dropped: inside one, whoever
    // asks for the rows gets them laid out.
    return m_iDepth > 0 || !Droppable();
}

void LayoutDeferral::LaidOut()
{
    ++m_iLayouts;
    m_bOwnPending = false;
    m_bMustLayOut = false;
    m_bWritten = false;
    m_iInPlace = 0;
    ForgetFlips();
}

} // namespace OrvexComponent
