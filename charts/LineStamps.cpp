#include "charts/LineStamps.h"

#include <QPaintEngine>
#include <QPainter>
#include <QRandomGenerator>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <deque>
#include <functional>
#include <limits>

namespace OrvexComponent {
namespace {

// Beyond this many bytes of stamps (far more than any chart needs: a series of one pen has a
// few hundred) new shapes are drawn as themselves.
constexpr qint64 kMaxBytes = 32 << 20;
constexpr int kMaxStamps = 4096;
constexpr int kMaxStyles = 8;
// A shape larger than this (a segment to a value far off the chart) is drawn as itself: its
// stamp would cost more than the few times it is drawn.
constexpr qint64 kMaxStampArea = 256 * 256;
// Stamps are rendered where their shape lies on the device, on a scratch image that reaches
// that far; beyond this the shape is drawn as itself.
constexpr int kMaxScratch = 1 << 14;
// Upright segments, most of those of a dense series, are found by their length without a hash.
constexpr int kFastDy = 512;

quint64 Bits(double value)
{
    quint64 bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

// Qt computes a shape's outline in floating point at the coordinates where the shape lies, so
// the shape rasterises alike after a shift by whole pixels only while each of its coordinates
// keeps its binary magnitude. The class of a span [lo, hi] of one axis: that magnitude when the
// whole span shares it, else the exact position `at`.
qint64 AxisClass(qint64 lo, qint64 hi, qint64 at)
{
    auto magnitude = [](qint64 v) -> int {
        const quint64 size = v < 0 ? quint64(0) - quint64(v) : quint64(v);
        const int bits = 64 - int(qCountLeadingZeroBits(size));
        return v < 0 ? -bits : bits; // 0 has no bits
    };
    const int a = magnitude(lo);
    if (a != 0 && a == magnitude(hi))
        return a;
    return (qint64(1) << 40) + at;
}

// Where a logical point lands on the device: the pixel and the fraction within it.
struct Anchor
{
    QPoint pixel;
    quint64 fx = 0, fy = 0;
};

struct Key
{
    int kind = 0; // 0 a dot, 1 a segment
    int dx = 0, dy = 0;
    quint64 fx = 0, fy = 0;
    qint64 lx = 0, ly = 0, ux = 0, uy = 0; // the classes of the logical and the device positions
    bool operator==(const Key& o) const
    {
        return kind == o.kind && dx == o.dx && dy == o.dy && fx == o.fx && fy == o.fy && lx == o.lx && ly == o.ly
            && ux == o.ux && uy == o.uy;
    }
};

using HashValue = decltype(::qHash(0)); // uint in Qt 5, size_t in Qt 6

HashValue qHash(const Key& key, HashValue seed = 0)
{
    const quint64 extent = (quint64(quint32(key.dx)) << 32) | quint32(key.dy);
    return ::qHash(extent ^ (quint64(key.kind) << 63), seed) ^ ::qHash(key.fx, seed) ^ ::qHash(key.fy * 31, seed)
        ^ ::qHash(quint64(key.lx) * 3 + quint64(key.ly) * 5, seed) ^ ::qHash(quint64(key.ux) * 7 + quint64(key.uy) * 11, seed);
}

// The same noise for every check.
void FillNoise(QImage& image, const QRect& box)
{
    QRandomGenerator random(0x5eed);
    for (int y = box.top(); y <= box.bottom(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = box.left(); x <= box.right(); ++x)
            line[x] = random.generate() | 0xff000000u;
    }
}

void FillBox(QImage& image, const QRect& box, QRgb value)
{
    for (int y = box.top(); y <= box.bottom(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        std::fill(line + box.left(), line + box.right() + 1, value);
    }
}

// The smallest rectangle that holds every pixel of `image` with some alpha.
QRect Inked(const QImage& image)
{
    int left = image.width(), right = -1, top = image.height(), bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(line[x]) == 0)
                continue;
            left = qMin(left, x);
            right = qMax(right, x);
            top = qMin(top, y);
            bottom = qMax(bottom, y);
        }
    }
    return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

bool SameAlpha(const QImage& a, const QImage& b)
{
    for (int y = 0; y < a.height(); ++y) {
        const auto* la = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* lb = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            if (qAlpha(la[x]) != qAlpha(lb[x]))
                return false;
        }
    }
    return true;
}

} // namespace

