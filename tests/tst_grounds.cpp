// Every exported widget, and the second page bar, on each ground a host gives it: each skin with
// the kit's look, and Qt's own light palette without it (a plain host, Designer's form) under
// either skin's name. Measured on the pixels each widget paints: every text reads against what
// lies behind it at 4.5:1 or more, every picture at 3:1 or more (WCAG 2), and every button
// without a text shows a picture.
#include "AlarmHostStateDialog.h"
#include "CAlarmOutCtrlMenu.h"
#include "Contrast.h"
#include "FakeAlarmHost.h"
#include "FakeDeviceManager.h"
#include "GolfGroupTreeCtrl.h"
#include "GroupTreeCtrl.h"
#include "KivSkin.h"
#include "QBarGraph.h"
#include "QLineChart.h"
#include "RegionTreeCtrl.h"
#include "SplitToolBar.h"
#include "StyledCopyTableView.h"
#include "TamuTableView.h"
#include "TreeModels.h"
#include "TreeNotation.h"
#include "TreeRoles.h"
#include "VideoIntercomTreeCtrl.h"
#include "charts/ChartLayout.h"
#include "common/QtCompat.h"
#include "tables/QPagingControl.h"
#include "trees/TreeItemDelegate.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStandardItemModel>
#include <QStyleFactory>
#include <QStyleOptionComboBox>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>
#include <QtTest>
#include <memory>

using namespace OrvexComponent;

namespace {

enum class Ground { DarkSkin, WhiteSkin, QtPalette, QtPaletteWhiteSkin };

const char* groundName(Ground ground)
{
    switch (ground) {
    case Ground::DarkSkin: return "dark skin";
    case Ground::WhiteSkin: return "white skin";
    case Ground::QtPalette: return "Qt's palette";
    case Ground::QtPaletteWhiteSkin: return "Qt's palette, white skin";
    }
    return "";
}

// The kit's look for a skin, or a host that applies none: Qt's standard style and palette.
void applyGround(Ground ground)
{
    const bool white = ground == Ground::WhiteSkin || ground == Ground::QtPaletteWhiteSkin;
    KivGUI::SetSkinVersion(white ? QStringLiteral("White") : QStringLiteral("DustyBlue"));
    if (ground == Ground::DarkSkin || ground == Ground::WhiteSkin) {
        KivGUI::ApplyKitLook(*qApp);
    } else {
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        QApplication::setPalette(QApplication::style()->standardPalette());
    }
}

// A part of the window to measure: `ink` holds the text or picture, `ground` what lies behind
// it (its most frequent colour).
struct Sample
{
    QString what;
    QRect ink;
    QRect ground;
    bool bText = true;
    bool bEnabled = true;
};

QRgb dominant(const QImage& image, const QRect& rect)
{
    QHash<QRgb, int> counts;
    QRgb best = 0;
    int bestCount = -1;
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x) {
            const QRgb pixel = image.pixel(x, y) | 0xFF000000u;
            const int count = ++counts[pixel];
            if (count > bestCount) {
                best = pixel;
                bestCount = count;
            }
        }
    }
    return best;
}

