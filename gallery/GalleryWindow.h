#pragma once
// The gallery's main window: a skin switch above one tab per widget family.
#include "GalleryPages.h"

#include <QMainWindow>

class QComboBox;
class QTabWidget;
class QTranslator;

namespace Gallery {

class GalleryWindow : public QMainWindow
{
    Q_OBJECT
public:
    explicit GalleryWindow(const Options& options, QWidget* parent = nullptr);

    // Writes one PNG per tab into `dir`; false when a file could not be written.
    bool SaveScreenshots(const QString& dir);
    // One picture per widget with its focused part, as a keyboard user sees it.
    bool SaveFocusScreenshots(const QString& dir);

    // The library's texts in `strLanguage` ("en", "zh_CN" or "de"), installed live as a host
    // does it; false, and nothing changes, for a language without a catalogue.
    bool SetLanguage(const QString& strLanguage);
    static QStringList Languages();

private:
    void ApplySkin(const QString& strSkin);
    void RebuildPages();

    Options m_options;
    QComboBox* m_pSkin = nullptr;
    QComboBox* m_pLanguage = nullptr;
    QTranslator* m_pTranslator = nullptr;
    QTabWidget* m_pTabs = nullptr;
};

} // namespace Gallery
