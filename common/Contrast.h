#pragma once
// How well one colour reads on another, by the WCAG 2 contrast ratio: 1 for equal colours, 21
// for black on white. A text reads at 4.5 or more against what lies behind it, a picture (an
// axis, a button's glyph) at 3 or more.
#include <QColor>
#include <QtMath>
#include <initializer_list>

namespace OrvexComponent {

constexpr double kTextContrast = 4.5;
constexpr double kPictureContrast = 3.0;

inline double RelativeLuminance(const QColor& colour)
{
    auto channel = [](double c) { return c <= 0.03928 ? c / 12.92 : qPow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) + 0.0722 * channel(colour.blueF());
}

inline double ContrastRatio(const QColor& a, const QColor& b)
{
    const double la = RelativeLuminance(a), lb = RelativeLuminance(b);
    return (qMax(la, lb) + 0.05) / (qMin(la, lb) + 0.05);
}

// `colour` as it shows painted over the opaque `ground`.
inline QColor Over(const QColor& colour, const QColor& ground)
{
    const double a = colour.alphaF();
    auto mix = [a](double c, double g) { return c * a + g * (1 - a); };
    return QColor::fromRgbF(mix(colour.redF(), ground.redF()), mix(colour.greenF(), ground.greenF()),
                            mix(colour.blueF(), ground.blueF()));
}

// The first of `candidates` that reads on `ground` at `needed` (each as it shows over it), else
// the one that reads best. Invalid candidates are skipped.
inline QColor ReadableOn(const QColor& ground, double needed, std::initializer_list<QColor> candidates)
{
    const QColor opaque = Over(ground, Qt::white);
    QColor best;
    double bestRatio = 0;
    for (const QColor& candidate : candidates) {
        if (!candidate.isValid())
            continue;
        const double ratio = ContrastRatio(Over(candidate, opaque), opaque);
        if (ratio >= needed)
            return candidate;
        if (ratio > bestRatio) {
            best = candidate;
            bestRatio = ratio;
        }
    }
    return best;
}

} // namespace OrvexComponent