struct LineStamps::Stamp
{
    QImage first;         // drawn with its top left at the anchor's pixel + offset
    QImage second;        // a second blend where a pixel takes two (a dot whose fill and ring both shade it)
    QPoint offset;
    bool asShape = false; // no stamp matches the shape: draw the shape
    // Dots: the pixels whose colour after the dot does not depend on what was there, and whose
    // neighbours' does not either, row by row over `first`'s rectangle. A dot of the same size
    // elsewhere may cover a pixel at the rim of that area by a level less; never one within it.
    QVector<uchar> determined;
    // What the shape's parts leave on a transparent ground in the rectangle they were rendered
    // in, whose top left lies at `corner` from the anchor: another position whose parts leave
    // the same takes this stamp.
    QImage fillPart, ringPart;
    QPoint corner;

    // The columns with ink in each row of the stamp (of both blends), relative to its left.
    QVector<QPair<int, int>> inks;

    // The same by rows: the determined pixels of row `top` + i, relative to the anchor's pixel,
    // are those from spans[i].first to spans[i].second; `spans` is empty when a row has two
    // runs of them (a thin ring around a fill that leaves a gap).
    QVector<QPair<int, int>> spans;
    int top = 0;

    // The determined pixels of device row `y`, first and last column, for a dot whose anchor is
    // at `at` (first > last: none).
    QPair<int, int> Run(int y, const QPoint& at) const
    {
        const int i = y - at.y() - top;
        if (i < 0 || i >= spans.size())
            return qMakePair(1, 0);
        return qMakePair(spans.at(i).first + at.x(), spans.at(i).second + at.x());
    }

    void MakeSpans()
    {
        spans.clear();
        top = offset.y();
        for (int y = 0; y < first.height(); ++y) {
            int from = -1, to = -2;
            for (int x = 0; x < first.width(); ++x) {
                if (!determined.at(y * first.width() + x))
                    continue;
                if (from >= 0 && x != to + 1) { // a second run
                    spans.clear();
                    return;
                }
                if (from < 0)
                    from = x;
                to = x;
            }
            spans.append(from < 0 ? qMakePair(1, 0) : qMakePair(from + offset.x(), to + offset.x()));
        }
    }
};

struct LineStamps::Style
{
    QPen linePen;
    QPen dotPen;
    QBrush brush;
    int radius = 0;
    QPainter::RenderHints hints;
    qreal m11 = 1, m22 = 1;

    QTransform device;    // of the paint at hand
    bool integral = true; // it moves by whole pixels only: every anchor's fraction is 0
    QImage* scratch = nullptr;

    std::deque<Stamp> stamps; // a deque: what Dot and Segment return stays where it is
    QHash<Key, int> index;    // a dot's class: its stamp
    QHash<QPair<quint64, quint64>, QVector<int>> dots; // the distinct dot stamps of each fraction
    // Upright segments between whole pixels by length + kFastDy / 2: -1 not seen, -2 hidden,
    // else their stamp.
    QVector<int> uprights = QVector<int>(kFastDy, -1);
    Key lastDot;
    const Stamp* lastDotStamp = nullptr;
    int lastX = 0, lastShift = 0; // the column whose x classes are at hand
    qint64 lastLx = 0, lastUx = 0;
    qint64 bytes = 0;
    Stamp plain; // a shape drawn as itself

    bool Matches(const QPainter& painter, const QPen& line, const QPen& dot, int dotRadius) const
    {
        const QTransform t = painter.deviceTransform();
        return radius == dotRadius && linePen == line && dotPen == dot && brush == painter.brush()
            && hints == painter.renderHints() && m11 == t.m11() && m22 == t.m22();
    }

    Anchor AnchorOf(const QPoint& p) const
    {
        Anchor a;
        if (integral) {
            a.pixel = QPoint(p.x() + int(device.dx()), p.y() + int(device.dy()));
            return a;
        }
        const double ux = device.m11() * p.x() + device.dx();
        const double uy = device.m22() * p.y() + device.dy();
        const double x = std::floor(ux);
        const double y = std::floor(uy);
        a.pixel = QPoint(int(x), int(y));
        a.fx = Bits(ux - x);
        a.fy = Bits(uy - y);
        return a;
    }

