#pragma once
// The records the charts exchange with the host, by value.
#include "OrvexTypes.h"

#include <QColor>
#include <QList>
#include <QString>

namespace OrvexComponent {

// One value of a series. An invalid point is neither drawn nor hovered.
struct pointData
{
    bool valid = false;
    double value = 0.0;
    QString text; // the first line of the point's hover tip
};

// One series: a line of the line chart, a bar colour of the bar graph. Point i is X position i.
struct lineChartData
{
    QColor color;
    QString name;
    QList<pointData> points;
};

// A coloured vertical band behind the series, from X position startIndex to endIndex; the half
// flags extend it by half an X step before the start and after the end.
struct GraphBackground
{
    bool halfStart = false;
    bool halfEnd = false;
    int startIndex = 0;
    int endIndex = 0;
    QColor color;
};

} // namespace OrvexComponent
