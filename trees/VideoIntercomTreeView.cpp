#include "trees/VideoIntercomTreeView.h"

#include "TreeRoles.h"

namespace OrvexComponent {

VideoIntercomTreeView::VideoIntercomTreeView(QWidget* parent) : TreeViewBase(parent) {}
VideoIntercomTreeView::~VideoIntercomTreeView() = default;

QString VideoIntercomTreeView::DragFormat() const
{
    return QStringLiteral("GroupTree-DragDrop");
}

bool VideoIntercomTreeView::AcceptsDragOf(int iNodeType, __int64 id) const
{
    // The group tree's types beside the intercom device (the intercom model holds neither groups
    // nor e-maps; the control relays no drop).
    switch (iNodeType) {
    case OrvexModel::GroupNode: return GroupMayMove(id);
    case OrvexModel::IntercomDeviceNode: return true;
    case OrvexModel::EmapNode: return EmapMayMove(id);
    default: return false;
    }
}

} // namespace OrvexComponent
