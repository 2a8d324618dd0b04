// The tree row delegate: painting, row heights, the name editor and clicks.
#include "common/QtCompat.h"
#include "KivSkin.h"
#include "MessageCatcher.h"
#include "TreeModels.h"
#include "TreeNotation.h"
#include "TreeProxyModels.h"
#include "trees/DeferredLayout.h"
#include "trees/GroupTreeView.h"
#include "trees/RowSizeCache.h"
#include "trees/TreeItemDelegate.h"
#include "trees/TreeRowGeometry.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QPainter>
#include <QProxyStyle>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTreeView>
#include <QtTest>

using namespace OrvexComponent;
using namespace OrvexModel;

namespace {

// The second using-declaration makes the protected initStyleOption public, so the fixture can fill
// an option as the delegate does before painting; the first only inherits the constructors.
class TestDelegate : public TreeItemDelegate
{
public:
    using TreeItemDelegate::TreeItemDelegate;
    using TreeItemDelegate::initStyleOption;
};

// D2 (kind 1, one channel) holds C3 (kind 1) and sits beside D4; a second column for the first rows.
struct Fixture
{
    // The order of the members matters: they are destroyed from the last to the first, so the view
    // goes before the proxy it shows, and the proxy before the model it reads.
    GroupTreeModel model;
    GroupTreeProxyModel proxy;
    QTreeView view;
    // The view is the parent and deletes the delegate, so no test may delete it; the view must be
    // declared above, because the initializer takes its address.
    TestDelegate* delegate = new TestDelegate(&view);

    Fixture()
    {
        // The letter gives the type and the number the id, so GetItem(1, 1) is G1, GetItem(2, 2)
        // is D2, GetItem(2, 4) is D4 and GetItem(3, 3) is C3. The tests address the rows by these
        // pairs.
        TreeNotation::Build(model, QStringLiteral("[G1 [D2 [C3] D4]]"));
        QStandardItem* d2 = model.GetItem(2, 2);
        // Kind and channel count together make D2 a row that can show a picture. D4 gets neither
        // and so serves as the plain device row in the same tree.
        d2->setData(1, DeviceKindRole);
        d2->setData(1, ChannelCountRole);
        model.GetItem(3, 3)->setData(1, ChannelKindRole);
        proxy.SetModel(&model);
        view.setModel(&proxy);
        view.setItemDelegate(delegate);
        view.setHeaderHidden(true);
        view.resize(320, 400);
        // Collapsed rows have an empty visualRect, and the click tests aim by visualRect, so each
        // level has to be open.
        view.expandAll();
        view.show();
    }
    // The view and the delegate work with proxy indexes, so the source item is mapped first. The
    // item must exist, as it is dereferenced unchecked; an item the proxy filters out gives an
    // invalid index.
    QModelIndex at(int type, __int64 id) const { return proxy.mapFromSource(model.GetItem(type, id)->index()); }

    // The option the view hands the delegate for `index`, filled as the delegate fills it.
    QStyleOptionViewItem optionFor(const QModelIndex&, const QRect& rect) const
    {
        // The index is left unnamed because nothing here depends on it: the option comes out
        // enabled even for a disabled row, so a test that paints such a row has to clear
        // State_Enabled itself.
        QStyleOptionViewItem opt = Compat::ViewOptionOf(&view);
        opt.rect = rect;
        opt.state |= QStyle::State_Enabled;
        return opt;
    }

    // Paints one row straight through the delegate, without the view. The row starts at (0, 0), so
    // rectangles from geometry() with the same size are also pixel positions in the image.
    QImage render(const QModelIndex& index, const QSize& size = QSize(300, 30)) const
    {
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        // Pixels the delegate leaves alone keep alpha 0; several tests read that as "nothing was
        // drawn here".
        image.fill(Qt::transparent);
        QPainter painter(&image);
        delegate->paint(&painter, optionFor(index, QRect(QPoint(0, 0), size)), index);
        return image;
    }

    // Works out the row's rectangles apart from painting, with the delegate's own switches as
    // input, so a test can compare where things should be with where they were drawn.
    TreeRowGeometry geometry(const QModelIndex& index, const QSize& size, const QSize& decoration = QSize()) const
    {
        QStyleOptionViewItem opt = optionFor(index, QRect(QPoint(0, 0), size));
        delegate->initStyleOption(&opt, index);
        // The default QSize() is invalid (-1 by -1) and leaves the decoration as initStyleOption
        // set it. A valid size replaces it and also sets HasDecoration, so that room is laid out
        // for a picture of that size.
        if (decoration.isValid()) {
            opt.decorationSize = decoration;
            opt.features |= QStyleOptionViewItem::HasDecoration;
        }
        // A call button takes room only if it is switched on and the row is of type 2, a device.
        // The last argument to Compute tells it whether there is a name; an empty one changes the
        // layout.
        const bool call = delegate->IsVIButtonEnabled() && index.data(NodeTypeRole).toInt() == 2;
        return TreeRowGeometry::Compute(opt, view.style(), delegate->IsCheckBoxEnabled(), call, !opt.text.isEmpty());
    }
};

// Writes a one-colour picture and returns its path. The file lives only as long as `dir`, so the
// directory must outlast each paint that loads it; a second call with the same directory
// overwrites the first picture.
QString solidPicture(const QTemporaryDir& dir, const QColor& colour)
{
    // 180 by 100 is the size of the picture rectangle in picture mode, and RGB32 has no
    // transparency, so the drawn pixels carry exactly the given colour.
    QImage image(180, 100, QImage::Format_RGB32);
    image.fill(colour);
    const QString path = dir.filePath(QStringLiteral("snap.png"));
    image.save(path);
    return path;
}

// pixel() undoes the premultiplication, so the result compares directly with a plain QColor. The
// point must lie inside the image.
QColor at(const QImage& image, const QPoint& p)
{
    return QColor::fromRgba(image.pixel(p));
}

// Counts the rows the delegate measures: each measurement asks the style for an item's size.
class MeasureCounter : public QProxyStyle
{
public:
    int measured = 0;
    // Passes the call on to the base style unchanged, so counting doesn't alter any size.
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size, const QWidget* widget) const override
    {
        // Styles are asked for the sizes of many kinds of element, headers and scroll bars among
        // them; only the item-view kind stands for a measured row.
        if (type == CT_ItemViewItem)
            ++const_cast<MeasureCounter*>(this)->measured;
        return QProxyStyle::sizeFromContents(type, option, size, widget);
    }
};

// A group view of many devices with the trees' delegate, column 0 sized to its contents.
struct SizedTree
{
    GroupTreeModel model;
    GroupTreeProxyModel proxy;
    GroupTreeView view;
    TreeItemDelegate* delegate = new TreeItemDelegate(&view);
    // Owned by the model. After a model reset this must be looked up again before sizes() or
    // rowOf() use it.
    QStandardItem* group = nullptr;

    explicit SizedTree(int devices)
    {
        // The group has id 1 and the devices ids from 10 on, named "NVR 0", "NVR 1" and so on, so
        // SizedTree(40) uses the ids 10 to 49.
        group = model.AddNode(nullptr, GroupNode, 1, QStringLiteral("Site"));
        for (int d = 0; d < devices; ++d)
            model.AddNode(group, DeviceNode, 10 + d, QStringLiteral("NVR %1").arg(d));
        proxy.SetModel(&model);
        delegate->EnableCheckBox(true);
        view.setItemDelegate(delegate);
        view.setModel(&proxy);
        view.resize(300, 400);
        // Index (0, 0) of the proxy is the group. It can be expanded only now that the view has
        // its model.
        view.expand(proxy.index(0, 0));
        view.show();
        // Item views put off their layout to the event loop; running it here means that a test
        // starts from a finished layout and doesn't count or compare leftover work.
        QApplication::processEvents();
    }
    QModelIndex rowOf(const QStandardItem* item) const { return proxy.mapFromSource(item->index()); }
    // The delegate's size of every row, as the view's option asks for it.
    QVector<QSize> sizes() const
    {
        // Element 0 is the group and element n + 1 its child in row n, so two results compare row
        // by row. Deeper levels are not visited, and each child must exist.
        QVector<QSize> all;
        const QStyleOptionViewItem option = Compat::ViewOptionOf(&view);
        all << delegate->sizeHint(option, rowOf(group));
        for (int row = 0; row < group->rowCount(); ++row)
            all << delegate->sizeHint(option, rowOf(group->child(row)));
        return all;
    }
};

} // namespace

