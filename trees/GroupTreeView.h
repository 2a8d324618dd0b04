#pragma once
#include "trees/TreeViewBase.h"

namespace OrvexComponent {

// Group and golf group trees: groups (not the root), devices and channels move; e-maps when free.
class GroupTreeView : public TreeViewBase
{
    Q_OBJECT
public:
    explicit GroupTreeView(QWidget* parent = nullptr);
    ~GroupTreeView() override;

protected:
    QString DragFormat() const override;
    bool AcceptsDragOf(int iNodeType, __int64 id) const override;
};

} // namespace OrvexComponent
