// The skin pictures on a 2x screen: every widget that shows one shows its "@2x" twin, pixel for
// pixel, and not the 1x picture enlarged. The program runs at a scale factor of 2 throughout.
#include "GolfGroupTreeCtrl.h"
#include "KivSkin.h"
#include "RegionTreeCtrl.h"
#include "SplitToolBar.h"
#include "TreeModels.h"
#include "TreeNotation.h"
#include "TreeProxyModels.h"
#include "tables/QPageComponent.h"
#include "tables/QPagingControl.h"
#include "trees/TreeItemDelegate.h"

#include <QAbstractButton>
#include <QPushButton>
#include <QToolButton>
#include <QTreeView>
#include <QDir>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

using namespace OrvexComponent;
using namespace OrvexModel;

namespace {

// True when every opaque pixel of `picture` appears unchanged in `shot` at `offset`. The
// transparent pixels show what lies behind and are not compared.
bool matchesAt(const QImage& shot, const QImage& picture, const QPoint& offset)
{
    // The caller must keep `picture` at `offset` inside `shot`, since nothing here checks the
    // bounds. A picture without an opaque pixel matches anywhere.
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb pixel = picture.pixel(x, y);
            // The whole colour value is compared, alpha included, so an opaque pixel of the
            // picture does not match a half transparent one in the shot.
            if (qAlpha(pixel) == 255 && shot.pixel(x + offset.x(), y + offset.y()) != pixel)
                return false;
        }
    }
    return true;
}

// The first place where `picture` appears in `shot`, if any.
bool findPicture(const QImage& shot, const QImage& picture, QPoint* at)
{
    // The loop limits keep the picture wholly inside the shot, as matchesAt() needs. A 24x24
    // picture in a 24x24 shot is tried at (0, 0) alone, and a picture larger than the shot is
    // tried nowhere, so the answer is false.
    for (int dy = 0; dy + picture.height() <= shot.height(); ++dy) {
        for (int dx = 0; dx + picture.width() <= shot.width(); ++dx) {
            // `at` is written only on a match; after a false result it still holds what the caller
            // put there.
            if (matchesAt(shot, picture, QPoint(dx, dy))) {
                *at = QPoint(dx, dy);
                return true;
            }
        }
    }
    return false;
}

QString twinOf(const QString& path)
{
    QString twin = path;
    return twin.insert(path.lastIndexOf(QLatin1Char('.')), QLatin1String("@2x"));
}

// Frame `frame` of a four-frame sprite (the whole picture for frame -1).
QImage frameOf(const QImage& picture, int frame)
{
    if (frame < 0)
        return picture;
    // Frames lie side by side from the left. A sheet 48 pixels wide has frames 12 wide, and frame
    // 3 starts at x = 36; in its twin, 96 wide, the same frame is 24 wide and starts at 72.
    const int width = picture.width() / 4;
    return picture.copy(frame * width, 0, width, picture.height());
}