// Qt Test runs the private slots one by one and feeds each from the slot of the same name ending
// in _data, if there is one. Each test builds its own models and views. What outlasts a test is
// the process-wide state: init() resets the skin, and the test that changes the current directory
// and the logging rules puts them back.
class TestTreeDelegate : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Qt Test calls this before each test and again before each data row, so a skin chosen by one
    // row doesn't reach the next.
    void init() { KivGUI::SetSkinVersion(QStringLiteral("DustyBlue")); }

    void rowHeights_data();
    void rowHeights();
    void keptRowSizesAreTheSizesMeasuredAfresh_data();
    void keptRowSizesAreTheSizesMeasuredAfresh();
    void aRenameMeasuresOnlyTheRenamedRow();
    void noSizeIsKeptForAnItemThatWent_data();
    void noSizeIsKeptForAnItemThatWent();
    void pictureFileFillsTheImageRectangle();
    void missingPictureShowsTheLoadFailureImage_data();
    void missingPictureShowsTheLoadFailureImage();
    void nameBandLiesOverTheBigPicture();
    void stateMarkSitsInTheBottomRightCorner_data();
    void stateMarkSitsInTheBottomRightCorner();
    void callButtonOnDeviceRowsOnly();
    void withoutCheckBoxTheIconTakesItsPlace();
    void nameColourIsTheSkinsWhereItReadsElseThePalettes_data();
    void nameColourIsTheSkinsWhereItReadsElseThePalettes();
    void longNamesAreElided();
    void otherColumnsPaintAsStandard();
    void pictureRowIsWideEnoughForItsWholePicture_data();
    void pictureRowIsWideEnoughForItsWholePicture();
    void missingSkinPictureIsLoggedOnceAndOnlyWhenAsked_data();
    void missingSkinPictureIsLoggedOnceAndOnlyWhenAsked();

    void editorRefusesForbiddenCharacters_data();
    void editorRefusesForbiddenCharacters();
    void editorLimitsLength_data();
    void editorLimitsLength();
    void pastedTextIsCutToTheByteLimit();
    void editorDataAndCommit();
    void editorKeepsNoControlCharacterAndNoHalfCharacter_data();
    void editorKeepsNoControlCharacterAndNoHalfCharacter();

    void clickOnCheckBoxWritesAndSignalsInOrder();
    void rightReleaseChangesNothing();
    void partiallyCheckedRowUnchecksOnTheSecondClick();
    void partialRowKeepsItsClickAcrossRowsAbove_data();
    void partialRowKeepsItsClickAcrossRowsAbove();
    void callButtonHit_data();
    void callButtonHit();
    void disabledRowIgnoresClicks();
    void callButtonIsHitExactlyWhereItIsPainted_data();
    void callButtonIsHitExactlyWhereItIsPainted();
};

void TestTreeDelegate::rowHeights_data()
{
    // Modes 1 and 2 raise only rows that can show a picture, to 35 and 110 pixels; other rows stay
    // at 30.
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("type");
    QTest::addColumn<qint64>("id");
    QTest::addColumn<int>("height");
    QTest::addRow("list, device") << 0 << 2 << qint64(2) << 30;
    QTest::addRow("vertical, picture device") << 1 << 2 << qint64(2) << 35;
    QTest::addRow("picture, picture device") << 2 << 2 << qint64(2) << 110;
    QTest::addRow("picture, picture channel") << 2 << 3 << qint64(3) << 110;
    // D4 was given no kind in the fixture, so picture mode leaves it at the plain height.
    QTest::addRow("picture, device of kind 0") << 2 << 2 << qint64(4) << 30;
    // Mode 5 is the odd case: D2 still counts as a picture node there, yet its row stays 30 high.
    // The test's last check allows for this.
    QTest::addRow("mode 5, picture device") << 5 << 2 << qint64(2) << 30;
    QTest::addRow("picture, group") << 2 << 1 << qint64(1) << 30;
}

void TestTreeDelegate::keptRowSizesAreTheSizesMeasuredAfresh_data()
{
    // Each string is both the name of the data row and the value the test branches on, so the two
    // lists must match letter for letter; a string without a branch would test no change at all.
    QTest::addColumn<QString>("change");
    for (const char* change : {"rename longer", "rename shorter", "icon", "no check state", "font of an item", "rows removed and added",
                               "a row moved", "model reset", "font of the view", "style sheet", "picture mode", "check boxes off",
                               "icon size", "direction"})
        QTest::newRow(change) << QString::fromLatin1(change);
}

void TestTreeDelegate::keptRowSizesAreTheSizesMeasuredAfresh()
{
    QFETCH(QString, change);
    SizedTree t(40);
    // Rows 0, 3, 6 and so on to 39, 14 of the 40, become picture devices, so that the change to
    // picture mode makes some rows taller and leaves others as they were. Row 5, which the item
    // changes use, stays a plain device.
    for (int d = 0; d < 40; d += 3) {
        t.group->child(d)->setData(1, DeviceKindRole);
        t.group->child(d)->setData(1, ChannelCountRole);
    }
    QPixmap square(24, 24);
    square.fill(Qt::blue);
    if (change == QLatin1String("style sheet")) // a sheet changed for another keeps the style object
        t.view.setStyleSheet(QStringLiteral("QTreeView::item { padding-left: 2px; }"));
    (void)t.sizes(); // every row measured and kept
    QStandardItem* row = t.group->child(5);
    if (change == QLatin1String("rename longer"))
        row->setText(QStringLiteral("A much, much longer name than the others have"));
    else if (change == QLatin1String("rename shorter"))
        row->setText(QStringLiteral("N"));
    else if (change == QLatin1String("icon"))
        row->setIcon(QIcon(square));
    else if (change == QLatin1String("no check state"))
        row->setData(QVariant(), Qt::CheckStateRole);
    else if (change == QLatin1String("font of an item"))
        row->setFont(QFont(QStringLiteral("DejaVu Sans"), 20));
    else if (change == QLatin1String("rows removed and added")) {
        // A new item may take the address a removed one had.
        for (int i = 0; i < 5; ++i)
            t.group->removeRow(0);
        // Ids from 1000 on cannot collide with the 10 to 49 of the devices still there.
        for (int i = 0; i < 5; ++i)
            t.model.AddNode(t.group, DeviceNode, 1000 + i, QStringLiteral("New device number %1 with a long name").arg(i));
    } else if (change == QLatin1String("a row moved")) {
        // takeRow detaches the items without deleting them, so the same item comes back at the
        // end: its size stays right while its row number, and that of the rows after it, changes.
        t.group->appendRow(t.group->takeRow(2));
    } else if (change == QLatin1String("model reset")) {
        // Builds a tree of the same shape and ids but with longer names, so a size kept from
        // before the reset would show as a difference.
        t.model.LoadTree([](TreeModelBase& m) {
            QStandardItem* site = m.AddNode(nullptr, GroupNode, 1, QStringLiteral("Site"));
            for (int d = 0; d < 40; ++d)
                m.AddNode(site, DeviceNode, 10 + d, QStringLiteral("Recorder with another name %1").arg(d));
        });
        // The callback made a new group item, so the old pointer must not be used again; sizes()
        // walks whatever t.group points to.
        t.group = t.model.GetItem(GroupNode, 1);
    } else if (change == QLatin1String("font of the view")) {
        t.view.setFont(QFont(QStringLiteral("DejaVu Sans"), 18));
    } else if (change == QLatin1String("style sheet")) {
        t.view.setStyleSheet(QStringLiteral("QTreeView::item { padding-left: 30px; padding-right: 20px; }"));
    } else if (change == QLatin1String("picture mode")) {
        // Only the rows marked as picture devices above change their height here; the others must
        // come out as before.
        t.delegate->SetTreeMode(2);
    } else if (change == QLatin1String("check boxes off")) {
        t.delegate->EnableCheckBox(false);
    } else if (change == QLatin1String("icon size")) {
        t.view.setIconSize(QSize(40, 40));
    } else if (change == QLatin1String("direction")) {
        t.view.setLayoutDirection(Qt::RightToLeft);
    }
    // Lets the view handle what the change has queued before the sizes are read.
    QApplication::processEvents();
    // The first reading may come from kept sizes, the second cannot, because ForgetSizes lies
    // between them. A size that outlived its change shows up at the index of its row.
    const QVector<QSize> kept = t.sizes();
    t.delegate->ForgetSizes();
    QCOMPARE(kept, t.sizes());
    // And the column sized to its contents is as wide as its rows measured afresh make it.
    (void)t.sizes();
    // The sizes() call before this has filled the cache again, so this first fit may use kept
    // sizes; the second, after ForgetSizes, has to measure. Both must give the same width.
    t.view.resizeColumnToContents(0);
    const int width = t.view.header()->sectionSize(0);
    t.delegate->ForgetSizes();
    t.view.resizeColumnToContents(0);
    QCOMPARE(width, t.view.header()->sectionSize(0));
}

using ModelChange = std::function<void(QStandardItemModel&)>;
// Without this declaration a std::function could not be stored in a test data column or fetched
// from it.
Q_DECLARE_METATYPE(ModelChange)

