// The embedded sheets are there exactly while the library is loaded.
#include <QFile>
#include <QLibrary>
#include <QtTest>

// Checks each style sheet path three times: missing before the library is loaded, readable and
// non-empty while it is loaded, and missing again once it is unloaded.
class TestLibraryLoad : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void sheetsAreRegisteredWhileTheLibraryIsLoaded();
};

void TestLibraryLoad::sheetsAreRegisteredWhileTheLibraryIsLoaded()
{
    const QStringList sheets = {
        QStringLiteral(":/OrvexComponent/CSS/TamuTableView.css"), QStringLiteral(":/OrvexComponent/CSS/TamuTableViewWhite.css"),
        QStringLiteral(":/OrvexComponent/CSS/QPageComponent.css"), QStringLiteral(":/OrvexComponent/CSS/QPageComponentWhite.css"),
        QStringLiteral(":/OrvexComponent/CSS/SplitToolBar.css"), QStringLiteral(":/OrvexComponent/CSS/SplitToolBarWhite.css"),
    };
    // A sheet already present here would come from the test program itself, and the checks after
    // loading would then prove nothing about the library.
    for (const QString& sheet : sheets)
        QVERIFY2(!QFile::exists(sheet), qPrintable(sheet + QStringLiteral(" exists before loading")));

    QLibrary library(QStringLiteral(ORVEX_LIBRARY_FILE));
    QVERIFY2(library.load(), qPrintable(library.errorString()));
    for (const QString& sheet : sheets) {
        // The file is local to the loop body, so it is closed before unload() takes the resource
        // data away.
        QFile file(sheet);
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(sheet));
        QVERIFY(file.size() > 0);
    }
    QVERIFY(library.unload());
    for (const QString& sheet : sheets)
        QVERIFY2(!QFile::exists(sheet), qPrintable(sheet + QStringLiteral(" exists after unloading")));
}

QTEST_MAIN(TestLibraryLoad)
#include "tst_libraryload.moc"