// A text reads when every word does: the columns that hold ink, split where three or more
// columns hold none (a space; the gaps around a colon or a hyphen are narrower), each scored by
// its most legible pixel. A picture is scored by its most legible
// pixel. 1 when nothing stands out from the ground.
double contrastOf(const QImage& image, const Sample& sample, QColor* groundOut = nullptr)
{
    const QRect ink = sample.ink & image.rect();
    const QRect groundRect = (sample.ground.isValid() ? sample.ground : sample.ink) & image.rect();
    if (ink.isEmpty() || groundRect.isEmpty())
        return 1;
    const QColor ground(dominant(image, groundRect));
    if (groundOut)
        *groundOut = ground;
    QVector<double> columns;
    for (int x = ink.left(); x <= ink.right(); ++x) {
        double best = 1;
        for (int y = ink.top(); y <= ink.bottom(); ++y)
            best = qMax(best, ContrastRatio(QColor(image.pixel(x, y)), ground));
        columns << best;
    }
    const double overall = *std::max_element(columns.begin(), columns.end());
    if (!sample.bText)
        return overall;
    // Faint shading (a button's gradient) is not ink.
    constexpr double kInk = 1.3;
    double weakest = 0;
    double word = 1;
    int gap = 0;
    for (int i = 0; i <= columns.size(); ++i) {
        const double c = i < columns.size() ? columns[i] : 1;
        if (c >= kInk) {
            word = qMax(word, c);
            gap = 0;
            continue;
        }
        if (++gap == 3 && word > 1) {
            weakest = weakest == 0 ? word : qMin(weakest, word);
            word = 1;
        }
    }
    if (word > 1)
        weakest = weakest == 0 ? word : qMin(weakest, word);
    return weakest == 0 ? overall : weakest;
}

QRect inWindow(const QWidget* widget, const QRect& rect, const QWidget* window)
{
    return QRect(widget->mapTo(window, rect.topLeft()), rect.size());
}

QString nameOf(const QWidget* widget)
{
    return widget->objectName().isEmpty() ? QLatin1String(widget->metaObject()->className()) : widget->objectName();
}

// Where one line of `text` lies in `rect` of `widget` under `alignment`, with `slack` pixels
// to spare each side, in the window's coordinates: only the text, not the shading of a
// button face or a check indicator beside it.
QRect textBox(const QWidget* widget, const QString& text, const QRect& rect, Qt::Alignment alignment,
              const QWidget* window, int slack = 3)
{
    const QFontMetrics metrics = widget->fontMetrics();
    const QString plain = Qt::mightBeRichText(text) ? QTextDocumentFragment::fromHtml(text).toPlainText() : text;
    const QSize size(qMin(metrics.horizontalAdvance(plain), rect.width()), qMin(metrics.height(), rect.height()));
    const QRect box = QStyle::alignedRect(widget->layoutDirection(), alignment, size, rect).adjusted(-slack, -1, slack, 1);
    return inWindow(widget, box & rect, window);
}

void addText(QVector<Sample>* samples, const QString& what, const QRect& box, bool enabled)
{
    samples->append({what, box, box, true, enabled});
}

// The visible rows of a tree view drawn by the trees' delegate: the name of each.
void collectTreeRows(QTreeView* view, const QWidget* window, QVector<Sample>* samples)
{
    auto* delegate = qobject_cast<TreeItemDelegate*>(view->itemDelegate());
    QStyleOptionViewItem option = Compat::ViewOptionOf(view);
    for (QModelIndex index = view->indexAt(QPoint(1, 1)); index.isValid(); index = view->indexBelow(index)) {
        const QRect rect = view->visualRect(index);
        if (rect.top() >= view->viewport()->height())
            break;
        const bool enabled = index.flags() & Qt::ItemIsEnabled;
        option.rect = rect;
        option.state = enabled ? QStyle::State_Enabled : QStyle::State_None;
        const TreeRowLayout row = delegate->LayoutRow(option, index);
        const QString what = QStringLiteral("%1 row %2").arg(nameOf(view), index.data().toString());
        const QRect text = row.geometry.rcText & view->viewport()->rect();
        addText(samples, what, textBox(view->viewport(), index.data().toString(), text, Qt::AlignLeft | Qt::AlignVCenter, window), enabled);
        // The skin's pictures on the row: the call button on the row's ground, and the picture
        // that stands in for a missing snapshot, on its own fill.
        if (row.bCallButton)
            samples->append({what + QLatin1String(" call button"), inWindow(view->viewport(), row.geometry.rcVIButton, window),
                             inWindow(view->viewport(), rect, window), false, enabled});
        if (row.bPicture)
            samples->append({what + QLatin1String(" picture"), inWindow(view->viewport(), row.geometry.rcImage, window),
                             inWindow(view->viewport(), row.geometry.rcImage, window), false, enabled});
    }
}

