#pragma once
// Skin selection of the widget kit: the host chooses the skin by name, every widget asks for it.
#include "kivgui_export.h"
#include <QString>

class QApplication;

namespace KivGUI {

// The current skin's name ("DustyBlue" until the host chooses another). Read on every call.
KIVGUI_EXPORT QString GetSkinVersion();

// Chooses the skin by name. Widgets that style themselves when they are built keep their look;
// the host rebuilds them to restyle.
KIVGUI_EXPORT void SetSkinVersion(const QString& strSkin);

// Gives the application the kit's palette for the current skin (dark for the default skin,
// light for a skin whose name contains "white" in any letter case).
KIVGUI_EXPORT void ApplyKitLook(QApplication& app);

} // namespace KivGUI
