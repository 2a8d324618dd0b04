#include "charts/PlotPictures.h"

#include <QPaintEngine>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace OrvexComponent {
namespace {

bool SameBands(const QList<GraphBackground>& a, const QList<GraphBackground>& b)
{
    if (a.size() != b.size())
        return false;
    for (int i = 0; i < a.size(); ++i) {
        const GraphBackground& x = a.at(i);
        const GraphBackground& y = b.at(i);
        if (x.halfStart != y.halfStart || x.halfEnd != y.halfEnd || x.startIndex != y.startIndex
            || x.endIndex != y.endIndex || x.color != y.color)
            return false;
    }
    return true;
}

// Formats whose pixels a copy in source mode writes back unchanged.
bool CopiesExactly(QImage::Format format)
{
    return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32_Premultiplied;
}

bool Whole(qreal value)
{
    return std::isfinite(value) && value == std::floor(value);
}

} // namespace

bool PlotPictures::Key::SameFrame(const Key& o) const
{
    // Doubles compared bit for bit in effect: a step that differs in its last digit lays the
    // points out elsewhere.
    return seriesRevision == o.seriesRevision && draw == o.draw && x0 == o.x0 && y0 == o.y0
        && positionCount == o.positionCount && yPixelStep == o.yPixelStep && stride == o.stride
        && std::memcmp(&xStep, &o.xStep, sizeof xStep) == 0 && std::memcmp(&yMinimum, &o.yMinimum, sizeof yMinimum) == 0
        && std::memcmp(&yStepSize, &o.yStepSize, sizeof yStepSize) == 0 && rows == o.rows && SameBands(bands, o.bands)
        && axis == o.axis && scale == o.scale && format == o.format;
}

bool PlotPictures::Locate(QPainter& painter, const QRect& draw, const QRegion& region, Spot* spot)
{
    if (!draw.isValid() || !(QRegion(draw) - region).isEmpty() || !painter.worldTransform().isIdentity())
        return false;
    QPaintEngine* engine = painter.paintEngine();
    if (!engine || engine->type() != QPaintEngine::Raster)
        return false;
    QPaintDevice* device = engine->paintDevice();
    if (!device || device->devType() != QInternal::Image)
        return false;
    const auto* image = static_cast<const QImage*>(device);
    if (!CopiesExactly(image->format()))
        return false;
    // The widget's coordinates reach the device through a translation and the device scale
    // alone, by whole pixels, or pixels would be shared between the plot area and its frame.
    const QTransform m = painter.deviceTransform();
    if (m.type() > QTransform::TxScale || m.m11() != m.m22() || !(m.m11() >= 1) || !Whole(m.m11()) || !Whole(m.dx())
        || !Whole(m.dy()))
        return false;
    const QRect rect = m.mapRect(QRectF(draw)).toRect();
    if (!image->rect().contains(rect))
        return false;
    // The device's clip (what this paint may change) must hold the whole plot area: outside it
    // the pixels are from an earlier frame, not the ground of this one.
    const QRegion clip = engine->systemClip();
    if (!clip.isEmpty() && !(QRegion(rect) - clip).isEmpty())
        return false;
    spot->device = image;
    spot->rect = rect;
    spot->scale = m.m11();
    return true;
}

bool PlotPictures::SamePixels(const QImage& stored, const Spot& spot)
{
    if (stored.size() != spot.rect.size() || stored.format() != spot.device->format())
        return false;
    const size_t bytes = size_t(spot.rect.width()) * 4;
    for (int y = 0; y < spot.rect.height(); ++y) {
        const uchar* here = spot.device->constScanLine(spot.rect.top() + y) + size_t(spot.rect.left()) * 4;
        if (std::memcmp(here, stored.constScanLine(y), bytes) != 0)
            return false;
    }
    return true;
}

QImage PlotPictures::Ground(const Spot& spot)
{
    return spot.device->copy(spot.rect);
}

bool PlotPictures::Show(QPainter& painter, const Spot& spot, const Key& key, const QPoint& at)
{
    for (auto entry = m_entries.begin(); entry != m_entries.end(); ++entry) {
        if (!(entry->key == key) || !SamePixels(entry->ground, spot))
            continue;
        painter.save();
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(QPointF(at), entry->picture);
        painter.restore();
        if (entry != m_entries.begin())
            std::rotate(m_entries.begin(), entry, entry + 1);
        return true;
    }
    return false;
}

void PlotPictures::Keep(const Spot& spot, const Key& key, const QImage& ground)
{
    const qint64 one = qint64(spot.rect.width()) * spot.rect.height() * 4;
    // Not even one picture and its ground fit: nothing is kept, every paint draws.
    if (2 * one > kMaxBytes) {
        m_entries.clear();
        return;
    }
    Entry entry;
    entry.key = key;
    entry.picture = spot.device->copy(spot.rect);
    entry.picture.setDevicePixelRatio(spot.scale);
    entry.ground = ground;
    for (auto it = m_entries.begin(); it != m_entries.end();) {
        if (!it->key.SameFrame(key) || it->key == key) {
            it = m_entries.erase(it);
            continue;
        }
        // Pictures over the same ground share one copy of it.
        if (it->ground.cacheKey() != entry.ground.cacheKey() && it->ground == entry.ground)
            entry.ground = it->ground;
        ++it;
    }
    m_entries.insert(m_entries.begin(), entry);
    while (m_entries.size() > size_t(kMaxPictures) || (m_entries.size() > 1 && Bytes() > kMaxBytes))
        m_entries.pop_back();
}

qint64 PlotPictures::Bytes() const
{
    qint64 bytes = 0;
    QVector<qint64> grounds;
    for (const Entry& entry : m_entries) {
        bytes += entry.picture.sizeInBytes();
        if (!grounds.contains(entry.ground.cacheKey())) {
            grounds.append(entry.ground.cacheKey());
            bytes += entry.ground.sizeInBytes();
        }
    }
    return bytes;
}

} // namespace OrvexComponent
