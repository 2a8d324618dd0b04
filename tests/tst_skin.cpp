// The skin test, the embedded sheets and the Skin/ folder tree, and CCurrentState.
#include "CCurrentState.h"
#include "CommonFun.h"
#include "KivSkin.h"
#include "GolfGroupTreeCtrl.h"
#include "MessageCatcher.h"
#include "RegionTreeCtrl.h"
#include "SheetFiles.h"
#include "SkinFolder.h"
#include "SplitToolBar.h"
#include "TamuTableView.h"
#include "skin/SkinStyle.h"

#include <QComboBox>
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

#include <atomic>
#include <thread>

using namespace OrvexComponent;

namespace {

using SheetFiles::ReadAll;

// The rules of a sheet: selector (as written, white space folded) to its declarations.
QMap<QString, QMap<QString, QString>> parseSheet(const QString& text)
{
    QMap<QString, QMap<QString, QString>> rules;
    QString body = text;
    // Comments go first, since a brace or semicolon inside one would upset the splitting below.
    // The match is lazy, so it ends at the first closing mark and spares the rules between two
    // comments.
    body.remove(QRegularExpression(QStringLiteral("/\\*.*?\\*/"), QRegularExpression::DotMatchesEverythingOption));
    // Expects flat rules: a selector part without braces, then a block without nested braces.
    const QRegularExpression rule(QStringLiteral("([^{}]+)\\{([^}]*)\\}"));
    auto it = rule.globalMatch(body);
    while (it.hasNext()) {
        const auto m = it.next();
        QMap<QString, QString> declarations;
        for (const QString& declaration : m.captured(2).split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            // Splits at the first colon only, so a value such as url(:/a.png) keeps its own colon.
            const int colon = declaration.indexOf(QLatin1Char(':'));
            if (colon < 0)
                continue;
            declarations.insert(declaration.left(colon).trimmed(), declaration.mid(colon + 1).simplified());
        }
        // A rule for "A, B" is stored under A and under B, so a test can look up one selector
        // however the sheet groups them.
        for (const QString& selector : m.captured(1).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            // A selector that occurs again is merged property by property and the later value
            // wins, as in a style sheet's cascade for equal selectors.
            auto& target = rules[selector.simplified()];
            for (auto d = declarations.cbegin(); d != declarations.cend(); ++d)
                target.insert(d.key(), d.value());
        }
    }
    return rules;
}

// The embedded sheets of every registered skin ("TamuTableView", "TamuTableViewWhite", ...).
QStringList embeddedSheets()
{
    QStringList sheets;
    for (const Skin::Description& skin : Skin::Registered()) {
        for (const char* widget : {"TamuTableView", "QPageComponent", "SplitToolBar"})
            sheets << QLatin1String(widget) + skin.suffix;
    }
    return sheets;
}

// The sheets of every registered skin's folder, below Skin/.
QStringList folderSheets()
{
    QStringList sheets;
    for (const Skin::Description& skin : Skin::Registered()) {
        sheets << QStringLiteral("%1/SplitToolBar/SplitToolBar%2.css").arg(skin.folder, skin.suffix)
               << QStringLiteral("%1/GroupTreeCtrl/GolfGroupTreeCtrl.qss").arg(skin.folder)
               << QStringLiteral("%1/RegionTreeCtrl/RegionTreeCtrl.qss").arg(skin.folder);
    }
    return sheets;
}

// The index is the frame number: normal, hover, pressed and disabled are frames 0 to 3 from left
// to right in a button's picture.
const char* const kStates[4] = {"", ":hover", ":pressed", ":disabled"};

// Copies the folder `from` with all it holds to `to`.
bool copyFolder(const QString& from, const QString& to)
{
    QDirIterator it(from, QDir::Files, QDirIterator::Subdirectories);
    bool ok = QDir().mkpath(to);
    while (ok && it.hasNext()) {
        const QString file = it.next();
        const QString target = to + QLatin1Char('/') + QDir(from).relativeFilePath(file);
        ok = QDir().mkpath(QFileInfo(target).absolutePath()) && QFile::copy(file, target);
    }
    return ok;
}

// The build's Skin/ folder, beside the test program.
QString buildSkinFolder()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/Skin");
}

// Where the search stands for a test: the working directory (another one while it lives) and
// the host's folder, both put back at the end.
class SearchScene
{
public:
    explicit SearchScene(const QString& workingDirectory)
        : m_strPrevious(QDir::currentPath())
    {
        QDir::setCurrent(workingDirectory);
    }
    ~SearchScene()
    {
        QDir::setCurrent(m_strPrevious);
        SkinFolder::SetHostFolder(QString());
        KivGUI::SetSkinVersion(QStringLiteral("DustyBlue"));
    }
    SearchScene(const SearchScene&) = delete;
    SearchScene& operator=(const SearchScene&) = delete;

private:
    QString m_strPrevious;
};

using SheetFiles::Pictures;

// Catches what the "orvex.component" category says about the skin folder while it lives.
class SkinFolderLog
{
public:
    SkinFolderLog()
    {
        s_lines.clear();
        QLoggingCategory::setFilterRules(QStringLiteral("orvex.component=true"));
        m_previous = qInstallMessageHandler(&SkinFolderLog::Handler);
    }
    ~SkinFolderLog()
    {
        qInstallMessageHandler(m_previous);
        QLoggingCategory::setFilterRules(QString());
    }
    SkinFolderLog(const SkinFolderLog&) = delete;
    SkinFolderLog& operator=(const SkinFolderLog&) = delete;
    QStringList Lines() const { return s_lines; }

private:
    static void Handler(QtMsgType, const QMessageLogContext& context, const QString& text)
    {
        if (qstrcmp(context.category, "orvex.component") == 0 && text.contains(QLatin1String("skin")))
            s_lines << text;
    }
    static QStringList s_lines;
    QtMessageHandler m_previous = nullptr;
};
QStringList SkinFolderLog::s_lines;

// The generated sheets' digests as checked in: path (a resource or a file of the Skin/ folder) to
// its SHA-256, in hex.
QList<QPair<QString, QByteArray>> sheetDigests()
{
    QList<QPair<QString, QByteArray>> digests;
    QFile file(QString::fromUtf8(ORVEX_SHEET_DIGESTS));
    // An unreadable list gives no digests; the size check in everyGeneratedSheetKeepsItsBytes_data
    // turns that into a failure.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return digests;
    while (!file.atEnd()) {
        const QByteArray line = file.readLine().trimmed();
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        // A line is the digest, two spaces, then the path. With 64 hex digits the gap is at 64 and
        // the path starts at 66; a path may contain single spaces.
        const int gap = line.indexOf("  ");
        digests.append({QString::fromUtf8(line.mid(gap + 2)), line.left(gap)});
    }
    return digests;
}

} // namespace