void TestTreeDelegate::noSizeIsKeptForAnItemThatWent_data()
{
    // Each change deletes the item in row 0 of the group without removing a row: a new item may
    // then be allocated where it was, so no size may be kept under its address. The test looks at
    // what is kept, not at which address a new item gets.
    QTest::addColumn<ModelChange>("change");
    QTest::addColumn<bool>("emptyAtRow0"); // the group (new or not) has no item in row 0 afterwards
    // An upper limit rather than an exact number, since the cache is free to drop more than it has
    // to.
    QTest::addColumn<int>("mostKept"); // the sizes of items still there
    // setChild deletes the item it replaces. The group and the second child survive, hence at most
    // two sizes, and row 0 holds the new item.
    QTest::addRow("replaced with setChild")
        << ModelChange([](QStandardItemModel& m) { m.item(0)->setChild(0, new QStandardItem(QStringLiteral("new"))); }) << false << 2;
    // Replacing the group deletes it together with both children, so none of the three sizes may
    // stay; the new group has no children, so its row 0 is empty.
    QTest::addRow("top-level row replaced with setItem, and all below it")
        << ModelChange([](QStandardItemModel& m) { m.setItem(0, new QStandardItem(QStringLiteral("new group"))); }) << true << 0;
    // An item deleted directly clears its place in the parent, but the row itself remains:
    // child(0) is null afterwards and the second child is still in row 1.
    QTest::addRow("deleted on its own") << ModelChange([](QStandardItemModel& m) { delete m.item(0)->child(0); }) << true << 2;
}

void TestTreeDelegate::noSizeIsKeptForAnItemThatWent()
{
    QFETCH(ModelChange, change);
    QFETCH(bool, emptyAtRow0);
    QFETCH(int, mostKept);
    // A plain Qt model is enough here: the cache is tested by itself, without a delegate or a
    // view.
    QStandardItemModel model;
    auto* group = new QStandardItem(QStringLiteral("group"));
    model.appendRow(group);
    QStandardItem* gone = new QStandardItem(QStringLiteral("a device with a long name"));
    QStandardItem* kept = new QStandardItem(QStringLiteral("short"));
    group->appendRow(gone);
    group->appendRow(kept);
    RowSizeCache cache;
    // The same default option serves each Insert and Find, so a lookup can differ only in its
    // item.
    QStyleOptionViewItem option;
    // The three sizes differ in width, so a size found later shows whose it was.
    cache.Insert(gone, option, QSize(467, 30));
    cache.Insert(kept, option, QSize(37, 30));
    cache.Insert(group, option, QSize(60, 30));
    // Makes sure that all three sizes were really kept; otherwise the limit checked after the
    // change would hold for an empty cache too.
    QCOMPARE(cache.Count(), 3);
    change(model);
    // No size of an item deleted is kept (those of the others may be).
    QVERIFY2(cache.Count() <= mostKept, qPrintable(QStringLiteral("%1 sizes kept").arg(cache.Count())));
    // Some of these pointers are null, depending on the change: both children after setItem,
    // child(0) after the delete. Find has to cope with them.
    for (const QStandardItem* item : {model.item(0), model.item(0)->child(1), model.item(0)->child(0)}) {
        const QSize size = cache.Find(item, option);
        // Only the second child may still answer, and only with its own 37 by 30. A valid size for
        // the group fails too, even where the group survived. `kept` may point to a deleted item
        // by now, which is why it is compared but not dereferenced.
        QVERIFY(!size.isValid() || (item == kept && size == QSize(37, 30)));
    }
    // The cache put nothing into the host's model (itemFromIndex fills an empty place).
    QCOMPARE(model.item(0)->child(0) == nullptr, emptyAtRow0);
}

void TestTreeDelegate::aRenameMeasuresOnlyTheRenamedRow()
{
    // Qt's view measures up to a thousand rows to size the column at every change; the delegate
    // keeps the sizes of the rows that did not change.
    SizedTree t(3000);
    auto* counter = new MeasureCounter;
    t.view.setStyle(counter); // the view owns no style it is given: deleted below
    QApplication::processEvents();
    t.view.verticalScrollBar()->setValue(200);
    QApplication::processEvents();
    const int before = t.view.header()->sectionSize(0);
    // Reset only after the new style and the scrolling have been laid out, so that the count
    // covers the rename alone.
    counter->measured = 0;
    QStandardItem* row = t.group->child(210);
    {
        // As the host's model renames: in a bracket, whose end refits the column.
        const DeferredLayout bracket(&t.view);
        // The name must be wider than all the others, or the column would not have to grow and the
        // width check below would say nothing.
        row->setText(QStringLiteral("The widest name of the site, by far, for this test"));
    }
    QApplication::processEvents();
    // The bracket has ended and the queued work has run by now. Two measurements leave room for
    // the renamed row to be asked for twice, against about 3000 rows in the tree.
    QVERIFY2(counter->measured <= 2, qPrintable(QStringLiteral("%1 rows measured").arg(counter->measured)));
    const int after = t.view.header()->sectionSize(0);
    // Shows that the column really was refitted; a low count could also come from a refit that did
    // not happen.
    QVERIFY(after > before);
    // Measured afresh, the column must keep its width, so the few measurements did not cost a
    // wrong result.
    t.delegate->ForgetSizes();
    t.view.resizeColumnToContents(0);
    QCOMPARE(after, t.view.header()->sectionSize(0));
    // The view has to let go of the style before it is deleted, or it would go on using a dangling
    // pointer until its own destruction.
    t.view.setStyle(nullptr);
    delete counter;
}

void TestTreeDelegate::rowHeights()
{
    QFETCH(int, mode);
    QFETCH(int, type);
    QFETCH(qint64, id);
    QFETCH(int, height);
    Fixture f;
    f.delegate->SetTreeMode(mode);
    const QModelIndex index = f.at(type, id);
    // An empty rectangle will do, as the height follows from mode and node, not from the room
    // offered.
    QCOMPARE(f.delegate->sizeHint(f.optionFor(index, QRect()), index).height(), height);
    // A row higher than 30 is a picture node, and so is D2 in mode 5, although its height is 30.
    // D2 in mode 0 meets neither condition and must not be one.
    QCOMPARE(f.delegate->IsPictureNode(index), height > 30 || (mode == 5 && id == 2));
}

void TestTreeDelegate::pictureFileFillsTheImageRectangle()
{
    QTemporaryDir dir;
    Fixture f;
    f.model.GetItem(2, 2)->setData(solidPicture(dir, QColor(0, 200, 0)), PicturePathRole);
    f.delegate->SetTreeMode(2);
    // 110 is the height sizeHint gives a picture row in this mode, so the row is laid out as it
    // would be in the tree.
    const QSize size(300, 110);
    const QImage image = f.render(f.at(2, 2), size);
    const QRect rc = f.geometry(f.at(2, 2), size, QSize(180, 100)).rcImage;
    // The row has room for the picture at full size; if the rectangle were shrunk, the sample
    // points below would not mean what they say.
    QCOMPARE(rc.size(), QSize(180, 100));
    // The points stay in the upper part of the picture because the name band covers its bottom
    // edge: the lowest is 30 pixels down from the top of 100.
    for (const QPoint& p : {rc.topLeft(), QPoint(rc.center().x(), rc.top() + 30), QPoint(rc.right(), rc.top())})
        QVERIFY2(at(image, p) == QColor(0, 200, 0), qPrintable(QStringLiteral("picture expected at %1,%2").arg(p.x()).arg(p.y())));
    // One pixel further left the colour must be gone, so the picture keeps to its rectangle.
    QVERIFY(at(image, rc.topLeft() - QPoint(1, 0)) != QColor(0, 200, 0));
}

void TestTreeDelegate::missingPictureShowsTheLoadFailureImage_data()
{
    // Each mode has its own failure image and its own rectangle: 30 by 27 in the 35 pixel row of
    // mode 1, 180 by 100 in the 110 pixel row of mode 2.
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QSize>("size");
    QTest::addRow("vertical") << 1 << QStringLiteral("LoadPicFail_small.png") << QSize(30, 27);
    QTest::addRow("picture") << 2 << QStringLiteral("LoadPicFail_big.png") << QSize(180, 100);
}

void TestTreeDelegate::missingPictureShowsTheLoadFailureImage()
{
    QFETCH(int, mode);
    QFETCH(QString, file);
    QFETCH(QSize, size);
    Fixture f;
    f.model.GetItem(2, 2)->setText(QString()); // no name band over the picture
    f.model.GetItem(2, 2)->setData(QStringLiteral("/no/such/snapshot.png"), PicturePathRole);
    f.delegate->SetTreeMode(mode);
    const QSize row(300, mode == 1 ? 35 : 110);
    const QImage image = f.render(f.at(2, 2), row);
    const QRect rc = f.geometry(f.at(2, 2), row, size).rcImage;
    QImage expected(row, QImage::Format_ARGB32_Premultiplied);
    expected.fill(Qt::transparent);
    {
        QPainter p(&expected);
        // The image is scaled into the rectangle, as the delegate must do it. The path is
        // relative, so the test has to run in a directory that holds the Skin folder.
        p.drawPixmap(rc, QPixmap(QStringLiteral("./Skin/DustyBlue/TreeCtrl/") + file));
    }
    QCOMPARE(image.copy(rc), expected.copy(rc));
    // If the file could not be loaded, both pictures would be blank and still compare equal; an
    // opaque centre rules that out.
    QVERIFY(qAlpha(image.pixel(rc.center())) == 255);

    // A skin whose folder does not exist draws no image at all.
    KivGUI::SetSkinVersion(QString());
    const QImage none = f.render(f.at(2, 2), row);
    QCOMPARE(qAlpha(none.pixel(rc.center())), 0);
}