// The grab must hold the twin's pixels and must not be the 1x picture enlarged.
void verifyShowsTwin(const QImage& shot, const QString& path, int frame)
{
    // Both pictures are read straight from disk, relative to the working directory, so what is
    // expected does not depend on how the widgets load them.
    const QImage oneX = QImage(path).convertToFormat(QImage::Format_ARGB32);
    const QImage twoX = QImage(twinOf(path)).convertToFormat(QImage::Format_ARGB32);
    // A failed check returns from this helper only and not from the test that called it. The tests
    // therefore call it as their last statement.
    QVERIFY2(!oneX.isNull() && !twoX.isNull(), qPrintable(path + QLatin1String(" or its twin is missing")));
    // The exact doubling has to hold before frames are cut, or frame N of the twin would not cover
    // the same part of the sheet as frame N of the 1x picture.
    QCOMPARE(twoX.size(), oneX.size() * 2);
    const QImage twin = frameOf(twoX, frame);
    // The fast transformation blends no colours: a 1x pixel becomes a 2x2 block of the same value,
    // which makes an exact comparison possible. Scaling to the twin's own size lets matchesAt()
    // lay the two over each other at (0, 0).
    const QImage enlarged = frameOf(oneX, frame).scaled(twin.size(), Qt::IgnoreAspectRatio, Qt::FastTransformation);
    // Finer lines: every twin pixel lies on the enlarged picture. Fuller shapes: the other way round.
    const bool finer = matchesAt(enlarged, twin, QPoint());
    // If both pictures lie on each other, their opaque pixels are the same and finding one in the
    // grab would say nothing about which was drawn. The test then fails on its material and not on
    // the widget.
    QVERIFY2(!finer || !matchesAt(twin, enlarged, QPoint()), "the 2x picture is the 1x one enlarged: a test cannot tell them apart");
    // The grab is in device pixels, so a 12x12 button must give 24x24 of them; at a ratio of 1 the
    // twin would not even fit.
    QCOMPARE(shot.devicePixelRatio(), 2.0);
    const QImage grabbed = shot.convertToFormat(QImage::Format_ARGB32);
    QPoint at;
    QVERIFY2(findPicture(grabbed, twin, &at), qPrintable(QStringLiteral("the 2x grab does not show %1 (frame %2)").arg(twinOf(path)).arg(frame)));
    // A finer twin lies wholly on the enlarged picture, so a grab of the enlarged one would pass
    // the search too. Only the enlarged picture's extra pixels, missing at the same place, prove
    // the twin. In the other case the twin has an opaque pixel that the enlarged picture lacks,
    // and this check is left out.
    if (finer)
        QVERIFY2(!matchesAt(grabbed, enlarged, at), qPrintable(QStringLiteral("the 2x grab shows %1 enlarged").arg(path)));
}

// A copy of the skin folder in a folder of its own, made the working directory while it lives,
// in which twins can be broken without touching the build's pictures.
class SkinCopy
{
public:
    // The copy is made before the working directory changes, with full paths on both sides. From
    // then on relative "Skin/..." paths lead into the copy.
    SkinCopy()
        : m_strPrevious(QDir::currentPath())
    {
        Copy(QDir(m_strPrevious).filePath(QStringLiteral("Skin")), m_dir.filePath(QStringLiteral("Skin")));
        QDir::setCurrent(m_dir.path());
    }
    // The body runs before the members are destroyed, so the working directory has left the
    // temporary folder by the time m_dir deletes it. Some platforms refuse to delete the current
    // directory.
    ~SkinCopy() { QDir::setCurrent(m_strPrevious); }
    bool IsValid() const { return m_dir.isValid() && QFileInfo(QStringLiteral("Skin")).isDir(); }

    // "empty": the twin has no bytes; "wrong size": the twin is the 1x picture at 1.5 times its size.
    bool BreakTwin(const QString& oneXPath, const QString& how)
    {
        const QString twin = twinOf(oneXPath);
        // The good twin goes first, so that a write that fails cannot leave it in place and let
        // the test run with nothing broken.
        QFile::remove(twin);
        if (how == QLatin1String("empty")) {
            QFile file(twin);
            // Opening for writing creates the file, and the destructor closes it with nothing
            // written. The result is false when it cannot be created.
            return file.open(QIODevice::WriteOnly);
        }
        const QImage oneX(oneXPath);
        // A 48x12 sheet becomes 72x18, a readable picture that is not the 96x24 a twin must have.
        return !oneX.isNull() && oneX.scaled(oneX.size() * 3 / 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).save(twin);
    }

private:
    static void Copy(const QString& from, const QString& to)
    {
        // QFile::copy() creates no folders, so the target folder has to exist before its files are
        // copied.
        QDir().mkpath(to);
        // Without NoDotAndDotDot the recursion would enter "." and ".." and not come to an end.
        for (const QFileInfo& entry : QDir(from).entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot)) {
            const QString target = QDir(to).filePath(entry.fileName());
            if (entry.isDir())
                Copy(entry.filePath(), target);
            else
                QFile::copy(entry.filePath(), target);
        }
    }

    // Owns the folder on disk and deletes it with everything in it when the copy goes out of
    // scope.
    QTemporaryDir m_dir;
    QString m_strPrevious;
};