// Hosts for the rules of a sheet: its class selectors are renamed to these before it is applied.
class TstSheetPageHost : public QWidget
{
    Q_OBJECT
public:
    using QWidget::QWidget;
};
// A type selector is compared with the class name in the meta-object, hence Q_OBJECT. Outside any
// namespace the name needs no "--", which is how a style sheet writes "::".
class TstSheetSplitHost : public QWidget
{
    Q_OBJECT
public:
    using QWidget::QWidget;
};

class TestSkin : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // First: nothing else in this program may have asked for the instance before.
    void currentStateIsOneObjectWhenTwoThreadsCreateIt();
    // Has to run before anything calls SetType, because it expects the initial -1.
    void currentStateStartsUnsetAndKeepsItsType();
    void currentStateAssignmentCopiesTheType();

    void skinTestSelectsWhiteByName_data();
    void skinTestSelectsWhiteByName();
    void skinFolderFollowsTheKitsSkin();

    void everyGeneratedSheetKeepsItsBytes_data();
    void everyGeneratedSheetKeepsItsBytes();
    void theEmbeddedSheetsAreTheDigestedOnes();
    void everyEmbeddedSheetIsReadable_data();
    void everyEmbeddedSheetIsReadable();
    void everySheetAppliesWithoutParseWarnings_data();
    void everySheetAppliesWithoutParseWarnings();
    void pageButtonSpritesFollowTheFrameLayout_data();
    void pageButtonSpritesFollowTheFrameLayout();
    void splitToolBarSpritesFollowTheFrameLayout_data();
    void splitToolBarSpritesFollowTheFrameLayout();
    void pageSheetsHoldTheirOwnColours();
    void sheetPairsDifferOnlyInFolderAndTheirOwnRules();
    void skinFolderSheetsHoldTheirEmbeddedTwinsRules();
    void everyImageASheetNamesExistsWithItsFrames_data();
    void everyImageASheetNamesExistsWithItsFrames();
    void treeImagesExistInBothSkins();
    void everySkinPictureHasATwinOfTwiceItsSize();
    void sheetsNameTheTwinsWithDoubledSlicesAboveOneX_data();
    void sheetsNameTheTwinsWithDoubledSlicesAboveOneX();
    void aTwinThatCannotBeUsedIsNeitherNamedNorLeftToQt();

    void missingSheetIsSkippedSilently();
    void sarnSkinPathAndSheetLoading();

    void skinFolderSearchGoesFromTheWorkingDirectoryToThePackage();
    void skinFolderIsTheFirstThatHoldsTheSkin_data();
    void skinFolderIsTheFirstThatHoldsTheSkin();
    void widgetsStartedElsewhereTakeTheirPicturesFromTheFoundFolder_data();
    void widgetsStartedElsewhereTakeTheirPicturesFromTheFoundFolder();
    void builtInFolderHoldsEveryFileOfTheSkinFolder();
    void builtInSheetsNameOnlyBuiltInPictures();
    void skinFolderInUseIsSaidOnceUntilItChanges();
};

// Both threads are held at a gate and released together, so that their first calls to Instance()
// overlap as closely as possible. If each made its own object, the pointers would differ.
void TestSkin::currentStateIsOneObjectWhenTwoThreadsCreateIt()
{
    std::atomic<int> ready{0};
    std::atomic<bool> go{false};
    CCurrentState* seen[2] = {nullptr, nullptr};
    auto worker = [&](int i) {
        // Reports the thread as running before it waits. Each thread writes its own slot of seen,
        // and the joins come before the slots are read.
        ready.fetch_add(1);
        while (!go.load())
            std::this_thread::yield();
        seen[i] = CCurrentState::Instance();
    };
    std::thread a(worker, 0), b(worker, 1);
    // Opening the gate before both threads have started would let the first one finish creating
    // the object alone, and the race would not be tried.
    while (ready.load() < 2)
        std::this_thread::yield();
    go.store(true);
    a.join();
    b.join();
    QVERIFY(seen[0] != nullptr);
    QCOMPARE(seen[0], seen[1]);
    QCOMPARE(CCurrentState::Instance(), seen[0]);
}

// The second read shows that reading does not reset the type.
void TestSkin::currentStateStartsUnsetAndKeepsItsType()
{
    QCOMPARE(CCurrentState::Instance()->GetType(), -1);
    CCurrentState::Instance()->SetType(7);
    QCOMPARE(CCurrentState::Instance()->GetType(), 7);
    QCOMPARE(CCurrentState::Instance()->GetType(), 7);
}

// The copy is a separate object: it keeps 3 while the instance moves on to 11, and takes over 11
// only by assignment. The assignment returns its left side, as chained assignments need.
void TestSkin::currentStateAssignmentCopiesTheType()
{
    CCurrentState* state = CCurrentState::Instance();
    state->SetType(3);
    CCurrentState copy(*state);
    state->SetType(11);
    QCOMPARE(copy.GetType(), 3);
    CCurrentState& result = (copy = *state);
    QCOMPARE(&result, &copy);
    QCOMPARE(copy.GetType(), 11);
}

// The rows show that case does not matter and that White may be the end of a longer name, while a
// name that stops at "Whit" does not count.
void TestSkin::skinTestSelectsWhiteByName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("white");
    QTest::addRow("white") << QStringLiteral("white") << true;
    QTest::addRow("WHITE") << QStringLiteral("WHITE") << true;
    QTest::addRow("White") << QStringLiteral("White") << true;
    QTest::addRow("DarkWhite") << QStringLiteral("DarkWhite") << true;
    QTest::addRow("empty") << QString() << false;
    QTest::addRow("Black") << QStringLiteral("Black") << false;
    QTest::addRow("DustyBlue") << QStringLiteral("DustyBlue") << false;
    QTest::addRow("Whit") << QStringLiteral("Whit") << false;
}

void TestSkin::skinTestSelectsWhiteByName()
{
    QFETCH(QString, name);
    QFETCH(bool, white);
    const QString folder = white ? QStringLiteral("White") : QStringLiteral("DustyBlue");
    QCOMPARE(Skin::ForName(name).name, folder);
    KivGUI::SetSkinVersion(name);
    QCOMPARE(Skin::Current().name, folder);
    QCOMPARE(Skin::Folder(), folder);
    QCOMPARE(Skin::Current().Sheet("TamuTableView"),
             white ? QStringLiteral(":/OrvexComponent/CSS/TamuTableViewWhite.css") : QStringLiteral(":/OrvexComponent/CSS/TamuTableView.css"));
    // The host's utilities choose the same folder for the same name.
    QCOMPARE(KivGUI::SkinFolder(name), folder);
    KivGUI::SetSkinVersion(QStringLiteral("DustyBlue"));
}

void TestSkin::skinFolderFollowsTheKitsSkin()
{
    // The skin is read again at every call: a change shows at once.
    KivGUI::SetSkinVersion(QStringLiteral("White"));
    QCOMPARE(Skin::Folder(), QStringLiteral("White"));
    KivGUI::SetSkinVersion(QStringLiteral("DustyBlue"));
    QCOMPARE(Skin::Folder(), QStringLiteral("DustyBlue"));
}

