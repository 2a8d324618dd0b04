// The self-adapting layout: line breaking, justified lines, the last line, height for width.
#include "alarm/QSelfAdaptingLayout.h"

#include <QPushButton>
#include <QSpacerItem>
#include <QtTest>

using OrvexComponent::QSelfAdaptingLayout;

namespace {

// A fixed-size item with no widget.
class Box : public QSpacerItem
{
public:
    // Fixed in both directions, so its size stays as given. A spacer item keeps the rectangle that
    // setGeometry hands it, which is what placed() reads back.
    Box(int w, int h) : QSpacerItem(w, h, QSizePolicy::Fixed, QSizePolicy::Fixed) {}
};

// The margins set here replace the constructor's 0. At a width of 300 they leave 300 - 32 = 268
// for the items. The layout owns the boxes.
std::unique_ptr<QSelfAdaptingLayout> layoutOf(int n, int w = 24, int h = 24)
{
    auto layout = std::make_unique<QSelfAdaptingLayout>(0, 10, 10);
    layout->setContentsMargins(16, 13, 16, 13);
    for (int i = 0; i < n; ++i)
        layout->addItem(new Box(w, h));
    return layout;
}

// Meaningful only after setGeometry, since asking for a height does not have to place anything.
QList<QRect> placed(const QSelfAdaptingLayout& layout)
{
    QList<QRect> rects;
    for (int i = 0; i < layout.count(); ++i)
        rects << layout.itemAt(i)->geometry();
    return rects;
}

} // namespace

class TestSelfAdaptingLayout : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void workedExampleNineToALineJustified();
    void noItemsIsJustTheMargins();
    void itemWiderThanTheLineGetsALineOfItsOwn();
    void lastLineLongerThanTheOneAboveRunsOn();
    void singleLineKeepsNaturalSpacing();
    void lastLineAfterASingleItemLineKeepsNaturalSpacing();
    void negativeSpacingsMeanTen();
    void itemAtAndTakeAtOutOfRange_data();
    void itemAtAndTakeAtOutOfRange();
    void minimumSizeAddsEveryMargin();
    void spacersNestedLayoutsAndHiddenWidgets();
    void widgetLayoutDeletesItemsNotWidgets();
};

// Nine items of 24 take 216 of the 268 and leave 52 for eight gaps, 6.5 each. Twenty items make
// lines of 9, 9 and 2, so the height is 3 * 24 + 2 * 10 + 26 = 118.
void TestSelfAdaptingLayout::workedExampleNineToALineJustified()
{
    auto layout = layoutOf(20);
    QCOMPARE(layout->heightForWidth(300), 118);
    QVERIFY(layout->hasHeightForWidth());
    QCOMPARE(layout->expandingDirections(), Qt::Orientations());
    layout->setGeometry(QRect(0, 0, 300, 118));
    const QList<QRect> rects = placed(*layout);
    // The running sum of the 6.5 gaps, rounded down: 6.5 gives 6, 13 stays, 19.5 gives 19, up to
    // 52. Rounding the sum and not each gap lets the last item reach the margin. The two items of
    // the last line use the same shifts.
    const int shifts[9] = {0, 6, 13, 19, 26, 32, 39, 45, 52};
    for (int i = 0; i < 20; ++i) {
        const int column = i % 9;
        const int line = i / 9;
        const QRect expected(16 + column * 24 + shifts[column], 13 + line * 34, 24, 24);
        QVERIFY2(rects.at(i) == expected,
                 qPrintable(QStringLiteral("item %1 at %2,%3 expected %4,%5").arg(i).arg(rects.at(i).x()).arg(rects.at(i).y())
                                .arg(expected.x()).arg(expected.y())));
    }
    // QRect::right() is x + width - 1: 16 + 192 + 52 + 24 - 1 = 283.
    QCOMPARE(rects.at(8).right(), 300 - 16 - 1); // a full line ends at the right margin
}

// No line means no line height and no spacing: only 13 + 13 down and 16 + 16 across remain.
void TestSelfAdaptingLayout::noItemsIsJustTheMargins()
{
    auto layout = layoutOf(0);
    QCOMPARE(layout->heightForWidth(300), 26);
    layout->setGeometry(QRect(0, 0, 300, 26));
    QCOMPARE(layout->count(), 0);
    QCOMPARE(layout->sizeHint(), QSize(32, 26));
}

