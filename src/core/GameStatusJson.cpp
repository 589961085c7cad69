/*
 * Converts a GameStatus to and from JSON by walking the field tables, with one ToJsonValue and one
 * FromJsonValue overload per field type. Reading is strict: FromJsonObject first compares the keys
 * with the table and then hands each value to the overload for its member, and a building's status
 * goes through the same function again with a longer path. Problems found while reading end in
 * std::invalid_argument, with the path of the field wherever there is one. A failed read leaves no
 * half-filled result, because FromJson fills a local status and returns it only at the end.
 */
#include "core/GameStatusJson.h"

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

#include "numbers/BigDecimalErrors.h"

namespace harbour {
namespace {

using Json = nlohmann::ordered_json;

[[noreturn]] void Fail(const std::string& field, const std::string& problem) {
    throw std::invalid_argument("field '" + field + "': " + problem);
}

Json ToJsonValue(int32_t value) {
    return value;
}
Json ToJsonValue(bool value) {
    return value;
}
// The pair's own scale: as many fraction digits as the exponent says, trailing zeros kept, so
// that reading the text back gives the same pair (for exponents of 0 and below).
Json ToJsonValue(const BigDecimal& value) {
    if (value.Exponent >= 0) return value.ToString();
    // Widened before the sign is changed, since the negation of the smallest 32-bit exponent does
    // not fit into 32 bits.
    const int64_t fraction = -int64_t{value.Exponent};
    // Checked before any padding, so that a hugely negative exponent cannot ask for a string of
    // billions of zeros.
    if (fraction > BigDecimal::MaxDigits) {
        throw BigDecimalOverflowError("Coin has " + std::to_string(fraction) +
                                      " fraction digits, more than the limit of " +
                                      std::to_string(BigDecimal::MaxDigits));
    }
    // Taken without the sign so that the padding zeros go between the sign and the digits; the
    // sign is put back at the end.
    std::string digits = mpz_class(abs(value.Mantissa)).get_str();
    const auto width = static_cast<size_t>(fraction);
    // Pads until at least one digit stands before the point. Mantissa 5 with exponent -3 has one
    // digit and a width of 3, so three zeros are added, giving "0005" and then "0.005". Mantissa
    // 150 with exponent -2 needs none and becomes "1.50".
    if (digits.size() <= width) digits.insert(0, width + 1 - digits.size(), '0');
    digits.insert(digits.size() - width, 1, '.');
    return (sgn(value.Mantissa) < 0 ? "-" : "") + digits;
}

// JSON has no number form for these values, so they are written as text that the double overload
// of FromJsonValue recognises.
Json ToJsonValue(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    return value;
}

Json ToJsonValue(const ShopStatus& status) {
    Json object = Json::object();
    for (const ShopStatusField& field : kShopStatusFields) {
        std::visit([&](auto member) { object[std::string(field.name)] = ToJsonValue(status.*member); },
                   field.member);
    }
    return object;
}

// A number written with a fraction or exponent, such as 1.0, is held as floating point and is
// refused, even when its value is whole.
void FromJsonValue(const Json& json, const std::string& field, int32_t& out) {
    if (!json.is_number_integer()) Fail(field, "expected a whole number");
    // Unsigned values are compared as uint64_t, because a value above the int64_t range would turn
    // negative in the signed comparison: 18446744073709551615 would become -1 and pass.
    const bool fits = json.is_number_unsigned()
                          ? json.get<uint64_t>() <= std::numeric_limits<int32_t>::max()
                          : json.get<int64_t>() >= std::numeric_limits<int32_t>::min() &&
                                json.get<int64_t>() <= std::numeric_limits<int32_t>::max();
    if (!fits) Fail(field, "out of the 32-bit range: " + json.dump());
    out = static_cast<int32_t>(json.get<int64_t>());
}

void FromJsonValue(const Json& json, const std::string& field, bool& out) {
    if (!json.is_boolean()) Fail(field, "expected true or false");
    out = json.get<bool>();
}

void FromJsonValue(const Json& json, const std::string& field, double& out) {
    // Whole numbers are accepted as well, so 5 reads as 5.0.
    if (json.is_number()) {
        out = json.get<double>();
        return;
    }
    if (json.is_string()) {
        const auto& text = json.get_ref<const std::string&>();
        if (text == "NaN")
            out = std::numeric_limits<double>::quiet_NaN();
        else if (text == "Infinity")
            out = std::numeric_limits<double>::infinity();
        else if (text == "-Infinity")
            out = -std::numeric_limits<double>::infinity();
        else
            Fail(field, "expected a number, \"NaN\", \"Infinity\" or \"-Infinity\"");
        return;
    }
    Fail(field, "expected a number");
}

// Plain decimal text only: an optional "-", digits, and an optional "." with digits.
void FromJsonValue(const Json& json, const std::string& field, BigDecimal& out) {
    if (!json.is_string()) Fail(field, "expected decimal text such as \"1234.5\"");
    const auto& text = json.get_ref<const std::string&>();
    // Scans the text by hand so that Parse sees only the plain form. "-", ".5", "1.", "+1" and
    // "1e5" are all refused, while leading zeros as in "007" pass.
    size_t i = text.starts_with('-') ? 1 : 0;
    const size_t integerStart = i;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
    bool valid = i > integerStart;
    if (valid && i < text.size() && text[i] == '.') {
        const size_t fractionStart = ++i;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
        valid = i > fractionStart;
    }
    // Text left over after the scan is refused too, such as the second point in "1.2.3".
    if (!valid || i != text.size()) Fail(field, "not plain decimal text: \"" + text + "\"");
    // Whatever Parse still objects to is rethrown with the field's name, so callers get the same
    // exception type as for other bad values.
    try {
        out = BigDecimal::Parse(text);
    } catch (const std::exception& e) {
        Fail(field, e.what());
    }
}

// Declared ahead of FromJsonObject because the two call each other: the template needs this
// overload for the building fields, and its definition below needs the template.
void FromJsonValue(const Json& json, const std::string& field, ShopStatus& out);

// "prefix.key", or just "key" at the top.
std::string FieldPath(const std::string& prefix, std::string_view key) {
    return prefix.empty() ? std::string(key) : prefix + "." + std::string(key);
}

// Checks that `json` is an object with exactly the fields of `fields`, then reads each.
template <class Record, class Fields>
void FromJsonObject(const Json& json, const std::string& prefix, const Fields& fields, Record& out) {
    if (!json.is_object()) {
        if (prefix.empty()) throw std::invalid_argument("expected a JSON object of the save's fields");
        Fail(prefix, "expected an object");
    }
    // Unknown keys are looked for before missing ones, so a misspelt name is reported as it stands
    // in the text and not as the absence of the right one.
    for (const auto& [key, value] : json.items()) {
        bool known = false;
        for (const auto& field : fields) known = known || field.name == key;
        if (!known) Fail(FieldPath(prefix, key), "unknown field");
    }
    for (const auto& field : fields) {
        const std::string name = FieldPath(prefix, field.name);
        const auto found = json.find(std::string(field.name));
        if (found == json.end()) Fail(name, "missing");
        // The member's type selects the overload. Fields are assigned one by one, so a failure
        // leaves `out` partly filled and it must then be discarded.
        std::visit([&](auto member) { FromJsonValue(*found, name, out.*member); }, field.member);
    }
}

void FromJsonValue(const Json& json, const std::string& field, ShopStatus& out) {
    FromJsonObject(json, field, kShopStatusFields, out);
}

}  // namespace

nlohmann::ordered_json GameStatusJson::ToJson(const GameStatus& status) {
    Json object = Json::object();
    for (const GameStatusField& field : kGameStatusFields) {
        std::visit([&](auto member) { object[std::string(field.name)] = ToJsonValue(status.*member); },
                   field.member);
    }
    return object;
}

GameStatus GameStatusJson::FromJson(const nlohmann::ordered_json& json) {
    GameStatus status;
    // The empty prefix marks the top level: field names appear without a path, and a value that is
    // no object gets a message without a field name.
    FromJsonObject(json, "", kGameStatusFields, status);
    return status;
}

}  // namespace harbour