void TestSkin::everyGeneratedSheetKeepsItsBytes_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QByteArray>("digest");
    const auto digests = sheetDigests();
    QVERIFY2(digests.size() == embeddedSheets().size() + folderSheets().size(),
             ORVEX_SHEET_DIGESTS " lists every embedded sheet and every sheet of the skin folders");
    for (const auto& entry : digests)
        QTest::addRow("%s", qPrintable(entry.first)) << entry.first << entry.second;
}

// The sheets are written from one template per widget; what a host loads stays what it was, to
// the byte.
void TestSkin::everyGeneratedSheetKeepsItsBytes()
{
    QFETCH(QString, path);
    QFETCH(QByteArray, digest);
    // Opened without the Text flag, so line endings are not translated and the digest covers the
    // bytes as stored.
    QFile file(path);
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
    // toHex() writes lower-case digits, so the digests in the list must be lower case too.
    QCOMPARE(QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256).toHex(), digest);
}

// Compares both directions: an embedded sheet without a digest fails, and so does a digest whose
// sheet is no longer embedded.
void TestSkin::theEmbeddedSheetsAreTheDigestedOnes()
{
    QStringList embedded;
    QDirIterator it(QStringLiteral(":/OrvexComponent/CSS"), QDir::Files);
    while (it.hasNext())
        embedded.append(it.next());
    QStringList digested;
    for (const auto& entry : sheetDigests()) {
        // Resource paths begin with a colon; this leaves out the entries for the copies in the
        // Skin/ folder.
        if (entry.first.startsWith(QLatin1Char(':')))
            digested.append(entry.first);
    }
    // The directory iterator promises no order, so both lists are sorted before they are compared.
    embedded.sort();
    digested.sort();
    QCOMPARE(embedded, digested);
}

void TestSkin::everyEmbeddedSheetIsReadable_data()
{
    QTest::addColumn<QString>("sheet");
    for (const QString& sheet : embeddedSheets())
        QTest::addRow("%s", qPrintable(sheet)) << sheet;
}

void TestSkin::everyEmbeddedSheetIsReadable()
{
    QFETCH(QString, sheet);
    const QString text = ReadAll(QStringLiteral(":/OrvexComponent/CSS/%1.css").arg(sheet));
    QVERIFY2(!text.isEmpty(), qPrintable(QStringLiteral("%1 is not readable").arg(sheet)));
    QVERIFY(!parseSheet(text).isEmpty());
}

void TestSkin::everySheetAppliesWithoutParseWarnings_data()
{
    QTest::addColumn<QString>("path");
    for (const QString& sheet : embeddedSheets())
        QTest::addRow("%s", qPrintable(sheet)) << QStringLiteral(":/OrvexComponent/CSS/%1.css").arg(sheet);
    for (const QString& sheet : folderSheets())
        QTest::addRow("Skin/%s", qPrintable(sheet)) << QStringLiteral("Skin/") + sheet;
}

void TestSkin::everySheetAppliesWithoutParseWarnings()
{
    QFETCH(QString, path);
    MessageCatcher catcher;
    // A widget tree with the objects the sheets select, so every rule is matched and drawn.
    QWidget host;
    auto* page = new TstSheetPageHost(&host);
    auto* bar = new TstSheetSplitHost(&host);
    for (const char* name : {"btnPre", "btnNext", "btnFirst", "btnLast"})
        (new QPushButton(page))->setObjectName(QLatin1String(name));
    (new QWidget(page))->setObjectName(QStringLiteral("wndBg"));
    new QLabel(QStringLiteral("1/3"), page);
    new QComboBox(page);
    for (const char* name : {"btnSplit_1", "btnSplit_64", "btnCustom", "btnFullScreen"})
        (new QToolButton(bar))->setObjectName(QLatin1String(name));
    new QComboBox(bar);
    QString text = ReadAll(path);
    QVERIFY(!text.isEmpty());
    text.replace(QStringLiteral("OrvexComponent--QPageComponent"), QStringLiteral("TstSheetPageHost"));
    text.replace(QStringLiteral("OrvexComponent--SplitToolBar"), QStringLiteral("TstSheetSplitHost"));
    text.replace(QStringLiteral("OrvexComponent--GolfGroupTreeCtrl"), QStringLiteral("TstSheetPageHost"));
    host.setStyleSheet(text);
    host.resize(300, 100);
    host.show();
    host.grab();
    QVERIFY2(catcher.Messages().isEmpty(), qPrintable(catcher.Messages().join(QLatin1Char('\n'))));
}

void TestSkin::pageButtonSpritesFollowTheFrameLayout_data()
{
    QTest::addColumn<QString>("sheet");
    QTest::addColumn<QString>("folder");
    // True for the table view sheets, which fix the button's size, false for the page component's
    // own sheets, which do not.
    QTest::addColumn<bool>("sizeRules");
    QTest::addRow("TamuTableView") << QStringLiteral("TamuTableView") << QStringLiteral("DustyBlue") << true;
    QTest::addRow("TamuTableViewWhite") << QStringLiteral("TamuTableViewWhite") << QStringLiteral("White") << true;
    QTest::addRow("QPageComponent") << QStringLiteral("QPageComponent") << QStringLiteral("DustyBlue") << false;
    QTest::addRow("QPageComponentWhite") << QStringLiteral("QPageComponentWhite") << QStringLiteral("White") << false;
}

void TestSkin::pageButtonSpritesFollowTheFrameLayout()
{
    QFETCH(QString, sheet);
    QFETCH(QString, folder);
    QFETCH(bool, sizeRules);
    const auto rules = parseSheet(ReadAll(QStringLiteral(":/OrvexComponent/CSS/%1.css").arg(sheet)));
    const QList<QPair<QString, QString>> buttons = {
        {QStringLiteral("btnPre"), QStringLiteral("previous.png")},
        {QStringLiteral("btnNext"), QStringLiteral("next.png")},
        {QStringLiteral("btnFirst"), QStringLiteral("firstpage.png")},
        {QStringLiteral("btnLast"), QStringLiteral("lastpage.png")},
    };
    const int frame = 12;
    for (const auto& button : buttons) {
        for (int k = 0; k < 4; ++k) {
            const QString selector = QStringLiteral("OrvexComponent--QPageComponent QPushButton#%1%2")
                                         .arg(button.first, QLatin1String(kStates[k]));
            QVERIFY2(rules.contains(selector), qPrintable(selector));
            const QString expected = QStringLiteral("url(./Skin/%1/TamuTableView/%2) 0 %3 0 %4")
                                         .arg(folder, button.second)
                                         .arg((3 - k) * frame)
                                         .arg(k * frame);
            QCOMPARE(rules[selector].value(QStringLiteral("border-image")), expected);
        }
        const auto normal = rules[QStringLiteral("OrvexComponent--QPageComponent QPushButton#%1").arg(button.first)];
        for (const char* property : {"min-width", "max-width", "min-height", "max-height"})
            QCOMPARE(normal.value(QLatin1String(property)), sizeRules ? QStringLiteral("12px") : QString());
    }
}