void collectCells(QAbstractItemView* view, const QWidget* window, QVector<Sample>* samples)
{
    QAbstractItemModel* model = view->model();
    if (!model)
        return;
    for (int row = 0; row < model->rowCount(); ++row) {
        for (int column = 0; column < model->columnCount(); ++column) {
            const QModelIndex index = model->index(row, column);
            const QRect rect = view->visualRect(index) & view->viewport()->rect();
            const QString text = index.data().toString();
            if (rect.isEmpty() || text.isEmpty())
                continue;
            addText(samples, QStringLiteral("%1 cell %2,%3").arg(nameOf(view)).arg(row).arg(column),
                    textBox(view->viewport(), text, rect.adjusted(3, 0, -3, 0), Qt::AlignLeft | Qt::AlignVCenter, window), true);
        }
    }
}

void collectHeader(QHeaderView* header, const QWidget* window, QVector<Sample>* samples)
{
    if (!header->model())
        return;
    for (int section = 0; section < header->count(); ++section) {
        const QString text = header->model()->headerData(section, header->orientation()).toString();
        const QRect rect = QRect(header->sectionViewportPosition(section), 0, header->sectionSize(section), header->height())
                           & header->viewport()->rect();
        if (header->isSectionHidden(section) || rect.isEmpty() || text.isEmpty())
            continue;
        addText(samples, QStringLiteral("header \"%1\"").arg(text),
                textBox(header->viewport(), text, rect.adjusted(4, 0, -4, 0), header->defaultAlignment(), window), true);
    }
}

// The chart's texts where its layout puts them, and its axes against the chart's ground.
void collectChart(QBaseGraph* chart, const QWidget* window, QVector<Sample>* samples)
{
    ChartSettings settings;
    settings.yTitleWidth = chart->getYTitleWidth();
    settings.xTitleHeight = chart->getXTitleHeight();
    settings.xyWidth = chart->getXYWidth();
    settings.yMinimum = chart->getYMinimun();
    settings.yMaximum = chart->getYMaximum();
    settings.yStepSize = chart->getYStepSize();
    settings.xCount = qMax(1, chart->getXTitles().size());
    const QList<lineChartData> series = chart->getChartData();
    const ChartLayout L = ChartLayout::Compute(chart->size(), settings, chart->fontMetrics(), series);
    const QRect canvas(QPoint(0, 0), chart->size());
    const QString name = QLatin1String(chart->metaObject()->className());
    auto text = [&](const QString& what, const QRect& r) { addText(samples, name + QLatin1Char(' ') + what, inWindow(chart, r & canvas, window), true); };
    auto picture = [&](const QString& what, const QRect& r) {
        samples->append({name + QLatin1Char(' ') + what, inWindow(chart, r, window), inWindow(chart, canvas, window), false, true});
    };
    text(QStringLiteral("Y labels"), L.yTitle);
    text(QStringLiteral("X titles"), L.xTitle.adjusted(0, -5, 0, 5));
    text(QStringLiteral("X caption"), L.xLabel);
    text(QStringLiteral("Y caption"), QRect(0, L.yLabel.top(), L.yLabel.right() + 40, L.yLabel.height()));
    picture(QStringLiteral("Y axis"), L.yLine);
    picture(QStringLiteral("X axis"), L.xLine);
    if (L.hasLegend) {
        for (int i = 0; i < series.size(); ++i)
            text(QStringLiteral("legend %1").arg(series[i].name), L.LegendText(i));
    }
}

// True when a sheet in force on the combo box gives it a look of its own (an arrow picture,
// the colours of its list): then what it paints is the library's, not the style's.
bool sheetDressesCombo(const QComboBox* combo)
{
    for (const QWidget* w = combo; w; w = w->parentWidget()) {
        if (w->styleSheet().contains(QLatin1String("down-arrow")))
            return true;
    }
    return false;
}

