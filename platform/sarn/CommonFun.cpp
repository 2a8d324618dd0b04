#include "CommonFun.h"

#include "KivSkin.h"

#include <QDir>
#include <QFile>

namespace Sarn {

QString CommonFun::GetSkinPath(const QString& module, const QString& file)
{
    // The kit's description of the current skin names its folder; a kit without them, the default one.
    QString folder = KivGUI::SkinFolder(KivGUI::GetSkinVersion());
    if (folder.isEmpty())
        folder = QStringLiteral("DustyBlue");
    return QDir::current().filePath(QStringLiteral("Skin/%1/%2/%3").arg(folder, module, file));
}

bool CommonFun::loadStyleSheet(const QString& path, QString& text)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    text = QString::fromUtf8(file.readAll());
    return true;
}

} // namespace Sarn
