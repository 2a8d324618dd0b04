#pragma once
/// \file
/// The records the charts exchange with the host, by value.
#include "OrvexTypes.h"

#include <QColor>
#include <QList>
#include <QString>

namespace OrvexComponent {

/// One value of a series. An invalid point is neither drawn nor hovered.
struct pointData
{
    bool valid = false;  ///< Whether the point has a value; a line bridges an invalid point.
    double value = 0.0;  ///< The value, in the units of the Y axis.
    QString text;        ///< The first line of the point's hover tip.
};

/// One series: a line of the line chart, a bar colour of the bar graph. Point i is X position i.
struct lineChartData
{
    QColor color;            ///< The series' line, dots, bars and legend marker.
    QString name;            ///< The series' name in the legend.
    QList<pointData> points; ///< The values, one per X position.
};

/// A coloured vertical band behind the series, from X position `startIndex` to `endIndex`; the
/// half flags extend it by half an X step before the start and after the end. A band that
/// reaches beyond the plot area is cut at its edge.
struct GraphBackground
{
    bool halfStart = false; ///< The band starts half an X step before `startIndex`.
    bool halfEnd = false;   ///< The band ends half an X step after `endIndex`.
    int startIndex = 0;     ///< The first X position covered.
    int endIndex = 0;       ///< The last X position covered.
    QColor color;           ///< The band's fill; its alpha is honoured.
};

} // namespace OrvexComponent
