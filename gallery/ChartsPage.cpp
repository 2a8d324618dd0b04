// The "Charts" tab: alarms per hour at three sites as a bar graph and a line chart, with a night
// band and a working-hours band, hover tips, highlight from the legend and the lines, range,
// step and precision controls, and a button per chart that saves it as a PNG.
#include "GalleryPages.h"

#include "skin/SkinStyle.h"
#include "QBarGraph.h"
#include "QLineChart.h"

#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <cmath>

namespace Gallery {

using namespace OrvexComponent;

namespace {

// Builds one series per site with 24 points each, so that a point's index is its hour. The figures
// come from a formula without random numbers, and each rebuild of the page shows the same curves.
QList<lineChartData> alarmsPerHour()
{
    const QList<QPair<QString, QColor>> sites = {{QStringLiteral("North gate"), QColor(0x4F, 0x9D, 0xE8)},
                                                 {QStringLiteral("Warehouse"), QColor(0xE8, 0xA2, 0x3B)},
                                                 {QStringLiteral("Car park"), QColor(0x6C, 0xC2, 0x8A)}};
    QList<lineChartData> result;
    for (int s = 0; s < sites.size(); ++s) {
        lineChartData data;
        data.name = sites[s].first;
        data.color = sites[s].second;
        for (int hour = 0; hour < 24; ++hour) {
            pointData point;
            // Busy in working hours, a peak at the shift change; the warehouse sensor was offline at 3 and 4.
            const double work = std::exp(-std::pow((hour - 13.0) / 4.0, 2.0)) * (30 + 12 * s);
            // The remainder adds a repeatable ripple of 0 to 4. For the first site at 13:00 the
            // bell gives 30, the shift 0 and the ripple 91 % 5 = 1, so the value is 4 + 30 + 0 + 1
            // = 35. The highest value is the third site's 60 at 13:00, below the axis maximum of
            // 80 that setUp sets.
            const double shift = hour == 7 || hour == 19 ? 15 : 0;
            point.value = std::round(4 + work + shift + ((hour * 7 + s * 3) % 5));
            // An offline hour is still appended, only marked invalid: leaving it out would move
            // the later points of the series to the wrong hour.
            point.valid = !(s == 1 && (hour == 3 || hour == 4));
            point.text = QStringLiteral("%1 %2:00").arg(data.name).arg(hour, 2, 10, QLatin1Char('0'));
            data.points.append(point);
        }
        result.append(data);
    }
    return result;
}

// Band indices count the same hours as the points and the titles. The night runs over midnight,
// and since a band goes from a start index up to an end index, it takes two bands: 0 to 6 and 22
// to 23.
QList<GraphBackground> dayBands()
{
    GraphBackground night;
    night.startIndex = 0;
    night.endIndex = 6;
    night.halfStart = true;
    night.halfEnd = true;
    night.color = QColor(20, 30, 60, 120);
    GraphBackground work;
    work.startIndex = 8;
    work.endIndex = 17;
    work.halfStart = true;
    work.halfEnd = true;
    work.color = QColor(90, 150, 220, 40);
    // The copy takes over the colour and the half flags, so a change to the night above reaches
    // both parts.
    GraphBackground lateNight = night;
    lateNight.startIndex = 22;
    lateNight.endIndex = 23;
    return {night, work, lateNight};
}

// Gives either chart the same titles, scale, bands and data, so that the two can be compared and
// the shared controls start from one state.
template <class Chart>
void setUp(Chart* chart, const OrvexComponent::Skin::Description& skin)
{
    // One title for each point of alarmsPerHour, "00:00" to "23:00"; the two loops must keep the
    // same length.
    QStringList hours;
    for (int hour = 0; hour < 24; ++hour)
        hours << QStringLiteral("%1:00").arg(hour, 2, 10, QLatin1Char('0'));
    chart->setXTitles(hours, 24);
    // The range and the step are repeated as the starting values of the spin boxes in
    // BuildChartsPage; change them together.
    chart->setYRange(0, 80);
    chart->setYStepSize(10);
    chart->setXLabel(QObject::tr("hour"));
    chart->setYLabel(QObject::tr(" /h"));
    chart->setBackground(dayBands());
    chart->setChartData(alarmsPerHour());
    chart->setMinimumHeight(260);
    // The host chooses the chart's text and axis colours: the skin's, which read (4.5:1 or more)
    // on its page.
    chart->setFontColor(skin.Colour("text"));
    chart->setXYColor(skin.Colour("chart.axis"));
}

// The chart is the connection's context object, so the connection ends with the chart and the
// lambda cannot run on a deleted one. `name` is only the file name that the dialog proposes.
QPushButton* saveButton(QBaseGraph* chart, const QString& name, QWidget* parent)
{
    auto* button = new QPushButton(QObject::tr("Save as PNG..."), parent);
    QObject::connect(button, &QPushButton::clicked, chart, [chart, name, parent] {
        const QString file = QFileDialog::getSaveFileName(parent, QObject::tr("Save the chart"), name, QObject::tr("PNG pictures (*.png)"));
        // An empty name means that the dialog was cancelled.
        if (file.isEmpty())
            return;
        // The picture takes the chart's current size, so resizing the window changes the size of
        // the saved file.
        QPixmap pixmap(chart->size());
        chart->saveImage(pixmap);
        pixmap.save(file, "PNG");
    });
    return button;
}

} // namespace

// The page is returned without a parent, so the caller takes ownership. The widgets made here are
// its descendants, which keeps the pointers captured by the lambdas valid while the page lives.
QWidget* BuildChartsPage(const Options&)
{
    auto* page = new QWidget;
    auto* bars = new QBarGraph(page);
    auto* lines = new QLineChart(page);
    bars->SetKeyboardNavigation(true);
    lines->SetKeyboardNavigation(true);
    const OrvexComponent::Skin::Description& skin = OrvexComponent::Skin::Current();
    setUp(bars, skin);
    setUp(lines, skin);
    // The bar legend writes in dark grey: give it a light box. The line chart's legend has no
    // box; a skin whose page its own colour does not read on gives it one.
    bars->setBackgroundColor(QColor(222, 225, 230));
    if (skin.Colour("chart.legendText").isValid())
        lines->setLegendTextColor(skin.Colour("chart.legendText"));

    auto* controls = new QGroupBox(QObject::tr("Scale (both charts)"), page);
    auto* form = new QFormLayout(controls);
    auto* minimum = new QDoubleSpinBox(controls);
    auto* maximum = new QDoubleSpinBox(controls);
    auto* step = new QDoubleSpinBox(controls);
    auto* precision = new QSpinBox(controls);
    // The range lets in a zero or negative step and a minimum above the maximum, so that the
    // charts' refusals can be seen in the label.
    for (QDoubleSpinBox* box : {minimum, maximum, step})
        box->setRange(-1000, 1000);
    // The starting values are set before the signals are connected, so they do not call the
    // charts.
    minimum->setValue(0);
    maximum->setValue(80);
    step->setValue(10);
    precision->setRange(0, 4);
    precision->setValue(1);
    auto* refused = new QLabel(controls);
    // Either box sends both limits, since a range is judged as a pair: with 90 to 80 refused,
    // raising the maximum to 100 sends 90 to 100 and clears the message.
    auto applyRange = [=] {
        // The single & calls both charts whatever the first one returns; && would skip the line
        // chart once the bar graph refused.
        const bool ok = bars->setYRange(minimum->value(), maximum->value()) & lines->setYRange(minimum->value(), maximum->value());
        refused->setText(ok ? QString() : QObject::tr("setYRange refused: the minimum must be below the maximum"));
    };
    // In Qt 5 valueChanged also has a text overload, so the pointer has to name the one meant.
    QObject::connect(minimum, QOverload<double>::of(&QDoubleSpinBox::valueChanged), page, applyRange);
    QObject::connect(maximum, QOverload<double>::of(&QDoubleSpinBox::valueChanged), page, applyRange);
    QObject::connect(step, QOverload<double>::of(&QDoubleSpinBox::valueChanged), page, [=](double value) {
        const bool ok = bars->setYStepSize(value) & lines->setYStepSize(value);
        // The label is shared with the range check and shows the outcome of the latest change
        // only.
        refused->setText(ok ? QString() : QObject::tr("setYStepSize refused: the step must be above 0"));
    });
    QObject::connect(precision, QOverload<int>::of(&QSpinBox::valueChanged), page, [=](int value) {
        bars->setPrecision(value);
        lines->setPrecision(value);
    });
    form->addRow(QObject::tr("Minimum"), minimum);
    form->addRow(QObject::tr("Maximum"), maximum);
    form->addRow(QObject::tr("Step"), step);
    form->addRow(QObject::tr("Tip decimals"), precision);
    form->addRow(refused);

    auto* barBox = new QVBoxLayout;
    barBox->addWidget(bars, 1);
    barBox->addWidget(saveButton(bars, QStringLiteral("alarms-bars.png"), page), 0, Qt::AlignRight);
    auto* lineBox = new QVBoxLayout;
    lineBox->addWidget(lines, 1);
    auto* lineButtons = new QHBoxLayout;
    auto* highlight = new QPushButton(QObject::tr("Highlight the warehouse (lightLine(1))"), page);
    // Index 1 is the warehouse's place in the site list of alarmsPerHour; reordering that list
    // would make the button's text wrong.
    QObject::connect(highlight, &QPushButton::clicked, lines, [lines] { lines->lightLine(1); });
    lineButtons->addWidget(highlight);
    lineButtons->addStretch(1);
    lineButtons->addWidget(saveButton(lines, QStringLiteral("alarms-lines.png"), page));
    lineBox->addLayout(lineButtons);

    auto* charts = new QVBoxLayout;
    charts->addLayout(barBox, 1);
    charts->addLayout(lineBox, 1);
    auto* layout = new QHBoxLayout(page);
    // Only the charts have a stretch factor, so they take the extra width while the controls'
    // column keeps to its preferred one.
    layout->addLayout(charts, 1);
    auto* side = new QVBoxLayout;
    side->addWidget(controls);
    side->addStretch(1);
    layout->addLayout(side);
    return page;
}

} // namespace Gallery