void TestTreeDelegate::nameBandLiesOverTheBigPicture()
{
    QTemporaryDir dir;
    Fixture f;
    f.model.GetItem(2, 2)->setData(solidPicture(dir, QColor(0, 0, 255)), PicturePathRole);
    // A single dot keeps the text small, so the sample point near the right end lies on the bare
    // band.
    f.model.GetItem(2, 2)->setText(QStringLiteral("."));
    f.delegate->SetTreeMode(2);
    const QSize size(300, 110);
    const QImage image = f.render(f.at(2, 2), size);
    const QRect rc = f.geometry(f.at(2, 2), size, QSize(180, 100)).rcImage;
    // Inside the band, away from its outline and the text: 200/255 of grey 51 over the blue.
    const QColor band = at(image, QPoint(rc.right() - 30, rc.bottom() - 10));
    // Red is 51 * 200 / 255 = 40, as the blue picture adds none. Blue is the same 40 plus 255 * 55
    // / 255 = 55 from the picture, so 95. The margin of 2 absorbs rounding in the blending.
    QVERIFY2(qAbs(band.red() - 40) <= 2 && qAbs(band.blue() - 95) <= 2,
             qPrintable(QStringLiteral("band colour %1").arg(band.name())));
    // The band ends no higher than 20 pixels above the picture's bottom row; at 21 the picture
    // must show unchanged.
    QCOMPARE(at(image, QPoint(rc.right() - 30, rc.bottom() - 21)), QColor(0, 0, 255)); // above the band
}

void TestTreeDelegate::stateMarkSitsInTheBottomRightCorner_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<QString>("file");
    QTest::addRow("offline") << 2 << QStringLiteral("Offline.png");
    QTest::addRow("playing") << 4 << QStringLiteral("Playing.png");
    QTest::addRow("playing back") << 5 << QStringLiteral("Playback.png");
    // State 3 has no image; the empty file name tells the test to expect the picture without a
    // mark.
    QTest::addRow("no mark") << 3 << QString();
}

void TestTreeDelegate::stateMarkSitsInTheBottomRightCorner()
{
    QFETCH(int, state);
    QFETCH(QString, file);
    QTemporaryDir dir;
    Fixture f;
    // Without a name there is no band, so the mark is the only thing that may be added to the
    // picture.
    f.model.GetItem(2, 2)->setText(QString());
    f.model.GetItem(2, 2)->setData(solidPicture(dir, QColor(0, 200, 0)), PicturePathRole);
    f.delegate->SetTreeMode(2);
    const QSize size(300, 110);
    // Rendered before any play state is set. This picture plus the mark is what the row must look
    // like afterwards, so the comparison also catches changes elsewhere in the row.
    QImage expected = f.render(f.at(2, 2), size);
    const QRect rc = f.geometry(f.at(2, 2), size, QSize(180, 100)).rcImage;
    if (!file.isEmpty()) {
        QPainter p(&expected);
        // right() and bottom() name the last pixel inside the rectangle, so the mark stops one
        // pixel short of both edges. With the picture at x = 0 to 179, right() is 179 and the mark
        // covers 171 to 178.
        p.drawPixmap(QRect(rc.right() - 8, rc.bottom() - 8, 8, 8), QPixmap(QStringLiteral("./Skin/DustyBlue/TreeCtrl/") + file));
    }
    f.model.GetItem(2, 2)->setData(state, PlayStateRole);
    QCOMPARE(f.render(f.at(2, 2), size), expected);
}

void TestTreeDelegate::callButtonOnDeviceRowsOnly()
{
    Fixture f;
    // Both pictures are taken with the button off, for comparison with those taken after it is
    // switched on.
    const QImage deviceBefore = f.render(f.at(2, 4));
    const QImage channelBefore = f.render(f.at(3, 3));
    f.delegate->EnableVIButton(true);
    const TreeRowGeometry g = f.geometry(f.at(2, 4), QSize(300, 30));
    // The same row laid out without a button gives the full text rectangle, from which the
    // button's place and the shortened text are derived.
    const TreeRowGeometry full = [&] {
        QStyleOptionViewItem opt = f.optionFor(f.at(2, 4), QRect(0, 0, 300, 30));
        f.delegate->initStyleOption(&opt, f.at(2, 4));
        return TreeRowGeometry::Compute(opt, f.view.style(), false, false, true);
    }();
    // The button is 20 by 20 and centred vertically: a text rectangle 30 high puts it 5 pixels
    // down, and one lower than 20 puts it at the top, because qMax stops the offset from going
    // negative.
    QCOMPARE(g.rcVIButton, QRect(full.rcText.right() - 20, full.rcText.top() + qMax(full.rcText.height() - 20, 0) / 2, 20, 20));
    // If the full text ended at x = 299, the button would cover 279 to 298 and the name would end
    // at 276, which leaves two free pixels between them.
    QCOMPARE(g.rcText.right(), full.rcText.right() - 23);
    const QImage device = f.render(f.at(2, 4));
    const QPixmap cell(QStringLiteral("./Skin/DustyBlue/VIMainControlUI/intercom_cell_n.png"));
    // With a null pixmap the expected picture would be empty, so a missing file has to fail here.
    QVERIFY(!cell.isNull());
    QImage expected(QSize(300, 30), QImage::Format_ARGB32_Premultiplied);
    expected.fill(Qt::transparent);
    {
        QPainter p(&expected);
        // Drawn through the style with the same centring, as the image need not be exactly 20 by
        // 20.
        f.view.style()->drawItemPixmap(&p, g.rcVIButton, Qt::AlignCenter, cell);
    }
    QCOMPARE(device.copy(g.rcVIButton), expected.copy(g.rcVIButton));
    QVERIFY(device != deviceBefore);
    // A channel row must come out pixel for pixel the same with the button switched on.
    QCOMPARE(f.render(f.at(3, 3)), channelBefore);
}

void TestTreeDelegate::withoutCheckBoxTheIconTakesItsPlace()
{
    Fixture f;
    QPixmap red(16, 16);
    red.fill(Qt::red);
    f.model.GetItem(2, 4)->setIcon(QIcon(red));
    f.delegate->EnableCheckBox(true);
    const TreeRowGeometry with = f.geometry(f.at(2, 4), QSize(300, 30));
    QVERIFY(with.rcCheckBox.width() > 0);
    const QImage checked = f.render(f.at(2, 4));
    QCOMPARE(at(checked, with.rcImage.center()), QColor(Qt::red));

    f.delegate->EnableCheckBox(false);
    const TreeRowGeometry without = f.geometry(f.at(2, 4), QSize(300, 30));
    // Icon and text both move left by exactly the width of the check box, so the row closes up
    // without a gap.
    QCOMPARE(without.rcImage, with.rcImage.translated(-with.rcCheckBox.width(), 0));
    QCOMPARE(without.rcText.left(), with.rcText.left() - with.rcCheckBox.width());
    const QImage plain = f.render(f.at(2, 4));
    QCOMPARE(at(plain, without.rcImage.center()), QColor(Qt::red));
    // Nothing of the indicator is drawn where it would be, right of the moved icon.
    const QRect indicatorOnly = with.rcCheckBox.intersected(QRect(without.rcImage.right() + 1, 0, 300, 30));
    for (int x = indicatorOnly.left(); x <= indicatorOnly.right(); ++x)
        for (int y = indicatorOnly.top(); y <= indicatorOnly.bottom(); ++y)
            QVERIFY2(qAlpha(plain.pixel(x, y)) == 0, qPrintable(QStringLiteral("check box drawn at %1,%2").arg(x).arg(y)));
}

void TestTreeDelegate::nameColourIsTheSkinsWhereItReadsElseThePalettes_data()
{
    QTest::addColumn<QString>("skin");
    QTest::addColumn<QColor>("base");      // the view's base behind the rows
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("selected");
    QTest::addColumn<QColor>("colour");
    // Base colours for the rows below. The expected name colour depends on skin and base together:
    // the same skin gives light grey on the dark base and the palette's black on the white one.
    const QColor dark(0x24, 0x27, 0x2B), white(Qt::white);
    // The skin's colours on the ground the kit gives that skin.
    QTest::addRow("default skin on a dark base, enabled") << "DustyBlue" << dark << true << false << QColor(0xDD, 0xDD, 0xDD);
    QTest::addRow("default skin on a dark base, disabled") << "DustyBlue" << dark << false << false << QColor(0x78, 0x78, 0x78);
    QTest::addRow("white skin on a white base, enabled") << "White" << white << true << false << QColor(0x4A, 0x4A, 0x4A);
    QTest::addRow("white skin on a white base, disabled") << "White" << white << false << false << QColor(0xAB, 0xB2, 0xBD);
    // Qt's light palette under the default skin's name: the palette's text (black, and its
    // disabled grey), not the light grey that vanishes there.
    QTest::addRow("default skin on Qt's white base, enabled") << "DustyBlue" << white << true << false << QColor(Qt::black);
    QTest::addRow("default skin on Qt's white base, disabled") << "DustyBlue" << white << false << false << QColor(0x99, 0x99, 0x99);
    // On the selection: the skin's light grey does not read on this blue, white does.
    QTest::addRow("default skin, selected") << "DustyBlue" << dark << true << true << QColor(Qt::white);
}