    // The device pixels that the logical rectangle from `from` to `to` covers.
    QRect OnDevice(const QPoint& from, const QPoint& to) const
    {
        const double x0 = device.m11() * from.x() + device.dx();
        const double x1 = device.m11() * to.x() + device.dx();
        const double y0 = device.m22() * from.y() + device.dy();
        const double y1 = device.m22() * to.y() + device.dy();
        auto clamped = [](double v) { return int(qBound(-double(kMaxScratch) * 4, v, double(kMaxScratch) * 4)); };
        return QRect(QPoint(clamped(std::floor(x0)), clamped(std::floor(y0))), QPoint(clamped(std::ceil(x1)), clamped(std::ceil(y1))));
    }

    // How far, in logical pixels, a shape with `pen` reaches beyond what it strokes: the corners
    // of a square cap, and room for antialiasing.
    int Reach(const QPen& pen) const
    {
        const double scale = qMin(m11, m22);
        const double half = pen.isCosmetic() ? 0.5 / scale : qMax(0.5 / scale, pen.widthF() / 2);
        return int(std::ceil(half * 1.5 + 2.0 / scale));
    }

    QImage& Scratch(const QRect& box)
    {
        if (scratch->width() <= box.right() || scratch->height() <= box.bottom()) {
            const QSize size(qMax(scratch->width(), box.right() + 64), qMax(scratch->height(), box.bottom() + 64));
            *scratch = QImage(size.boundedTo(QSize(kMaxScratch, kMaxScratch)), QImage::Format_ARGB32_Premultiplied);
        }
        return *scratch;
    }

    // Where a stamp can be rendered: on the scratch, at the shape's own place.
    static bool Renderable(const QRect& box)
    {
        return box.left() >= 0 && box.top() >= 0 && box.right() < kMaxScratch && box.bottom() < kMaxScratch
            && qint64(box.width()) * box.height() <= kMaxStampArea;
    }

    // What `draw` leaves in `box` of the scratch, painted with the paint's own transform over
    // `ground` (a premultiplied value, or noise).
    QImage Rendered(const QRect& box, QRgb ground, bool noise, QPainter::CompositionMode mode,
                    const std::function<void(QPainter&)>& draw)
    {
        QImage& image = Scratch(box);
        if (noise)
            FillNoise(image, box);
        else
            FillBox(image, box, ground);
        QPainter painter(&image);
        painter.setRenderHints(hints);
        painter.setCompositionMode(mode);
        painter.setTransform(device);
        draw(painter);
        painter.end();
        return image.copy(box);
    }

