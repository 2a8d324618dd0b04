#pragma once
// The skin test and sheet loading that every self-styling widget of the library shares.
#include <QString>

class QWidget;

namespace OrvexComponent {
namespace Skin {

// A skin name selects the white skin when it contains "white" in any letter case.
bool IsWhiteName(const QString& strSkinName);

// The skin test on the kit's current skin name.
bool IsWhite();

// "White" or "DustyBlue": the folder of the current skin below Skin/.
QString Folder();

// `whitePath` in the white skin, `defaultPath` otherwise.
QString Pick(const QString& defaultPath, const QString& whitePath);

// Sets the UTF-8 sheet at `path` (a file or a resource) as the widget's own style sheet.
// A sheet that cannot be read is skipped silently and leaves the widget as it was.
bool ApplyStyleSheetFile(QWidget* pWidget, const QString& path);

} // namespace Skin
} // namespace OrvexComponent