void TestTreeDelegate::nameColourIsTheSkinsWhereItReadsElseThePalettes()
{
    QFETCH(QString, skin);
    QFETCH(QColor, base);
    QFETCH(bool, enabled);
    QFETCH(bool, selected);
    QFETCH(QColor, colour);
    KivGUI::SetSkinVersion(skin);
    Fixture f;
    // Full block characters fill their whole cell, so a pixel inside one has the pure text colour,
    // without the mixed shades at the edges of ordinary letters.
    f.model.GetItem(2, 4)->setText(QStringLiteral("\u2588\u2588\u2588\u2588"));
    f.model.GetItem(2, 4)->setEnabled(enabled);
    const QModelIndex index = f.at(2, 4);
    QImage image(300, 30, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QStyleOptionViewItem opt = f.optionFor(index, QRect(0, 0, 300, 30));
    // The colours that matter are set here explicitly, so the result doesn't depend on the theme
    // of the platform the test runs on.
    opt.palette.setColor(QPalette::Base, base);
    opt.palette.setColor(QPalette::Text, Qt::black);
    // Must come after the line above: setColor without a group writes all the groups, and in the
    // other order would replace this grey with black.
    opt.palette.setColor(QPalette::Disabled, QPalette::Text, QColor(0x99, 0x99, 0x99));
    opt.palette.setColor(QPalette::Highlight, QColor(0x2D, 0x6C, 0xB5));
    opt.palette.setColor(QPalette::HighlightedText, Qt::white);
    // optionFor marks each option as enabled, and painting goes straight to the delegate, so the
    // state the view would clear for a disabled item is cleared by hand.
    if (!enabled)
        opt.state &= ~QStyle::State_Enabled;
    if (selected)
        opt.state |= QStyle::State_Selected;
    {
        QPainter p(&image);
        f.delegate->paint(&p, opt, index);
    }
    const QRect text = f.geometry(index, QSize(300, 30)).rcText;
    // Four pixels in and at mid-height lies inside the first block character, past the small
    // margin before the text.
    const QPoint inGlyph(text.left() + 4, text.center().y());
    QCOMPARE(at(image, inGlyph), colour);
}

void TestTreeDelegate::longNamesAreElided()
{
    Fixture f;
    // 300 wide letters cannot fit in a row 200 pixels wide, so the name has to be cut.
    f.model.GetItem(2, 4)->setText(QString(300, QLatin1Char('W')));
    const QRect text = f.geometry(f.at(2, 4), QSize(200, 30)).rcText;
    const QImage image = f.render(f.at(2, 4), QSize(200, 30));
    // Nothing beyond the text rectangle, one line only.
    for (int x = text.right() + 1; x < 200; ++x)
        for (int y = 0; y < 30; ++y)
            QVERIFY(qAlpha(image.pixel(x, y)) == 0);
    // A name wrapped over several lines would reach up into the topmost pixel row; a single
    // centred line leaves it empty.
    for (int x = 0; x < 200; ++x)
        QCOMPARE(qAlpha(image.pixel(x, 0)), 0);
}

void TestTreeDelegate::otherColumnsPaintAsStandard()
{
    Fixture f;
    // Column 1 exists in the model only once the group has two columns, and only then can the
    // proxy give a valid index for it.
    f.model.GetItem(1, 1)->setColumnCount(2);
    f.model.GetItem(1, 1)->setChild(0, 1, new QStandardItem(QStringLiteral("second column")));
    // Row 0 under G1 is D2's row, seen in its second column.
    const QModelIndex column1 = f.proxy.index(0, 1, f.proxy.index(0, 0));
    QVERIFY(column1.isValid());
    // Qt's own delegate supplies the reference: beyond column 0 the tree's delegate must give the
    // same pixels for the same option.
    QStyledItemDelegate standard;
    QImage expected(200, 30, QImage::Format_ARGB32_Premultiplied);
    expected.fill(Qt::transparent);
    {
        QPainter p(&expected);
        standard.paint(&p, f.optionFor(column1, QRect(0, 0, 200, 30)), column1);
    }
    QCOMPARE(f.render(column1, QSize(200, 30)), expected);
}

void TestTreeDelegate::pictureRowIsWideEnoughForItsWholePicture_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("checkBox");
    QTest::addRow("picture mode") << 2 << false;
    QTest::addRow("picture mode, check boxes") << 2 << true;
    QTest::addRow("vertical mode") << 1 << false;
}

void TestTreeDelegate::pictureRowIsWideEnoughForItsWholePicture()
{
    QFETCH(int, mode);
    QFETCH(bool, checkBox);
    QTemporaryDir dir;
    Fixture f;
    // A short name: the column is sized to the row's width hint, as the tree controls size it.
    f.model.GetItem(2, 2)->setText(QStringLiteral("D2"));
    f.model.GetItem(2, 2)->setData(solidPicture(dir, QColor(0, 200, 0)), PicturePathRole);
    f.delegate->SetTreeMode(mode);
    f.delegate->EnableCheckBox(checkBox);
    // A stretched last section would fill the view, 320 pixels wide, and hide a width hint that is
    // too small for the picture.
    f.view.header()->setStretchLastSection(false);
    f.view.header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    f.view.doItemsLayout();
    QVERIFY(QTest::qWaitForWindowExposed(&f.view));
    const QModelIndex index = f.at(2, 2);

    const QSize hint = f.delegate->sizeHint(f.optionFor(index, QRect()), index);
    // The row is laid out exactly as large as its own hint asks, the least room the column will
    // give it.
    const QRect picture = f.delegate->LayoutRow(f.optionFor(index, QRect(QPoint(0, 0), hint)), index).geometry.rcImage;
    QCOMPARE(picture.size(), mode == 2 ? QSize(180, 100) : QSize(30, 27));
    // right() is the last pixel of the picture, so it must be strictly less than the width: a row
    // 200 wide ends at x = 199.
    QVERIFY2(picture.right() < hint.width(), qPrintable(QStringLiteral("hint %1 wide, picture ends at %2").arg(hint.width()).arg(picture.right())));

    const QRect row = f.view.visualRect(index);
    const QRect shown = f.delegate->LayoutRow(f.optionFor(index, row), index).geometry.rcImage;
    // Grabbed from the viewport, so a column that is too narrow would cut the picture off here,
    // which painting into an image of free size would not show.
    const QImage grab = f.view.viewport()->grab().toImage();
    // The points on the right edge are the ones lost first in a narrow column. None lies near the
    // bottom, where the name band covers the big picture.
    for (const QPoint& p : {shown.topLeft(), QPoint(shown.right(), shown.top()), QPoint(shown.right(), shown.center().y())})
        QVERIFY2(at(grab, p) == QColor(0, 200, 0),
                 qPrintable(QStringLiteral("picture expected at %1,%2 in a column %3 wide, found %4")
                                .arg(p.x()).arg(p.y()).arg(f.view.columnWidth(0)).arg(at(grab, p).name())));
}

void TestTreeDelegate::missingSkinPictureIsLoggedOnceAndOnlyWhenAsked_data()
{
    QTest::addColumn<bool>("folder"); // the skin's folder exists, without the picture
    QTest::addColumn<QString>("line");
    QTest::addRow("no skin folder") << false << QStringLiteral("no skin folder");
    QTest::addRow("no picture in the skin folder") << true << QStringLiteral("missing or unreadable skin picture");
}

