#include "ui/NumberFormat.h"

#include <fmt/format.h>

#include <algorithm>

namespace harbour {

std::string NumberFormat::General(float value) {
    std::string text = fmt::format("{:.7g}", static_cast<double>(value));
    std::replace(text.begin(), text.end(), 'e', 'E');
    return text;
}

std::string NumberFormat::Fixed2(float value) {
    return fmt::format("{:.2f}", static_cast<double>(value));
}

}  // namespace harbour
