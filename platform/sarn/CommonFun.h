#pragma once
// Shared UI utilities of the host: where the current skin's files are, and reading a sheet.
#include "sarn_export.h"
#include <QString>

namespace Sarn {

class SARN_EXPORT CommonFun
{
public:
    // The path of `file` in the folder of `module` below the current skin's folder:
    // <working directory>/Skin/<the skin's folder: White, DustyBlue>/<module>/<file>.
    static QString GetSkinPath(const QString& module, const QString& file);

    // Reads the sheet at `path` as UTF-8 into `text`. False, and `text` untouched, when the
    // file cannot be read.
    static bool loadStyleSheet(const QString& path, QString& text);
};

} // namespace Sarn
