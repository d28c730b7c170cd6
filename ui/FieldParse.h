// Reading numbers out of what the user typed into a size field. Independent of the C locale:
// ImageMagick's convert command calls setlocale, so strtod and atof may change meaning.
#pragma once

#include <QString>
#include <cstdint>

namespace scalindo::ui {

// The decimal integer at the start of `text`: optional white space and sign, then digits;
// anything after the digits is ignored; no digits give 0. A number beyond 32 bits gives the
// nearest limit.
int32_t ParseLeadingInt(const QString& text);

// The longest leading part of `text` that forms a decimal floating-point number (optional
// white space and sign, digits with an optional '.', an optional exponent, or inf/nan);
// 0 when there is none.
double ParseLeadingDouble(const QString& text);

// The scale factor typed into "Percentage", which holds a percentage: the leading number as
// above, where the locale's `decimalPoint` may stand for '.' ("50,5" on a comma-decimal
// desktop), divided by 100 ("50" and "50 %" are 0.5). Text after the number is ignored.
double ParsePercentText(const QString& text, const QString& decimalPoint);

}  // namespace scalindo::ui