    // A stamp of the shape that `draw` draws within device pixels `box`: a dot from what its
    // fill and its ring leave (`fillPart`, `ringPart`, `ring` redrawing the latter), a segment
    // from `ringPart` alone. Checked against the shape on noise, where the shape lies.
    Stamp Make(const Anchor& anchor, const QRect& box, const QImage& fillPart, const QImage& ringPart,
               const std::function<void(QPainter&)>& draw, const std::function<void(QPainter&)>& fill,
               const std::function<void(QPainter&)>& ring)
    {
        Stamp stamp;
        stamp.fillPart = fillPart;
        stamp.ringPart = ringPart;
        stamp.corner = box.topLeft() - anchor.pixel;
        QImage first, second;
        // A pixel that one part blends twice (a pen that meets itself) is no stamp's.
        auto once = [&](const std::function<void(QPainter&)>& part, const QImage& blended) {
            return SameAlpha(blended, Rendered(box, 0, false, QPainter::CompositionMode_Plus, part));
        };
        bool single = once(ring, ringPart);
        if (!fillPart.isNull()) {
            // A dot: its fill, then its ring. Where one of them leaves a pixel alone, or the ring
            // paints it over, or the fill does and the ring's blend on the brush is fixed, one
            // blend does; else the pixel takes the fill and then the ring.
            single = single && once(fill, fillPart);
            const QColor ground = brush.color();
            const QImage onBrush = brush.style() == Qt::SolidPattern && ground.alpha() == 255
                ? Rendered(box, ground.rgba(), false, QPainter::CompositionMode_SourceOver, draw)
                : QImage();
            first = QImage(box.size(), QImage::Format_ARGB32_Premultiplied);
            stamp.determined.resize(box.width() * box.height());
            bool twice = false;
            for (int y = 0; y < box.height(); ++y) {
                const auto* f = reinterpret_cast<const QRgb*>(fillPart.constScanLine(y));
                const auto* r = reinterpret_cast<const QRgb*>(ringPart.constScanLine(y));
                auto* out = reinterpret_cast<QRgb*>(first.scanLine(y));
                for (int x = 0; x < box.width(); ++x) {
                    const int fa = qAlpha(f[x]);
                    const int ra = qAlpha(r[x]);
                    stamp.determined[y * box.width() + x] = fa == 255 || ra == 255;
                    if (fa == 0 || ra == 255)
                        out[x] = r[x];
                    else if (ra == 0)
                        out[x] = f[x];
                    else if (fa == 255 && !onBrush.isNull())
                        out[x] = reinterpret_cast<const QRgb*>(onBrush.constScanLine(y))[x];
                    else
                        twice = true;
                }
            }
            if (twice) {
                first = fillPart;
                second = ringPart;
            }
        } else {
            first = ringPart;
        }
        // Keep only what has ink.
        QRect inked = Inked(first);
        if (!second.isNull())
            inked |= Inked(second);
        if (inked.isEmpty())
            inked = QRect(0, 0, 1, 1);
        stamp.offset = box.topLeft() - anchor.pixel + inked.topLeft();
        if (!stamp.determined.isEmpty()) {
            QVector<uchar> kept(inked.width() * inked.height());
            auto at = [&](int x, int y) {
                return x >= 0 && y >= 0 && x < box.width() && y < box.height() && stamp.determined.at(y * box.width() + x);
            };
            for (int y = 0; y < inked.height(); ++y) {
                for (int x = 0; x < inked.width(); ++x) {
                    const int bx = x + inked.left(), by = y + inked.top();
                    bool all = true;
                    for (int dy = -1; dy <= 1 && all; ++dy)
                        for (int dx = -1; dx <= 1 && all; ++dx)
                            all = at(bx + dx, by + dy);
                    kept[y * inked.width() + x] = all;
                }
            }
            stamp.determined = kept;
        }
        stamp.first = first.copy(inked);
        if (!second.isNull())
            stamp.second = second.copy(inked);
        if (!stamp.determined.isEmpty())
            stamp.MakeSpans();
        for (int y = 0; y < inked.height(); ++y) {
            int from = inked.width(), to = -1;
            for (const QImage* image : {&first, &second}) {
                if (image->isNull())
                    continue;
                const auto* line = reinterpret_cast<const QRgb*>(image->constScanLine(y + inked.top()));
                for (int x = 0; x < inked.width(); ++x) {
                    if (qAlpha(line[x + inked.left()]) != 0) {
                        from = qMin(from, x);
                        to = qMax(to, x);
                    }
                }
            }
            stamp.inks.append(qMakePair(from, to));
        }

        // The check: the shape and the stamp, on the same noise, where the shape lies.
        const QImage shaped = Rendered(box, 0, true, QPainter::CompositionMode_SourceOver, draw);
        QImage stamped = Rendered(box, 0, true, QPainter::CompositionMode_SourceOver, [](QPainter&) {});
        {
            QPainter painter(&stamped);
            painter.drawImage(inked.topLeft(), stamp.first);
            if (!stamp.second.isNull())
                painter.drawImage(inked.topLeft(), stamp.second);
        }
        stamp.asShape = !single || shaped != stamped;
        return stamp;
    }

    bool Full() const { return int(stamps.size()) >= kMaxStamps || bytes >= kMaxBytes; }

    int Add(Stamp stamp)
    {
        bytes += stamp.first.sizeInBytes() + stamp.second.sizeInBytes() + stamp.fillPart.sizeInBytes()
            + stamp.ringPart.sizeInBytes() + stamp.determined.size();
        stamps.push_back(std::move(stamp));
        return int(stamps.size()) - 1;
    }

