#include "KivBaseView.h"

#include <QHeaderView>

namespace KivGUI {

KivBaseView::KivBaseView(QWidget* parent)
    : QTreeView(parent)
{
    connect(header(), &QHeaderView::sectionCountChanged, this, [this] { ApplyColumnModes(); });
}

KivBaseView::~KivBaseView() = default;

void KivBaseView::SetColumnResizeToContents(int column)
{
    if (column < 0)
        return;
    m_setResizeToContents.insert(column);
    // A stretched last section would never be wider than the view, so it could not size to
    // long contents and scroll.
    header()->setStretchLastSection(false);
    ApplyColumnModes();
}

void KivBaseView::ApplyColumnModes()
{
    // QHeaderView asserts (and indexes out of range) for a section that does not exist yet.
    QHeaderView* h = header();
    for (int column : qAsConst(m_setResizeToContents)) {
        if (column < h->count())
            h->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    }
}

} // namespace KivGUI