void TestSkin::splitToolBarSpritesFollowTheFrameLayout_data()
{
    QTest::addColumn<QString>("sheet");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("image");
    QTest::addColumn<int>("frame");
    // Nine split buttons, the custom one and the full-screen one for each of two sheets give 22
    // rows. The frame is 21 pixels wide, 24 for the full-screen button.
    for (const char* sheet : {"SplitToolBar", "SplitToolBarWhite"}) {
        for (int n : {1, 4, 6, 8, 9, 16, 25, 36, 64})
            QTest::addRow("%s/btnSplit_%d", sheet, n)
                << QString::fromLatin1(sheet) << QStringLiteral("btnSplit_%1").arg(n)
                << QStringLiteral("Split_%1.png").arg(n) << 21;
        QTest::addRow("%s/btnCustom", sheet) << QString::fromLatin1(sheet) << QStringLiteral("btnCustom")
                                             << QStringLiteral("Split_Custom.png") << 21;
        QTest::addRow("%s/btnFullScreen", sheet) << QString::fromLatin1(sheet) << QStringLiteral("btnFullScreen")
                                                 << QStringLiteral("FullScrren.png") << 24;
    }
}

void TestSkin::splitToolBarSpritesFollowTheFrameLayout()
{
    QFETCH(QString, sheet);
    QFETCH(QString, button);
    QFETCH(QString, image);
    QFETCH(int, frame);
    const QString folder = sheet.endsWith(QLatin1String("White")) ? QStringLiteral("White") : QStringLiteral("DustyBlue");
    const auto rules = parseSheet(ReadAll(QStringLiteral(":/OrvexComponent/CSS/%1.css").arg(sheet)));
    for (int k = 0; k < 4; ++k) {
        const QString selector = QStringLiteral("OrvexComponent--SplitToolBar QToolButton#%1%2").arg(button, QLatin1String(kStates[k]));
        QVERIFY2(rules.contains(selector), qPrintable(selector));
        const auto& d = rules[selector];
        const int left = k * frame;
        const int right = (3 - k) * frame;
        QCOMPARE(d.value(QStringLiteral("border-image")),
                 QStringLiteral("url(./Skin/%1/SplitToolBar/%2) 0 %3 0 %4").arg(folder, image).arg(right).arg(left));
        QCOMPARE(d.value(QStringLiteral("border-width")), QStringLiteral("0px %1px 0px %2px").arg(right).arg(left));
        QCOMPARE(d.value(QStringLiteral("margin")), QStringLiteral("0px %1px 0px %2px").arg(-right).arg(-left));
    }
    const auto normal = rules[QStringLiteral("OrvexComponent--SplitToolBar QToolButton#%1").arg(button)];
    QCOMPARE(normal.value(QStringLiteral("min-width")), QStringLiteral("21px"));
    QCOMPARE(normal.value(QStringLiteral("max-width")), QStringLiteral("21px"));
    QCOMPARE(normal.value(QStringLiteral("min-height")), QStringLiteral("17px"));
    QCOMPARE(normal.value(QStringLiteral("max-height")), QStringLiteral("17px"));

    const QString combo = QStringLiteral("OrvexComponent--SplitToolBar QComboBox");
    QCOMPARE(rules[combo].value(QStringLiteral("border-image")),
             QStringLiteral("url(./Skin/%1/SplitToolBar/ComboBox.png) 0 1 0 1").arg(folder));
    QCOMPARE(rules[combo].value(QStringLiteral("border-width")), QStringLiteral("0px 1px 0px 1px"));
    QCOMPARE(rules[combo].value(QStringLiteral("min-width")), QStringLiteral("80px"));
    QCOMPARE(rules[combo].value(QStringLiteral("height")), QStringLiteral("21px"));
    const auto dropDown = rules[combo + QStringLiteral("::drop-down")];
    QCOMPARE(dropDown.value(QStringLiteral("width")), QStringLiteral("14px"));
    QCOMPARE(dropDown.value(QStringLiteral("subcontrol-position")), QStringLiteral("top right"));
    const char* arrows[4] = {"DropDownNormal.png", "DropDownHover.png", "DropDownPress.png", "DropDownDisable.png"};
    for (int k = 0; k < 4; ++k)
        QCOMPARE(rules[combo + QStringLiteral("::down-arrow") + QLatin1String(kStates[k])].value(QStringLiteral("image")),
                 QStringLiteral("url(./Skin/%1/SplitToolBar/%2)").arg(folder, QLatin1String(arrows[k])));
}

void TestSkin::pageSheetsHoldTheirOwnColours()
{
    const auto dark = parseSheet(ReadAll(QStringLiteral(":/OrvexComponent/CSS/QPageComponent.css")));
    const auto white = parseSheet(ReadAll(QStringLiteral(":/OrvexComponent/CSS/QPageComponentWhite.css")));
    const QString bg = QStringLiteral("OrvexComponent--QPageComponent QWidget#wndBg");
    QCOMPARE(dark[bg].value(QStringLiteral("background")), QStringLiteral("#2F3337"));
    QCOMPARE(white[bg].value(QStringLiteral("background")), QStringLiteral("#F6F6F6"));
    for (const char* selector : {"OrvexComponent--QPageComponent QLabel", "OrvexComponent--QPageComponent QComboBox"}) {
        QCOMPARE(dark[QLatin1String(selector)].value(QStringLiteral("color")), QStringLiteral("#b1b1b1"));
        QCOMPARE(white[QLatin1String(selector)].value(QStringLiteral("color")), QStringLiteral("#4a4a4a"));
    }

    const auto tamu = parseSheet(ReadAll(QStringLiteral(":/OrvexComponent/CSS/TamuTableView.css")));
    const auto tamuWhite = parseSheet(ReadAll(QStringLiteral(":/OrvexComponent/CSS/TamuTableViewWhite.css")));
    const auto block = tamu.value(QStringLiteral("OrvexComponent--QPageComponent"));
    QCOMPARE(block.value(QStringLiteral("font-size")), QStringLiteral("12px"));
    QCOMPARE(block.value(QStringLiteral("font-family")), QStringLiteral("\"微软雅黑\""));
    QCOMPARE(block.value(QStringLiteral("background-color")), QStringLiteral("rgb(54,58,63)"));
    QVERIFY(!tamuWhite.contains(QStringLiteral("OrvexComponent--QPageComponent")));
}

