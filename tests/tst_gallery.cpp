// The sample host: its tabs come and go, on a skin switch and on exit, in the order the library
// asks of a host (the host's logic outlives the widgets).
#include "GalleryPages.h"
#include "GalleryWindow.h"
#include "KivSkin.h"
#include "MessageCatcher.h"

#include "AlarmHostStateDialog.h"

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
    QVERIFY(shows(QStringLiteral("Jump to")));
    for (const auto& [code, jumpTo] : {std::pair<const char*, const char*>{"zh_CN", "跳至"}, {"de", "Gehe zu"}, {"en", "Jump to"}}) {
        language->setCurrentIndex(language->findData(QLatin1String(code)));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        QVERIFY2(shows(QString::fromUtf8(jumpTo)), code);
        QCOMPARE(tabs->currentWidget(), page);
    }
    QVERIFY(!window.SetLanguage(QStringLiteral("fr")));
    QCOMPARE(language->currentData().toString(), QStringLiteral("en"));
    QVERIFY2(catcher.Messages().isEmpty(), qPrintable(catcher.Messages().join(QLatin1Char('\n'))));
}

QTEST_MAIN(TestGallery)
#include "tst_gallery.moc"