    const Stamp& Dot(const QPoint& p, const Anchor& anchor)
    {
        const int reach = radius + Reach(dotPen);
        const QPoint lo = p - QPoint(reach, reach);
        const QPoint hi = p + QPoint(reach, reach);
        Key key;
        key.fx = anchor.fx;
        key.fy = anchor.fy;
        key.ly = AxisClass(lo.y(), hi.y(), p.y());
        if (integral) {
            // Whole-pixel shifts: the device span is the logical one moved, and the classes of a
            // column are those of its first dot.
            const QPoint shift = anchor.pixel - p;
            if (p.x() != lastX || lastShift != shift.x()) {
                lastX = p.x();
                lastShift = shift.x();
                lastLx = AxisClass(lo.x(), hi.x(), p.x());
                lastUx = shift.x() == 0 ? lastLx : AxisClass(lo.x() + shift.x(), hi.x() + shift.x(), anchor.pixel.x());
            }
            key.lx = lastLx;
            key.ux = lastUx;
            key.uy = shift.y() == 0 ? key.ly : AxisClass(lo.y() + shift.y(), hi.y() + shift.y(), anchor.pixel.y());
        } else {
            const QRect box = OnDevice(lo, hi);
            key.lx = AxisClass(lo.x(), hi.x(), p.x());
            key.ux = AxisClass(box.left(), box.right(), anchor.pixel.x());
            key.uy = AxisClass(box.top(), box.bottom(), anchor.pixel.y());
        }
        if (lastDotStamp && key == lastDot)
            return *lastDotStamp;
        int i = index.value(key, -1);
        if (i < 0) {
            const QRect box = OnDevice(lo, hi);
            if (Full() || !Renderable(box))
                return plain;
            auto draw = [&](QPainter& painter) {
                painter.setPen(dotPen);
                painter.setBrush(brush);
                painter.drawEllipse(p, radius, radius);
            };
            auto fill = [&](QPainter& painter) {
                painter.setPen(Qt::NoPen);
                painter.setBrush(brush);
                painter.drawEllipse(p, radius, radius);
            };
            auto ring = [&](QPainter& painter) {
                painter.setPen(dotPen);
                painter.setBrush(Qt::NoBrush);
                painter.drawEllipse(p, radius, radius);
            };
            // Positions of another class mostly rasterise the dot alike after all: then they
            // share its stamp.
            const QImage fillPart = Rendered(box, 0, false, QPainter::CompositionMode_SourceOver, fill);
            const QImage ringPart = Rendered(box, 0, false, QPainter::CompositionMode_SourceOver, ring);
            QVector<int>& variants = dots[qMakePair(anchor.fx, anchor.fy)];
            for (int v : qAsConst(variants)) {
                const Stamp& known = stamps.at(size_t(v));
                if (known.corner == box.topLeft() - anchor.pixel && known.fillPart == fillPart && known.ringPart == ringPart) {
                    i = v;
                    break;
                }
            }
            if (i < 0) {
                i = Add(Make(anchor, box, fillPart, ringPart, draw, fill, ring));
                variants.append(i);
            }
            index.insert(key, i);
        }
        lastDot = key;
        lastDotStamp = &stamps.at(size_t(i));
        return *lastDotStamp;
    }

    // Whether the dots at either end, drawn after every segment of the series, paint over every
    // pixel of the device rectangle `box` (in which the segment lies) regardless of what lies there.
    static bool Hidden(const QRect& box, const Stamp& start, const Anchor& from, const Stamp& end, const Anchor& to)
    {
        if (start.asShape || end.asShape || start.spans.isEmpty() || end.spans.isEmpty())
            return false;
        auto empty = [](const QPair<int, int>& run) { return run.first > run.second; };
        for (int y = box.top(); y <= box.bottom(); ++y) {
            QPair<int, int> a = start.Run(y, from.pixel);
            QPair<int, int> b = end.Run(y, to.pixel);
            if (empty(a))
                std::swap(a, b);
            if (empty(a))
                return false;
            if (!empty(b) && b.first < a.first)
                std::swap(a, b);
            // [left, right] of the row lies in a, or in a and b where they meet.
            int reached = a.first <= box.left() ? a.second : box.left() - 1;
            if (!empty(b) && b.first <= reached + 1)
                reached = qMax(reached, b.second);
            if (reached < box.right())
                return false;
        }
        return true;
    }

