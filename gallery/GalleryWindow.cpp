#include "GalleryWindow.h"

#include "KivSkin.h"

#include "AlarmHostStateDialog.h"
#include "common/AccessibleParts.h"
#include "skin/SkinStyle.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QEventLoop>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QTranslator>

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
    auto* skinLabel = new QLabel(tr("Skin: "), bar);
    bar->addWidget(skinLabel);
    m_pSkin = new QComboBox(bar);
    skinLabel->setBuddy(m_pSkin); // a screen reader names the box by its label
    // Every registered skin, by its name; the one the kit's name chooses is the current one.
    for (const OrvexComponent::Skin::Description& skin : OrvexComponent::Skin::Registered())
        m_pSkin->addItem(skin.name, skin.name);
    m_pSkin->setCurrentIndex(qMax(0, m_pSkin->findData(OrvexComponent::Skin::Current().name)));
    bar->addWidget(m_pSkin);
    connect(m_pSkin, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            [this](int) { ApplySkin(m_pSkin->currentData().toString()); });

    // The language of the library's widgets; each is named in its own language.
    bar->addSeparator();
    auto* languageLabel = new QLabel(tr("Language: "), bar);
    bar->addWidget(languageLabel);
    m_pLanguage = new QComboBox(bar);
    languageLabel->setBuddy(m_pLanguage);
    m_pLanguage->addItem(QStringLiteral("English"), QStringLiteral("en"));
    m_pLanguage->addItem(QStringLiteral("中文"), QStringLiteral("zh_CN"));
    m_pLanguage->addItem(QStringLiteral("Deutsch"), QStringLiteral("de"));
    bar->addWidget(m_pLanguage);
    connect(m_pLanguage, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            [this](int) { SetLanguage(m_pLanguage->currentData().toString()); });

    m_pTabs = new QTabWidget(this);
    m_pTabs->setDocumentMode(true);
    setCentralWidget(m_pTabs);
    resize(1100, 720);
    ApplySkin(KivGUI::GetSkinVersion());
}

QStringList GalleryWindow::Languages()
{
    return {QStringLiteral("en"), QStringLiteral("zh_CN"), QStringLiteral("de")};
}

bool GalleryWindow::SetLanguage(const QString& strLanguage)
{
    if (!Languages().contains(strLanguage))
        return false;
    // English has a catalogue too: it mends the spelling of the source texts.
    auto* translator = new QTranslator(this);
    if (!translator->load(QLocale(strLanguage), QStringLiteral("orvexcomponent"), QStringLiteral("_"),
                          QStringLiteral(":/OrvexComponent/i18n"))) {
        delete translator;
        return false;
    }
    // Removing the old one and installing the new one each post a LanguageChange: the pages
    // retranslate in place, with what the user did on them.
    if (m_pTranslator) {
        QCoreApplication::removeTranslator(m_pTranslator);
        delete m_pTranslator;
    }
    // Figures follow the language too, as a host sets them: the charts read their values in it.
    QLocale::setDefault(QLocale(strLanguage));
    QCoreApplication::installTranslator(translator);
    m_pTranslator = translator;
    const QSignalBlocker blocker(m_pLanguage);
    m_pLanguage->setCurrentIndex(m_pLanguage->findData(strLanguage));
    return true;
}

void GalleryWindow::ApplySkin(const QString& strSkin)
{
    KivGUI::SetSkinVersion(strSkin);
    KivGUI::ApplyKitLook(*qApp);
    RebuildPages();
}

namespace {

class FocusRinger : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::FocusIn && watched->isWidgetType()) {
            auto* widget = static_cast<QWidget*>(watched);
            if (!widget->property("orvexFocusRing").toBool() && !widget->isWindow()) {
                OrvexComponent::AccessibleParts::AddFocusRing(widget);
                // The ring listens from the next focus change on: this one repaints now.
                widget->update();
                if (auto* area = qobject_cast<QAbstractScrollArea*>(widget))
                    area->viewport()->update();
            }
        }
        return false;
    }
};

} // namespace