void TestTreeDelegate::missingSkinPictureIsLoggedOnceAndOnlyWhenAsked()
{
    QFETCH(bool, folder);
    QFETCH(QString, line);
    QTemporaryDir site;
    const QString here = QDir::currentPath();
    // Skin files are looked up relative to the current directory, so an empty temporary directory
    // makes them missing without touching the real ones.
    QVERIFY(QDir::setCurrent(site.path()));
    // A skin name of this row only: the delegate reports each path once per process.
    const QString skin = QStringLiteral("Bare%1").arg(QTest::currentDataTag()).remove(QLatin1Char(' '));
    if (folder)
        QVERIFY(QDir().mkpath(QStringLiteral("Skin/%1/TreeCtrl").arg(skin)));
    KivGUI::SetSkinVersion(skin);
    // Its destructor runs on each way out, also when a failed check returns early. It is declared
    // after `site` and so destroyed before it: the process has left the temporary directory by the
    // time that is removed.
    struct Restore
    {
        QString dir;
        ~Restore()
        {
            QLoggingCategory::setFilterRules(QString());
            QDir::setCurrent(dir);
        }
    } restore{here};

    Fixture f;
    // The snapshot does not exist, so the delegate turns to the skin's failure image, which is
    // missing as well; that second miss is the one to be logged.
    f.model.GetItem(2, 2)->setData(QStringLiteral("/no/such/snapshot.png"), PicturePathRole);
    f.delegate->SetTreeMode(2);
    MessageCatcher catcher;
    // With the category switched off nothing may be written. This silent paint must not use up the
    // single report either, as the line is still expected after the category is enabled.
    f.render(f.at(2, 2), QSize(300, 110));
    QVERIFY2(catcher.Messages().isEmpty(), qPrintable(catcher.Messages().join(QLatin1Char('\n'))));

    QLoggingCategory::setFilterRules(QStringLiteral("orvex.component=true"));
    // Three paints of the same row, and still one line: painting happens far too often for a
    // message each time.
    for (int paint = 0; paint < 3; ++paint)
        f.render(f.at(2, 2), QSize(300, 110));
    // Besides the delegate's line, the search for the skin folder says once that it found none.
    QStringList messages;
    // Sorts the messages: the delegate's own are counted below, and the one other kind allowed is
    // the folder search's line, in the row without a skin folder. Anything else fails at once.
    for (const QString& message : catcher.Messages()) {
        if (message.startsWith(QLatin1String("TreeItemDelegate")))
            messages << message;
        else
            QVERIFY2(!folder && message.startsWith(QLatin1String("no skin folder holds")), qPrintable(message));
    }
    QCOMPARE(messages.size(), 1);
    QVERIFY2(messages.at(0).contains(line) && messages.at(0).contains(QLatin1String("LoadPicFail_big.png")),
             qPrintable(messages.at(0)));
    // A missing snapshot is the host's data, not a fault of the installation: only the skin picture is named.
    QVERIFY(!messages.at(0).contains(QLatin1String("snapshot")));
}

void TestTreeDelegate::editorRefusesForbiddenCharacters_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("accepted");
    QTest::addRow("cam/1") << QStringLiteral("cam/1") << false;
    QTest::addRow("cam-1") << QStringLiteral("cam-1") << true;
    QTest::addRow("empty") << QString() << true;
    // Each forbidden character stands between two letters that are allowed, so it alone can be the
    // reason for the refusal.
    for (const char* c : {"\\", ":", "*", "?", "\"", "<", ">", "|", "'"})
        QTest::addRow("a%sb", c) << (QStringLiteral("a") + QLatin1String(c) + QStringLiteral("b")) << false;
}

void TestTreeDelegate::editorRefusesForbiddenCharacters()
{
    QFETCH(QString, text);
    QFETCH(bool, accepted);
    Fixture f;
    // The editor has the view as parent as well as this owner. It is deleted first, at the end of
    // the test, and then leaves the parent's list of children, so it is not deleted twice.
    std::unique_ptr<QWidget> editor(f.delegate->createEditor(&f.view, QStyleOptionViewItem(), f.at(2, 4)));
    auto* line = qobject_cast<QLineEdit*>(editor.get());
    QVERIFY(line && line->validator());
    int pos = 0;
    // validate() takes the text by non-const reference and may change it, so it gets a copy.
    QString probe = text;
    // Only Acceptable counts as accepted; Intermediate, which still lets the user type on, counts
    // as a refusal here.
    QCOMPARE(line->validator()->validate(probe, pos) == QValidator::Acceptable, accepted);
}

void TestTreeDelegate::editorLimitsLength_data()
{
    // A limit counts only if it is a positive number; without one, or with 0, -3 or text that is
    // no number, the length falls back to 31.
    QTest::addColumn<QVariant>("limit");
    QTest::addColumn<int>("maxLength");
    QTest::addRow("none") << QVariant() << 31;
    QTest::addRow("12") << QVariant(12) << 12;
    QTest::addRow("0") << QVariant(0) << 31;
    QTest::addRow("-3") << QVariant(-3) << 31;
    QTest::addRow("not a number") << QVariant(QStringLiteral("long")) << 31;
}

void TestTreeDelegate::editorLimitsLength()
{
    QFETCH(QVariant, limit);
    QFETCH(int, maxLength);
    Fixture f;
    f.model.GetItem(2, 4)->setData(limit, NameMaxLengthRole);
    std::unique_ptr<QWidget> editor(f.delegate->createEditor(&f.view, QStyleOptionViewItem(), f.at(2, 4)));
    auto* line = qobject_cast<QLineEdit*>(editor.get());
    QCOMPARE(line->maxLength(), maxLength);
    line->show();
    // Types one character too many. With a limit of 12 that makes 13 key presses, of which the
    // last must have no effect.
    QTest::keyClicks(line, QString(maxLength + 1, QLatin1Char('a')));
    QCOMPARE(line->text(), QString(maxLength, QLatin1Char('a')));
}

void TestTreeDelegate::pastedTextIsCutToTheByteLimit()
{
    Fixture f;
    std::unique_ptr<QWidget> editor(f.delegate->createEditor(&f.view, QStyleOptionViewItem(), f.at(2, 4)));
    auto* line = qobject_cast<QLineEdit*>(editor.get());
    const QString threeBytes(12, QChar(0x6444)); // three UTF-8 bytes each
    // insert() puts the whole text in at once, as a paste does, so the limit meets it in one piece
    // and not key by key.
    line->insert(threeBytes);
    // 12 characters take 36 bytes. Ten take 30 and fit within 31, an eleventh would make 33, so
    // ten remain, although the editor's limit of 31 characters is far from reached.
    QCOMPARE(line->text(), QString(10, QChar(0x6444)));
    QVERIFY(line->text().toUtf8().size() <= 31);
    // A character outside the basic plane is never cut in half.
    line->clear();
    // Seven characters of 3 bytes take 21, and each emoji adds 4: two make 29 and fit, the third
    // would make 33 and goes as a whole.
    line->insert(QString(7, QChar(0x6444)) + QString::fromUcs4(U"\U0001F600\U0001F600\U0001F600"));
    QCOMPARE(line->text(), QString(7, QChar(0x6444)) + QString::fromUcs4(U"\U0001F600\U0001F600"));
}

void TestTreeDelegate::editorDataAndCommit()
{
    Fixture f;
    f.model.GetItem(2, 4)->setText(QStringLiteral(" cam "));
    const QModelIndex index = f.at(2, 4);
    std::unique_ptr<QWidget> editor(f.delegate->createEditor(&f.view, QStyleOptionViewItem(), index));
    auto* line = qobject_cast<QLineEdit*>(editor.get());
    // The editor shows the name without the blanks around it; the model keeps them.
    f.delegate->setEditorData(line, index);
    QCOMPARE(line->text(), QStringLiteral("cam"));
    QSignalSpy spy(f.delegate, &TreeItemDelegate::SignalEditFinished);
    // Commits once unchanged and once edited. The signal is sent both times, so a receiver that
    // cares has to compare the two names itself.
    f.delegate->setModelData(line, &f.proxy, index);
    line->setText(QStringLiteral("  cam  "));
    f.delegate->setModelData(line, &f.proxy, index);
    QCOMPARE(spy.count(), 2);
    QCOMPARE(spy.at(0).at(1).toString(), QStringLiteral("cam"));
    QCOMPARE(spy.at(0).at(2).toString(), QStringLiteral("cam"));
    // The second argument is the editor's text exactly as typed, blanks included. The third stays
    // the trimmed name from the model, whatever was typed.
    QCOMPARE(spy.at(1).at(1).toString(), QStringLiteral("  cam  "));
    QCOMPARE(spy.at(1).at(2).toString(), QStringLiteral("cam"));
    QCOMPARE(f.model.GetItem(2, 4)->text(), QStringLiteral(" cam ")); // the model is not written
    QStyleOptionViewItem opt;
    opt.rect = QRect(3, 40, 250, 30);
    f.delegate->updateEditorGeometry(line, opt, index);
    QCOMPARE(line->geometry(), opt.rect);
}

