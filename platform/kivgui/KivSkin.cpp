/*
 * Keeps one skin name for the process behind a mutex and derives the application's palette from
 * it. SetSkinVersion only stores the name, so the colours change when ApplyKitLook runs
 * afterwards. ApplyKitLook reads the name through GetSkinVersion and picks one of two fixed
 * palettes.
 */
#include "KivSkin.h"

#include "KivStyle.h"

#include <QApplication>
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

QPalette darkPalette()
{
    QPalette p;
    const QColor window(0x2F, 0x33, 0x37), base(0x24, 0x27, 0x2B), text(0xDD, 0xDD, 0xDD);
    const QColor disabledText(0x78, 0x78, 0x78), highlight(0x2D, 0x6C, 0xB5);
    p.setColor(QPalette::Window, window);
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Base, base);
    p.setColor(QPalette::AlternateBase, window);
    p.setColor(QPalette::ToolTipBase, QColor(0x3A, 0x3F, 0x45));
    p.setColor(QPalette::ToolTipText, text);
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::Button, QColor(0x36, 0x3A, 0x3F));
    p.setColor(QPalette::ButtonText, text);
    p.setColor(QPalette::BrightText, Qt::white);
    p.setColor(QPalette::Highlight, highlight);
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::Link, QColor(0x5A, 0x9B, 0xE6));
    p.setColor(QPalette::PlaceholderText, disabledText);
    // The calls above set a role for all colour groups at once, so the dimmed disabled colours
    // must come after them or they would be overwritten.
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, disabledText);
    return p;
}

QPalette whitePalette()
{
    QPalette p;
    const QColor text(0x4A, 0x4A, 0x4A), disabledText(0xAB, 0xB2, 0xBD);
    p.setColor(QPalette::Window, QColor(0xF6, 0xF6, 0xF6));
    p.setColor(QPalette::WindowText, text);
    p.setColor(QPalette::Base, Qt::white);
    p.setColor(QPalette::AlternateBase, QColor(0xF0, 0xF2, 0xF5));
    p.setColor(QPalette::ToolTipBase, Qt::white);
    p.setColor(QPalette::ToolTipText, text);
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::Button, QColor(0xEC, 0xEE, 0xF1));
    p.setColor(QPalette::ButtonText, text);
    p.setColor(QPalette::BrightText, Qt::black);
    p.setColor(QPalette::Highlight, QColor(0x3D, 0x8B, 0xE8));
    p.setColor(QPalette::HighlightedText, Qt::white);
    p.setColor(QPalette::Link, QColor(0x1F, 0x6F, 0xD0));
    p.setColor(QPalette::PlaceholderText, disabledText);
    // As in the dark palette, the disabled group is narrowed last, after the general text colours.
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

void ApplyKitLook(QApplication& app)
{
    // Installs the style once; a repeated call after a skin change finds a KivStyle and replaces
    // the palette alone. The application takes ownership of the new style.
    if (!qobject_cast<KivStyle*>(app.style()))
        app.setStyle(new KivStyle);
    // "DustyBlue" gives the dark palette and "PureWhite" the light one; a name without "white",
    // even an unknown or empty one, falls back to dark.
    const bool white = GetSkinVersion().contains(QLatin1String("white"), Qt::CaseInsensitive);
    app.setPalette(white ? whitePalette() : darkPalette());
}

} // namespace KivGUI