    // The segment from `a` to `b`: null when nothing of it shows, `plain` to draw it as itself.
    const Stamp* Segment(const QPoint& a, const QPoint& b, const Anchor& from)
    {
        const int dy = b.y() - a.y();
        // An upright segment between whole pixels has an outline of exact coordinates: it
        // rasterises alike wherever it lies, and so does whether its dots hide it.
        const bool upright = integral && a.x() == b.x() && dy >= -kFastDy / 2 && dy < kFastDy / 2;
        int* slot = upright ? &uprights[dy + kFastDy / 2] : nullptr;
        if (slot && *slot == -2)
            return nullptr;
        if (slot && *slot >= 0)
            return &stamps.at(size_t(*slot));
        const int reach = Reach(linePen);
        const QPoint lo(qMin(a.x(), b.x()) - reach, qMin(a.y(), b.y()) - reach);
        const QPoint hi(qMax(a.x(), b.x()) + reach, qMax(a.y(), b.y()) + reach);
        const QRect box = OnDevice(lo, hi);
        const Anchor to = AnchorOf(b);
        const Stamp& start = Dot(a, from);
        const Stamp& end = Dot(b, to);
        const bool hidden = Hidden(box, start, from, end, to);
        if (!upright)
            return hidden ? nullptr : &plain;
        if (hidden) {
            *slot = -2;
            return nullptr;
        }
        if (Full() || !Renderable(box))
            return &plain;
        auto draw = [&](QPainter& painter) {
            painter.setPen(linePen);
            painter.drawLine(a, b);
        };
        const QImage part = Rendered(box, 0, false, QPainter::CompositionMode_SourceOver, draw);
        *slot = Add(Make(from, box, QImage(), part, draw, nullptr, draw));
        return &stamps.at(size_t(*slot));
    }
};

LineStamps::LineStamps() = default;
LineStamps::~LineStamps() = default;

bool LineStamps::Usable(QPainter& painter)
{
    QPaintEngine* engine = painter.paintEngine();
    if (!engine || engine->type() != QPaintEngine::Raster || painter.opacity() < 1.0
        || painter.compositionMode() != QPainter::CompositionMode_SourceOver)
        return false;
    const QTransform t = painter.deviceTransform();
    if (t.type() > QTransform::TxScale || !(t.m11() > 0) || !(t.m22() > 0) || !painter.worldTransform().isInvertible())
        return false;
    const QPaintDevice* device = engine->paintDevice();
    if (!device)
        return false;
    switch (device->devType()) {
    case QInternal::Image: {
        const QImage::Format format = static_cast<const QImage*>(device)->format();
        return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32 || format == QImage::Format_ARGB32_Premultiplied;
    }
    case QInternal::Pixmap:
    case QInternal::Widget:
        return device->depth() >= 24;
    default:
        return false;
    }
}

LineStamps::Style& LineStamps::StyleFor(QPainter& painter, const QPen& linePen, const QPen& dotPen, int radius)
{
    std::shared_ptr<Style> style;
    for (const auto& kept : qAsConst(m_vecStyles)) {
        if (kept->Matches(painter, linePen, dotPen, radius)) {
            style = kept;
            break;
        }
    }
    if (!style) {
        if (m_vecStyles.size() >= kMaxStyles)
            m_vecStyles.removeFirst();
        style = std::make_shared<Style>();
        style->linePen = linePen;
        style->dotPen = dotPen;
        style->brush = painter.brush();
        style->radius = radius;
        style->hints = painter.renderHints();
        style->m11 = painter.deviceTransform().m11();
        style->m22 = painter.deviceTransform().m22();
        style->plain.asShape = true;
        m_vecStyles.append(style);
    }
    // The anchors are those of this paint: a stamp serves every anchor of its class, whatever
    // the translation (the upright segments' slots hold stamps of fraction 0).
    const QTransform t = painter.deviceTransform();
    style->integral = t.m11() == 1 && t.m22() == 1 && t.dx() == std::floor(t.dx()) && t.dy() == std::floor(t.dy())
        && std::fabs(t.dx()) < kMaxScratch && std::fabs(t.dy()) < kMaxScratch;
    style->device = t;
    style->lastDotStamp = nullptr;
    style->lastX = std::numeric_limits<int>::min();
    return *style;
}

