#pragma once
// The gallery's main window: a skin switch above one tab per widget family.
#include "GalleryPages.h"

#include <QMainWindow>

class QComboBox;
class QTabWidget;

namespace Gallery {

class GalleryWindow : public QMainWindow
{
    Q_OBJECT
public:
    explicit GalleryWindow(const Options& options, QWidget* parent = nullptr);

    // Writes one PNG per tab into `dir`; false when a file could not be written.
    bool SaveScreenshots(const QString& dir);

private:
    void ApplySkin(const QString& strSkin);
    void RebuildPages();

    Options m_options;
    QComboBox* m_pSkin = nullptr;
    QTabWidget* m_pTabs = nullptr;
};

} // namespace Gallery