// Every text and picture that `window` shows.
QVector<Sample> collect(QWidget* window)
{
    QVector<Sample> samples;
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    widgets.prepend(window);
    for (QWidget* w : qAsConst(widgets)) {
        if (!w->isVisible() || w->visibleRegion().isEmpty())
            continue;
        const bool enabled = w->isEnabled();
        if (auto* label = qobject_cast<QLabel*>(w)) {
            if (!label->text().isEmpty()) {
                addText(&samples, QStringLiteral("label %1 \"%2\"").arg(nameOf(label), label->text()),
                        textBox(label, label->text(), label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(), -label->margin()),
                                label->alignment(), window),
                        enabled);
            }
        } else if (auto* box = qobject_cast<QCheckBox*>(w)) {
            QStyleOptionButton option;
            option.initFrom(box);
            option.text = box->text();
            const QRect contents = box->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, box);
            if (!box->text().isEmpty())
                addText(&samples, QStringLiteral("check box %1").arg(nameOf(box)),
                        textBox(box, box->text(), contents, Qt::AlignLeft | Qt::AlignVCenter, window), enabled);
        } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            const QRect whole = inWindow(button, button->rect(), window);
            if (button->text().isEmpty())
                samples.append({QStringLiteral("button %1").arg(nameOf(button)), whole.adjusted(2, 2, -2, -2), whole, false, enabled});
            else
                addText(&samples, QStringLiteral("button %1 \"%2\"").arg(nameOf(button), button->text()),
                        textBox(button, button->text(), button->rect(), Qt::AlignCenter, window), enabled);
        } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
            QStyleOptionComboBox option;
            option.initFrom(combo);
            option.editable = combo->isEditable();
            const QRect field = combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
            addText(&samples, QStringLiteral("combo %1 \"%2\"").arg(nameOf(combo), combo->currentText()),
                    textBox(combo, combo->currentText(), field, Qt::AlignLeft | Qt::AlignVCenter, window), enabled);
            if (sheetDressesCombo(combo)) {
                const QRect arrow = combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, combo);
                samples.append({QStringLiteral("combo %1 arrow").arg(nameOf(combo)), inWindow(combo, arrow, window),
                                inWindow(combo, combo->rect(), window), false, enabled});
            }
        } else if (auto* edit = qobject_cast<QLineEdit*>(w)) {
            if (!edit->text().isEmpty())
                addText(&samples, QStringLiteral("line edit %1 \"%2\"").arg(nameOf(edit), edit->text()),
                        textBox(edit, edit->text(), edit->rect().adjusted(3, 3, -3, -3), edit->alignment(), window), enabled);
        } else if (auto* header = qobject_cast<QHeaderView*>(w)) {
            collectHeader(header, window, &samples);
        } else if (auto* tree = qobject_cast<QTreeView*>(w); tree && qobject_cast<TreeItemDelegate*>(tree->itemDelegate())) {
            collectTreeRows(tree, window, &samples);
        } else if (auto* view = qobject_cast<QAbstractItemView*>(w)) {
            collectCells(view, window, &samples);
        } else if (auto* chart = qobject_cast<QBaseGraph*>(w)) {
            collectChart(chart, window, &samples);
        }
    }
    return samples;
}

enum class Subject {
    GroupTree, GolfTree, RegionTree, IntercomTree, PagedTable, PagingControl, CopyTable,
    BarGraph, LineChart, SplitToolBar, StateDialog, AlarmOutMenu
};

// One widget as a host shows it, with what it needs, inside a page of the host's.
struct Scene
{
    FakeDeviceManager dm;
    FakeAlarmHost host;
    FakeDeviceManager::Device device;
    std::unique_ptr<QStandardItemModel> model;
    std::unique_ptr<CAlarmOutCtrlMenu> action;
    std::unique_ptr<QWidget> window; // goes first