void TestSkin::sheetPairsDifferOnlyInFolderAndTheirOwnRules()
{
    // Apart from the grounds that the dark sheets paint (the page bars' blocks and their labels'
    // colour, the split toolbar's background and its ratio box's colours), a white sheet is its
    // default twin with the folder White.
    const QStringList darkOnly = {QStringLiteral("OrvexComponent--QPageComponent"), QStringLiteral("OrvexComponent--QPageComponent QLabel"),
                                  QStringLiteral("OrvexComponent--QPagingControl"), QStringLiteral("OrvexComponent--QPagingControl QLabel")};
    const QStringList ownColours = {QStringLiteral("background"), QStringLiteral("color")};
    for (const char* base : {"TamuTableView", "SplitToolBar"}) {
        auto dark = parseSheet(ReadAll(QStringLiteral(":/OrvexComponent/CSS/%1.css").arg(QLatin1String(base))));
        const auto white = parseSheet(ReadAll(QStringLiteral(":/OrvexComponent/CSS/%1White.css").arg(QLatin1String(base))));
        for (const QString& rule : darkOnly)
            dark.remove(rule);
        QCOMPARE(dark.keys(), white.keys());
        for (auto it = dark.cbegin(); it != dark.cend(); ++it) {
            QCOMPARE(white[it.key()].keys(), it.value().keys());
            for (auto d = it.value().cbegin(); d != it.value().cend(); ++d) {
                if (ownColours.contains(d.key()))
                    continue;
                QString expected = d.value();
                expected.replace(QStringLiteral("./Skin/DustyBlue/"), QStringLiteral("./Skin/White/"));
                QCOMPARE(white[it.key()].value(d.key()), expected);
            }
        }
    }
}

void TestSkin::skinFolderSheetsHoldTheirEmbeddedTwinsRules()
{
    const QString dark = ReadAll(QStringLiteral("Skin/DustyBlue/SplitToolBar/SplitToolBar.css"));
    const QString white = ReadAll(QStringLiteral("Skin/White/SplitToolBar/SplitToolBarWhite.css"));
    QVERIFY2(!dark.isEmpty() && !white.isEmpty(), "the build places the split toolbar sheets in Skin/");
    QCOMPARE(parseSheet(dark), parseSheet(ReadAll(QStringLiteral(":/OrvexComponent/CSS/SplitToolBar.css"))));
    QCOMPARE(parseSheet(white), parseSheet(ReadAll(QStringLiteral(":/OrvexComponent/CSS/SplitToolBarWhite.css"))));
    QVERIFY(!dark.contains(QLatin1String("/White/")));
    QVERIFY(!white.contains(QLatin1String("/DustyBlue/")));
}

void TestSkin::everyImageASheetNamesExistsWithItsFrames_data()
{
    QTest::addColumn<QString>("path");
    for (const QString& sheet : embeddedSheets())
        QTest::addRow("%s", qPrintable(sheet)) << QStringLiteral(":/OrvexComponent/CSS/%1.css").arg(sheet);
    QTest::addRow("DustyBlue golf") << QStringLiteral("Skin/DustyBlue/GroupTreeCtrl/GolfGroupTreeCtrl.qss");
    QTest::addRow("White golf") << QStringLiteral("Skin/White/GroupTreeCtrl/GolfGroupTreeCtrl.qss");
    QTest::addRow("DustyBlue region") << QStringLiteral("Skin/DustyBlue/RegionTreeCtrl/RegionTreeCtrl.qss");
    QTest::addRow("White region") << QStringLiteral("Skin/White/RegionTreeCtrl/RegionTreeCtrl.qss");
}

void TestSkin::everyImageASheetNamesExistsWithItsFrames()
{
    QFETCH(QString, path);
    const auto rules = parseSheet(ReadAll(path));
    QVERIFY(!rules.isEmpty());
    const QRegularExpression url(QStringLiteral("url\\(([^)]+)\\)(?: 0 (\\d+) 0 (\\d+))?"));
    int images = 0;
    for (const auto& declarations : rules) {
        for (const QString& value : declarations) {
            const auto m = url.match(value);
            if (!m.hasMatch())
                continue;
            ++images;
            const QImage image(m.captured(1));
            QVERIFY2(!image.isNull(), qPrintable(QStringLiteral("%1 names %2, which is missing").arg(path, m.captured(1))));
            const bool sprite = m.captured(1).contains(QLatin1String("/SplitToolBar/Split"))
                || m.captured(1).contains(QLatin1String("/SplitToolBar/FullScrren"))
                || m.captured(1).contains(QLatin1String("/TamuTableView/"));
            if (sprite) {
                // Four frames side by side: the slices add up to three frames.
                const int frames3 = m.captured(2).toInt() + m.captured(3).toInt();
                QCOMPARE(image.width() * 3, frames3 * 4);
            }
        }
    }
    QVERIFY(images > 0);
}

// Loads each picture instead of looking for the file, so one that cannot be decoded fails too.
void TestSkin::treeImagesExistInBothSkins()
{
    for (const char* folder : {"DustyBlue", "White"}) {
        for (const char* file : {"TreeCtrl/LoadPicFail_small.png", "TreeCtrl/LoadPicFail_big.png", "TreeCtrl/Offline.png",
                                 "TreeCtrl/Playing.png", "TreeCtrl/Playback.png", "VIMainControlUI/intercom_cell_n.png"}) {
            const QString path = QStringLiteral("./Skin/%1/%2").arg(QLatin1String(folder), QLatin1String(file));
            QVERIFY2(!QImage(path).isNull(), qPrintable(path));
        }
    }
}

// A sheet that is not there is an ordinary case: the call returns false, the widget keeps the
// style it had and nothing is logged. A null widget also gives false, although the sheet named
// with it exists.
void TestSkin::missingSheetIsSkippedSilently()
{
    MessageCatcher catcher;
    QWidget widget;
    widget.setStyleSheet(QStringLiteral("QWidget { color: red; }"));
    QVERIFY(!Skin::ApplyStyleSheetFile(&widget, QStringLiteral("Skin/NoSuchSkin/SplitToolBar/SplitToolBar.css")));
    QCOMPARE(widget.styleSheet(), QStringLiteral("QWidget { color: red; }"));
    QVERIFY(!Skin::ApplyStyleSheetFile(nullptr, QStringLiteral(":/OrvexComponent/CSS/SplitToolBar.css")));
    QVERIFY(catcher.Messages().isEmpty());
}

