// Draws every image of the Skin/ folder tree into the folder given as the first argument, for each
// skin whose description (skin/Skin/<name>/Skin.json) follows: its folder and the colours of its
// pictures come from there, their shapes from this file. The build runs it; the sprites follow
// the kit's four-frame layout (normal, hover, pressed, disabled, left to right). Every picture
// is drawn twice: at 1x, and at 2x as "name@2x.png" beside it for high-DPI screens. The 2x
// pictures are drawn anew at that resolution, not enlarged: their grid lines stay one device
// pixel wide, so a 64-window grid still reads as a grid.
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QVector>
#include <cstdio>
#include <functional>

namespace {

struct Palette
{
    QString folder;
    QColor frame[4]; // glyph colour per state
    QColor buttonFill[4]; // background per state (transparent where none)
    QColor comboFill, comboEdge;
    QColor placeholderFill, placeholderGlyph;
};

// "#RRGGBB", "rgb(r, g, b)" or "rgba(r, g, b, a)" with a from 0 to 255, as the sheets write them;
// an empty text is transparent.
bool parseColour(const QString& text, QColor& colour)
{
    if (text.isEmpty()) {
        colour = Qt::transparent;
        return true;
    }
    static const QRegularExpression function(QStringLiteral("^rgba?\\(\\s*(\\d+)\\s*,\\s*(\\d+)\\s*,\\s*(\\d+)\\s*(?:,\\s*(\\d+)\\s*)?\\)$"));
    const QRegularExpressionMatch match = function.match(text);
    if (match.hasMatch()) {
        const bool alpha = text.startsWith(QLatin1String("rgba"));
        if (alpha == match.captured(4).isEmpty())
            return false;
        colour = QColor(match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt(),
                        alpha ? match.captured(4).toInt() : 255);
        return colour.isValid();
    }
    colour = QColor(text);
    return text.startsWith(QLatin1Char('#')) && colour.isValid();
}

// The palette of the skin that the description at `path` describes; false, with what is wrong
// said on stderr, when it cannot be read or lacks a colour.
bool readPalette(const QString& path, Palette& p)
{
    QFile file(path);
    QJsonParseError error{};
    const QJsonObject values = file.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(file.readAll(), &error).object() : QJsonObject();
    p.folder = values.value(QLatin1String("folder")).toString();
    if (p.folder.isEmpty()) {
        std::fprintf(stderr, "%s: no skin description with a folder (%s)\n", qPrintable(path), qPrintable(error.errorString()));
        return false;
    }
    bool ok = true;
    const auto colour = [&](const char* key, QColor& out) {
        const QJsonValue value = values.value(QLatin1String(key));
        if (!value.isString() || !parseColour(value.toString(), out)) {
            std::fprintf(stderr, "%s: \"%s\" is not a colour\n", qPrintable(path), key);
            ok = false;
        }
    };
    const char* const states[4] = {"normal", "hover", "pressed", "disabled"};
    for (int state = 0; state < 4; ++state) {
        colour(qPrintable(QStringLiteral("ink.%1").arg(QLatin1String(states[state]))), p.frame[state]);
        // The normal and disabled states have no fill of their own.
        p.buttonFill[state] = Qt::transparent;
        if (state == 1 || state == 2)
            colour(qPrintable(QStringLiteral("fill.%1").arg(QLatin1String(states[state]))), p.buttonFill[state]);
    }
    colour("field", p.comboFill);
    colour("fieldEdge", p.comboEdge);
    colour("placeholder", p.placeholderFill);
    colour("placeholderGlyph", p.placeholderGlyph);
    return ok;
}

// Glyphs draw into a frame given in device pixels at `scale` device pixels per 1x pixel.
using Glyph = std::function<void(QPainter&, const QRectF& frame, const QColor& ink, int scale)>;

// "name.png" at 1x, "name@2x.png" at 2x.
QString atScale(const QString& path, int scale)
{
    if (scale == 1)
        return path;
    QString twin = path;
    return twin.insert(path.lastIndexOf(QLatin1Char('.')), QStringLiteral("@%1x").arg(scale));
}

bool save(const QImage& image, const QString& path, int scale)
{
    const QString file = atScale(path, scale);
    QDir().mkpath(QFileInfo(file).absolutePath());
    if (!image.save(file, "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
        return false;
    }
    return true;
}

// A transparent picture of `w` x `h` 1x pixels at `scale`.
QImage canvas(int w, int h, int scale)
{
    QImage image(w * scale, h * scale, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

// Lets a glyph drawn in 1x coordinates fill a device-pixel frame: antialiased shapes only,
// whose edges then come out sharper at 2x.
void enterFrame(QPainter& p, const QRectF& f, int scale)
{
    p.save();
    p.translate(f.left(), f.top());
    p.scale(scale, scale);
}

// A sprite of four frames of `frameWidth` x `height` 1x pixels, one per state.
QImage sprite(const Palette& pal, int frameWidth, int height, const Glyph& glyph, int scale)
{
    QImage image = canvas(4 * frameWidth, height, scale);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, false);
    for (int state = 0; state < 4; ++state) {
        const QRectF frame(state * frameWidth * scale, 0, frameWidth * scale, height * scale);
        p.fillRect(frame, pal.buttonFill[state]);
        glyph(p, frame, pal.frame[state], scale);
    }
    return image;
}

// The outline of a window glyph in device pixels: 2 1x pixels in from the frame's left and top
// edges, 3 from the right and bottom, drawn with a one-device-pixel pen.
QRect glyphBox(const QRectF& f, int scale)
{
    const int w = int(f.width()) / scale, h = int(f.height()) / scale;
    return QRect(int(f.left()) + 2 * scale, 2 * scale, (w - 4) * scale - 1, (h - 4) * scale - 1);
}

// A window grid: `cells` x `cells` windows, or the 6 and 8 layouts with one large window.
Glyph splitGlyph(int count)
{
    return [count](QPainter& p, const QRectF& f, const QColor& ink, int scale) {
        const QRect box = glyphBox(f, scale);
        p.setPen(QPen(ink, 1));
        p.setBrush(Qt::NoBrush);
        p.drawRect(box);
        auto vline = [&](double x0, double y0, double y1) { p.drawLine(QPointF(x0, y0), QPointF(x0, y1)); };
        auto hline = [&](double y0, double x0, double x1) { p.drawLine(QPointF(x0, y0), QPointF(x1, y0)); };
        const double l = box.left(), t = box.top(), r = box.right() + 1, b = box.bottom() + 1;
        const double w = r - l, h = b - t;
        if (count == 6 || count == 8) {
            const int n = count == 6 ? 3 : 4; // grid size; the large window spans n-1 cells
            const double cw = w / n, ch = h / n;
            const double bigR = l + cw * (n - 1), bigB = t + ch * (n - 1);
            vline(int(bigR), t, b);
            hline(int(bigB), l, r);
            for (int i = 1; i < n - 1; ++i) {
                hline(int(t + ch * i), bigR, r);
                vline(int(l + cw * i), bigB, b);
            }
            return;
        }
        int cells = 1;
        while (cells * cells < count)
            ++cells;
        for (int i = 1; i < cells; ++i) {
            vline(int(l + w * i / cells), t, b);
            hline(int(t + h * i / cells), l, r);
        }
    };
}

void customGlyph(QPainter& p, const QRectF& f, const QColor& ink, int scale)
{
    // Two windows on the left, a plus on the right: "lay the windows out yourself".
    const QRect box = glyphBox(f, scale);
    const int mid = box.left() + box.width() / 2;
    p.setPen(QPen(ink, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(box);
    p.drawLine(mid, box.top(), mid, box.bottom());
    p.drawLine(box.left(), box.top() + box.height() / 2, mid, box.top() + box.height() / 2);
    const QPointF c(mid + (box.right() - mid) / 2.0 + 0.5, box.top() + box.height() / 2.0 + 0.5);
    const double arm = 2 * scale;
    p.drawLine(QPointF(c.x() - arm, c.y()), QPointF(c.x() + arm, c.y()));
    p.drawLine(QPointF(c.x(), c.y() - arm), QPointF(c.x(), c.y() + arm));
}

void fullScreenGlyph(QPainter& p, const QRectF& f, const QColor& ink, int scale)
{
    // Four corner brackets, drawn into the 21 pixels that show of the 24-pixel frame.
    enterFrame(p, f, scale);
    const double l = 4, t = 3, r = 16, b = 13, a = 4;
    p.setPen(QPen(ink, scale == 1 ? 1.5 : 1.25, Qt::SolidLine, Qt::SquareCap));
    p.setRenderHint(QPainter::Antialiasing, true);
    p.drawPolyline(QVector<QPointF>{{l, t + a}, {l, t}, {l + a, t}});
    p.drawPolyline(QVector<QPointF>{{r - a, t}, {r, t}, {r, t + a}});
    p.drawPolyline(QVector<QPointF>{{l, b - a}, {l, b}, {l + a, b}});
    p.drawPolyline(QVector<QPointF>{{r - a, b}, {r, b}, {r, b - a}});
    p.restore();
}

// Page buttons: 12 x 12 frames with a triangle (and a bar for first and last).
Glyph pageGlyph(bool forward, bool bar)
{
    return [forward, bar](QPainter& p, const QRectF& f, const QColor& ink, int scale) {
        enterFrame(p, f, scale);
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setPen(Qt::NoPen);
        p.setBrush(ink);
        const double cx = 6;
        QPainterPath tri;
        if (forward) {
            tri.moveTo(cx - 2.5, 2.5);
            tri.lineTo(cx + 2.5, 6);
            tri.lineTo(cx - 2.5, 9.5);
        } else {
            tri.moveTo(cx + 2.5, 2.5);
            tri.lineTo(cx - 2.5, 6);
            tri.lineTo(cx + 2.5, 9.5);
        }
        tri.closeSubpath();
        p.drawPath(tri.translated(bar ? (forward ? -1 : 1) : 0, 0));
        if (bar)
            p.drawRect(QRectF(forward ? cx + 2.5 : cx - 4, 2.5, 1.5, 7));
        p.restore();
    };
}

bool drawSplitToolBar(const QString& root, const Palette& pal, int scale)
{
    const QString dir = root + QStringLiteral("/%1/SplitToolBar/").arg(pal.folder);
    bool ok = true;
    for (int n : {1, 4, 6, 8, 9, 16, 25, 36, 64})
        ok &= save(sprite(pal, 21, 17, splitGlyph(n), scale), dir + QStringLiteral("Split_%1.png").arg(n), scale);
    ok &= save(sprite(pal, 21, 17, customGlyph, scale), dir + QStringLiteral("Split_Custom.png"), scale);
    ok &= save(sprite(pal, 24, 17, fullScreenGlyph, scale), dir + QStringLiteral("FullScrren.png"), scale);

    // The edges are one 1x pixel wide: the sheet slices one pixel off each side.
    QImage combo = canvas(80, 21, scale);
    {
        QPainter p(&combo);
        p.scale(scale, scale);
        p.fillRect(QRect(0, 0, 80, 21), pal.comboFill);
        p.fillRect(QRect(0, 0, 1, 21), pal.comboEdge);
        p.fillRect(QRect(79, 0, 1, 21), pal.comboEdge);
        p.fillRect(QRect(0, 0, 80, 1), pal.comboEdge);
        p.fillRect(QRect(0, 20, 80, 1), pal.comboEdge);
    }
    ok &= save(combo, dir + QStringLiteral("ComboBox.png"), scale);
    const char* arrows[4] = {"DropDownNormal.png", "DropDownHover.png", "DropDownPress.png", "DropDownDisable.png"};
    for (int state = 0; state < 4; ++state) {
        QImage arrow = canvas(14, 21, scale);
        QPainter p(&arrow);
        p.scale(scale, scale);
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setPen(Qt::NoPen);
        p.setBrush(pal.frame[state]);
        QPainterPath tri;
        tri.moveTo(3.5, 8.5);
        tri.lineTo(10.5, 8.5);
        tri.lineTo(7, 12.5);
        tri.closeSubpath();
        p.drawPath(tri);
        p.end();
        ok &= save(arrow, dir + QString::fromLatin1(arrows[state]), scale);
    }
    return ok;
}

bool drawTamuTableView(const QString& root, const Palette& pal, int scale)
{
    const QString dir = root + QStringLiteral("/%1/TamuTableView/").arg(pal.folder);
    bool ok = save(sprite(pal, 12, 12, pageGlyph(false, false), scale), dir + QStringLiteral("previous.png"), scale);
    ok &= save(sprite(pal, 12, 12, pageGlyph(true, false), scale), dir + QStringLiteral("next.png"), scale);
    ok &= save(sprite(pal, 12, 12, pageGlyph(false, true), scale), dir + QStringLiteral("firstpage.png"), scale);
    ok &= save(sprite(pal, 12, 12, pageGlyph(true, true), scale), dir + QStringLiteral("lastpage.png"), scale);
    return ok;
}

QImage brokenPicture(const Palette& pal, int w, int h, int scale)
{
    QImage image = canvas(w, h, scale);
    QPainter p(&image);
    p.scale(scale, scale);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.fillRect(QRect(0, 0, w, h), pal.placeholderFill);
    const double s = qMin(w, h) * 0.5;
    const QRectF g((w - s) / 2, (h - s * 0.8) / 2, s, s * 0.8);
    p.setPen(QPen(pal.placeholderGlyph, qMax(1.0 / scale, s / 14)));
    p.setBrush(Qt::NoBrush);
    p.drawRect(g);
    // A mountain and a sun inside, and a diagonal crack: "the picture could not be loaded".
    QPainterPath hill;
    hill.moveTo(g.left(), g.bottom());
    hill.lineTo(g.left() + g.width() * 0.4, g.top() + g.height() * 0.45);
    hill.lineTo(g.left() + g.width() * 0.65, g.top() + g.height() * 0.7);
    hill.lineTo(g.left() + g.width() * 0.8, g.top() + g.height() * 0.55);
    hill.lineTo(g.right(), g.bottom());
    p.drawPath(hill);
    p.drawEllipse(QPointF(g.left() + g.width() * 0.75, g.top() + g.height() * 0.27), s / 12, s / 12);
    p.drawLine(g.topLeft() + QPointF(-s * 0.1, -s * 0.1), g.bottomRight() + QPointF(s * 0.1, s * 0.1));
    return image;
}

QImage mark(const QColor& fill, int kind, int scale)
{
    // Drawn at 32 x 32 and scaled down by the painter; 0 offline (cross), 1 playing, 2 playback.
    QImage image = canvas(32, 32, scale);
    QPainter p(&image);
    p.scale(scale, scale);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(Qt::white, 2));
    p.setBrush(fill);
    p.drawEllipse(QRectF(1, 1, 30, 30));
    p.setPen(QPen(Qt::white, 4, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::white);
    if (kind == 0) {
        p.drawLine(QPointF(10, 10), QPointF(22, 22));
        p.drawLine(QPointF(22, 10), QPointF(10, 22));
    } else {
        QPainterPath tri;
        if (kind == 1) {
            tri.moveTo(12, 9);
            tri.lineTo(23, 16);
            tri.lineTo(12, 23);
        } else {
            tri.moveTo(20, 9);
            tri.lineTo(9, 16);
            tri.lineTo(20, 23);
        }
        tri.closeSubpath();
        p.setPen(Qt::NoPen);
        p.drawPath(tri);
    }
    return image;
}

QImage callButton(int scale)
{
    QImage image = canvas(20, 20, scale);
    QPainter p(&image);
    p.scale(scale, scale);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(Qt::NoPen);
    // A green that reads at 3:1 or more on a white row and on a dark one, under a white handset.
    p.setBrush(QColor(0x23, 0xA0, 0x50));
    p.drawEllipse(QRectF(0.5, 0.5, 19, 19));
    // A handset: two ear pieces joined by a curved grip.
    p.setPen(QPen(Qt::white, 2.2, Qt::SolidLine, Qt::RoundCap));
    QPainterPath grip;
    grip.moveTo(6, 6.5);
    grip.cubicTo(5, 10, 9, 14.5, 13.5, 14);
    p.setBrush(Qt::NoBrush);
    p.drawPath(grip);
    p.setBrush(Qt::white);
    p.setPen(Qt::NoPen);
    p.drawEllipse(QRectF(4.2, 4.2, 4, 4));
    p.drawEllipse(QRectF(11.8, 11.8, 4, 4));
    return image;
}

bool drawTreeImages(const QString& root, const Palette& pal, int scale)
{
    const QString dir = root + QStringLiteral("/%1/TreeCtrl/").arg(pal.folder);
    bool ok = save(brokenPicture(pal, 30, 27, scale), dir + QStringLiteral("LoadPicFail_small.png"), scale);
    ok &= save(brokenPicture(pal, 180, 100, scale), dir + QStringLiteral("LoadPicFail_big.png"), scale);
    ok &= save(mark(QColor(0xD9, 0x3F, 0x3F), 0, scale), dir + QStringLiteral("Offline.png"), scale);
    ok &= save(mark(QColor(0x2E, 0xB8, 0x5C), 1, scale), dir + QStringLiteral("Playing.png"), scale);
    ok &= save(mark(QColor(0x3D, 0x8B, 0xE8), 2, scale), dir + QStringLiteral("Playback.png"), scale);
    ok &= save(callButton(scale), root + QStringLiteral("/%1/VIMainControlUI/intercom_cell_n.png").arg(pal.folder), scale);
    return ok;
}

// Tool-strip glyphs of the golf group tree and of the region tree, each in its own folder:
// 18 x 18 glyphs on the buttons' 25 x 25, in the skin's normal ink; finer strokes at 2x.
bool drawToolStripButtons(const QString& root, const QString& module, const Palette& pal, int scale)
{
    const QString dir = root + QStringLiteral("/%1/%2/").arg(pal.folder, module);
    const QColor ink = pal.frame[0];
    auto glyph = [&](const QString& name, const std::function<void(QPainter&)>& draw) {
        QImage image = canvas(25, 25, scale);
        QPainter p(&image);
        p.scale(scale, scale);
        p.translate(3, 3);
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setPen(QPen(ink, scale == 1 ? 1.4 : 1.1));
        p.setBrush(Qt::NoBrush);
        draw(p);
        p.end();
        return save(image, dir + name, scale);
    };
    bool ok = glyph(QStringLiteral("Picture.png"), [](QPainter& p) {
        p.drawRect(QRectF(2.5, 3.5, 13, 11));
        p.drawPolyline(QVector<QPointF>{{3, 13.5}, {7.5, 8.5}, {10.5, 11.5}, {12.5, 9.5}, {15, 13.5}});
    });
    ok &= glyph(QStringLiteral("Vertical.png"), [](QPainter& p) {
        for (int row = 0; row < 3; ++row) {
            p.drawRect(QRectF(2.5, 2.5 + row * 5, 5, 3.5));
            p.drawLine(QPointF(9.5, 4.2 + row * 5), QPointF(15.5, 4.2 + row * 5));
        }
    });
    ok &= glyph(QStringLiteral("Grid.png"), [](QPainter& p) {
        for (int r = 0; r < 2; ++r)
            for (int c = 0; c < 2; ++c)
                p.drawRect(QRectF(2.5 + c * 7, 2.5 + r * 7, 5.5, 5.5));
    });
    ok &= glyph(QStringLiteral("Refresh.png"), [](QPainter& p) {
        p.drawArc(QRectF(3, 3, 12, 12), 60 * 16, 280 * 16);
        QPainterPath head;
        head.moveTo(12.5, 1.8);
        head.lineTo(15.6, 5.6);
        head.lineTo(11.0, 6.4);
        head.closeSubpath();
        p.setBrush(p.pen().color());
        p.drawPath(head);
    });
    return ok;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s <Skin folder> <skin description>...\n", argv[0]);
        return 2;
    }
    const QString root = QString::fromLocal8Bit(argv[1]);
    bool ok = true;
    for (int i = 2; i < argc; ++i) {
        Palette pal;
        if (!readPalette(QString::fromLocal8Bit(argv[i]), pal)) {
            ok = false;
            continue;
        }
        for (int scale : {1, 2}) {
            ok &= drawSplitToolBar(root, pal, scale);
            ok &= drawTamuTableView(root, pal, scale);
            ok &= drawTreeImages(root, pal, scale);
            ok &= drawToolStripButtons(root, QStringLiteral("GroupTreeCtrl"), pal, scale);
            ok &= drawToolStripButtons(root, QStringLiteral("RegionTreeCtrl"), pal, scale);
        }
    }
    return ok ? 0 : 1;
}
