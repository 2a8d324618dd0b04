#pragma once
// Base of the kit's item views: a QTreeView that remembers per-column sizing wishes.
#include "kivgui_export.h"
#include <QSet>
#include <QTreeView>

namespace KivGUI {

class KIVGUI_EXPORT KivBaseView : public QTreeView
{
    Q_OBJECT
public:
    explicit KivBaseView(QWidget* parent = nullptr);
    ~KivBaseView() override;

    // Column `column` sizes itself to its contents (wider than the view, the view scrolls).
    // The wish is kept until the column exists, so it may be given before a model is set.
    void SetColumnResizeToContents(int column);

private:
    void ApplyColumnModes();

    QSet<int> m_setResizeToContents;
};

} // namespace KivGUI
