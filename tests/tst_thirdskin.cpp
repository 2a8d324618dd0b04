// A third skin, added as a host's build adds one: its description (tests/skins/Moss/Skin.json)
// and the sheets written from it are embedded in this program, its skin folder and pictures are
// in this test's build folder. Every family that styles itself shows it.
#include "GolfGroupTreeCtrl.h"
#include "KivSkin.h"
#include "MessageCatcher.h"
#include "RegionTreeCtrl.h"
#include "SheetFiles.h"
#include "SkinFolder.h"
#include "SplitToolBar.h"
#include "TamuTableView.h"
#include "TreeModels.h"
#include "TreeNotation.h"
#include "TreeProxyModels.h"
#include "alarm/AlarmOutChannelCtrl.h"
#include "alarm/AlarmOutWidgetList.h"
#include "common/QtCompat.h"
#include "skin/SkinStyle.h"
#include "tables/QPageComponent.h"
#include "tables/QPagingControl.h"
#include "trees/TreeItemDelegate.h"

#include <QApplication>
#include <QDirIterator>
#include <QLabel>
#include <QPainter>
#include <QTreeView>
#include <QtTest>

#include <functional>
#include <memory>

using namespace OrvexComponent;
using namespace OrvexModel;

namespace {

const QString kThirdSkinDir = QStringLiteral(ORVEX_THIRD_SKIN_DIR);

// The skin's colours as its description gives them, written out here so that a value read from
// the wrong place, or not at all, fails.
const QColor kGround(0x2B, 0x3A, 0x33);
const QColor kText(0xDC, 0xE6, 0xDF);
const QColor kDisabledText(0x7C, 0x8A, 0x82);
const QColor kInkNormal(0xB4, 0xC2, 0xB9);

using SheetFiles::ReadAll;

// Every file below `root`, relative to it, sorted.
QStringList filesBelow(const QString& root)
{
    QStringList files;
    const QDir dir(QFileInfo(root).absoluteFilePath());
    QDirIterator it(dir.path(), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << dir.relativeFilePath(it.next());
    files.sort();
    return files;
}

// A row of the group tree's delegate on a dark base, as the kit's dark palette gives it.
struct Row
{
    GroupTreeModel model;
    GroupTreeProxyModel proxy;
    QTreeView view;
    TreeItemDelegate* delegate = new TreeItemDelegate(&view);

    Row()
    {
        TreeNotation::Build(model, QStringLiteral("[G1 [D2 [C3]]]"));
        model.GetItem(2, 2)->setData(1, DeviceKindRole);
        model.GetItem(2, 2)->setData(1, ChannelCountRole);
        model.GetItem(3, 3)->setData(1, ChannelKindRole);
        proxy.SetModel(&model);
        view.setModel(&proxy);
        view.setItemDelegate(delegate);
        view.expandAll();
    }

    QImage paint(const QString& text, bool enabled, int mode = 0, const QSize& size = QSize(300, 30))
    {
        QStandardItem* item = model.GetItem(2, 2);
        item->setText(text);
        item->setEnabled(enabled);
        delegate->SetTreeMode(mode);
        const QModelIndex index = proxy.mapFromSource(item->index());
        QStyleOptionViewItem opt = Compat::ViewOptionOf(&view);
        opt.rect = QRect(QPoint(0, 0), size);
        opt.state |= QStyle::State_Enabled;
        if (!enabled)
            opt.state &= ~QStyle::State_Enabled;
        opt.palette.setColor(QPalette::Base, QColor(0x1F, 0x2A, 0x25));
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        delegate->paint(&painter, opt, index);
        return image;
    }
};

bool hasPixel(const QImage& image, const QColor& colour)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == colour)
                return true;
    return false;
}

using MakeWidget = std::function<QWidget*()>;

} // namespace

Q_DECLARE_METATYPE(MakeWidget)

class TestThirdSkin : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void theThirdSkinIsRegisteredBesideTheTwo_data();
    void theThirdSkinIsRegisteredBesideTheTwo();
    void itsFolderHoldsEveryFileOfTheDefaultSkinsFolder();
    void itsPicturesAreDrawnInItsColours();
    void everySelfStylingFamilyTakesItsSheetAndPictures_data();
    void everySelfStylingFamilyTakesItsSheetAndPictures();
    void itsColoursReachTheWidgetsThatChooseThemInCode();
    void treeRowsPaintItsNamesAndPictures();