    QWidget* Page(QWidget* content, const QSize& size)
    {
        window = std::make_unique<QWidget>();
        auto* layout = new QVBoxLayout(window.get());
        layout->setContentsMargins(12, 12, 12, 12);
        content->setParent(window.get());
        layout->addWidget(content);
        window->resize(size);
        return window.get();
    }
};

template <class Ctrl, class Model>
void buildTree(Scene& scene, Ctrl* ctrl, const QString& tree, const TreeNotation::Letters& letters)
{
    auto* model = new Model;
    scene.model.reset(model);
    TreeNotation::Build(*model, tree, letters);
    for (QStandardItem* c : model->findItems(QStringLiteral("C"), Qt::MatchStartsWith | Qt::MatchRecursive))
        c->setData(OrvexModel::ChannelTypeVideo, OrvexModel::ChannelTypeRole);
    ctrl->SetDeviceManager(&scene.dm);
    ctrl->EnableCheckBox(true);
    ctrl->SetModel(model);
    auto* view = ctrl->template findChild<QTreeView*>();
    view->expandAll();
    // One row selected: its name lies on the selection.
    view->selectionModel()->select(view->indexBelow(view->model()->index(0, 0)), QItemSelectionModel::Select);
}

QStandardItemModel* records()
{
    auto* model = new QStandardItemModel(0, 3);
    model->setHorizontalHeaderLabels({QStringLiteral("Time"), QStringLiteral("Device"), QStringLiteral("Event")});
    for (int row = 0; row < 4; ++row)
        model->appendRow({new QStandardItem(QStringLiteral("10:0%1").arg(row)), new QStandardItem(QStringLiteral("NVR-%1").arg(row + 1)),
                          new QStandardItem(QStringLiteral("Motion"))});
    return model;
}

template <class Chart>
Chart* chart()
{
    auto* chart = new Chart;
    chart->setXTitles({QStringLiteral("08:00"), QStringLiteral("09:00"), QStringLiteral("10:00"), QStringLiteral("11:00")}, 4);
    chart->setYRange(0, 40);
    chart->setXLabel(QStringLiteral("hour"));
    chart->setYLabel(QStringLiteral("events"));
    QList<lineChartData> series;
    for (const auto& [name, colour] : {std::pair<const char*, QColor>{"Gate", QColor(0x4F, 0x9D, 0xE8)}, {"Yard", QColor(0xE8, 0xA2, 0x3B)}}) {
        lineChartData data;
        data.name = QLatin1String(name);
        data.color = colour;
        for (int i = 0; i < 4; ++i) {
            pointData point;
            point.valid = true;
            point.value = 10 + 5 * i + series.size() * 3;
            data.points.append(point);
        }
        series.append(data);
    }
    chart->setChartData(series);
    return chart;
}

