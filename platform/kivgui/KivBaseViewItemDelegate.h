#pragma once
// The kit's item delegate base: a QStyledItemDelegate that shows an elided row's full text
// as its tooltip.
#include "kivgui_export.h"
#include <QStyledItemDelegate>

namespace KivGUI {

class KIVGUI_EXPORT KivBaseViewItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit KivBaseViewItemDelegate(QObject* parent = nullptr);
    ~KivBaseViewItemDelegate() override;

    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;

    // True when `option`'s text does not fit the text rectangle the style gives it.
    static bool IsTextElided(const QStyleOptionViewItem& option);
};

} // namespace KivGUI