private:
    std::unique_ptr<MessageCatcher> m_catcher;
};

void TestThirdSkin::init()
{
    SkinFolder::SetHostFolder(kThirdSkinDir);
    KivGUI::SetSkinVersion(QStringLiteral("Moss"));
    m_catcher = std::make_unique<MessageCatcher>();
}

void TestThirdSkin::cleanup()
{
    // No sheet that does not parse, no picture that is missing.
    const QStringList messages = m_catcher->Messages();
    m_catcher.reset();
    KivGUI::SetSkinVersion(QStringLiteral("DustyBlue"));
    SkinFolder::SetHostFolder(QString());
    QVERIFY2(messages.isEmpty(), qPrintable(messages.join(QLatin1Char('\n'))));
}

void TestThirdSkin::theThirdSkinIsRegisteredBesideTheTwo_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("skin");
    QTest::addRow("Moss") << QStringLiteral("Moss") << QStringLiteral("Moss");
    QTest::addRow("DarkMOSS") << QStringLiteral("DarkMOSS") << QStringLiteral("Moss");
    QTest::addRow("White") << QStringLiteral("White") << QStringLiteral("White");
    QTest::addRow("DustyBlue") << QStringLiteral("DustyBlue") << QStringLiteral("DustyBlue");
    QTest::addRow("empty") << QString() << QStringLiteral("DustyBlue");
    QTest::addRow("Mos") << QStringLiteral("Mos") << QStringLiteral("DustyBlue");
}

void TestThirdSkin::theThirdSkinIsRegisteredBesideTheTwo()
{
    QFETCH(QString, name);
    QFETCH(QString, skin);
    // The library's own skins and this one: the default skin first, the others by name.
    QStringList registered;
    for (const Skin::Description& description : Skin::Registered())
        registered << description.name;
    QStringList expected = QString::fromUtf8(ORVEX_LIBRARY_SKINS).split(QLatin1Char(','));
    expected.removeOne(QStringLiteral("DustyBlue"));
    expected << QStringLiteral("Moss");
    expected.sort();
    expected.prepend(QStringLiteral("DustyBlue"));
    QCOMPARE(registered, expected);
    QCOMPARE(Skin::ForName(name).name, skin);
    // The host's utilities, which know the skins their kit knows, name the same folder.
    QCOMPARE(KivGUI::SkinFolder(name), skin);
    KivGUI::SetSkinVersion(name);
    QCOMPARE(Skin::Folder(), skin);
    QCOMPARE(Skin::Current().Sheet("TamuTableView"),
             QStringLiteral(":/OrvexComponent/CSS/TamuTableView%1.css").arg(skin == QLatin1String("DustyBlue") ? QString() : skin));
}

void TestThirdSkin::itsFolderHoldsEveryFileOfTheDefaultSkinsFolder()
{
    // The working directory's Skin/ holds the two skins, the host's folder the third.
    QCOMPARE(SkinFolder::Current(), kThirdSkinDir);
    const QStringList dusty = filesBelow(QStringLiteral("Skin/DustyBlue"));
    QVERIFY(!dusty.isEmpty());
    QStringList expected;
    for (QString file : dusty)
        expected << file.replace(QLatin1String("SplitToolBar.css"), QLatin1String("SplitToolBarMoss.css"));
    expected.sort();
    QCOMPARE(filesBelow(kThirdSkinDir + QStringLiteral("/Moss")), expected);
    for (const QString& file : dusty) {
        if (!file.endsWith(QLatin1String(".png")))
            continue;
        const QImage ours(kThirdSkinDir + QStringLiteral("/Moss/") + file);
        QVERIFY2(ours.size() == QImage(QStringLiteral("Skin/DustyBlue/") + file).size(), qPrintable(file));
    }
    // The skin folder's split toolbar sheet is the embedded one.
    QCOMPARE(ReadAll(kThirdSkinDir + QStringLiteral("/Moss/SplitToolBar/SplitToolBarMoss.css")),
             ReadAll(QStringLiteral(":/OrvexComponent/CSS/SplitToolBarMoss.css")));
}

