/*
 * Decides which dragged nodes the group trees take: devices and channels freely, groups and e-maps
 * only if a test of their id allows it, other types not at all.
 */
#include "trees/GroupTreeView.h"

#include "TreeRoles.h"

namespace OrvexComponent {

GroupTreeView::GroupTreeView(QWidget* parent) : TreeViewBase(parent) {}
GroupTreeView::~GroupTreeView() = default;

QString GroupTreeView::DragFormat() const
{
    return QStringLiteral("GroupTree-DragDrop");
}

bool GroupTreeView::AcceptsDragOf(int iNodeType, __int64 id) const
{
    switch (iNodeType) {
    case OrvexModel::GroupNode: return GroupMayMove(id);
    case OrvexModel::DeviceNode:
    case OrvexModel::ChannelNode: return true;
    case OrvexModel::EmapNode: return EmapMayMove(id);
    default: return false;
    }
}

} // namespace OrvexComponent
