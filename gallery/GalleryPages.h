#pragma once
// The gallery's tabs. Each page is built anew when the skin changes, since the library's
// widgets read the skin when they are built.
#include <QString>
#include <QVector>
#include <functional>

class QApplication;
class QWidget;

namespace Gallery {

struct Options
{
    int iDevices = 200;
};

struct Page
{
    QString strTitle;
    std::function<QWidget*(const Options&)> build;
};

// Every tab in the order shown.
QVector<Page> AllPages();

QWidget* BuildSkinPage(const Options& options);
QWidget* BuildGroupTreePage(const Options& options);
QWidget* BuildGolfTreePage(const Options& options);
QWidget* BuildRegionTreePage(const Options& options);
QWidget* BuildIntercomTreePage(const Options& options);
QWidget* BuildVideoWallPage(const Options& options);
QWidget* BuildPagedTablePage(const Options& options);
QWidget* BuildChartsPage(const Options& options);
QWidget* BuildAlarmHostPage(const Options& options);

// Every widget that takes the focus gets the library's focus ring when it first takes it.
void RingEveryFocus(QApplication& app);

} // namespace Gallery