namespace {

// The device rows a paint can change: those of the painter's clip.
QPair<int, int> ClipRows(const QPainter& painter)
{
    if (!painter.hasClipping())
        return qMakePair(0, kMaxScratch - 1);
    const QRectF clip = painter.deviceTransform().mapRect(painter.clipBoundingRect());
    return qMakePair(int(qBound(-1.0, std::floor(clip.top()), double(kMaxScratch))),
                     int(qBound(-1.0, std::ceil(clip.bottom()), double(kMaxScratch))));
}

} // namespace

// Per device row, a run of columns that the dots of the pixel columns right of the one at hand
// determine: what those dots paint there does not depend on anything drawn before them, so no
// dot before them needs to paint there. One run a row is kept (the one nearest the dots still
// to come, which lie to its left); forgetting coverage only draws more.
struct LineStamps::Cover
{
    int top, bottom;
    QVector<QPair<int, int>> runs; // empty where first > second

    explicit Cover(const QPair<int, int>& rows)
        : top(rows.first)
        , bottom(rows.second)
        , runs(qMax(0, rows.second - rows.first + 1), qMakePair(1, 0))
    {
    }

    // How many columns of stamp `s`, drawn with its top left at `at`, hold a pixel that the
    // cover leaves open; nothing right of them needs drawing.
    int Exposed(const Stamp& s, const QPoint& at) const
    {
        int needed = -1;
        for (int r = 0; r < s.inks.size(); ++r) {
            const QPair<int, int>& ink = s.inks.at(r);
            const int y = at.y() + r;
            if (ink.first > ink.second || y < top || y > bottom) // nothing, or nothing that shows
                continue;
            const QPair<int, int>& run = runs.at(y - top);
            const int left = at.x() + ink.first, right = at.x() + ink.second;
            // The rightmost open column: short of the run when the run reaches the row's end.
            const int open = run.first <= right && run.second >= right ? run.first - 1 : right;
            if (open >= left)
                needed = qMax(needed, open - at.x());
        }
        return needed + 1;
    }

    // The pixels that dot stamp `s` at anchor pixel `anchor` determines join the cover.
    void Add(const Stamp& s, const QPoint& anchor)
    {
        for (int r = 0; r < s.spans.size(); ++r) {
            const QPair<int, int>& span = s.spans.at(r);
            const int y = anchor.y() + s.top + r;
            if (span.first > span.second || y < top || y > bottom)
                continue;
            QPair<int, int>& run = runs[y - top];
            const QPair<int, int> mine(span.first + anchor.x(), span.second + anchor.x());
            if (run.first > run.second || mine.second < run.first - 1)
                run = mine;
            else if (mine.first <= run.second + 1)
                run = qMakePair(qMin(run.first, mine.first), qMax(run.second, mine.second));
        }
    }
};

