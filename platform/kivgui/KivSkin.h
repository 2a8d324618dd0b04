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

// Gives the application the kit's palette for the current skin, from the skin's description: the
// one whose "chosenBy" the name contains in any letter case ("white": the light White skin), else
// the default dark one. A kit built without the descriptions leaves the palette as it is.
KIVGUI_EXPORT void ApplyKitLook(QApplication& app);

// The folder below Skin/ of the skin a name chooses ("White", "DustyBlue"), for the host's
// utilities; empty when the kit was built without the descriptions.
KIVGUI_EXPORT QString SkinFolder(const QString& strSkin);

} // namespace KivGUI
