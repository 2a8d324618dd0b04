#pragma once
// Keeps what a chart's plot area looked like after it was painted, so that a repaint which
// would draw the same thing over the same pixels copies the picture back instead of drawing
// every series again. A mouse move that changes the line chart's highlight repaints the plot
// area; with long series that paint costs what the points cost, and the few highlight states an
// operator moves between each look the same every time.
//
// A picture is taken on the device the widget paints on (the window's backing store, or the
// image a render() writes into): the pixels of the plot area just before the plot is drawn (its
// ground: whatever the parents, the background and the frame left there) and just after. It is
// shown again only where the key (everything the plot's paint reads) is the same and the ground
// now is the same, pixel for pixel; so it is what drawing would give, whatever lies beneath the
// chart, and never stale. Where the pixels cannot be read (another paint engine, a format that
// does not copy exactly, a scale that does not map the plot area onto whole device pixels, or a
// repaint that does not cover the whole plot area) the chart simply draws.
#include "charts/ChartLayout.h"

#include <QColor>
#include <QImage>
#include <QList>
#include <QRect>
#include <QRegion>
#include <QVector>

#include <vector>

class QPainter;

namespace OrvexComponent {

class PlotPictures
{
public:
    // Everything the plot area's paint reads: the layout's scales and rows, the bands, the axis
    // colour of the ticks, the series' revision and what the chart adds (its highlight, its
    // pens), and the device scale.
    struct Key
    {
        quint64 seriesRevision = 0;
        QRect draw;
        int x0 = 0, y0 = 0, positionCount = 0, yPixelStep = 0, stride = 0;
        double xStep = 0, yMinimum = 0, yStepSize = 0;
        QVector<int> rows;
        QList<GraphBackground> bands;
        QRgb axis = 0;
        QVector<int> chart; // the chart's own state; the part that differs between highlights
        qreal scale = 1;
        QImage::Format format = QImage::Format_Invalid;

        // Everything but the chart's own state: pictures of another frame are dropped.
        bool SameFrame(const Key& other) const;
        bool operator==(const Key& other) const { return SameFrame(other) && chart == other.chart; }
    };

    // Where the plot area lies on the painter's device, when pictures can stand for its paint.
    struct Spot
    {
        const QImage* device = nullptr;
        QRect rect; // in device pixels
        qreal scale = 1;
    };

    // At most this many pictures are kept, and no more bytes than kMaxBytes with their grounds:
    // enough for the states a hover moves between (the highlight it leaves and the one it
    // reaches, and a few more) without growing with the series count.
    static constexpr int kMaxPictures = 4;
    static constexpr qint64 kMaxBytes = qint64(64) << 20;

    // Whether the plot area `draw` can be taken and shown on this painter for a paint of
    // `region` (widget coordinates); fills `spot` when it can.
    static bool Locate(QPainter& painter, const QRect& draw, const QRegion& region, Spot* spot);

    // Copies back the picture kept for `key` over the same ground, and returns true; false
    // when there is none (nothing is drawn then).
    bool Show(QPainter& painter, const Spot& spot, const Key& key, const QPoint& at);
    // The pixels of the plot area before its paint; hand them to Keep after it.
    static QImage Ground(const Spot& spot);
    // Keeps the picture painted over `ground` for `key`, dropping those of another frame and
    // the least recently shown beyond the limits.
    void Keep(const Spot& spot, const Key& key, const QImage& ground);

    int Count() const { return int(m_entries.size()); }
    qint64 Bytes() const;
    void Clear() { m_entries.clear(); }

private:
    struct Entry
    {
        Key key;
        QImage ground;
        QImage picture;
    };
    static bool SamePixels(const QImage& stored, const Spot& spot);
    std::vector<Entry> m_entries; // the most recently shown first
};

} // namespace OrvexComponent
