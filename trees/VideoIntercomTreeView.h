#pragma once
#include "trees/TreeViewBase.h"

namespace OrvexComponent {

// Intercom tree: type 1 (not the root) and devices move, type 3 never, type 4 when free.
class VideoIntercomTreeView : public TreeViewBase
{
    Q_OBJECT
public:
    explicit VideoIntercomTreeView(QWidget* parent = nullptr);
    ~VideoIntercomTreeView() override;

protected:
    QString DragFormat() const override;
    bool AcceptsDragOf(int iNodeType, __int64 id) const override;
};

} // namespace OrvexComponent
