#pragma once
// The kit's proxy base: a QSortFilterProxyModel whose filters the subclasses define.
#include "kivgui_export.h"
#include <QSortFilterProxyModel>

namespace KivGUI {

class KIVGUI_EXPORT KivSortFilterProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT
public:
    explicit KivSortFilterProxyModel(QObject* parent = nullptr);
    ~KivSortFilterProxyModel() override;
};

} // namespace KivGUI