void LineStamps::PaintSeries(QPainter& painter, const QVector<QPoint>& points, const QPen& linePen, const QPen& dotPen, int radius)
{
    Style& style = StyleFor(painter, linePen, dotPen, radius);
    QImage scratch;
    style.scratch = &scratch;
    const QTransform world = painter.worldTransform();
    // Stamps are drawn in device pixels: a world transform that undoes the rest of the way to
    // the device.
    const QTransform blit = (world.inverted() * painter.deviceTransform()).inverted();
    painter.save();
    painter.setWorldTransform(blit);
    bool stamping = true;
    auto asShape = [&](const QPen& pen, const std::function<void()>& draw) {
        if (stamping) {
            painter.setWorldTransform(world);
            stamping = false;
        }
        painter.setPen(pen);
        draw();
    };
    auto stamp = [&](const Stamp& s, const Anchor& anchor, int width) {
        if (!stamping) {
            painter.setWorldTransform(blit);
            stamping = true;
        }
        // The source rectangle given, the raster engine takes a shorter way even for the whole.
        const QPoint at = anchor.pixel + s.offset;
        const QRect part(0, 0, width, s.first.height());
        painter.drawImage(at, s.first, part);
        if (!s.second.isNull())
            painter.drawImage(at, s.second, part);
    };
    // Each point's anchor, its dot's stamp and how much of that to draw.
    struct Spot
    {
        Anchor anchor;
        const Stamp* dot = nullptr;
        int width = 0;
    };
    const int n = points.size();
    const QPoint* at = points.constData();
    std::vector<Spot> spots(size_t(qMax(0, n)));
    Spot* spot = spots.data();
    for (int i = 0; i < n; ++i)
        spot[i].anchor = style.AnchorOf(at[i]);
    for (int i = 1; i < n; ++i) {
        const Stamp* s = style.Segment(at[i - 1], at[i], spot[i - 1].anchor);
        if (!s)
            continue;
        if (s->asShape)
            asShape(linePen, [&] { painter.drawLine(at[i - 1], at[i]); });
        else
            stamp(*s, spot[i - 1].anchor, s->first.width());
    }
    // The dots. A dense series repeats its points: the same point takes the same stamp.
    for (int i = 0; i < n; ++i)
        spot[i].dot = i > 0 && at[i] == at[i - 1] ? spot[i - 1].dot : &style.Dot(at[i], spot[i].anchor);
    // Of each dot only the columns from its left edge up to the last one that the dots of the
    // pixel columns further right leave open are drawn: in a dense series about a third.
    Cover cover(ClipRows(painter));
    // The width of the dots of one pixel column by device row, for the stamp they share (a
    // column's dots almost always do); -1 where not known yet.
    std::vector<int> rowWidth(cover.runs.size(), -1);
    std::vector<int> rows; // those set
    for (int end = n; end > 0;) {
        const int x = spot[end - 1].anchor.pixel.x();
        int start = end - 1;
        while (start > 0 && spot[start - 1].anchor.pixel.x() == x)
            --start;
        const Stamp* shared = nullptr;
        for (int i = start; i < end; ++i) {
            const Stamp* s = spot[i].dot;
            if (s->asShape)
                continue;
            if (!shared)
                shared = s;
            const int y = spot[i].anchor.pixel.y();
            const int row = y - cover.top;
            if (s != shared || row < 0 || row >= int(rowWidth.size())) {
                spot[i].width = cover.Exposed(*s, spot[i].anchor.pixel + s->offset);
                continue;
            }
            if (rowWidth[size_t(row)] < 0) {
                rowWidth[size_t(row)] = cover.Exposed(*s, spot[i].anchor.pixel + s->offset);
                rows.push_back(row);
            }
            spot[i].width = rowWidth[size_t(row)];
        }
        // Then the column's dots join the cover, each place once.
        for (int i = start; i < end; ++i) {
            const Stamp* s = spot[i].dot;
            const int row = spot[i].anchor.pixel.y() - cover.top;
            if (s->asShape || (s == shared && row >= 0 && row < int(rowWidth.size()) && rowWidth[size_t(row)] == -2))
                continue;
            cover.Add(*s, spot[i].anchor.pixel);
            if (s == shared && row >= 0 && row < int(rowWidth.size()))
                rowWidth[size_t(row)] = -2;
        }
        for (int row : rows)
            rowWidth[size_t(row)] = -1;
        rows.clear();
        end = start;
    }
    for (int i = 0; i < n; ++i) {
        const Stamp& s = *spot[i].dot;
        if (s.asShape)
            asShape(dotPen, [&] { painter.drawEllipse(at[i], radius, radius); });
        else if (spot[i].width > 0)
            stamp(s, spot[i].anchor, spot[i].width);
    }
    painter.restore();
    painter.setPen(dotPen);
    style.scratch = nullptr;
}

int LineStamps::StampCount() const
{
    int count = 0;
    for (const auto& style : m_vecStyles)
        count += int(style->stamps.size());
    return count;
}

} // namespace OrvexComponent
