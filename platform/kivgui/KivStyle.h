#pragma once
// The kit's widget style: Fusion with check indicators that read clearly in both skins.
#include "kivgui_export.h"
#include <QProxyStyle>

namespace KivGUI {

class KIVGUI_EXPORT KivStyle : public QProxyStyle
{
    Q_OBJECT
public:
    KivStyle();
    ~KivStyle() override;

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
};

} // namespace KivGUI
