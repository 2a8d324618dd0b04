// orvex-gallery: a sample host that builds every widget of the library on a sample site.
#include "GalleryWindow.h"

#include "KivSkin.h"
#include "skin/SkinStyle.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QTimer>
#include <cstdio>

namespace {

// The registered skins' names, the default skin's first.
QStringList skinNames()
{
    QStringList names;
    for (const OrvexComponent::Skin::Description& skin : OrvexComponent::Skin::Registered())
        names << skin.name;
    return names;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication::setApplicationName(QStringLiteral("orvex-gallery"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Sample host of the OrvexComponent widgets."));
    const QCommandLineOption help = parser.addHelpOption();
    QCommandLineOption screenshot(QStringLiteral("screenshot"),
                                  QStringLiteral("Write one PNG per tab into <dir> and exit."), QStringLiteral("dir"));
    QCommandLineOption skin(QStringLiteral("skin"),
                            QStringLiteral("Start in skin <name>: a registered skin's name in any letter case (%1), or dark for the default one.")
                                .arg(skinNames().join(QStringLiteral(", "))),
                            QStringLiteral("name"), QStringLiteral("dark"));
    QCommandLineOption devices(QStringLiteral("devices"), QStringLiteral("Size the sample site to <n> devices."),
                               QStringLiteral("n"), QStringLiteral("200"));
    QCommandLineOption language(QStringLiteral("lang"), QStringLiteral("Show the library's texts in <language>: en, zh_CN or de."),
                                QStringLiteral("language"), QStringLiteral("en"));
    parser.addOptions({screenshot, skin, devices, language});

    // The usage needs no display: answer --help before the application connects to one.
    {
        const QCoreApplication probe(argc, argv);
        parser.parse(QCoreApplication::arguments());
        if (parser.isSet(help)) {
            std::fputs(qPrintable(parser.helpText()), stdout);
            return 0;
        }
    }

    QApplication app(argc, argv);
    parser.process(app);
    // The sample host's own controls show the focus as the library's parts do: Qt's styles draw
    // it too faintly on the skins' grounds for an operator who needs it.
    Gallery::RingEveryFocus(app);

    // A relative screenshot folder is the caller's, taken before the folder changes below.
    const QString screenshotDir = parser.isSet(screenshot) ? QFileInfo(parser.value(screenshot)).absoluteFilePath() : QString();

    // The library finds the Skin/ folder beside the program when it is not started there (and
    // draws its built-in pictures without one): the gallery stays in the folder it was started in.

    Gallery::Options options;
    bool ok = false;
    options.iDevices = parser.value(devices).toInt(&ok);
    if (!ok || options.iDevices < 0 || options.iDevices > 100000) {
        std::fprintf(stderr, "orvex-gallery: --devices takes a whole number from 0 to 100000\n");
        return 2;
    }
    const QString skinName = parser.value(skin);
    QString chosen = skinName.compare(QLatin1String("dark"), Qt::CaseInsensitive) == 0 ? skinNames().front() : QString();
    for (const QString& name : skinNames()) {
        if (name.compare(skinName, Qt::CaseInsensitive) == 0)
            chosen = name;
    }
    if (chosen.isEmpty()) {
        std::fprintf(stderr, "orvex-gallery: --skin takes dark or one of %s\n", qPrintable(skinNames().join(QStringLiteral(", "))));
        return 2;
    }
    KivGUI::SetSkinVersion(chosen);

    Gallery::GalleryWindow window(options);
    if (!window.SetLanguage(parser.value(language))) {
        std::fprintf(stderr, "orvex-gallery: --lang takes %s\n", qPrintable(Gallery::GalleryWindow::Languages().join(QStringLiteral(", "))));
        return 2;
    }
    window.show();

    if (parser.isSet(screenshot)) {
        const QString dir = screenshotDir;
        int rc = 0;
        QTimer::singleShot(0, &window, [&] {
            rc = window.SaveScreenshots(dir) ? 0 : 1;
            if (rc)
                std::fprintf(stderr, "orvex-gallery: could not write the screenshots into %s\n", qPrintable(dir));
            app.exit(rc);
        });
        return app.exec();
    }
    return app.exec();
}