// A group and a device with its call button, in the trees' row delegate, as shown: the grab
// of the rows, or a null image when the view could not be shown.
QImage callButtonRows()
{
    // The model is declared before the proxy and the proxy before the view, so they are destroyed
    // in the opposite order and the view does not outlive what it reads from.
    GroupTreeModel model;
    TreeNotation::Build(model, QStringLiteral("[G1 [D2]]"));
    GroupTreeProxyModel proxy;
    proxy.SetModel(&model);
    QTreeView view;
    // setItemDelegate() does not take ownership; the view deletes the delegate because it is its
    // parent.
    auto* delegate = new TreeItemDelegate(&view);
    delegate->EnableVIButton(true);
    view.setModel(&proxy);
    view.setItemDelegate(delegate);
    view.setHeaderHidden(true);
    view.resize(320, 120);
    // D2 lies below G1, and a row in a closed branch is not painted. Expanding needs the model, so
    // it comes after setModel().
    view.expandAll();
    view.show();
    // QVERIFY returns without a value and cannot be used in a function that returns an image. The
    // null image carries the failure to the caller, which checks for it.
    if (!QTest::qWaitForWindowExposed(&view))
        return QImage();
    return view.viewport()->grab().toImage();
}

QString skinFolder(const QString& skin)
{
    // Any name other than "White" leads to the DustyBlue folder.
    return skin == QLatin1String("White") ? QStringLiteral("White") : QStringLiteral("DustyBlue");
}

} // namespace

class TestHighDpi : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Qt Test calls this before each row of a data-driven test, not just once per test function,
    // so a row that chose White does not leave it to the next one.
    void init() { KivGUI::SetSkinVersion(QStringLiteral("DustyBlue")); }

    void theScreenIsTwoX();
    void splitButtonsShowTheirTwoXSprite_data();
    void splitButtonsShowTheirTwoXSprite();
    void pageButtonsShowTheTwoXFrameOfTheirState_data();
    void pageButtonsShowTheTwoXFrameOfTheirState();
    void toolStripButtonsShowTheirTwoXPicture_data();
    void toolStripButtonsShowTheirTwoXPicture();
    void treeCallButtonIsPaintedFromItsTwoXPicture_data();
    void treeCallButtonIsPaintedFromItsTwoXPicture();
    void aTwinThatCannotBeUsedGivesWayToTheOneXPicture_data();
    void aTwinThatCannotBeUsedGivesWayToTheOneXPicture();
};

void TestHighDpi::theScreenIsTwoX()
{
    // The sizes in the other tests rest on this ratio: a button of 21x17 must grab as 42x34.
    QCOMPARE(qApp->devicePixelRatio(), 2.0);
}

void TestHighDpi::splitButtonsShowTheirTwoXSprite_data()
{
    QTest::addColumn<QString>("skin");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("picture");
    // Six pictures in two skins make twelve rows. Qt Test stores a streamed `const char*` as a
    // QString, which fits the columns declared above.
    for (const char* skin : {"DustyBlue", "White"}) {
        for (const char* split : {"1", "4", "9", "16", "64"})
            QTest::addRow("%s btnSplit_%s", skin, split) << skin << QStringLiteral("btnSplit_%1").arg(split)
                                                         << QStringLiteral("Split_%1.png").arg(split);
        QTest::addRow("%s btnCustom", skin) << skin << QStringLiteral("btnCustom") << QStringLiteral("Split_Custom.png");
    }
}

