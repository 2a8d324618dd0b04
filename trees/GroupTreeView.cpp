#include "trees/GroupTreeView.h"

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
    case 1: return GroupMayMove(id);
    case 2:
    case 3: return true;
    case 4: return EmapMayMove(id);
    default: return false;
    }
}

} // namespace OrvexComponent
