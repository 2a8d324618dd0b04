#pragma once
#include "trees/TreeViewBase.h"

namespace OrvexComponent {

// Region tree: regions (not the root) and channels move; e-maps (type 3) when free.
class RegionTreeView : public TreeViewBase
{
    Q_OBJECT
public:
    explicit RegionTreeView(QWidget* parent = nullptr);
    ~RegionTreeView() override;

protected:
    QString DragFormat() const override;
    bool AcceptsDragOf(int iNodeType, __int64 id) const override;
};

} // namespace OrvexComponent
