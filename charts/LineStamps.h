#pragma once
// Paints a line chart's series where it has more points than pixel columns. The picture is the
// one that drawing every segment and every dot with the painter gives; only the cost differs.
// Each shape of a series (its dot, a segment of a given extent) is rendered once into a
// premultiplied image, its stamp, and the stamp is drawn wherever the shape goes: a premultiplied
// image over a pixel blends it exactly as filling a shape of that coverage does. A stamp is
// checked against its shape on a noisy ground when it is made; a shape whose stamp differs (a pen
// that blends a pixel twice, say) is drawn as itself. A segment whose every pixel lies under the
// part of its two dots that they paint over regardless of what lies below is not drawn at all:
// nothing of it could show.
#include <QBrush>
#include <QHash>
#include <QImage>
#include <QPen>
#include <QPoint>
#include <QTransform>
#include <QVector>

#include <memory>

class QPainter;

namespace OrvexComponent {

class LineStamps
{
public:
    LineStamps();
    ~LineStamps();
    LineStamps(const LineStamps&) = delete;
    LineStamps& operator=(const LineStamps&) = delete;

    // Whether stamps stand in for the shapes on this painter: the raster engine on a device of 32
    // bits a pixel, source-over blending at full opacity, a transform that neither rotates nor
    // shears nor mirrors.
    static bool Usable(QPainter& painter);

    // One series, as QPainter would draw it: a segment with `linePen` from each point of `points`
    // to the next, then a dot of `radius` at every point with `dotPen` and the painter's brush.
    // Leaves `dotPen` set, as drawing the shapes would.
    void PaintSeries(QPainter& painter, const QVector<QPoint>& points, const QPen& linePen, const QPen& dotPen, int radius);

    // How many stamps are kept, for the tests.
    int StampCount() const;

private:
    struct Style;
    struct Stamp;
    struct Cover;
    Style& StyleFor(QPainter& painter, const QPen& linePen, const QPen& dotPen, int radius);

    QVector<std::shared_ptr<Style>> m_vecStyles;
};

} // namespace OrvexComponent