// Builds the subject in the current skin and ground, shows it and returns the window to grab.
QWidget* build(Scene& scene, Subject subject)
{
    using namespace OrvexModel;
    switch (subject) {
    case Subject::GroupTree: {
        auto* ctrl = new GroupTreeCtrl;
        buildTree<GroupTreeCtrl, GroupTreeModel>(scene, ctrl, QStringLiteral("[G1 [D2 [C3 C4-] D5] E6]"), TreeNotation::GroupLetters());
        ctrl->EnableVIButton(true); // the devices' intercom call buttons
        return scene.Page(ctrl, QSize(320, 320));
    }
    case Subject::GolfTree: {
        // The vertical list: D5, a camera whose snapshot is missing, shows the skin's stand-in.
        auto* ctrl = new GolfGroupTreeCtrl(nullptr, 1);
        buildTree<GolfGroupTreeCtrl, GolfGroupTreeModel>(scene, ctrl, QStringLiteral("[G1 [D2 [C3 C4-] D5] E6]"), TreeNotation::GroupLetters());
        QStandardItem* camera = TreeNotation::Find(*scene.model, QStringLiteral("D5"));
        camera->setData(1, DeviceKindRole);
        camera->setData(1, ChannelCountRole);
        camera->setData(QStringLiteral("no such snapshot.jpg"), PicturePathRole);
        return scene.Page(ctrl, QSize(320, 340));
    }
    case Subject::RegionTree: {
        auto* ctrl = new RegionTreeCtrl;
        buildTree<RegionTreeCtrl, RegionTreeModel>(scene, ctrl, QStringLiteral("[R1 [C2 C3- E4 R5 [C6]]]"), TreeNotation::RegionLetters());
        return scene.Page(ctrl, QSize(320, 320));
    }
    case Subject::IntercomTree: {
        auto* ctrl = new VideoIntercomTreeCtrl;
        buildTree<VideoIntercomTreeCtrl, VideoIntercomTreeModel>(scene, ctrl, QStringLiteral("[A1 [B2 [D3 D4-] B5 [D6]]]"), TreeNotation::IntercomLetters());
        return scene.Page(ctrl, QSize(320, 320));
    }
    case Subject::PagedTable: {
        auto* table = new TamuTableView;
        scene.model.reset(records());
        table->SetModel(scene.model.get());
        table->SetCount(250); // page 1 of 3: first and previous disabled, next and last enabled
        return scene.Page(table, QSize(760, 300));
    }
    case Subject::PagingControl: {
        auto* bar = new QPagingControl;
        bar->SetTotalPage(3); // page 1 of 3, as above
        bar->SetCount(250);
        bar->SetNavigationVisible(true);
        return scene.Page(bar, QSize(720, 70));
    }
    case Subject::CopyTable: {
        auto* table = new StyledCopyTableView;
        scene.model.reset(records());
        table->setModel(scene.model.get());
        return scene.Page(table, QSize(400, 200));
    }
    case Subject::BarGraph:
        return scene.Page(chart<QBarGraph>(), QSize(560, 300));
    case Subject::LineChart:
        return scene.Page(chart<QLineChart>(), QSize(560, 300));
    case Subject::SplitToolBar:
        return scene.Page(new OrvexComponent::SplitToolBar, QSize(480, 50));
    case Subject::StateDialog: {
        scene.device.alarmIns = 16;
        scene.device.alarmOuts = 4;
        scene.device.buildTime = "2024-01-02 10:11:12";
        scene.dm.acquirable.insert(42, &scene.device);
        Pilvo::AlarmHostInfo info;
        info.name = "Lobby alarm host";
        info.time = 1700000000;
        info.version = "V2.1.0";
        info.power = Pilvo::Power_Open;
        info.capacity = 87;
        scene.host.infos["42"] = info;
        auto* dialog = new AlarmHostStateDialog;
        scene.window.reset(dialog);
        dialog->InitLogic(&scene.dm, &scene.host);
        dialog->SetAlarmHostDeviceID(42);
        scene.host.Notify(8, "42"); // the host's answer: the dialog shows its information
        return dialog;
    }
    case Subject::AlarmOutMenu: {
        Pilvo::AlarmHostInfo info;
        info.alarmOutStates = {true, false, false};
        scene.host.infos["42"] = info;
        auto* menu = new QMenu;
        scene.window.reset(menu);
        scene.action = std::make_unique<CAlarmOutCtrlMenu>(nullptr, &scene.dm, &scene.host, 42, std::vector<int>{0, 1, 2});
        menu->addAction(scene.action.get());
        return menu;
    }
    }
    return nullptr;
}

const char* subjectName(Subject subject)
{
    static const char* const names[] = {"group tree", "golf tree", "region tree", "intercom tree", "paged table",
                                        "paging control", "copy table", "bar graph", "line chart", "split toolbar",
                                        "state dialog", "alarm output menu"};
    return names[int(subject)];
}

