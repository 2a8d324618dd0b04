#include "trees/VideoIntercomTreeView.h"

namespace OrvexComponent {

VideoIntercomTreeView::VideoIntercomTreeView(QWidget* parent) : TreeViewBase(parent) {}
VideoIntercomTreeView::~VideoIntercomTreeView() = default;

QString VideoIntercomTreeView::DragFormat() const
{
    return QStringLiteral("GroupTree-DragDrop");
}

bool VideoIntercomTreeView::AcceptsDragOf(int iNodeType, __int64 id) const
{
    switch (iNodeType) {
    case 1: return GroupMayMove(id);
    case 2: return true;
    case 4: return EmapMayMove(id);
    default: return false;
    }
}

} // namespace OrvexComponent
