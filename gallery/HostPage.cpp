#include "HostPage.h"

namespace Gallery {

HostPage::HostPage(QWidget* parent)
    : QWidget(parent)
{
}

HostPage::~HostPage()
{
    // The widgets first, each with everything it owns (a dialog the user opened included);
    // then the host's objects, the latest first.
    const QList<QWidget*> widgets = findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    qDeleteAll(widgets);
    while (!m_vecHostObjects.empty())
        m_vecHostObjects.pop_back();
}

} // namespace Gallery