// The weakest enabled text and picture seen, and the strongest disabled ones.
struct Tally
{
    double lowest[2] = {99, 99}; // text, picture
    double strongestDisabled[2] = {0, 0};
    QString disabledLine[2];
    int measured = 0;

    // Enabled texts and pictures must read; disabled ones (exempt, as WCAG has it) must still
    // show, fainter than every enabled one of their kind, so that enabled never looks disabled.
    void Check(QStringList* faults) const
    {
        if (measured == 0)
            *faults << QStringLiteral("nothing was measured");
        for (int kind : {0, 1}) {
            if (strongestDisabled[kind] >= lowest[kind])
                *faults << disabledLine[kind] + QStringLiteral(": stronger than an enabled one (%1:1)").arg(lowest[kind], 0, 'f', 2);
        }
    }
};

void measure(const QImage& shot, const QVector<Sample>& samples, Tally* tally, QStringList* faults)
{
    for (const Sample& sample : samples) {
        QColor groundColour;
        const double ratio = contrastOf(shot, sample, &groundColour);
        const int kind = sample.bText ? 0 : 1;
        const QString line = QStringLiteral("%1%2 reads %3:1 on %4").arg(sample.what, QLatin1String(sample.bEnabled ? "" : " (disabled)"))
                                 .arg(ratio, 0, 'f', 2).arg(groundColour.name());
        qInfo("%s", qPrintable(line));
        ++tally->measured;
        if (sample.bEnabled) {
            tally->lowest[kind] = qMin(tally->lowest[kind], ratio);
            if (ratio < (sample.bText ? kTextContrast : kPictureContrast))
                *faults << line;
        } else {
            if (ratio < 1.3)
                *faults << line + QLatin1String(": it does not show");
            if (ratio > tally->strongestDisabled[kind]) {
                tally->strongestDisabled[kind] = ratio;
                tally->disabledLine[kind] = line;
            }
        }
    }
}

// Shows what build() made, as a host would: a menu pops up, anything else is shown.
bool showScene(QWidget* window)
{
    if (auto* menu = qobject_cast<QMenu*>(window))
        menu->popup(QPoint(0, 0));
    else
        window->show();
    if (!QTest::qWaitForWindowExposed(window))
        return false;
    QCoreApplication::processEvents();
    return true;
}

// What a button of the same class, size, state and palette paints with nothing to show.
QImage bareButton(const QAbstractButton* button)
{
    std::unique_ptr<QAbstractButton> bare;
    if (auto* tool = qobject_cast<const QToolButton*>(button)) {
        auto* bareTool = new QToolButton;
        bareTool->setAutoRaise(tool->autoRaise());
        bare.reset(bareTool);
    } else {
        bare = std::make_unique<QPushButton>();
    }
    bare->setPalette(button->palette());
    bare->setCheckable(button->isCheckable());
    bare->setChecked(button->isChecked());
    bare->setEnabled(button->isEnabled());
    bare->resize(button->size());
    return bare->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

double differingShare(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return 1;
    int differing = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x)
            differing += a.pixel(x, y) != b.pixel(x, y);
    }
    return double(differing) / (a.width() * a.height());
}

void addRows(const QVector<Subject>& subjects)
{
    QTest::addColumn<Subject>("subject");
    QTest::addColumn<Ground>("ground");
    for (Subject s : subjects) {
        for (Ground g : {Ground::DarkSkin, Ground::WhiteSkin, Ground::QtPalette, Ground::QtPaletteWhiteSkin})
            QTest::addRow("%s on %s", subjectName(s), groundName(g)) << s << g;
    }
}

QVector<Subject> allSubjects()
{
    QVector<Subject> subjects;
    for (int s = 0; s <= int(Subject::AlarmOutMenu); ++s)
        subjects << Subject(s);
    return subjects;
}

} // namespace

Q_DECLARE_METATYPE(Ground)
Q_DECLARE_METATYPE(Subject)