// The path is built from the skin set at the time of the call, below the working directory:
// DarkWhite leads to the White folder, an empty name to DustyBlue.
void TestSkin::sarnSkinPathAndSheetLoading()
{
    KivGUI::SetSkinVersion(QStringLiteral("DarkWhite"));
    QCOMPARE(Sarn::CommonFun::GetSkinPath(QStringLiteral("GroupTreeCtrl"), QStringLiteral("GolfGroupTreeCtrl.qss")),
             QDir::current().filePath(QStringLiteral("Skin/White/GroupTreeCtrl/GolfGroupTreeCtrl.qss")));
    KivGUI::SetSkinVersion(QString());
    const QString path = Sarn::CommonFun::GetSkinPath(QStringLiteral("GroupTreeCtrl"), QStringLiteral("GolfGroupTreeCtrl.qss"));
    QCOMPARE(path, QDir::current().filePath(QStringLiteral("Skin/DustyBlue/GroupTreeCtrl/GolfGroupTreeCtrl.qss")));
    QString text = QStringLiteral("untouched");
    QVERIFY(Sarn::CommonFun::loadStyleSheet(path, text));
    QVERIFY(text.contains(QLatin1String("GolfGroupTreeCtrl")));
    // Set again so that the failed load can be told from the successful one before it: on failure
    // the caller's text must stay as it was.
    text = QStringLiteral("untouched");
    QVERIFY(!Sarn::CommonFun::loadStyleSheet(path + QStringLiteral(".missing"), text));
    QCOMPARE(text, QStringLiteral("untouched"));
    KivGUI::SetSkinVersion(QStringLiteral("DustyBlue"));
}

