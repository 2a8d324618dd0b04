// The sample host: its tabs come and go, on a skin switch and on exit, in the order the library
// asks of a host (the host's logic outlives the widgets).
#include "Contrast.h"
#include "GalleryPages.h"
#include "GalleryWindow.h"
#include "KivSkin.h"
#include "MessageCatcher.h"

#include "AlarmHostStateDialog.h"
#include "QBaseGraph.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest>
#include <memory>

using namespace Gallery;

class TestGallery : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init() { KivGUI::SetSkinVersion(QStringLiteral("DustyBlue")); }

    void alarmHostPageGoesBeforeItsLogic();
    void everyTabIsRebuiltOnASkinSwitchAndGoesOnExit();
    void chartTextsAndAxesReadInBothSkins_data();
    void chartTextsAndAxesReadInBothSkins();
    void languageSwitchRetranslatesTheTabsInPlace();
};

void TestGallery::alarmHostPageGoesBeforeItsLogic()
{
    MessageCatcher catcher;
    Options options;
    options.iDevices = 60;
    std::unique_ptr<QWidget> page(BuildAlarmHostPage(options));
    page->show();
    // A state dialog open too: it observes the simulator, which notifies from its own thread.
    QPushButton* open = nullptr;
    for (QPushButton* button : page->findChildren<QPushButton*>()) {
        if (button->text() == QLatin1String("Open the state dialog"))
            open = button;
    }
    QVERIFY(open);
    open->click();
    QVERIFY(page->findChild<OrvexComponent::AlarmHostStateDialog*>());
    QTest::qWait(400); // the simulated host answers the refresh after 300 ms
    page.reset();
    QVERIFY2(catcher.Messages().isEmpty(), qPrintable(catcher.Messages().join(QLatin1Char('\n'))));
}

void TestGallery::everyTabIsRebuiltOnASkinSwitchAndGoesOnExit()
{
    MessageCatcher catcher;
    Options options;
    options.iDevices = 60;
    auto window = std::make_unique<GalleryWindow>(options);
    window->show();
    QComboBox* skin = nullptr;
    for (QComboBox* box : window->findChildren<QComboBox*>()) {
        if (box->findData(QStringLiteral("White")) >= 0)
            skin = box;
    }
    QVERIFY(skin);
    const int tabs = window->findChild<QTabWidget*>()->count();
    QCOMPARE(tabs, AllPages().size());
    for (const char* name : {"White", "DustyBlue"}) {
        skin->setCurrentIndex(skin->findData(QLatin1String(name)));
        QCOMPARE(KivGUI::GetSkinVersion(), QLatin1String(name));
        QCOMPARE(window->findChild<QTabWidget*>()->count(), tabs);
        QCoreApplication::processEvents();
    }
    window.reset();
    QVERIFY2(catcher.Messages().isEmpty(), qPrintable(catcher.Messages().join(QLatin1Char('\n'))));
}

void TestGallery::chartTextsAndAxesReadInBothSkins_data()
{
    QTest::addColumn<QString>("skin");
    QTest::addRow("DustyBlue") << "DustyBlue";
    QTest::addRow("White") << "White";
}

// The Y value column of each chart, as painted on the skin's page: its text, and the axis bar.
void TestGallery::chartTextsAndAxesReadInBothSkins()
{
    QFETCH(QString, skin);
    Options options;
    options.iDevices = 60;
    GalleryWindow window(options); // applies the skin's look to the application
    KivGUI::SetSkinVersion(skin);
    window.findChild<QComboBox*>()->setCurrentIndex(window.findChild<QComboBox*>()->findData(skin));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QList<OrvexComponent::QBaseGraph*> charts = window.findChildren<OrvexComponent::QBaseGraph*>();
    QCOMPARE(charts.size(), 2);
    for (OrvexComponent::QBaseGraph* chart : charts) {
        const QColor page = chart->parentWidget()->palette().color(QPalette::Window);
        const double axis = ContrastRatio(chart->getXYColor(), page);
        QVERIFY2(axis >= 4.5, qPrintable(QStringLiteral("axis %1 on %2: %3:1").arg(chart->getXYColor().name(), page.name()).arg(axis)));
        // The Y labels: the most legible colour painted in the value column left of the axis.
        const QImage shot = chart->grab(QRect(0, 40, 40, chart->height() - 80)).toImage();
        double best = 1;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x)
                best = qMax(best, ContrastRatio(QColor(shot.pixel(x, y)), page));
        QVERIFY2(best >= 4.5, qPrintable(QStringLiteral("%1: the axis texts read %2:1 on %3").arg(chart->metaObject()->className()).arg(best).arg(page.name())));
    }
}

void TestGallery::languageSwitchRetranslatesTheTabsInPlace()
{
    MessageCatcher catcher;
    Options options;
    options.iDevices = 60;
    GalleryWindow window(options);
    window.show();
    QComboBox* language = nullptr;
    for (QComboBox* box : window.findChildren<QComboBox*>()) {
        if (box->findData(QStringLiteral("zh_CN")) >= 0)
            language = box;
    }
    QVERIFY(language);
    auto* tabs = window.findChild<QTabWidget*>();
    tabs->setCurrentIndex(5);
    QWidget* page = tabs->currentWidget();
    auto shows = [&window](const QString& text) {
        const auto labels = window.findChildren<QLabel*>();
        return std::any_of(labels.begin(), labels.end(), [&](QLabel* label) { return label->text() == text; });
    };
    // Without a catalogue the page bar shows its source texts; English has a catalogue too.
    QVERIFY(shows(QStringLiteral("Numbers Per Page")));
    for (const auto& [code, perPage] : {std::pair<const char*, const char*>{"zh_CN", "每页条数"}, {"de", "Pro Seite"}, {"en", "Records per page"}}) {
        language->setCurrentIndex(language->findData(QLatin1String(code)));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        QVERIFY2(shows(QString::fromUtf8(perPage)), code);
        QCOMPARE(tabs->currentWidget(), page);
    }
    QVERIFY(!window.SetLanguage(QStringLiteral("fr")));
    QCOMPARE(language->currentData().toString(), QStringLiteral("en"));
    QVERIFY2(catcher.Messages().isEmpty(), qPrintable(catcher.Messages().join(QLatin1Char('\n'))));
}

QTEST_MAIN(TestGallery)
#include "tst_gallery.moc"