void RingEveryFocus(QApplication& app)
{
    app.installEventFilter(new FocusRinger(&app));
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

namespace {

// Lets the event loop run for `ms`, so that what the simulated hosts answer arrives.
void settle(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// The alarm host tab's panels that open on demand, as a user opens them: the state dialog from
// its button, and the alarm-output panel from a host's context menu.
bool saveAlarmHostPanels(QWidget* page, const QString& dir, int first)
{
    bool ok = true;
    QPushButton* open = nullptr;
    for (QPushButton* button : page->findChildren<QPushButton*>()) {
        if (button->text() == QObject::tr("Open the state dialog"))
            open = button;
    }
    if (open) {
        open->click();
        settle(500); // the simulated host answers the refresh after 300 ms
        if (auto* dialog = page->findChild<OrvexComponent::AlarmHostStateDialog*>()) {
            ok &= dialog->grab().save(QDir(dir).filePath(QStringLiteral("%1-state-dialog.png").arg(first, 2, 10, QLatin1Char('0'))), "PNG");
            dialog->close();
        }
    }
    auto* hosts = page->findChild<QListWidget*>();
    if (hosts && hosts->count() > 0) {
        const QPoint pos = hosts->visualItemRect(hosts->item(0)).center();
        // The menu runs its own loop: grab it from there, then close it.
        QTimer::singleShot(300, page, [&ok, dir, first] {
            if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                ok &= menu->grab().save(QDir(dir).filePath(QStringLiteral("%1-alarm-output-menu.png").arg(first + 1, 2, 10, QLatin1Char('0'))), "PNG");
                menu->close();
            }
        });
        emit hosts->customContextMenuRequested(pos);
    }
    return ok;
}

} // namespace

bool GalleryWindow::SaveFocusScreenshots(const QString& dir)
{
    // One picture per widget of the focus as a keyboard user sees it: the widget (its class),
    // the part that takes the focus in it (its object name; empty: the widget itself).
    struct Shot
    {
        const char* widget;
        const char* part;
        const char* file;
    };
    static const Shot shots[] = {
        {"OrvexComponent::GroupTreeCtrl", "tvDevTree", "focus-group-tree"},
        {"OrvexComponent::GolfGroupTreeCtrl", "btnRefresh", "focus-golf-tree"},
        {"OrvexComponent::RegionTreeCtrl", "tvDevTree", "focus-region-tree"},
        {"OrvexComponent::VideoIntercomTreeCtrl", "tvDevTree", "focus-intercom-tree"},
        {"OrvexComponent::TamuTableView", "btnNext", "focus-paged-table"},
        {"OrvexComponent::QPagingControl", "btnNext", "focus-second-page-bar"},
        {"OrvexComponent::QBarGraph", "", "focus-bar-graph"},
        {"OrvexComponent::QLineChart", "", "focus-line-chart"},
        {"OrvexComponent::SplitToolBar", "btnSplit_4", "focus-split-toolbar"},
        {"OrvexComponent::AlarmOutCtrl", "", "focus-alarm-outputs"},
    };
    // Focus shows in the active window only.
    activateWindow();
    QApplication::setActiveWindow(this);
    bool ok = true;
    for (const Shot& shot : shots) {
        QWidget* widget = nullptr;
        for (int i = 0; i < m_pTabs->count() && !widget; ++i) {
            const auto found = m_pTabs->widget(i)->findChildren<QWidget*>();
            for (QWidget* candidate : found) {
                if (candidate->inherits(shot.widget)) {
                    m_pTabs->setCurrentIndex(i);
                    widget = candidate;
                    break;
                }
            }
        }
        if (!widget)
            continue; // not on any tab in this build of the gallery
        QWidget* part = *shot.part ? widget->findChild<QWidget*>(QLatin1String(shot.part)) : widget;
        // The alarm outputs: the first output takes the focus.
        if (qstrcmp(shot.widget, "OrvexComponent::AlarmOutCtrl") == 0)
            part = widget->findChild<QWidget*>(QStringLiteral("AlarmOutChannelCtrl"));
        if (!part)
            part = widget;
        QApplication::processEvents();
        part->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        ok &= widget->grab().save(QDir(dir).filePath(QStringLiteral("%1.png").arg(QLatin1String(shot.file))), "PNG");
    }
    return ok;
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
    ok &= SaveFocusScreenshots(dir);
    const QVector<Page> pages = AllPages();
    for (int i = 0; i < m_pTabs->count() && i < pages.size(); ++i) {
        using Build = QWidget* (*)(const Options&);
        const Build* build = pages[i].build.target<Build>();
        if (build && *build == &BuildAlarmHostPage) {
            m_pTabs->setCurrentIndex(i);
            ok &= saveAlarmHostPanels(m_pTabs->widget(i), dir, m_pTabs->count());
        }
    }
    return ok;
}

} // namespace Gallery
