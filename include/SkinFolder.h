#pragma once
/// \file
/// Where the library reads its skin files.
#include "orvexcomponent_export.h"

#include <QString>

namespace OrvexComponent {

/// Where the widgets read their skin files: the sheets of the split toolbar and of the golf and
/// region trees, and every picture that a sheet or the tree rows name. Each skin has its folder
/// ("DustyBlue" or "White") inside a skin folder. The library takes the first skin folder, in this
/// order, that holds the current skin's folder:
///
/// 1. `Skin/` in the working directory;
/// 2. the folder the host set with SetHostFolder();
/// 3. `Skin/` beside the application (QCoreApplication::applicationDirPath());
/// 4. the installed package's skin folder (`OrvexComponent_SKIN_DIR`, `share/OrvexComponent/Skin`
///    of the prefix the library is installed in, wherever that prefix has moved);
///
/// and draws the skin's built-in pictures, which the library holds, when none of them does, so that
/// no widget is left without its pictures. A widget looks when it is built (the tree rows at every
/// paint). The "orvex.component" logging category says once which folder is used, and again when
/// that changes, or that none was found.
///
/// GUI thread only, as the widgets.
class ORVEXCOMPONENT_EXPORT SkinFolder
{
public:
    /// Takes `strPath`, a folder that holds the skins' folders as `share/OrvexComponent/Skin`
    /// does, as the second place to look (a relative path is taken from the working directory
    /// now). An empty path takes it back. Widgets built afterwards use it.
    static void SetHostFolder(const QString& strPath);
    /// The folder of SetHostFolder(), made absolute; empty when none is set.
    static QString HostFolder();
    /// The skin folder that the files of the current skin are read from now: "./Skin" for the
    /// folder in the working directory, else an absolute path, or ":/OrvexComponent/Skin" for
    /// the built-in pictures.
    static QString Current();

    SkinFolder() = delete;
};

} // namespace OrvexComponent