void TestTreeDelegate::editorKeepsNoControlCharacterAndNoHalfCharacter_data()
{
    QTest::addColumn<QVariant>("limit");
    QTest::addColumn<bool>("paste"); // pasted into the editor, else set from the model's name
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("kept");
    const QString a30(30, QLatin1Char('a'));
    const QString smile = QString::fromUcs4(U"\U0001F600");
    // The first half of a surrogate pair; alone it is not a character, and it could not be turned
    // into valid UTF-8.
    const QChar high(0xD83D);
    QTest::addRow("NUL inside") << QVariant() << true << (QStringLiteral("Lo") + QChar(0) + QStringLiteral("bby")) << QStringLiteral("Lobby");
    QTest::addRow("newline after a pasted name") << QVariant() << true << QStringLiteral("Lobby\n") << QStringLiteral("Lobby");
    // Only the control characters go. The printable rest of the escape sequence, "[1m", stays as
    // ordinary text.
    QTest::addRow("escape and delete") << QVariant() << true << QStringLiteral("\x1b[1mcam\x7f") << QStringLiteral("[1mcam");
    QTest::addRow("C1 control") << QVariant() << true << (QStringLiteral("cam") + QChar(0x85)) << QStringLiteral("cam");
    QTest::addRow("lone high surrogate") << QVariant() << true << (QStringLiteral("cam") + high) << QStringLiteral("cam");
    QTest::addRow("lone low surrogate") << QVariant() << true << (QChar(0xDE00) + QStringLiteral("cam")) << QStringLiteral("cam");
    // Cleaning must not go too far: a combining mark and a complete surrogate pair are valid text
    // and come through unchanged.
    QTest::addRow("whole emoji and combining mark") << QVariant() << true << (QStringLiteral("Cafe\u0301") + smile) << (QStringLiteral("Cafe\u0301") + smile);
    // 30 letters and the emoji's two halves make 32 UTF-16 units. A cut at 31 would leave the
    // first half alone, so that has to go too and 30 letters remain.
    QTest::addRow("length cut inside an emoji") << QVariant() << true << (a30 + smile) << a30;
    // The same at a smaller limit: four letters and two halves make 6 units, the cut at 5 falls
    // between the halves, and four letters remain.
    QTest::addRow("length cut inside an emoji, limit 5") << QVariant(5) << true << (QStringLiteral("aaaa") + smile) << QStringLiteral("aaaa");
    // The text comes from setEditorData here and not from a paste, so both ways into the editor
    // have to apply the same cleaning.
    QTest::addRow("model name cut inside an emoji") << QVariant() << false << (a30 + smile) << a30;
    QTest::addRow("model name with a NUL") << QVariant() << false << (QStringLiteral("Gate") + QChar(0) + QStringLiteral("x")) << QStringLiteral("Gatex");
}

void TestTreeDelegate::editorKeepsNoControlCharacterAndNoHalfCharacter()
{
    QFETCH(QVariant, limit);
    QFETCH(bool, paste);
    QFETCH(QString, text);
    QFETCH(QString, kept);
    Fixture f;
    f.model.GetItem(2, 4)->setData(limit, NameMaxLengthRole);
    if (!paste)
        f.model.GetItem(2, 4)->setText(text);
    const QModelIndex index = f.at(2, 4);
    std::unique_ptr<QWidget> editor(f.delegate->createEditor(&f.view, QStyleOptionViewItem(), index));
    auto* line = qobject_cast<QLineEdit*>(editor.get());
    if (paste)
        line->insert(text);
    else
        f.delegate->setEditorData(line, index);
    QCOMPARE(line->text(), kept);
    // Cleaning replaces text under the cursor; it must end up behind the last kept character,
    // where the user goes on typing.
    QCOMPARE(line->cursorPosition(), kept.size());
    QSignalSpy spy(f.delegate, &TreeItemDelegate::SignalEditFinished);
    f.delegate->setModelData(line, &f.proxy, index);
    // What is committed is the cleaned text, so the receiver gets the name that the editor showed.
    QCOMPARE(spy.at(0).at(1).toString(), kept);
}

void TestTreeDelegate::clickOnCheckBoxWritesAndSignalsInOrder()
{
    Fixture f;
    f.delegate->EnableCheckBox(true);
    // Row positions and mouse events need a window that is really on the screen, so the click
    // tests wait for it first.
    QVERIFY(QTest::qWaitForWindowExposed(&f.view));
    const QModelIndex index = f.at(2, 4);
    QStringList seen;
    connect(f.delegate, &TreeItemDelegate::SignalDelayUpdate, this,
            [&](bool b) { seen << (b ? QStringLiteral("delay true") : QStringLiteral("delay false")); });
    connect(f.delegate, &TreeItemDelegate::SignalChecked, this, [&](const QModelIndex& i, bool b) {
        seen << QStringLiteral("checked %1 %2").arg(i.data().toString(), b ? QStringLiteral("true") : QStringLiteral("false"));
    });
    // geometry() lays the row out at (0, 0), so the check box is moved to where the view shows the
    // row before its centre is clicked.
    const QRect check = f.geometry(index, f.view.visualRect(index).size()).rcCheckBox.translated(f.view.visualRect(index).topLeft());
    QTest::mouseClick(f.view.viewport(), Qt::LeftButton, Qt::NoModifier, check.center());
    // The pair of delay signals is complete before SignalChecked goes out, so a receiver that
    // changes other rows in reply does so outside the delay.
    QCOMPARE(seen, (QStringList{QStringLiteral("delay true"), QStringLiteral("delay false"), QStringLiteral("checked D4 true")}));
    QCOMPARE(f.model.GetItem(2, 4)->checkState(), Qt::Checked);
    QTest::mouseClick(f.view.viewport(), Qt::LeftButton, Qt::NoModifier, check.center());
    QCOMPARE(seen.last(), QStringLiteral("checked D4 false"));
    QCOMPARE(f.model.GetItem(2, 4)->checkState(), Qt::Unchecked);
}

void TestTreeDelegate::rightReleaseChangesNothing()
{
    Fixture f;
    f.delegate->EnableCheckBox(true);
    QVERIFY(QTest::qWaitForWindowExposed(&f.view));
    const QModelIndex index = f.at(2, 4);
    QSignalSpy checked(f.delegate, &TreeItemDelegate::SignalChecked);
    const QRect check = f.geometry(index, f.view.visualRect(index).size()).rcCheckBox.translated(f.view.visualRect(index).topLeft());
    QTest::mouseClick(f.view.viewport(), Qt::RightButton, Qt::NoModifier, check.center());
    QCOMPARE(checked.count(), 0);
    QCOMPARE(f.model.GetItem(2, 4)->checkState(), Qt::Unchecked);
    // Nor does a click beside the check box.
    QTest::mouseClick(f.view.viewport(), Qt::LeftButton, Qt::NoModifier, check.center() + QPoint(60, 0));
    QCOMPARE(checked.count(), 0);
}

void TestTreeDelegate::partiallyCheckedRowUnchecksOnTheSecondClick()
{
    Fixture f;
    f.delegate->EnableCheckBox(true);
    QVERIFY(QTest::qWaitForWindowExposed(&f.view));
    QStandardItem* d2 = f.model.GetItem(2, 2);
    d2->setCheckState(Qt::PartiallyChecked);
    const QModelIndex index = f.at(2, 2);
    QList<bool> asked;
    // The host's propagation: some children cannot be checked, so the row stays partial.
    connect(f.delegate, &TreeItemDelegate::SignalChecked, this, [&](const QModelIndex&, bool b) {
        // Puts the row back to partial each time it was asked to be checked, from inside the
        // signal, so the delegate finds its own write undone.
        asked << b;
        if (b)
            d2->setCheckState(Qt::PartiallyChecked);
    });
    const QRect check = f.geometry(index, f.view.visualRect(index).size()).rcCheckBox.translated(f.view.visualRect(index).topLeft());
    QTest::mouseClick(f.view.viewport(), Qt::LeftButton, Qt::NoModifier, check.center());
    QCOMPARE(asked, QList<bool>{true});
    QCOMPARE(d2->checkState(), Qt::PartiallyChecked);
    QTest::mouseClick(f.view.viewport(), Qt::LeftButton, Qt::NoModifier, check.center());
    // The row looked the same before both clicks, so its check state alone cannot decide this. The
    // delegate has to remember that it already asked for "checked" and now ask for the opposite.
    QCOMPARE(asked, (QList<bool>{true, false}));
    QCOMPARE(d2->checkState(), Qt::Unchecked);
}

// A partially checked row that the host keeps partial unchecks on its second click, also when
// rows came or went above it in between (a row that took its old place is a row of its own) or
// a search hid it and showed it again.
void TestTreeDelegate::partialRowKeepsItsClickAcrossRowsAbove_data()
{
    QTest::addColumn<QString>("change");
    QTest::newRow("a row inserted above") << QStringLiteral("insert");
    QTest::newRow("the row above removed") << QStringLiteral("remove");
    QTest::newRow("hidden and shown by a search") << QStringLiteral("search");
}