class TestGrounds : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void cleanup() { KivGUI::SetSkinVersion(QStringLiteral("DustyBlue")); }

    void everyTextAndPictureReads_data() { addRows(allSubjects()); }
    void everyTextAndPictureReads();
    // Those with buttons without a text: the trees (the search box's button, the tool strips),
    // the page bars and the split toolbar.
    void everyButtonWithoutTextShowsAPicture_data()
    {
        addRows({Subject::GroupTree, Subject::GolfTree, Subject::RegionTree, Subject::IntercomTree, Subject::PagedTable,
                 Subject::PagingControl, Subject::SplitToolBar});
    }
    void everyButtonWithoutTextShowsAPicture();
};

void TestGrounds::everyTextAndPictureReads()
{
    QFETCH(Subject, subject);
    QFETCH(Ground, ground);
    applyGround(ground);
    Scene scene;
    QWidget* window = build(scene, subject);
    QVERIFY(showScene(window));
    const QImage shot = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // ORVEX_GROUND_SHOTS=<folder> keeps what was measured, one picture per row, to look at.
    if (!qEnvironmentVariableIsEmpty("ORVEX_GROUND_SHOTS"))
        shot.save(QStringLiteral("%1/%2 on %3.png").arg(qEnvironmentVariable("ORVEX_GROUND_SHOTS"), QLatin1String(subjectName(subject)), QLatin1String(groundName(ground))));
    QStringList faults;
    Tally tally;
    measure(shot, collect(window), &tally, &faults);
    // The lists of the combo boxes the library dresses, open, as the user sees them. (The others
    // are the style's, in the palette's selection colours.)
    for (QComboBox* combo : window->findChildren<QComboBox*>()) {
        if (!combo->isVisible() || !sheetDressesCombo(combo))
            continue;
        combo->showPopup();
        QWidget* popup = combo->view()->window();
        QVERIFY(QTest::qWaitForWindowExposed(popup));
        QCoreApplication::processEvents();
        QVector<Sample> items;
        collectCells(combo->view(), popup, &items);
        for (Sample& item : items)
            item.what.prepend(nameOf(combo) + QLatin1String(" list: "));
        measure(popup->grab().toImage().convertToFormat(QImage::Format_RGB32), items, &tally, &faults);
        combo->hidePopup();
    }
    tally.Check(&faults);
    // The lowest figures of each widget on each ground, for the record.
    auto figure = [](double ratio) { return ratio < 99 ? QString::number(ratio, 'f', 2) : QStringLiteral("none"); };
    qInfo("lowest: text %s, picture %s", qPrintable(figure(tally.lowest[0])), qPrintable(figure(tally.lowest[1])));
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

// A button without a text is dressed by its sheet or carries an icon: either way it paints
// more than a bare button of its class, size, state and palette would, in every skin and
// ground, enabled or not. (That its picture reads is the test above.)
void TestGrounds::everyButtonWithoutTextShowsAPicture()
{
    QFETCH(Subject, subject);
    QFETCH(Ground, ground);
    applyGround(ground);
    Scene scene;
    QWidget* window = build(scene, subject);
    QVERIFY(showScene(window));
    QStringList blank;
    int buttons = 0;
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        if (!button->isVisible() || !button->text().isEmpty() || qobject_cast<QCheckBox*>(button))
            continue;
        ++buttons;
        const double share = differingShare(button->grab().toImage().convertToFormat(QImage::Format_RGB32), bareButton(button));
        if (share < 0.05)
            blank << QStringLiteral("%1 (%2 of its pixels differ from a bare button)").arg(nameOf(button)).arg(share, 0, 'f', 3);
    }
    QVERIFY(buttons > 0);
    QVERIFY2(blank.isEmpty(), qPrintable(QStringLiteral("blank: ") + blank.join(QLatin1String(", "))));
}

QTEST_MAIN(TestGrounds)
#include "tst_grounds.moc"

