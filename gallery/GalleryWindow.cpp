#include "GalleryWindow.h"

#include "KivSkin.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QTabWidget>
#include <QToolBar>

namespace Gallery {

QVector<Page> AllPages()
{
    return {
        {QStringLiteral("Skins"), BuildSkinPage},
        {QStringLiteral("Group tree"), BuildGroupTreePage},
        {QStringLiteral("Golf tree"), BuildGolfTreePage},
        {QStringLiteral("Region tree"), BuildRegionTreePage},
        {QStringLiteral("Intercom tree"), BuildIntercomTreePage},
        {QStringLiteral("Paged table"), BuildPagedTablePage},
        {QStringLiteral("Charts"), BuildChartsPage},
        {QStringLiteral("Video wall"), BuildVideoWallPage},
        {QStringLiteral("Alarm host"), BuildAlarmHostPage},
    };
}

GalleryWindow::GalleryWindow(const Options& options, QWidget* parent)
    : QMainWindow(parent)
    , m_options(options)
{
    setWindowTitle(tr("OrvexComponent gallery"));
    auto* bar = addToolBar(tr("Skin"));
    bar->setMovable(false);
    bar->addWidget(new QLabel(tr("Skin: "), bar));
    m_pSkin = new QComboBox(bar);
    m_pSkin->addItem(tr("Dark (DustyBlue)"), QStringLiteral("DustyBlue"));
    m_pSkin->addItem(tr("White"), QStringLiteral("White"));
    m_pSkin->setCurrentIndex(m_pSkin->findData(KivGUI::GetSkinVersion()) >= 0
                                 ? m_pSkin->findData(KivGUI::GetSkinVersion())
                                 : 0);
    bar->addWidget(m_pSkin);
    connect(m_pSkin, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            [this](int) { ApplySkin(m_pSkin->currentData().toString()); });

    m_pTabs = new QTabWidget(this);
    m_pTabs->setDocumentMode(true);
    setCentralWidget(m_pTabs);
    resize(1100, 720);
    ApplySkin(KivGUI::GetSkinVersion());
}

void GalleryWindow::ApplySkin(const QString& strSkin)
{
    KivGUI::SetSkinVersion(strSkin);
    KivGUI::ApplyKitLook(*qApp);
    RebuildPages();
}

void GalleryWindow::RebuildPages()
{
    const int current = m_pTabs->currentIndex();
    while (m_pTabs->count() > 0) {
        QWidget* page = m_pTabs->widget(0);
        m_pTabs->removeTab(0);
        delete page;
    }
    for (const Page& page : AllPages())
        m_pTabs->addTab(page.build(m_options), page.strTitle);
    if (current >= 0)
        m_pTabs->setCurrentIndex(current);
}

bool GalleryWindow::SaveScreenshots(const QString& dir)
{
    if (!QDir().mkpath(dir))
        return false;
    bool ok = true;
    for (int i = 0; i < m_pTabs->count(); ++i) {
        m_pTabs->setCurrentIndex(i);
        QApplication::processEvents();
        const QString slug = m_pTabs->tabText(i).toLower().replace(QLatin1Char(' '), QLatin1Char('-'));
        const QString file = QDir(dir).filePath(QStringLiteral("%1-%2.png").arg(i, 2, 10, QLatin1Char('0')).arg(slug));
        ok &= grab().save(file, "PNG");
    }
    return ok;
}

} // namespace Gallery