void TestHighDpi::splitButtonsShowTheirTwoXSprite()
{
    QFETCH(QString, skin);
    QFETCH(QString, button);
    QFETCH(QString, picture);
    // The skin is chosen before the bar is built, so the bar starts out with this skin's pictures.
    KivGUI::SetSkinVersion(skin);
    SplitToolBar bar;
    bar.show();
    QVERIFY(QTest::qWaitForWindowExposed(&bar));
    auto* tool = bar.findChild<QToolButton*>(button);
    QVERIFY(tool);
    // The size is in logical pixels. It leaves 42x34 device pixels for the twin's frame, and
    // findPicture() finds nothing that is larger than the grab.
    QCOMPARE(tool->size(), QSize(21, 17));
    // Frame 0 is the one expected of a button that is neither pressed nor disabled.
    verifyShowsTwin(tool->grab().toImage(), QStringLiteral("Skin/%1/SplitToolBar/%2").arg(skinFolder(skin), picture), 0);
}

void TestHighDpi::pageButtonsShowTheTwoXFrameOfTheirState_data()
{
    QTest::addColumn<QString>("skin");
    QTest::addColumn<bool>("second");  // the second page bar (its tool buttons) rather than the first
    QTest::addColumn<int>("count");    // pages of 100: 250 records leave page 1 of 3, -1 one page
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<int>("frame");
    // On page 1 of 3 there is nothing before the page, so first and previous show frame 3, while
    // next and last show frame 0. With a single page, last is disabled as well.
    for (const char* skin : {"DustyBlue", "White"}) {
        QTest::addRow("%s one page: previous disabled", skin) << skin << false << -1 << "btnPre" << "previous.png" << 3;
        QTest::addRow("%s one page: last disabled", skin) << skin << false << -1 << "btnLast" << "lastpage.png" << 3;
        QTest::addRow("%s page 1 of 3: next normal", skin) << skin << false << 250 << "btnNext" << "next.png" << 0;
        QTest::addRow("%s page 1 of 3: first disabled", skin) << skin << false << 250 << "btnFirst" << "firstpage.png" << 3;
        // The second bar shows the same picture files, but its buttons have other object names:
        // btnPageFirst for btnFirst, btnPrev for btnPre and btnPageEnd for btnLast.
        QTest::addRow("%s second bar, page 1 of 3: first disabled", skin) << skin << true << 250 << "btnPageFirst" << "firstpage.png" << 3;
        QTest::addRow("%s second bar, page 1 of 3: previous disabled", skin) << skin << true << 250 << "btnPrev" << "previous.png" << 3;
        QTest::addRow("%s second bar, page 1 of 3: next normal", skin) << skin << true << 250 << "btnNext" << "next.png" << 0;
        QTest::addRow("%s second bar, page 1 of 3: last normal", skin) << skin << true << 250 << "btnPageEnd" << "lastpage.png" << 0;
    }
}

void TestHighDpi::pageButtonsShowTheTwoXFrameOfTheirState()
{
    QFETCH(QString, skin);
    QFETCH(bool, second);
    QFETCH(int, count);
    QFETCH(QString, button);
    QFETCH(QString, picture);
    QFETCH(int, frame);
    KivGUI::SetSkinVersion(skin);
    std::unique_ptr<QWidget> bar;
    if (second) {
        auto* paging = new QPagingControl(nullptr);
        // This bar takes pages and not records, so the count is rounded up: (250 + 99) / 100 = 3.
        paging->SetTotalPage((count + 99) / 100);
        paging->SetNavigationVisible(true);
        bar.reset(paging);
    } else {
        auto* pages = new QPageComponent(nullptr);
        pages->SetCount(count);
        // The bar is set up through its own type first, then handed to the pointer that deletes
        // it, also when a check below returns early.
        bar.reset(pages);
    }
    bar->show();
    QVERIFY(QTest::qWaitForWindowExposed(bar.get()));
    // QAbstractButton is the common base of push buttons and tool buttons, so one search serves
    // both bars.
    auto* pushed = bar->findChild<QAbstractButton*>(button);
    QVERIFY(pushed);
    QCOMPARE(pushed->size(), QSize(12, 12));
    verifyShowsTwin(pushed->grab().toImage(), QStringLiteral("Skin/%1/TamuTableView/%2").arg(skinFolder(skin), picture), frame);
}

