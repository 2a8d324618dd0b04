#pragma once
// The one way the widgets name their parts for screen readers: a name and a description, set
// only when they differ (each change is announced to a reader that listens).
#include <QString>
#include <QWidget>

namespace OrvexComponent {

inline void SetAccessibleTexts(QWidget* pWidget, const QString& strName, const QString& strDescription)
{
    if (!pWidget)
        return;
    if (pWidget->accessibleName() != strName)
        pWidget->setAccessibleName(strName);
    if (pWidget->accessibleDescription() != strDescription)
        pWidget->setAccessibleDescription(strDescription);
}

} // namespace OrvexComponent
