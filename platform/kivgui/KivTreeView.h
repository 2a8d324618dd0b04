#pragma once
// The kit's tree view: subtree expand and collapse, and a click signal that names the button.
#include "KivBaseView.h"

namespace KivGUI {

class KIVGUI_EXPORT KivTreeView : public KivBaseView
{
    Q_OBJECT
public:
    explicit KivTreeView(QWidget* parent = nullptr);
    ~KivTreeView() override;

    void setModel(QAbstractItemModel* model) override;

    // Expands (collapses) `index` and every node below it; an invalid index means the whole tree.
    void ExpandAll(const QModelIndex& index);
    void CollapseAll(const QModelIndex& index);

Q_SIGNALS:
    // A press and a release of the same mouse button on the same row; `button` is a Qt::MouseButton.
    void SignalClicked(const QModelIndex& index, int button);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QPersistentModelIndex m_pressedIndex;
    Qt::MouseButton m_pressedButton = Qt::NoButton;
};

} // namespace KivGUI