// The wide item keeps its 500 pixels and runs past the edge instead of being shrunk. Each line is
// as tall as its item, so the tops are 0, 20 + 10 = 30 and 30 + 30 + 10 = 70.
void TestSelfAdaptingLayout::itemWiderThanTheLineGetsALineOfItsOwn()
{
    auto layout = std::make_unique<QSelfAdaptingLayout>(0, 10, 10);
    layout->addItem(new Box(40, 20));
    layout->addItem(new Box(500, 30));
    layout->addItem(new Box(40, 20));
    QCOMPARE(layout->heightForWidth(200), 20 + 10 + 30 + 10 + 20);
    layout->setGeometry(QRect(0, 0, 200, 90));
    const QList<QRect> rects = placed(*layout);
    QCOMPARE(rects.at(0), QRect(0, 0, 40, 20));
    QCOMPARE(rects.at(1), QRect(0, 30, 500, 30));
    QCOMPARE(rects.at(2), QRect(0, 70, 40, 20));
}

// With natural gaps the last line would need 4 * 40 + 3 * 10 = 190 and fit into 200. Taking the
// gap of 20 from the line above makes it 220, so alignment with that line wins over fitting.
void TestSelfAdaptingLayout::lastLineLongerThanTheOneAboveRunsOn()
{
    // Line one: a wide item and a narrow one; line two: four narrow ones on line one's gap.
    auto layout = std::make_unique<QSelfAdaptingLayout>(0, 10, 10);
    layout->addItem(new Box(150, 10));
    layout->addItem(new Box(30, 10));
    for (int i = 0; i < 4; ++i)
        layout->addItem(new Box(40, 10));
    layout->setGeometry(QRect(0, 0, 200, 30));
    const QList<QRect> rects = placed(*layout);
    QCOMPARE(rects.at(0).topLeft(), QPoint(0, 0));
    QCOMPARE(rects.at(1).topLeft(), QPoint(170, 0)); // free 20 between two items
    // The last line steps by (free of the line above) / (its count - 1) = 20 per item.
    QCOMPARE(rects.at(2).topLeft(), QPoint(0, 20));
    QCOMPARE(rects.at(3).topLeft(), QPoint(60, 20));
    QCOMPARE(rects.at(4).topLeft(), QPoint(120, 20));
    QCOMPARE(rects.at(5).topLeft(), QPoint(180, 20));
    // The last item ends at 180 + 40 - 1 = 219, past the last column 199 of the rectangle.
    QVERIFY(rects.at(5).right() > 199);
}

// Three items need 72 + 20 = 92 of 268. A line that is both first and last has no line above to
// copy a gap from, so it is not stretched.
void TestSelfAdaptingLayout::singleLineKeepsNaturalSpacing()
{
    auto layout = layoutOf(3);
    layout->setGeometry(QRect(0, 0, 300, 50));
    const QList<QRect> rects = placed(*layout);
    QCOMPARE(rects.at(0).x(), 16);
    QCOMPARE(rects.at(1).x(), 16 + 24 + 10);
    QCOMPARE(rects.at(2).x(), 16 + 48 + 20);
    // Nine that needed shrunk gaps keep them: free space 52 is less than 8 natural gaps.
    auto full = layoutOf(9);
    full->setGeometry(QRect(0, 0, 300, 50));
    QCOMPARE(placed(*full).at(8).x(), 16 + 8 * 24 + 52);
}

// The first line holds one item and thus no gap; dividing its free 10 pixels by count - 1 would
// divide by zero. The last line therefore uses the natural gap: 30 + 10 = 40.
void TestSelfAdaptingLayout::lastLineAfterASingleItemLineKeepsNaturalSpacing()
{
    auto layout = std::make_unique<QSelfAdaptingLayout>(0, 10, 10);
    layout->addItem(new Box(190, 10));
    layout->addItem(new Box(30, 10));
    layout->addItem(new Box(30, 10));
    layout->setGeometry(QRect(0, 0, 200, 30));
    const QList<QRect> rects = placed(*layout);
    QCOMPARE(rects.at(1).topLeft(), QPoint(0, 20));
    QCOMPARE(rects.at(2).topLeft(), QPoint(40, 20));
}

// Any negative spacing turns into 10, whatever its size, while 0 is kept as a real value. The
// first argument sets all four margins.
void TestSelfAdaptingLayout::negativeSpacingsMeanTen()
{
    QSelfAdaptingLayout layout(3, -1, -7);
    QCOMPARE(layout.horizontalSpacing(), 10);
    QCOMPARE(layout.verticalSpacing(), 10);
    QCOMPARE(layout.contentsMargins(), QMargins(3, 3, 3, 3));
    QSelfAdaptingLayout zero(0, 0, 4);
    QCOMPARE(zero.horizontalSpacing(), 0);
    QCOMPARE(zero.verticalSpacing(), 4);
}