void TestThirdSkin::itsPicturesAreDrawnInItsColours()
{
    // The first frame of a split button is drawn in the skin's normal ink, the combo box on its field.
    const QImage split(kThirdSkinDir + QStringLiteral("/Moss/SplitToolBar/Split_4.png"));
    QVERIFY(!split.isNull());
    QVERIFY(hasPixel(split.copy(0, 0, 21, 17), kInkNormal));
    QCOMPARE(QImage(kThirdSkinDir + QStringLiteral("/Moss/SplitToolBar/ComboBox.png")).pixelColor(40, 10), QColor(0x1F, 0x2A, 0x25));
    QCOMPARE(QImage(kThirdSkinDir + QStringLiteral("/Moss/TreeCtrl/LoadPicFail_small.png")).pixelColor(1, 1), QColor(0x34, 0x46, 0x3D));
}

void TestThirdSkin::everySelfStylingFamilyTakesItsSheetAndPictures_data()
{
    QTest::addColumn<MakeWidget>("make");
    QTest::addColumn<QString>("ground"); // the ground colour the sheet gives, as the sheet writes it
    QTest::addRow("split toolbar") << MakeWidget([] { return new SplitToolBar; }) << QStringLiteral("#2B3A33");
    QTest::addRow("paged table") << MakeWidget([] { return new TamuTableView; }) << QStringLiteral("rgb(40,54,47)");
    QTest::addRow("page bar") << MakeWidget([] { return new QPageComponent; }) << QStringLiteral("rgb(40,54,47)");
    QTest::addRow("second page bar") << MakeWidget([] { return new QPagingControl; }) << QStringLiteral("rgb(40,54,47)");
    QTest::addRow("golf group tree") << MakeWidget([] { return new GolfGroupTreeCtrl; }) << QStringLiteral("#2B3A33");
    QTest::addRow("region tree") << MakeWidget([] { return new RegionTreeCtrl; }) << QStringLiteral("#2B3A33");
}

void TestThirdSkin::everySelfStylingFamilyTakesItsSheetAndPictures()
{
    QFETCH(MakeWidget, make);
    QFETCH(QString, ground);
    const std::unique_ptr<QWidget> widget(make());
    widget->show();
    const QString sheet = widget->styleSheet();
    QVERIFY2(sheet.contains(ground), qPrintable(sheet.left(400)));
    const QStringList pictures = SheetFiles::Pictures(sheet);
    QVERIFY(!pictures.isEmpty());
    for (const QString& picture : pictures) {
        QVERIFY2(picture.startsWith(kThirdSkinDir + QStringLiteral("/Moss/")), qPrintable(picture));
        QVERIFY2(!QImage(picture).isNull(), qPrintable(picture));
    }
}

void TestThirdSkin::itsColoursReachTheWidgetsThatChooseThemInCode()
{
    // The kit's look of the skin: its ground for the windows, its text for the texts.
    const QPalette before = QApplication::palette();
    KivGUI::ApplyKitLook(*qApp);
    QCOMPARE(QApplication::palette().color(QPalette::Window), kGround);
    QCOMPARE(QApplication::palette().color(QPalette::Text), kText);
    QCOMPARE(QApplication::palette().color(QPalette::Disabled, QPalette::Text), kDisabledText);
    QApplication::setPalette(before);

    AlarmOutWidgetList list;
    QCOMPARE(list.styleSheet(), QStringLiteral("background: #1C2621;"));
    AlarmOutChannelCtrl output;
    auto* label = output.findChild<QLabel*>(QStringLiteral("m_labelName"));
    QVERIFY(label);
    QCOMPARE(label->styleSheet(), QStringLiteral("background-color: #4E6258;color: #ffffff;border: 1px solid #cccccc;"));
    output.SetSelected(true);
    QCOMPARE(label->styleSheet(), QStringLiteral("color:rgb(0,0,0);background:rgb(0,200,120)"));
    QCOMPARE(RecordCountText(12), QStringLiteral("A total of <font color = #8FD6AE>12</font> records."));
}

void TestThirdSkin::treeRowsPaintItsNamesAndPictures()
{
    Row row;
    const QString block = QStringLiteral("\u2588\u2588\u2588\u2588");
    QVERIFY(hasPixel(row.paint(block, true), kText));
    QVERIFY(hasPixel(row.paint(block, false), kDisabledText));
    // A device without its snapshot shows the skin's own load-failure picture.
    row.model.GetItem(2, 2)->setData(QStringLiteral("/no/such/snapshot.png"), PicturePathRole);
    const QImage picture = row.paint(QString(), true, 1, QSize(300, 35));
    QVERIFY(hasPixel(picture, QColor(0x34, 0x46, 0x3D)));
}

QTEST_MAIN(TestThirdSkin)
#include "tst_thirdskin.moc"
