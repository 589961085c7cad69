/*
 * Turns floats into the text the dialogs show. General leaves rounding to fmt, while Fixed rounds
 * the decimal digits itself, so that a tie is judged on the float's shortest text and not on its
 * binary expansion.
 */
#include "ui/NumberFormat.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace harbour {

std::string NumberFormat::General(float value) {
    std::string text = fmt::format("{:.7g}", static_cast<double>(value));
    std::replace(text.begin(), text.end(), 'e', 'E');
    return text;
}

std::string NumberFormat::Fixed2(float value) {
    return Fixed(value, 2);
}

std::string NumberFormat::Fixed(float value, int decimals) {
    decimals = std::max(decimals, 0);
    if (!std::isfinite(value)) return fmt::format("{:.{}f}", static_cast<double>(value), decimals);
    // The shortest decimal that reads back as the value, rounded there: 2.625f reads 2.63.
    char buffer[64];
    const auto written =
        std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::fixed);
    std::string text(buffer, written.ptr);
    size_t dot = text.find('.');
    if (dot == std::string::npos) {
        dot = text.size();
        text += '.';
    }
    const size_t keep = dot + 1 + static_cast<size_t>(decimals);
    // Pads with zeros so that there is a digit at `keep` to round on: 1.5 with two decimals
    // becomes "1.500".
    if (text.size() < keep + 1) text.resize(keep + 1, '0');
    const bool up = text[keep] >= '5';
    text.resize(keep);
    // Carries the rounding leftwards past nines and the point: 9.995 is cut to "9.99", turns to
    // "0.00" and gains a leading 1, giving "10.00".
    for (size_t i = text.size(); up && i-- > 0;) {
        if (text[i] == '.') continue;
        if (text[i] != '9') {
            ++text[i];
            break;
        }
        text[i] = '0';
        if (i == 0) text.insert(text.begin(), '1');
    }
    if (decimals == 0) text.pop_back();
    // A negative value that rounds to zero loses its sign: -0.001 reads "0.00".
    const bool zero = text.find_first_not_of("0.") == std::string::npos;
    return value < 0.0f && !zero ? "-" + text : text;
}

}  // namespace harbour