void TestSelfAdaptingLayout::itemAtAndTakeAtOutOfRange_data()
{
    QTest::addColumn<int>("index");
    QTest::addRow("-1") << -1;
    // Equals the number of items the test creates, the first index past the end.
    QTest::addRow("count") << 3;
    QTest::addRow("far") << 1000;
}

void TestSelfAdaptingLayout::itemAtAndTakeAtOutOfRange()
{
    QFETCH(int, index);
    auto layout = layoutOf(3);
    // Null past the end is part of the QLayout contract: Qt's own loops over a layout stop at the
    // first null item.
    QVERIFY(!layout->itemAt(index));
    QVERIFY(!layout->takeAt(index));
    QCOMPARE(layout->count(), 3);
    // takeAt hands the item over to the caller, who must delete it; the layout no longer counts
    // it.
    std::unique_ptr<QLayoutItem> taken(layout->takeAt(1));
    QVERIFY(taken);
    QCOMPARE(layout->count(), 2);
}

// Width and height come from different items: the widest is 50, the tallest 30. With both side
// margins and both vertical ones this gives 82 x 56.
void TestSelfAdaptingLayout::minimumSizeAddsEveryMargin()
{
    auto layout = std::make_unique<QSelfAdaptingLayout>(0, 10, 10);
    layout->setContentsMargins(16, 13, 16, 13);
    layout->addItem(new Box(24, 30));
    layout->addItem(new Box(50, 10));
    QCOMPARE(layout->minimumSize(), QSize(50 + 32, 30 + 26));
    QCOMPARE(layout->sizeHint(), layout->minimumSize());
}

void TestSelfAdaptingLayout::spacersNestedLayoutsAndHiddenWidgets()
{
    QWidget host;
    auto* layout = new QSelfAdaptingLayout(&host, 0, 10, 10);
    auto* first = new QPushButton(QStringLiteral("one"));
    first->setFixedSize(40, 20);
    auto* hidden = new QPushButton(QStringLiteral("hidden"));
    hidden->setFixedSize(40, 20);
    auto* last = new QPushButton(QStringLiteral("three"));
    last->setFixedSize(40, 20);
    layout->addWidget(first);
    layout->addWidget(hidden);
    layout->addItem(new QSpacerItem(30, 20, QSizePolicy::Fixed, QSizePolicy::Fixed));
    auto* nested = new QHBoxLayout;
    nested->setContentsMargins(0, 0, 0, 0);
    // Gets its parent by hand, because the nested row belongs to no widget yet when the button is
    // added to it.
    auto* inner = new QPushButton(QStringLiteral("inner"), &host);
    inner->setFixedSize(40, 20);
    nested->addWidget(inner);
    layout->addItem(nested);
    layout->addWidget(last);
    // An explicit hide outlasts host.show(), and the layout item of a hidden widget reports itself
    // empty.
    hidden->hide();
    host.resize(400, 100);
    host.show();
    layout->setGeometry(QRect(0, 0, 400, 100));
    // one, spacer, nested, three on one line with natural gaps; the hidden button takes no place.
    QCOMPARE(first->geometry().topLeft(), QPoint(0, 0));
    // The hidden button still counts as an item, so the spacer has index 2. Its x is 40 + 10 = 50;
    // the next ones follow at 50 + 30 + 10 = 90 and 90 + 40 + 10 = 140.
    QCOMPARE(layout->itemAt(2)->geometry().topLeft(), QPoint(50, 0));
    QCOMPARE(inner->geometry().topLeft(), QPoint(90, 0));
    QCOMPARE(last->geometry().topLeft(), QPoint(140, 0));
    QCOMPARE(layout->heightForWidth(400), 20);
    // At 100 the button and the spacer take 80, and the nested row no longer fits. It shares a
    // second line with the last button: 40 + 10 + 40 = 90.
    QCOMPARE(layout->heightForWidth(100), 20 + 10 + 20);
}

// The QPointer turns null once the button is destroyed, so it tells the layout's end, which the
// button must outlive, from the host's end, which takes the button along.
void TestSelfAdaptingLayout::widgetLayoutDeletesItemsNotWidgets()
{
    QPointer<QPushButton> button;
    {
        QWidget host;
        auto* layout = new QSelfAdaptingLayout(&host, 2, 10, 10);
        button = new QPushButton(&host);
        layout->addWidget(button);
        delete layout; // the item goes; the widget stays with its parent
        QVERIFY(button);
    }
    QVERIFY(!button);
}

QTEST_MAIN(TestSelfAdaptingLayout)
#include "tst_selfadaptinglayout.moc"