void TestTreeDelegate::partialRowKeepsItsClickAcrossRowsAbove()
{
    QFETCH(QString, change);
    Fixture f;
    f.delegate->EnableCheckBox(true);
    QVERIFY(QTest::qWaitForWindowExposed(&f.view));
    QStandardItem* g1 = f.model.GetItem(1, 1);
    QStandardItem* d4 = f.model.GetItem(2, 4);
    d4->setCheckState(Qt::PartiallyChecked);
    // Records the requests by item and not by row, so they stay with their item when rows move.
    QHash<const QStandardItem*, QList<bool>> asked;
    // The host's propagation: the clicked row cannot be checked whole, so it stays partial.
    connect(f.delegate, &TreeItemDelegate::SignalChecked, this, [&](const QModelIndex& index, bool b) {
        QStandardItem* item = TreeItemDelegate::SourceItem(index);
        asked[item] << b;
        if (b)
            item->setCheckState(Qt::PartiallyChecked);
    });
    // Index and rectangle are worked out afresh for each click, because the rows above may have
    // changed since the last one.
    auto click = [&](QStandardItem* item) {
        QTest::qWait(QApplication::doubleClickInterval() + 1); // each a click of its own, no double-click
        const QModelIndex index = f.proxy.mapFromSource(item->index());
        const QRect rect = f.view.visualRect(index);
        QTest::mouseClick(f.view.viewport(), Qt::LeftButton, Qt::NoModifier,
                          f.geometry(index, rect.size()).rcCheckBox.translated(rect.topLeft()).center());
    };
    click(d4);
    QCOMPARE(asked.value(d4), QList<bool>{true});

    if (change == QLatin1String("search")) {
        f.proxy.Search(QStringLiteral("D2"));
        // Makes sure the search really took D4 out of the proxy; otherwise this case would test
        // nothing.
        QVERIFY(!f.proxy.mapFromSource(d4->index()).isValid());
        f.proxy.Search(QString());
        // Rows that come back after a search may be collapsed, and the next click needs D4 on the
        // screen again.
        f.view.expandAll();
    } else {
        // D4's place in its parent changes by one, and another partial row takes its old place.
        auto* d5 = new QStandardItem(QStringLiteral("D5"));
        // This item is built by hand and not by the model's own AddNode, so type and id have to be
        // set for it to count as device 5.
        d5->setData(2, NodeTypeRole);
        d5->setData(5, NodeIdRole);
        if (change == QLatin1String("insert")) {
            // D4 moves from row 1 to row 2, and D2 moves into row 1.
            g1->insertRow(0, d5);
        } else {
            // D4 moves up from row 1 to row 0, and the new device, appended behind it, lands in
            // row 1.
            g1->removeRow(0); // D2 and its channel
            g1->appendRow(d5);
        }
        // Row 1 under G1 is D4's old place: D2 is there after the insertion, D5 after the removal.
        QStandardItem* other = f.model.itemFromIndex(f.proxy.mapToSource(f.proxy.index(1, 0, f.at(1, 1))));
        QVERIFY(other && other != d4);
        other->setCheckState(Qt::PartiallyChecked);
        click(other);
        QCOMPARE(asked.value(other), QList<bool>{true}); // its first click checks it
    }
    click(d4);
    // D4's second click must uncheck it although its row number changed and another row was
    // clicked in between.
    QCOMPARE(asked.value(d4), (QList<bool>{true, false}));
    QCOMPARE(d4->checkState(), Qt::Unchecked);
}

void TestTreeDelegate::callButtonHit_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<qint64>("id");
    // The distance in pixels from the right end of the full text rectangle, counted so that 1 is
    // its last pixel.
    QTest::addColumn<int>("inset");
    QTest::addColumn<bool>("hit");
    QTest::addRow("device, 3 inside the right end") << 2 << qint64(4) << 3 << true;
    // The button covers right() - 20 to right() - 1. An inset of 21 gives x = right() - 20, its
    // first column; 22 gives right() - 21, just outside.
    QTest::addRow("device, 21 inside the right end") << 2 << qint64(4) << 21 << true;
    QTest::addRow("device, 22 inside the right end") << 2 << qint64(4) << 22 << false;
    QTest::addRow("channel, 3 inside the right end") << 3 << qint64(3) << 3 << false;
}

void TestTreeDelegate::callButtonHit()
{
    QFETCH(int, type);
    QFETCH(qint64, id);
    QFETCH(int, inset);
    QFETCH(bool, hit);
    Fixture f;
    f.delegate->EnableVIButton(true);
    QVERIFY(QTest::qWaitForWindowExposed(&f.view));
    const QModelIndex index = f.at(type, id);
    const QRect row = f.view.visualRect(index);
    QStyleOptionViewItem opt = f.optionFor(index, row);
    f.delegate->initStyleOption(&opt, index);
    // Laid out without a call button, so the rectangle reaches the full right end of the row, from
    // which the inset is counted.
    const QRect text = TreeRowGeometry::Compute(opt, f.view.style(), true, false, true).rcText;
    QSignalSpy spy(f.delegate, &TreeItemDelegate::SignalVIButtonClicked);
    QTest::mouseClick(f.view.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(text.right() + 1 - inset, text.center().y()));
    QCOMPARE(spy.count(), hit ? 1 : 0);
    // The signal carries the proxy index, the one the view uses, not an index of the source model.
    if (hit)
        QCOMPARE(spy.at(0).at(0).toModelIndex(), index);
}

void TestTreeDelegate::disabledRowIgnoresClicks()
{
    Fixture f;
    f.delegate->EnableCheckBox(true);
    f.delegate->EnableVIButton(true);
    QVERIFY(QTest::qWaitForWindowExposed(&f.view));
    // The check box and the button stay switched on; the disabled row alone must be the reason why
    // nothing happens.
    f.model.GetItem(2, 4)->setEnabled(false);
    const QModelIndex index = f.at(2, 4);
    const QRect row = f.view.visualRect(index);
    // The rectangles are where both controls would be on an enabled row, so the clicks do land on
    // them.
    const TreeRowGeometry g = f.geometry(index, row.size());
    QSignalSpy checked(f.delegate, &TreeItemDelegate::SignalChecked);
    QSignalSpy call(f.delegate, &TreeItemDelegate::SignalVIButtonClicked);
    QTest::mouseClick(f.view.viewport(), Qt::LeftButton, Qt::NoModifier, g.rcCheckBox.translated(row.topLeft()).center());
    QTest::mouseClick(f.view.viewport(), Qt::LeftButton, Qt::NoModifier, g.rcVIButton.translated(row.topLeft()).center());
    QCOMPARE(checked.count(), 0);
    QCOMPARE(call.count(), 0);
    QCOMPARE(f.model.GetItem(2, 4)->checkState(), Qt::Unchecked);
}

void TestTreeDelegate::callButtonIsHitExactlyWhereItIsPainted_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<qint64>("id");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("checkBox");
    QTest::addColumn<bool>("painted");
    QTest::addRow("named device") << 0 << qint64(4) << QStringLiteral("D4") << false << true;
    QTest::addRow("named device, check boxes") << 0 << qint64(4) << QStringLiteral("D4") << true << true;
    QTest::addRow("picture device in picture mode") << 2 << qint64(2) << QStringLiteral("D2") << true << true;
    // A device without a name gets no button, and its place must not react either.
    QTest::addRow("device without a name") << 0 << qint64(4) << QString() << false << false;
}

void TestTreeDelegate::callButtonIsHitExactlyWhereItIsPainted()
{
    QFETCH(int, mode);
    QFETCH(qint64, id);
    QFETCH(QString, name);
    QFETCH(bool, checkBox);
    QFETCH(bool, painted);
    Fixture f;
    f.model.GetItem(2, id)->setText(name);
    f.delegate->SetTreeMode(mode);
    f.delegate->EnableCheckBox(checkBox);
    QVERIFY(QTest::qWaitForWindowExposed(&f.view));
    const QModelIndex index = f.at(2, id);
    const QRect row = f.view.visualRect(index);
    // Rendered at the row's real size, so that pixels in the picture and positions in the view
    // differ only by the row's top left corner.
    const QImage without = f.render(index, row.size());
    f.delegate->EnableVIButton(true);
    const QImage with = f.render(index, row.size());
    // Where the button's pixels are, found from the pictures alone.
    QRect drawn;
    // Collects each pixel that changed when the button was switched on into one bounding
    // rectangle. The names here are short; one long enough to be cut for the button would change
    // pixels as well and shift the centre.
    for (int y = 0; y < with.height(); ++y)
        for (int x = 0; x < with.width(); ++x)
            if (with.pixel(x, y) != without.pixel(x, y))
                drawn |= QRect(x, y, 1, 1);
    QCOMPARE(!drawn.isEmpty(), painted);

    QSignalSpy spy(f.delegate, &TreeItemDelegate::SignalVIButtonClicked);
    if (painted) {
        // The click goes to the middle of what was seen to be painted, so this holds painting and
        // hit testing together without using the layout code.
        QTest::mouseClick(f.view.viewport(), Qt::LeftButton, Qt::NoModifier, drawn.center() + row.topLeft());
        QCOMPARE(spy.count(), 1);
    } else {
        // Where the button sits on a named row: nothing is drawn there, so nothing is hit.
        QStyleOptionViewItem opt = f.optionFor(index, row);
        f.delegate->initStyleOption(&opt, index);
        // Computed as if the row had a name, to find where a button would be; right() - 10 is
        // about the middle of its 20 pixels.
        const QRect text = TreeRowGeometry::Compute(opt, f.view.style(), true, false, true).rcText;
        QTest::mouseClick(f.view.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(text.right() - 10, text.center().y()));
        QCOMPARE(spy.count(), 0);
    }
}

// Creates the QApplication and runs the test class. The .moc file must be included below because
// the class with Q_OBJECT is defined in a source file and not in a header.
QTEST_MAIN(TestTreeDelegate)
#include "tst_treedelegate.moc"