void TestHighDpi::toolStripButtonsShowTheirTwoXPicture_data()
{
    QTest::addColumn<QString>("skin");
    QTest::addColumn<bool>("region"); // the region tree rather than the golf tree
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("picture");
    // Three golf buttons and four region buttons in two skins make fourteen rows.
    for (const char* skin : {"DustyBlue", "White"}) {
        QTest::addRow("%s golf btnPicture", skin) << skin << false << "btnPicture" << "Picture.png";
        QTest::addRow("%s golf btnVertical", skin) << skin << false << "btnVertical" << "Vertical.png";
        QTest::addRow("%s golf btnRefresh", skin) << skin << false << "btnRefresh" << "Refresh.png";
        QTest::addRow("%s region btnVertical", skin) << skin << true << "btnVertical" << "Vertical.png";
        QTest::addRow("%s region btnPicture", skin) << skin << true << "btnPicture" << "Picture.png";
        QTest::addRow("%s region btnGrid", skin) << skin << true << "btnGrid" << "Grid.png";
        QTest::addRow("%s region btnRefresh", skin) << skin << true << "btnRefresh" << "Refresh.png";
    }
}

void TestHighDpi::toolStripButtonsShowTheirTwoXPicture()
{
    QFETCH(QString, skin);
    QFETCH(bool, region);
    QFETCH(QString, button);
    QFETCH(QString, picture);
    KivGUI::SetSkinVersion(skin);
    // The two classes are different pointer types, and the conditional needs one type for both
    // branches. Casting the first is enough, as the second then converts to QWidget* by itself.
    std::unique_ptr<QWidget> tree(region ? static_cast<QWidget*>(new RegionTreeCtrl) : new GolfGroupTreeCtrl);
    tree->show();
    QVERIFY(QTest::qWaitForWindowExposed(tree.get()));
    auto* push = tree->findChild<QPushButton*>(button);
    QVERIFY(push);
    // Both trees use the same file names, so the folder decides which picture is meant.
    const QString folder = region ? QStringLiteral("RegionTreeCtrl") : QStringLiteral("GroupTreeCtrl");
    // These pictures are not sprites, so -1 compares the whole picture.
    verifyShowsTwin(push->grab().toImage(), QStringLiteral("Skin/%1/%2/%3").arg(skinFolder(skin), folder, picture), -1);
}

void TestHighDpi::treeCallButtonIsPaintedFromItsTwoXPicture_data()
{
    QTest::addColumn<QString>("skin");
    QTest::addRow("DustyBlue") << "DustyBlue";
    QTest::addRow("White") << "White";
}

void TestHighDpi::treeCallButtonIsPaintedFromItsTwoXPicture()
{
    QFETCH(QString, skin);
    KivGUI::SetSkinVersion(skin);
    // The view and its delegate are built inside the call, hence after the skin has been chosen.
    const QImage shot = callButtonRows();
    QVERIFY(!shot.isNull());
    // The grab covers all the rows, and the search finds the button wherever the delegate painted
    // it.
    verifyShowsTwin(shot, QStringLiteral("Skin/%1/VIMainControlUI/intercom_cell_n.png").arg(skin), -1);
}

void TestHighDpi::aTwinThatCannotBeUsedGivesWayToTheOneXPicture_data()
{
    QTest::addColumn<QString>("widget");
    QTest::addColumn<QString>("picture"); // below Skin/<skin>/
    QTest::addColumn<QString>("twin");
    // Two kinds of broken twin, two skins and four widgets make sixteen rows.
    for (const char* how : {"empty", "wrong size"}) {
        for (const char* skin : {"DustyBlue", "White"}) {
            QTest::addRow("%s: split button, twin %s", skin, how) << QStringLiteral("split %1").arg(skin) << "SplitToolBar/Split_4.png" << how;
            QTest::addRow("%s: page button, twin %s", skin, how) << QStringLiteral("page %1").arg(skin) << "TamuTableView/next.png" << how;
            QTest::addRow("%s: golf button, twin %s", skin, how) << QStringLiteral("golf %1").arg(skin) << "GroupTreeCtrl/Picture.png" << how;
            QTest::addRow("%s: call button, twin %s", skin, how) << QStringLiteral("call %1").arg(skin) << "VIMainControlUI/intercom_cell_n.png" << how;
        }
    }
}

