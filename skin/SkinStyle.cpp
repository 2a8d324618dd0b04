#include "skin/SkinStyle.h"

#include "KivSkin.h"

#include <QFile>
#include <QWidget>

namespace OrvexComponent {
namespace Skin {

bool IsWhiteName(const QString& strSkinName)
{
    return strSkinName.contains(QLatin1String("white"), Qt::CaseInsensitive);
}

bool IsWhite()
{
    return IsWhiteName(KivGUI::GetSkinVersion());
}

QString Folder()
{
    return IsWhite() ? QStringLiteral("White") : QStringLiteral("DustyBlue");
}

QString Pick(const QString& defaultPath, const QString& whitePath)
{
    return IsWhite() ? whitePath : defaultPath;
}

bool ApplyStyleSheetFile(QWidget* pWidget, const QString& path)
{
    if (!pWidget)
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    pWidget->setStyleSheet(QString::fromUtf8(file.readAll()));
    return true;
}

} // namespace Skin
} // namespace OrvexComponent
