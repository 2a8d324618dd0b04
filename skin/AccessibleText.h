#pragma once
// The one way the widgets name their parts for screen readers: a name and a description, set
// only when they differ (each change is announced to a reader that listens). Returns whether
// either changed.
#include <QString>
#include <QWidget>

namespace OrvexComponent {

inline bool SetAccessibleTexts(QWidget* pWidget, const QString& strName, const QString& strDescription)
{
    if (!pWidget)
        return false;
    bool changed = false;
    if (pWidget->accessibleName() != strName) {
        pWidget->setAccessibleName(strName);
        changed = true;
    }
    if (pWidget->accessibleDescription() != strDescription) {
        pWidget->setAccessibleDescription(strDescription);
        changed = true;
    }
    return changed;
}

} // namespace OrvexComponent