void TestHighDpi::aTwinThatCannotBeUsedGivesWayToTheOneXPicture()
{
    // What shows with a twin that cannot be used must be what shows without a twin: the 1x
    // picture, drawn at twice its size, and not nothing.
    QFETCH(QString, widget);
    QFETCH(QString, picture);
    QFETCH(QString, twin);
    // The column holds the kind and the skin in one text: "split White" gives the skin "White"
    // here and the kind "split" below.
    const QString skin = widget.section(QLatin1Char(' '), 1);
    const QString kind = widget.section(QLatin1Char(' '), 0, 0);
    KivGUI::SetSkinVersion(skin);
    // The copy must live until the last grab, because the widgets and the paths below resolve
    // "Skin/..." through the working directory it has set.
    SkinCopy copy;
    QVERIFY(copy.IsValid());
    const QString path = QStringLiteral("Skin/%1/%2").arg(skinFolder(skin), picture);
    // Builds a new widget on each call, so a grab comes from a widget made after the files were
    // last changed.
    const auto shot = [&kind]() -> QImage {
        if (kind == QLatin1String("split")) {
            SplitToolBar bar;
            bar.show();
            if (!QTest::qWaitForWindowExposed(&bar))
                return QImage();
            return bar.findChild<QToolButton*>(QStringLiteral("btnSplit_4"))->grab().toImage();
        }
        if (kind == QLatin1String("page")) {
            QPageComponent pages(nullptr);
            // 250 records leave further pages, so btnNext is enabled.
            pages.SetCount(250);
            pages.show();
            if (!QTest::qWaitForWindowExposed(&pages))
                return QImage();
            return pages.findChild<QPushButton*>(QStringLiteral("btnNext"))->grab().toImage();
        }
        if (kind == QLatin1String("golf")) {
            GolfGroupTreeCtrl tree;
            tree.show();
            if (!QTest::qWaitForWindowExposed(&tree))
                return QImage();
            return tree.findChild<QPushButton*>(QStringLiteral("btnPicture"))->grab().toImage();
        }
        return callButtonRows();
    };
    QVERIFY(copy.BreakTwin(path, twin));
    const QImage broken = shot();
    // The order matters: first the broken twin, then no twin, then no picture at all. The check
    // also proves that the broken file was really there for the first grab.
    QVERIFY(QFile::remove(twinOf(path)));
    const QImage withoutTwin = shot();
    // The third grab is the control, showing how the widget looks with neither file.
    QVERIFY(QFile::remove(path));
    const QImage withoutPicture = shot();
    // Two null images compare equal, so without this check a window that was not shown could pass
    // for a match.
    QVERIFY(!withoutTwin.isNull());
    QCOMPARE(withoutTwin.devicePixelRatio(), 2.0);
    // If these two were equal, the 1x picture would not be visible in either, and the comparison
    // below would hold for an empty button too.
    QVERIFY2(withoutTwin != withoutPicture, "the 1x picture does not show without a twin either: the test shows nothing");
    QVERIFY2(broken == withoutTwin, qPrintable(QStringLiteral("with a twin %1 the grab is not the 1x picture's").arg(twin)));
}

// The scale factor must be in force before the application exists.
int main(int argc, char** argv)
{
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    TestHighDpi test;
    // This main is written out because QTEST_MAIN leaves no room for a step before the application
    // is created.
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_hidpi.moc"
