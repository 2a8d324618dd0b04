/*
 * Passes the parent on and leaves sorting and filtering at Qt's defaults.
 */
#include "KivSortFilterProxyModel.h"

namespace KivGUI {

KivSortFilterProxyModel::KivSortFilterProxyModel(QObject* parent)
    : QSortFilterProxyModel(parent)
{
}

KivSortFilterProxyModel::~KivSortFilterProxyModel() = default;

} // namespace KivGUI
