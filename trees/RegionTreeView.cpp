#include "trees/RegionTreeView.h"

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
    case 1: return GroupMayMove(id);
    case 2: return true;
    case 3: return EmapMayMove(id);
    default: return false;
    }
}

} // namespace OrvexComponent
