#include "KivSkin.h"

#include "KivStyle.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMetaEnum>
#include <QMutex>
#include <QPalette>
#include <QStyleFactory>

namespace KivGUI {
namespace {
QMutex g_skinMutex;
// Created on first use with the default name. It returns a reference to the shared string, so a
// caller must hold g_skinMutex for as long as it uses the result.
QString& skinName()
{
    static QString name = QStringLiteral("DustyBlue");
    return name;
}

// The description of the skin a name chooses, as the library chooses it: the first skin, the
// default one left out, whose "chosenBy" the name contains in any letter case, else the default
// skin (the one without). Empty when the kit was built without the descriptions.
QJsonObject descriptionFor(const QString& strSkin)
{
    const QDir folder(QStringLiteral(":/KivGui/Skins"));
    QJsonObject fallback;
    for (const QString& entry : folder.entryList({QStringLiteral("*.json")}, QDir::Files, QDir::Name)) {
        QFile file(folder.filePath(entry));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QJsonObject skin = QJsonDocument::fromJson(file.readAll()).object();
        const QString chosenBy = skin.value(QLatin1String("chosenBy")).toString();
        if (chosenBy.isEmpty())
            fallback = skin;
        else if (strSkin.contains(chosenBy, Qt::CaseInsensitive))
            return skin;
    }
    return fallback;
}

// The kit's palette of a skin: the ground, field and text colours of its description for the
// window, the fields and the texts, and its "palette.<role>" entries for the other roles.
QPalette paletteOf(const QJsonObject& skin)
{
    QPalette p;
    const auto colour = [&skin](const char* key) { return QColor(skin.value(QLatin1String(key)).toString()); };
    const QColor text = colour("text"), disabledText = colour("disabledText");
    p.setColor(QPalette::Window, colour("ground"));
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::ToolTipText})
        p.setColor(role, text);
    p.setColor(QPalette::Base, colour("field"));
    const QMetaEnum roles = QMetaEnum::fromType<QPalette::ColorRole>();
    for (auto it = skin.constBegin(); it != skin.constEnd(); ++it) {
        if (!it.key().startsWith(QLatin1String("palette.")))
            continue;
        bool known = false;
        const int role = roles.keyToValue(it.key().mid(8).toLatin1().constData(), &known);
        if (known)
            p.setColor(QPalette::ColorRole(role), QColor(it.value().toString()));
    }
    p.setColor(QPalette::PlaceholderText, disabledText);
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, disabledText);
    return p;
}
} // namespace

QString GetSkinVersion()
{
    // The returned copy is made before the lock is released, so a later SetSkinVersion cannot
    // touch it.
    QMutexLocker lock(&g_skinMutex);
    return skinName();
}

void SetSkinVersion(const QString& strSkin)
{
    QMutexLocker lock(&g_skinMutex);
    skinName() = strSkin;
}

QString SkinFolder(const QString& strSkin)
{
    return descriptionFor(strSkin).value(QLatin1String("folder")).toString();
}

void ApplyKitLook(QApplication& app)
{
    if (!qobject_cast<KivStyle*>(app.style()))
        app.setStyle(new KivStyle);
    const QJsonObject skin = descriptionFor(GetSkinVersion());
    if (!skin.isEmpty())
        app.setPalette(paletteOf(skin));
}

} // namespace KivGUI
