/*
 * Gives this tree its own drag format and decides by node type what may be dragged: channels
 * always may, regions and e-maps pass a check by id, other types are refused.
 */
#include "trees/RegionTreeView.h"

#include "TreeRoles.h"

namespace OrvexComponent {

RegionTreeView::RegionTreeView(QWidget* parent) : TreeViewBase(parent) {}
RegionTreeView::~RegionTreeView() = default;

QString RegionTreeView::DragFormat() const
{
    return QStringLiteral("RegionTree-DragDrop");
}

bool RegionTreeView::AcceptsDragOf(int iNodeType, __int64 id) const
{
    switch (iNodeType) {
    case OrvexModel::RegionNode: return GroupMayMove(id);
    case OrvexModel::RegionChannelNode: return true;
    case OrvexModel::RegionEmapNode: return EmapMayMove(id);
    default: return false;
    }
}

} // namespace OrvexComponent