// Sheets double their slices when they switch to a twin, so a twin of any other size would shift
// the frames of a strip.
void TestSkin::everySkinPictureHasATwinOfTwiceItsSize()
{
    int pictures = 0;
    for (const char* skin : {"DustyBlue", "White"}) {
        QDirIterator it(QStringLiteral("Skin/%1").arg(QLatin1String(skin)), {QStringLiteral("*.png")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            // The search finds the twins as well; without this skip each of them would be asked
            // for a twin of its own.
            if (path.endsWith(QLatin1String("@2x.png")))
                continue;
            ++pictures;
            const QImage twin(Skin::TwinPath(path));
            QVERIFY2(!twin.isNull(), qPrintable(path + QLatin1String(" has no @2x twin")));
            QCOMPARE(twin.size(), QImage(path).size() * 2);
        }
    }
    QVERIFY(pictures > 0);
}

// Only border-image is rewritten, because its slices count picture pixels and must grow with the
// picture: 36 becomes 72. A rewritten url comes out in double quotes, whatever it had before.
void TestSkin::sheetsNameTheTwinsWithDoubledSlicesAboveOneX_data()
{
    QTest::addColumn<QString>("sheet");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QString>("expected");
    const QString sprite = QStringLiteral("QPushButton { border-image: url(./Skin/DustyBlue/TamuTableView/next.png) 0 36 0 0; }");
    QTest::addRow("1x: as it is") << sprite << 1.0 << sprite;
    QTest::addRow("2x: the twin, slices doubled")
        << sprite << 2.0 << QStringLiteral("QPushButton { border-image: url(\"./Skin/DustyBlue/TamuTableView/next@2x.png\") 0 72 0 0; }");
    // Ratios between 1 and 2 also take the twin, and the slices still double instead of growing by
    // 1.5, since they follow the picture and not the screen.
    QTest::addRow("1.5x: the twin too, as Qt loads it")
        << sprite << 1.5 << QStringLiteral("QPushButton { border-image: url(\"./Skin/DustyBlue/TamuTableView/next@2x.png\") 0 72 0 0; }");
    // A single slice value is doubled like four, and the word after it is kept. The space after
    // the colon is part of the rewritten text.
    QTest::addRow("quoted, one slice, then the tile rule")
        << QStringLiteral("a { border-image:url('Skin/White/SplitToolBar/ComboBox.png') 1 stretch; }") << 2.0
        << QStringLiteral("a { border-image: url(\"Skin/White/SplitToolBar/ComboBox@2x.png\") 2 stretch; }");
    // Without a twin the 1x picture stays in use, so its slices must stay too.
    const QString missing = QStringLiteral("b { border-image: url(./Skin/DustyBlue/NoSuch/next.png) 0 36 0 0; }");
    QTest::addRow("no twin: as it is") << missing << 2.0 << missing;
    const QString image = QStringLiteral("c { image: url(./Skin/DustyBlue/SplitToolBar/DropDownNormal.png); }");
    QTest::addRow("image: left to Qt") << image << 2.0 << image;
}

void TestSkin::sheetsNameTheTwinsWithDoubledSlicesAboveOneX()
{
    QFETCH(QString, sheet);
    QFETCH(qreal, ratio);
    QFETCH(QString, expected);
    QCOMPARE(Skin::SheetForRatio(sheet, ratio), expected);
}

// TwinOf tells three cases apart: Usable for exactly twice the size, Unusable for a twin that
// cannot be read or has another size, Missing for none. PicturePath gives the 1x picture unless
// the twin is usable.
void TestSkin::aTwinThatCannotBeUsedIsNeitherNamedNorLeftToQt()
{
    // Pictures of 4 x 4 pixels: "good" with a twin of 8 x 8, "empty" with a twin of no bytes,
    // "small" with a twin of 6 x 6, "alone" with none.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString root = dir.path() + QLatin1Char('/');
    // Passes on whether saving worked, so that a picture that could not be written stops the test
    // here and not in a later comparison.
    auto picture = [&](const QString& name, int size) {
        QImage image(size, size, QImage::Format_ARGB32);
        image.fill(Qt::red);
        return image.save(root + name);
    };
    QVERIFY(picture(QStringLiteral("good.png"), 4) && picture(QStringLiteral("good@2x.png"), 8));
    QVERIFY(picture(QStringLiteral("empty.png"), 4));
    // Opening for writing creates the file with no bytes, and the temporary object closes it at
    // the end of the statement.
    QVERIFY(QFile(root + QStringLiteral("empty@2x.png")).open(QIODevice::WriteOnly));
    QVERIFY(picture(QStringLiteral("small.png"), 4) && picture(QStringLiteral("small@2x.png"), 6));
    QVERIFY(picture(QStringLiteral("alone.png"), 4));
    QCOMPARE(Skin::TwinOf(root + QStringLiteral("good.png")), Skin::Twin::Usable);
    QCOMPARE(Skin::TwinOf(root + QStringLiteral("empty.png")), Skin::Twin::Unusable);
    QCOMPARE(Skin::TwinOf(root + QStringLiteral("small.png")), Skin::Twin::Unusable);
    QCOMPARE(Skin::TwinOf(root + QStringLiteral("alone.png")), Skin::Twin::Missing);
    QCOMPARE(Skin::PicturePath(root + QStringLiteral("good.png"), 2), root + QStringLiteral("good@2x.png"));
    QCOMPARE(Skin::PicturePath(root + QStringLiteral("empty.png"), 2), root + QStringLiteral("empty.png"));
    QCOMPARE(Skin::PicturePath(root + QStringLiteral("small.png"), 2), root + QStringLiteral("small.png"));

    // The rules cover a usable twin, an unusable one under border-image, an unusable one under
    // image, and a line that needs no change. arg() replaces every %1 with the folder.
    const QString sheet = QStringLiteral("a { border-image: url(%1good.png) 0 2 0 0; }\n"
                                         "b { border-image: url(%1empty.png) 0 2 0 0; }\n"
                                         "c { image: url('%1small.png'); }\n"
                                         "d { image: url(%1good.png); border-image: url(%1alone.png) 1; }")
                              .arg(root);
    QCOMPARE(Skin::SheetForRatio(sheet, 1), sheet);
    // At a high ratio Qt looks for an @2x file beside a picture by itself. Leaving off ".png"
    // keeps it from finding the unusable twin, and this is done for image as well as border-image.
    // The slices of "empty" stay at 2, because the 1x picture is drawn, while those of "good" go
    // from 2 to 4.
    QCOMPARE(Skin::SheetForRatio(sheet, 2), QStringLiteral("a { border-image: url(\"%1good@2x.png\") 0 4 0 0; }\n"
                                                           "b { border-image: url(\"%1empty\") 0 2 0 0; }\n"
                                                           "c { image: url(\"%1small\"); }\n"
                                                           "d { image: url(%1good.png); border-image: url(%1alone.png) 1; }")
                                                .arg(root));
    // Qt's reader completes a name without a suffix to the 1x picture.
    QCOMPARE(QImage(root + QStringLiteral("empty")).size(), QSize(4, 4));

    // A twin mended later is used from then on, and one broken later no more.
    QVERIFY(QFile::remove(root + QStringLiteral("small@2x.png")));
    QVERIFY(picture(QStringLiteral("small@2x.png"), 8));
    // The first answer for this picture was Unusable, so TwinOf may not hold on to an earlier
    // answer once the file has changed.
    QCOMPARE(Skin::TwinOf(root + QStringLiteral("small.png")), Skin::Twin::Usable);
    QVERIFY(QFile::remove(root + QStringLiteral("good@2x.png")));
    QVERIFY(QFile(root + QStringLiteral("good@2x.png")).open(QIODevice::WriteOnly));
    // The other direction: "good" was Usable until its twin was replaced by a file without bytes.
    QCOMPARE(Skin::TwinOf(root + QStringLiteral("good.png")), Skin::Twin::Unusable);
}

void TestSkin::skinFolderSearchGoesFromTheWorkingDirectoryToThePackage()
{
    QTemporaryDir host;
    SearchScene scene(QDir::tempPath());
    QVector<Skin::FolderCandidate> order = Skin::SearchOrder();
    QCOMPARE(order.size(), 3);
    QCOMPARE(order.at(0).source, Skin::FolderSource::WorkingDirectory);
    QCOMPARE(order.at(0).path, QStringLiteral("./Skin"));
    QCOMPARE(order.at(1).source, Skin::FolderSource::Application);
    QCOMPARE(order.at(1).path, buildSkinFolder());
    QCOMPARE(order.at(2).source, Skin::FolderSource::Package);
    // The package's folder is found from where the library's code is, here this program.
    QVERIFY2(QRegularExpression(QStringLiteral("/share/OrvexComponent(Qt6)?/Skin$")).match(order.at(2).path).hasMatch(),
             qPrintable(order.at(2).path));
    QVERIFY(order.at(2).path.startsWith(QFileInfo(QCoreApplication::applicationDirPath() + QStringLiteral("/..")).canonicalFilePath()));

    // The host's folder comes second, made absolute when it is set; an empty one takes it back.
    const QString relative = QDir::current().relativeFilePath(host.path());
    SkinFolder::SetHostFolder(relative);
    QCOMPARE(SkinFolder::HostFolder(), QFileInfo(host.path()).absoluteFilePath());
    order = Skin::SearchOrder();
    QCOMPARE(order.size(), 4);
    QCOMPARE(order.at(1).source, Skin::FolderSource::Host);
    QCOMPARE(order.at(1).path, QFileInfo(host.path()).absoluteFilePath());
    QCOMPARE(order.at(2).source, Skin::FolderSource::Application);
    SkinFolder::SetHostFolder(QString());
    QCOMPARE(SkinFolder::HostFolder(), QString());
    QCOMPARE(Skin::SearchOrder().size(), 3);
}

void TestSkin::skinFolderIsTheFirstThatHoldsTheSkin_data()
{
    // Four candidates, each holding nothing ("-"), the skin's folder ("D" for DustyBlue, "W" for
    // White) or a file in its place ("f").
    QTest::addColumn<QString>("holds");
    QTest::addColumn<QString>("skin");
    QTest::addColumn<int>("expected"); // the candidate taken, -1 for the built-in folder
    QTest::addRow("all hold it: the first") << "DDDD" << "DustyBlue" << 0;
    QTest::addRow("the first lacks it: the second") << "-DDD" << "DustyBlue" << 1;
    QTest::addRow("only the third") << "--D-" << "DustyBlue" << 2;
    QTest::addRow("only the last") << "---D" << "DustyBlue" << 3;
    QTest::addRow("another skin's folder does not count") << "WW-D" << "DustyBlue" << 3;
    QTest::addRow("the white skin finds its own") << "DDW-" << "White" << 2;
    QTest::addRow("a file of the skin's name does not count") << "ffD-" << "DustyBlue" << 2;
    QTest::addRow("none: built in") << "----" << "DustyBlue" << -1;
    QTest::addRow("none of the white skin: built in") << "DDDD" << "White" << -1;
}

void TestSkin::skinFolderIsTheFirstThatHoldsTheSkin()
{
    QFETCH(QString, holds);
    QFETCH(QString, skin);
    QFETCH(int, expected);
    QTemporaryDir root;
    QVector<Skin::FolderCandidate> candidates;
    const Skin::FolderSource sources[4] = {Skin::FolderSource::WorkingDirectory, Skin::FolderSource::Host,
                                           Skin::FolderSource::Application, Skin::FolderSource::Package};
    for (int i = 0; i < 4; ++i) {
        const QString folder = root.filePath(QString::number(i));
        QVERIFY(QDir().mkpath(folder));
        const QChar what = holds.at(i);
        if (what == QLatin1Char('D') || what == QLatin1Char('W'))
            QVERIFY(QDir().mkpath(folder + (what == QLatin1Char('D') ? QStringLiteral("/DustyBlue") : QStringLiteral("/White"))));
        if (what == QLatin1Char('f')) {
            QFile file(folder + QLatin1Char('/') + skin);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        candidates.append({sources[i], folder});
    }
    const Skin::FolderCandidate found = Skin::FindFolder(candidates, skin);
    if (expected < 0) {
        QCOMPARE(found.source, Skin::FolderSource::BuiltIn);
        QCOMPARE(found.path, QStringLiteral(":/OrvexComponent/Skin"));
    } else {
        QCOMPARE(found.source, sources[expected]);
        QCOMPARE(found.path, candidates.at(expected).path);
    }
}

void TestSkin::widgetsStartedElsewhereTakeTheirPicturesFromTheFoundFolder_data()
{
    QTest::addColumn<QString>("skin");
    QTest::addColumn<bool>("skinHere");     // the working directory holds a copy of Skin/
    QTest::addColumn<bool>("hostFolder");   // the host set a copy of its own
    QTest::addColumn<QString>("expected");  // "here", "host" or "application"
    for (const char* skin : {"DustyBlue", "White"}) {
        QTest::addRow("%s: Skin/ here", skin) << skin << true << true << "here";
        QTest::addRow("%s: the host's folder", skin) << skin << false << true << "host";
        QTest::addRow("%s: beside the application", skin) << skin << false << false << "application";
    }
}

void TestSkin::widgetsStartedElsewhereTakeTheirPicturesFromTheFoundFolder()
{
    QFETCH(QString, skin);
    QFETCH(bool, skinHere);
    QFETCH(bool, hostFolder);
    QFETCH(QString, expected);
    QTemporaryDir elsewhere;
    QTemporaryDir host;
    if (skinHere)
        QVERIFY(copyFolder(buildSkinFolder(), elsewhere.filePath(QStringLiteral("Skin"))));
    if (hostFolder)
        QVERIFY(copyFolder(buildSkinFolder(), host.filePath(QStringLiteral("MySkins"))));
    SearchScene scene(elsewhere.path());
    KivGUI::SetSkinVersion(skin);
    if (hostFolder)
        SkinFolder::SetHostFolder(host.filePath(QStringLiteral("MySkins")));
    const QString root = expected == QLatin1String("here") ? QStringLiteral("./Skin")
                         : expected == QLatin1String("host") ? host.filePath(QStringLiteral("MySkins"))
                                                             : buildSkinFolder();
    QCOMPARE(SkinFolder::Current(), root);

    MessageCatcher catcher;
    SplitToolBar bar;
    GolfGroupTreeCtrl golf;
    RegionTreeCtrl region;
    TamuTableView table;
    for (QWidget* widget : std::initializer_list<QWidget*>{&bar, &golf, &region, &table}) {
        const QString name = QString::fromLatin1(widget->metaObject()->className());
        const QStringList pictures = Pictures(widget->styleSheet());
        QVERIFY2(!pictures.isEmpty(), qPrintable(name + QStringLiteral(" has no pictures")));
        for (const QString& picture : pictures) {
            QVERIFY2(picture.startsWith(root + QLatin1Char('/')), qPrintable(name + QStringLiteral(": ") + picture));
            QVERIFY2(!QImage(picture).isNull(), qPrintable(name + QStringLiteral(": cannot read ") + picture));
        }
    }
    // The split toolbar's and the trees' sheets are the found folder's own.
    const bool white = skin == QLatin1String("White");
    const QString folder = white ? QStringLiteral("White") : QStringLiteral("DustyBlue");
    const QString split = ReadAll(QStringLiteral("%1/%2/SplitToolBar/%3").arg(root, folder,
                                  white ? QStringLiteral("SplitToolBarWhite.css") : QStringLiteral("SplitToolBar.css")));
    QVERIFY(!split.isEmpty());
    QCOMPARE(Pictures(bar.styleSheet()).size(), Pictures(split).size());
    QVERIFY2(catcher.Messages().isEmpty(), qPrintable(catcher.Messages().join(QLatin1Char('\n'))));
}

void TestSkin::builtInFolderHoldsEveryFileOfTheSkinFolder()
{
    int files = 0;
    QDirIterator it(buildSkinFolder(), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        const QString relative = QDir(buildSkinFolder()).relativeFilePath(file);
        const QString builtIn = Skin::BuiltInFolder() + QLatin1Char('/') + relative;
        QFile disk(file);
        QFile resource(builtIn);
        QVERIFY(disk.open(QIODevice::ReadOnly));
        QVERIFY2(resource.open(QIODevice::ReadOnly), qPrintable(builtIn));
        QVERIFY2(disk.readAll() == resource.readAll(), qPrintable(relative));
        ++files;
    }
    QVERIFY2(files > 40, "the build's Skin/ folder holds both skins' sheets and pictures");
    QDirIterator builtIns(Skin::BuiltInFolder(), QDir::Files, QDirIterator::Subdirectories);
    int count = 0;
    while (builtIns.hasNext()) {
        builtIns.next();
        ++count;
    }
    QCOMPARE(count, files);
}

void TestSkin::builtInSheetsNameOnlyBuiltInPictures()
{
    // What the widgets set when nothing is found: each sheet of the built-in folder, its
    // pictures taken from there, names only pictures that read.
    QDirIterator it(Skin::BuiltInFolder(), {QStringLiteral("*.css"), QStringLiteral("*.qss")}, QDir::Files,
                    QDirIterator::Subdirectories);
    int sheets = 0;
    while (it.hasNext()) {
        const QString sheet = ReadAll(it.next());
        const QStringList pictures = Pictures(Skin::RelocatedTo(sheet, Skin::BuiltInFolder()));
        QVERIFY(!pictures.isEmpty());
        for (const QString& picture : pictures) {
            QVERIFY2(picture.startsWith(Skin::BuiltInFolder() + QLatin1Char('/')), qPrintable(picture));
            QVERIFY2(!QImage(picture).isNull(), qPrintable(it.filePath() + QStringLiteral(": ") + picture));
        }
        ++sheets;
    }
    QCOMPARE(sheets, folderSheets().size()); // the split toolbar's, the golf tree's and the region tree's, of each skin
}

void TestSkin::skinFolderInUseIsSaidOnceUntilItChanges()
{
    QTemporaryDir elsewhere;
    QTemporaryDir here;
    QVERIFY(copyFolder(buildSkinFolder(), here.filePath(QStringLiteral("Skin"))));
    SearchScene scene(elsewhere.path());
    SkinFolderLog log;
    {
        SplitToolBar first;
        SplitToolBar second;
        GolfGroupTreeCtrl golf;
    }
    QCOMPARE(log.Lines().size(), 1);
    QVERIFY2(log.Lines().first().contains(buildSkinFolder()) && log.Lines().first().contains(QLatin1String("beside the application")),
             qPrintable(log.Lines().first()));
    // Started in a folder with Skin/: the working directory's folder is said, once.
    QDir::setCurrent(here.path());
    {
        SplitToolBar bar;
        SplitToolBar again;
    }
    QCOMPARE(log.Lines().size(), 2);
    QVERIFY2(log.Lines().at(1).contains(QFileInfo(here.filePath(QStringLiteral("Skin"))).canonicalFilePath())
                 || log.Lines().at(1).contains(here.filePath(QStringLiteral("Skin"))),
             qPrintable(log.Lines().at(1)));
    QVERIFY(log.Lines().at(1).contains(QLatin1String("working directory")));
}

QTEST_MAIN(TestSkin)
#include "tst_skin.moc"
