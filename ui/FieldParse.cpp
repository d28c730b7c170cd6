#include "ui/FieldParse.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <string>

namespace scalindo::ui {
namespace {

// White space as the C locale knows it.
bool IsSpace(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

size_t SkipSpace(const std::string& s, size_t at) {
    while (at < s.size() && IsSpace(s[at])) {
        ++at;
    }
    return at;
}

// Reads an optional sign at `at`; true for '-'.
bool ReadSign(const std::string& s, size_t& at) {
    if (at < s.size() && (s[at] == '+' || s[at] == '-')) {
        return s[at++] == '-';
    }
    return false;
}

}  // namespace

int32_t ParseLeadingInt(const QString& text) {
    const std::string s = text.toStdString();
    size_t at = SkipSpace(s, 0);
    const bool negative = ReadSign(s, at);
    // Saturating accumulation: the digits may go on far beyond 64 bits.
    constexpr int64_t kLimit = int64_t{std::numeric_limits<int32_t>::max()} + 1;
    int64_t value = 0;
    for (; at < s.size() && s[at] >= '0' && s[at] <= '9'; ++at) {
        value = std::min(kLimit, value * 10 + (s[at] - '0'));
    }
    if (negative) {
        return static_cast<int32_t>(-value);  // -2^31 fits
    }
    return static_cast<int32_t>(std::min<int64_t>(value, std::numeric_limits<int32_t>::max()));
}

namespace {

// The number at the start of `s` as ParseLeadingDouble reads it; `end` is set just past it
// (0 when there is none).
double ReadLeadingDouble(const std::string& s, size_t& end) {
    end = 0;
    size_t at = SkipSpace(s, 0);
    const bool negative = ReadSign(s, at);
    // from_chars takes no '+' and no second sign, and reads decimal text only.
    if (at < s.size() && (s[at] == '+' || s[at] == '-')) {
        return 0;
    }
    double value = 0;
    auto result =
        std::from_chars(s.data() + at, s.data() + s.size(), value, std::chars_format::general);
    if (result.ec == std::errc::invalid_argument) {
        return 0;
    }
    end = static_cast<size_t>(result.ptr - s.data());
    if (result.ec == std::errc::result_out_of_range) {
        // Too small underflows to 0, too large becomes infinity, as strtod gives.
        const std::string number(s.data() + at, result.ptr);
        auto e = number.find_first_of("eE");
        bool tiny = e != std::string::npos ? number.compare(e + 1, 1, "-") == 0
                                           : number.compare(0, 2, "0.") == 0 || number[0] == '.';
        value = tiny ? 0.0 : std::numeric_limits<double>::infinity();
    }
    return negative ? -value : value;
}

}  // namespace

double ParseLeadingDouble(const QString& text) {
    size_t end = 0;
    return ReadLeadingDouble(text.toStdString(), end);
}

double ParsePercentText(const QString& text, const QString& decimalPoint) {
    QString plain = text;
    if (decimalPoint.size() == 1 && decimalPoint != QStringLiteral(".")) {
        plain.replace(decimalPoint[0], QLatin1Char('.'));
    }
    return ParseLeadingDouble(plain) / 100;
}

}  // namespace scalindo::ui
