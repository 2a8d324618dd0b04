#pragma once
// The WCAG 2 contrast ratio of two colours, as the library judges it (common/Contrast.h): 1 for
// equal colours, 21 for black on white. Text reads when it has 4.5 or more against its
// background, a picture when it has 3 or more.
#include "common/Contrast.h"

using OrvexComponent::ContrastRatio;
using OrvexComponent::RelativeLuminance;
