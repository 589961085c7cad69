/*
 * Walks a parsed JSON configuration and gathers what is wrong with it as a list of errors and
 * warnings, each with the path of the value, so one run reports many problems instead of stopping
 * at the first. Validate hands the root to a Checker, whose Root method descends section by
 * section into the record methods. A record is checked in a fixed order: required keys, JSON types
 * by the ConfigSchema field tables, unknown keys, then value rules. The value rules quietly skip
 * missing or mistyped values and so rely on the earlier steps having reported them. The issue list
 * is the only state carried along, and its order is the order of the walk.
 */
#include "config/ConfigValidator.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cfloat>
#include <cmath>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <span>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "config/AdverstingTable.h"
#include "config/ConfigLimits.h"
#include "config/ConfigSchema.h"
#include "config/NewPlayerTeachConfig.h"
#include "config/ShopType.h"
#include "config/TakeOutCoatTable.h"
#include "numbers/BigDecimal.h"

namespace harbour {

namespace {

using json = nlohmann::json;
using Keys = std::span<const std::string_view>;

// Keys that the shops' formulas, dialogs and start-up read.
constexpr auto kShopRequired = std::to_array<std::string_view>({
    "id",
    "requirement",
    "build_cost",
    "base_cost",
    "grow_cost",
    "grow_production",
    "start_speed",
    "start_sell_price",
    "max_level",
    "max_queue",
    "bonus_level",
    "bonus_parameter",
    "employee_price",
    "salary_price",
    "salary_bonus",
    "Construction",
    "CurrentGoodName",
    "extension",
    "employ",
    "upgrade",
    "initial",
    "initial_leve",
    "salary_leve",
    "initialemployee_quantity",
});
// Keys that the tourist wharf reads from its record.
constexpr auto kWharfRequired = std::to_array<std::string_view>({
    "id",
    "base_cost",
    "grow_cost",
    "grow_production",
    "start_sell_price",
    "max_level",
    "employee_price",
    "salary_price",
    "extension",
    "upgrade",
    "initial_leve",
    "salary_leve",
});
// The key "gemstone" is not listed because only some records need it; TakeOutRecord asks for it
// separately.
constexpr auto kTakeOutRequired = std::to_array<std::string_view>(
    {"probabilities", "min_amount", "max_amount", "min_wait_time", "max_wait_time", "start_time"});
// Both "id" and "targetShop" may be absent: TaskRecord looks at targetShop only for the task types
// that name a building, and TaskArray uses id only to warn about duplicates.
constexpr auto kTaskRequired = std::to_array<std::string_view>(
    {"title", "type", "targetValue", "taskDescribe", "rewardType", "rewardValue"});
// Keys needed by every step. StepRecord adds "talk" and "face", or "fingerPos", depending on the
// step's type.
constexpr auto kStepRequired =
    std::to_array<std::string_view>({"type", "Event", "isStopGame", "disappearEvent"});
// The error text in StepRecord spells these names out by hand, so a new type has to be added in
// both places, and its number of fingerPos values chosen there as well.
constexpr auto kStepTypes = std::to_array<std::string_view>(
    {"talk", "FollowFirstBoat", "FollowFirstShopper", "WorldFingger", "UIFingger", "MoveToPoint"});

// Valid types run from 0 to one below this count. The message in TaskRecord holds the range "0 to
// 6" as plain text and must be changed together with it.
constexpr int32_t kTaskTypeCount = 7;
// Task kinds whose targetShop names a building: raise a shop, serve at a shop, build a shop.
bool TaskNamesBuilding(int64_t type) {
    return type == 0 || type == 1 || type == 4;
}

// An empty path stands for the root, so its keys get no leading dot: "" and "Task" give "Task",
// while "Task[2]" and "id" give "Task[2].id".
std::string Member(const std::string& path, std::string_view key) {
    return path.empty() ? std::string(key) : path + "." + std::string(key);
}

// Indexes in paths are zero-based, so "Task[0]" is the first task.
std::string Element(const std::string& path, size_t index) {
    return path + "[" + std::to_string(index) + "]";
}

std::string Entries(size_t count) {
    return std::to_string(count) + (count == 1 ? " entry" : " entries");
}

// A short text of a JSON value for messages: scalars as JSON, containers by kind.
std::string Describe(const json& value) {
    if (value.is_object()) return "an object";
    if (value.is_array()) return "an array";
    // With the replace handler, invalid UTF-8 in a string becomes a replacement character. The
    // default handler would throw here, and a bad text would end the validation instead of being
    // reported.
    std::string text = value.dump(-1, ' ', false, json::error_handler_t::replace);
    constexpr size_t kLongest = 40;
    if (text.size() > kLongest) {
        size_t cut = kLongest;
        // text[cut] is the first byte to be dropped. If it is a UTF-8 continuation byte (binary
        // 10xxxxxx), the cut lies inside a character and moves back to that character's first
        // byte. For a three-byte character at bytes 39 to 41, cut goes from 40 to 39 and the whole
        // character is left out.
        while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80)
            --cut;  // whole UTF-8 characters
        text = text.substr(0, cut) + "...";
    }
    return text;
}

// True for a JSON integer that fits int32_t. A number written as 3.0 is a float to the JSON
// library and gives false.
bool IsInt32(const json& value) {
    // Unsigned values must be tested first, since is_number_integer is true for them too. Read as
    // int64_t, 18446744073709551615 would turn into -1 and pass the range test below.
    if (value.is_number_unsigned()) return value.get<uint64_t>() <= std::numeric_limits<int32_t>::max();
    if (value.is_number_integer()) {
        const auto number = value.get<int64_t>();
        return number >= std::numeric_limits<int32_t>::min() && number <= std::numeric_limits<int32_t>::max();
    }
    return false;
}

// A decimal text with a non-zero digit after a leading "-".
bool IsNegativeDecimal(const std::string& text) {
    // Requiring a non-zero digit lets "-0" and "-0.00" count as zero rather than as negative.
    return !text.empty() && text.front() == '-' && text.find_first_of("123456789") != std::string::npos;
}

// Edits (insertions, deletions, substitutions, case changes counting as half) from one key to another.
double Distance(std::string_view a, std::string_view b) {
    std::vector<double> row(b.size() + 1);
    // Before any character of a is used, reaching the first j characters of b takes j insertions.
    for (size_t j = 0; j <= b.size(); ++j) row[j] = static_cast<double>(j);
    for (size_t i = 1; i <= a.size(); ++i) {
        // Holds the previous round's value for j - 1, which the single row has already overwritten
        // by the time column j needs it.
        double diagonal = row[0];
        row[0] = static_cast<double>(i);
        for (size_t j = 1; j <= b.size(); ++j) {
            // The casts to unsigned char below matter because std::tolower is undefined for
            // negative values, which a plain char can have for non-ASCII bytes.
            const char x = a[i - 1], y = b[j - 1];
            const double change =
                x == y ? 0.0
                : std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y))
                    ? 0.5
                    : 1.0;
            // At this point row[j] still belongs to the previous round (a deletion), row[j - 1]
            // already belongs to this one (an insertion), and diagonal + change is a substitution
            // or a match.
            const double next = std::min({row[j] + 1.0, row[j - 1] + 1.0, diagonal + change});
            diagonal = row[j];
            row[j] = next;
        }
    }
    return row[b.size()];
}

// Reduces a schema table to its keys for UnknownKeys, so a field added to the schema is at once
// known there too. The callers pass the vector as a temporary, which lives until the call returns.
template <class Record, size_t N>
std::vector<std::string_view> KeysOf(const std::array<ConfigField<Record>, N>& fields) {
    std::vector<std::string_view> keys;
    for (const ConfigField<Record>& field : fields) keys.push_back(field.key);
    return keys;
}

// The two NameOf overloads hide how a table stores its names, as the first half of a pair or as a
// name field, so that NamesOf can serve both kinds.
template <class Name, class Member>
std::string_view NameOf(const std::pair<Name, Member>& pair) {
    return pair.first;
}

std::string_view NameOf(const AdverstRecord& record) {
    return record.name;
}

// Gives the record names of a table in table order, for use as the list of known keys.
template <class Records>
std::vector<std::string_view> NamesOf(const Records& records) {
    std::vector<std::string_view> names;
    for (const auto& record : records) names.push_back(NameOf(record));
    return names;
}

// Collects issues while walking one configuration. Methods that return a bool or a pointer use it
// to tell the caller whether the value is fit for further checks; the issue itself has been
// recorded by then.
class Checker {
public:
    std::vector<ConfigIssue> issues;

    void Error(const std::string& path, std::string message) {
        issues.push_back({ConfigIssue::Severity::Error, path, std::move(message)});
    }
    void Warning(const std::string& path, std::string message) {
        issues.push_back({ConfigIssue::Severity::Warning, path, std::move(message)});
    }

    void Root(const json& root) {
        // Without an object at the top there are no keys to look up, so this single error, with an
        // empty path, replaces a "missing" error for each section.
        if (!root.is_object()) {
            Error("", "expected a JSON object at the top, found " + Describe(root));
            return;
        }
        if (const json* gold = Require(root, "", "Initial_gold")) {
            // The sign is looked at only if the text was accepted as a decimal, so an unreadable
            // amount gives one error and not two.
            if (Text(*gold, "Initial_gold", true)) NotNegativeDecimal(*gold, "Initial_gold");
        }
        // A section that is missing or of the wrong kind is reported by RequireObject or
        // RequireArray and skipped; the sections after it are still checked.
        if (const json* shops = RequireObject(root, "", "ShopConfig")) ShopTable(*shops);
        if (const json* takeOut = RequireObject(root, "", "TakeOutCoat")) TakeOutTable(*takeOut);
        if (const json* offers = RequireObject(root, "", "Adversting")) AdverstTable(*offers);
        if (const json* tasks = RequireArray(root, "", "Task")) TaskArray(*tasks);
        if (const json* teach = RequireObject(root, "", "NewPlayerTeach")) TeachTable(*teach);
        // A section added above has to be listed here as well, or it would be checked and yet
        // reported as a key the game ignores.
        static constexpr auto kRoot = std::to_array<std::string_view>(
            {"Initial_gold", "ShopConfig", "TakeOutCoat", "Adversting", "Task", "NewPlayerTeach"});
        UnknownKeys(root, "", kRoot);
    }

private:
    // ---- presence and JSON types ----

    // Keys that the game does not read: a slip such as "max_leve" leaves the default in place.
    template <class Names>
    void UnknownKeys(const json& object, const std::string& path, const Names& known) {
        // Unknown keys are only warnings. Nearest gets the full list of known keys, so its
        // suggestion may be a key that the object already has.
        for (const auto& [key, value] : object.items()) {
            if (std::find(std::begin(known), std::end(known), key) == std::end(known))
                Warning(Member(path, key),
                        "is not a key the game reads; it is ignored" + ConfigValidator::Nearest(key, known));
        }
    }

    // Returns a pointer into the caller's JSON, valid only while that JSON stays alive and
    // unchanged. Presence is all that counts: a key whose value is null is found here, and its
    // type is left to later checks.
    const json* Require(const json& object, const std::string& path, std::string_view key) {
        const auto found = object.find(key);
        if (found == object.end()) {
            Error(Member(path, key), "missing");
            return nullptr;
        }
        return &*found;
    }

    // The returned pointers are dropped on purpose: only absence is reported here, and Fields
    // examines the types of what is present.
    void RequireKeys(const json& object, const std::string& path, Keys keys) {
        for (std::string_view key : keys) Require(object, path, key);
    }

    // Absence and a wrong type each give exactly one error and a null result, so a caller can skip
    // the section without reporting anything more.
    const json* RequireObject(const json& object, const std::string& path, std::string_view key) {
        const json* value = Require(object, path, key);
        if (!value) return nullptr;
        if (!value->is_object()) {
            Error(Member(path, key), "expected an object, found " + Describe(*value));
            return nullptr;
        }
        return value;
    }

    const json* RequireArray(const json& object, const std::string& path, std::string_view key) {
        const json* value = Require(object, path, key);
        if (!value) return nullptr;
        if (!value->is_array()) {
            Error(Member(path, key), "expected an array, found " + Describe(*value));
            return nullptr;
        }
        return value;
    }

    // Passes ok through, which lets callers report a type error and branch on it in one
    // expression.
    bool Expect(bool ok, const json& value, const std::string& path, std::string_view expected) {
        if (!ok) Error(path, std::string("expected ") + std::string(expected) + ", found " + Describe(value));
        return ok;
    }

    bool Int(const json& value, const std::string& path) {
        // Two different mistakes get two messages: 3.0 is not an integer to the JSON library and
        // fails here, while 3000000000 is an integer and fails the range test after it.
        if (!Expect(value.is_number_integer(), value, path, "an integer")) return false;
        if (!IsInt32(value)) {
            Error(path, Describe(value) + " is out of the 32-bit integer range");
            return false;
        }
        return true;
    }

    // A number or decimal text; the record's rule says which numbers it takes (RewardRecord).
    bool Amount(const json& value, const std::string& path) {
        // Text goes through the full decimal checks, but a number of any kind passes. For a task's
        // reward, a bare 2.5 is accepted here and then reported by RewardRecord.
        if (value.is_string()) return Text(value, path, true);
        return Expect(value.is_number(), value, path, "a whole number or a decimal number as text");
    }

    bool Float(const json& value, const std::string& path) {
        if (!Expect(value.is_number(), value, path, "a number")) return false;
        // The value is read as a double first, because converting a double beyond FLT_MAX to float
        // is undefined. 1e39 is a valid double and is caught by the comparison with FLT_MAX.
        const auto number = value.get<double>();
        if (!std::isfinite(number) || std::fabs(number) > FLT_MAX) {
            Error(path, Describe(value) + " is out of the single-precision range");
            return false;
        }
        return true;
    }

    bool Double(const json& value, const std::string& path) {
        if (!Expect(value.is_number(), value, path, "a number")) return false;
        if (!std::isfinite(value.get<double>())) {
            // The value is not quoted, since the JSON library writes a non-finite number as null.
            Error(path, "the number is out of the double-precision range");
            return false;
        }
        return true;
    }

    // With decimal false, any string passes. With it true, the text must also parse as a number
    // and stay within the digit limit; a text that parses only by dropping characters draws a
    // warning but can still return true.
    bool Text(const json& value, const std::string& path, bool decimal) {
        if (!Expect(value.is_string(), value, path, decimal ? "a decimal number as text" : "a text"))
            return false;
        if (!decimal) return true;
        const auto& text = value.get_ref<const std::string&>();
        switch (ConfigValidator::ReadDecimal(text)) {
            case ConfigValidator::DecimalReading::Invalid:
                Error(path, Describe(value) + " is not a decimal number");
                return false;
            // The warning shows the value that BigDecimal really makes of the text, so the reader
            // can compare it with what was written. Checking then goes on to the digit limit.
            case ConfigValidator::DecimalReading::Dropping:
                Warning(path, Describe(value) + " is read as " + BigDecimal::Parse(text).ToString());
                break;
            case ConfigValidator::DecimalReading::AsWritten:
                break;
        }
        // Digits are counted as written, with leading zeros and the fraction included: "007.50"
        // has 5. Signs, points and separators do not count.
        const auto digits =
            std::count_if(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
        if (digits > ConfigLimits::kMaxDecimalDigits) {
            Error(path, "has " + std::to_string(digits) + " digits; a save holds at most " +
                            std::to_string(ConfigLimits::kMaxDecimalDigits));
            return false;
        }
        return true;
    }

    // Runs check on each element with the element's own path. What check returns is ignored, so
    // one bad element does not hide the next, and the result says only that the value is an array.
    template <class Check>
    bool Array(const json& value, const std::string& path, Check check) {
        if (!Expect(value.is_array(), value, path, "an array")) return false;
        for (size_t i = 0; i < value.size(); ++i) check(value[i], Element(path, i));
        return true;
    }

    // Checks the JSON type of every field of the record that is present.
    template <class Record, size_t N>
    void Fields(const json& object, const std::string& path,
                const std::array<ConfigField<Record>, N>& fields) {
        for (const ConfigField<Record>& field : fields) {
            const auto found = object.find(field.key);
            // Absence is not an error at this point. Whether a key must exist is decided by the
            // lists given to RequireKeys.
            if (found == object.end()) continue;
            const std::string fieldPath = Member(path, field.key);
            // field.member is a variant of member pointers. Visiting it picks the Value instance
            // for the member's C++ type, so the JSON type expected here follows from the record's
            // declaration.
            std::visit([&](auto member) { Value(member, *found, fieldPath, field.decimal); }, field.member);
        }
    }

    // The member pointer is unnamed because only its type T matters; nothing is read from or
    // written to a record. A std::string field must be text even when it holds a decimal, whereas
    // a BigDecimal field may also be a JSON number.
    template <class Record, class T>
    void Value(T Record::*, const json& value, const std::string& path, bool decimal) {
        if constexpr (std::is_same_v<T, bool>) {
            Expect(value.is_boolean(), value, path, "true or false");
        } else if constexpr (std::is_same_v<T, int32_t>) {
            Int(value, path);
        } else if constexpr (std::is_same_v<T, float>) {
            Float(value, path);
        } else if constexpr (std::is_same_v<T, double>) {
            Double(value, path);
        } else if constexpr (std::is_same_v<T, std::string>) {
            Text(value, path, decimal);
        } else if constexpr (std::is_same_v<T, std::vector<int32_t>>) {
            Array(value, path, [&](const json& item, const std::string& at) { Int(item, at); });
        } else if constexpr (std::is_same_v<T, std::vector<float>>) {
            Array(value, path, [&](const json& item, const std::string& at) { Float(item, at); });
        } else if constexpr (std::is_same_v<T, BigDecimal>) {
            Amount(value, path);
        } else {
            // This last branch takes whatever the others did not. The assertion stops the build if
            // a field type without a check of its own is added to the schema.
            static_assert(std::is_same_v<T, std::vector<std::string>>);
            Array(value, path, [&](const json& item, const std::string& at) { Text(item, at, decimal); });
        }
    }

    // ---- value rules; a value of the wrong type has been reported and is skipped ----

    static const json* ArrayAt(const json& object, std::string_view key) {
        // A missing key and a value that is not an array both give null, which makes the rules
        // below pass over them.
        const auto found = object.find(key);
        return found != object.end() && found->is_array() ? &*found : nullptr;
    }

    // Gives the JSON value rather than the number, so that callers can still quote it with
    // Describe. An integer outside the 32-bit range counts as absent here, because Int has
    // reported it.
    static const json* IntAt(const json& object, std::string_view key) {
        const auto found = object.find(key);
        return found != object.end() && IsInt32(*found) ? &*found : nullptr;
    }

    void NotEmpty(const json& object, const std::string& path, std::string_view key) {
        const json* array = ArrayAt(object, key);
        if (array && array->empty()) Error(Member(path, key), "must not be empty");
    }

    // Only a lower limit: further entries after the second are accepted without an issue.
    void Pair(const json& object, const std::string& path, std::string_view key) {
        const json* array = ArrayAt(object, key);
        if (array && array->size() < 2)
            Error(Member(path, key), "needs two texts, found " + std::to_string(array->size()));
    }

    // An error when the array at key has fewer entries than the one at other. Equal or greater
    // length passes, and nothing is said if either one is missing or not an array.
    void AtLeastAsLong(const json& object, const std::string& path, std::string_view key,
                       std::string_view other) {
        const json* array = ArrayAt(object, key);
        const json* reference = ArrayAt(object, other);
        if (array && reference && array->size() < reference->size()) {
            Error(Member(path, key), "has " + Entries(array->size()) + ", fewer than the " +
                                         std::to_string(reference->size()) + " of " + std::string(other));
        }
    }

    // Looks at text only. The sign is taken from the characters and not from a parsed value, so it
    // can be called on text that did not parse.
    void NotNegativeDecimal(const json& value, const std::string& path) {
        if (value.is_string() && IsNegativeDecimal(value.get_ref<const std::string&>())) {
            Error(path, "must not be negative, found " + Describe(value));
        }
    }

    void NotNegativeDecimals(const json& object, const std::string& path, std::string_view key) {
        if (const json* array = ArrayAt(object, key)) {
            for (size_t i = 0; i < array->size(); ++i)
                NotNegativeDecimal((*array)[i], Element(Member(path, key), i));
        }
    }

    // Compares as a double, so it serves integer and floating-point fields alike.
    void NotNegativeNumber(const json& object, const std::string& path, std::string_view key) {
        const auto found = object.find(key);
        if (found != object.end() && found->is_number() && found->get<double>() < 0) {
            Error(Member(path, key), "must not be negative, found " + Describe(*found));
        }
    }

    void NotNegativeInts(const json& object, const std::string& path, std::string_view key) {
        if (const json* array = ArrayAt(object, key)) {
            for (size_t i = 0; i < array->size(); ++i) {
                const json& item = (*array)[i];
                // Elements that are not 32-bit integers are passed over here; their type is
                // checked by Fields.
                if (IsInt32(item) && item.get<int64_t>() < 0) {
                    Error(Element(Member(path, key), i), "must not be negative, found " + Describe(item));
                }
            }
        }
    }

    // ---- records ----

    void ShopTable(const json& table) {
        // Goes through the known buildings rather than the file's keys, so a building left out of
        // the file is reported as missing.
        for (std::string_view name : kShopTypeNames) {
            if (const json* shop = RequireObject(table, "ShopConfig", name)) {
                ShopRecord(*shop, Member("ShopConfig", name), name == ShopTypeName(ShopType::TouristWharf));
            }
        }
        // The opposite direction: keys in the file that match no building, with the closest
        // building name as a suggestion.
        for (const auto& [key, value] : table.items()) {
            if (!ShopTypeFromName(key))
                Warning(Member("ShopConfig", key),
                        "is not a building; it is ignored" + ConfigValidator::Nearest(key, kShopTypeNames));
        }
        // Needs the whole table, because a chain of requirements runs across several shop records.
        RequirementCycles(table);
    }

    // A building whose requirements lead back to it can never be built. Reported once per cycle,
    // at the requirement of its first building in ShopType order.
    void RequirementCycles(const json& table) {
        // required[i] is the index of the building that building i requires, or -1. A missing
        // shop, a requirement that is not text and an unknown name all stay at -1, which ends a
        // chain there.
        std::array<int, kShopTypeCount> required{};
        for (int i = 0; i < kShopTypeCount; ++i) {
            required[static_cast<size_t>(i)] = -1;
            const auto shop = table.find(kShopTypeNames[static_cast<size_t>(i)]);
            if (shop == table.end() || !shop->is_object()) continue;
            const auto requirement = shop->find("requirement");
            if (requirement == shop->end() || !requirement->is_string()) continue;
            if (const auto type = ShopTypeFromName(requirement->get_ref<const std::string&>()))
                required[static_cast<size_t>(i)] = static_cast<int>(*type);
        }
        // Marks buildings whose cycle has been reported, so that a cycle of three buildings gives
        // one error and not three.
        std::array<bool, kShopTypeCount> reported{};
        for (int start = 0; start < kShopTypeCount; ++start) {
            if (reported[static_cast<size_t>(start)]) continue;
            // Follow the chain at most kShopTypeCount steps; back at `start` is a cycle.
            std::string chain(kShopTypeNames[static_cast<size_t>(start)]);
            int at = required[static_cast<size_t>(start)];
            // The step limit is needed for chains that run into a cycle without belonging to it.
            // If 0 requires 1, and 1 and 2 require each other, the walk from 0 goes 1, 2, 1 and so
            // on and never meets 0 again. A building that requires itself has at == start at once
            // and skips the loop.
            for (int step = 0; step < kShopTypeCount && at >= 0 && at != start; ++step) {
                chain += " -> " + std::string(kShopTypeNames[static_cast<size_t>(at)]);
                at = required[static_cast<size_t>(at)];
            }
            // Covers both other endings: a chain that stopped at -1, and one that used up its
            // steps in a cycle further on. The latter is reported when start reaches a member of
            // that cycle.
            if (at != start) continue;
            chain += " -> " + std::string(kShopTypeNames[static_cast<size_t>(start)]);
            // Goes round the cycle once and marks each member. The walk above has come back to
            // start, so this loop is sure to end, and marking before the test also handles a cycle
            // of one.
            for (int member = start;;) {
                reported[static_cast<size_t>(member)] = true;
                member = required[static_cast<size_t>(member)];
                if (member == start) break;
            }
            Error(Member(Member("ShopConfig", kShopTypeNames[static_cast<size_t>(start)]), "requirement"),
                  "requirements form a cycle (" + chain + "), so none of these can be built");
        }
    }

    void LevelLimit(const json& shop, const std::string& path) {
        const json* level = IntAt(shop, "max_level");
        if (!level) return;
        const auto value = level->get<int64_t>();
        if (value < 0) Error(Member(path, "max_level"), "must not be negative, found " + Describe(*level));
        // The limit itself is allowed; only values above it are errors.
        if (value > ConfigLimits::kMaxLevel) {
            Error(Member(path, "max_level"),
                  Describe(*level) + " is above the supported " + std::to_string(ConfigLimits::kMaxLevel));
        }
    }

    void TableLimit(const json& object, const std::string& path, std::string_view key) {
        const json* array = ArrayAt(object, key);
        // Exactly kMaxTableEntries entries still pass.
        if (array && array->size() > static_cast<size_t>(ConfigLimits::kMaxTableEntries)) {
            Error(Member(path, key), "has " + Entries(array->size()) + ", more than the supported " +
                                         std::to_string(ConfigLimits::kMaxTableEntries));
        }
    }

    // The tourist wharf shares the schema with the shops but has fewer required keys and fewer
    // value rules. Rules placed before the early return apply to both, those after it to shops
    // only.
    void ShopRecord(const json& shop, const std::string& path, bool wharf) {
        // The two lists have different lengths and therefore different array types, so each is
        // turned into a span to give the conditional one common type.
        RequireKeys(shop, path, wharf ? Keys(kWharfRequired) : Keys(kShopRequired));
        Fields(shop, path, ConfigSchema::kShop);
        UnknownKeys(shop, path, KeysOf(ConfigSchema::kShop));
        NotEmpty(shop, path, "employee_price");
        NotEmpty(shop, path, "salary_price");
        LevelLimit(shop, path);
        TableLimit(shop, path, "employee_price");
        TableLimit(shop, path, "salary_price");
        NotNegativeNumber(shop, path, "base_cost");
        NotNegativeDecimals(shop, path, "employee_price");
        NotNegativeDecimals(shop, path, "salary_price");
        Pair(shop, path, "extension");
        Pair(shop, path, "upgrade");
        // The keys checked from here on are not required of the wharf. If its record has them
        // anyway, their types have been checked by Fields but their values are not.
        if (wharf) return;
        NotEmpty(shop, path, "bonus_level");
        Ascending(shop, path, "bonus_level");
        // Each bonus level needs a parameter: three levels with two parameters is an error, three
        // with four is accepted.
        AtLeastAsLong(shop, path, "bonus_parameter", "bonus_level");
        AtLeastAsLong(shop, path, "salary_bonus", "salary_price");
        NotEmpty(shop, path, "CurrentGoodName");
        // Merely a warning, since a short list of names still has a last entry to fall back on. An
        // empty list is left to the NotEmpty check before it.
        Shorter(shop, path, "CurrentGoodName", "bonus_level",
                "so the later stages sell the last goods under its name");
        Pair(shop, path, "Construction");
        Pair(shop, path, "employ");
        NotNegativeNumber(shop, path, "build_cost");
        const auto speed = shop.find("start_speed");
        // Zero is rejected along with negative values. Written as a negated comparison, the test
        // would catch NaN too, which compares false with everything.
        if (speed != shop.end() && speed->is_number() && !(speed->get<double>() > 0)) {
            Error(Member(path, "start_speed"), "must be above 0, found " + Describe(*speed));
        }
        // An empty text passes without a warning. An unknown name is a warning and not an error,
        // because the shop is then treated as having no requirement, just as RequirementCycles
        // treats it.
        const auto requirement = shop.find("requirement");
        if (requirement != shop.end() && requirement->is_string() &&
            !requirement->get_ref<const std::string&>().empty() &&
            !ShopTypeFromName(requirement->get_ref<const std::string&>())) {
            Warning(Member(path, "requirement"),
                    Describe(*requirement) + " names no building, so the shop has no requirement");
        }
    }

    // A warning when the array at `key` has fewer entries than the one at `other`.
    void Shorter(const json& object, const std::string& path, std::string_view key, std::string_view other,
                 const std::string& consequence) {
        const json* array = ArrayAt(object, key);
        const json* reference = ArrayAt(object, other);
        if (array && reference && !array->empty() && array->size() < reference->size()) {
            Warning(Member(path, key), "has " + Entries(array->size()) + ", fewer than the " +
                                           std::to_string(reference->size()) + " of " + std::string(other) +
                                           ", " + consequence);
        }
    }

    // Strictly rising order, checked between neighbours only. For 1, 5, 5 the error is at index 2;
    // for 10, 5, 7 only index 1 is reported, because 7 is above the 5 before it.
    void Ascending(const json& object, const std::string& path, std::string_view key) {
        const json* array = ArrayAt(object, key);
        if (!array) return;
        for (size_t i = 1; i < array->size(); ++i) {
            const json& before = (*array)[i - 1];
            const json& item = (*array)[i];
            // A pair is compared only if both sides are 32-bit integers, so an entry of the wrong
            // type causes no second error about the order.
            if (IsInt32(before) && IsInt32(item) && item.get<int64_t>() <= before.get<int64_t>()) {
                Error(Element(Member(path, key), i), "must be above the entry before it (" +
                                                         Describe(before) + "), found " + Describe(item));
            }
        }
    }

    void TakeOutTable(const json& table) {
        UnknownKeys(table, "TakeOutCoat", NamesOf(kTakeOutCoatTableRecords));
        for (const auto& [name, member] : kTakeOutCoatTableRecords) {
            // Records are told apart by their member pointer and not by their name. VANS and VIP_1
            // must be present; the others may be left out, but once present they are checked in
            // full.
            const bool required = member == &TakeOutCoatTable::VANS || member == &TakeOutCoatTable::VIP_1;
            if (!required && !table.contains(name)) continue;
            if (const json* record = RequireObject(table, "TakeOutCoat", name)) {
                TakeOutRecord(*record, Member("TakeOutCoat", name), member != &TakeOutCoatTable::VANS);
            }
        }
    }

    // The vip flag is true for each record except VANS and adds "gemstone" to the required keys.
    void TakeOutRecord(const json& record, const std::string& path, bool vip) {
        RequireKeys(record, path, kTakeOutRequired);
        if (vip) Require(record, path, "gemstone");
        Fields(record, path, ConfigSchema::kTakeOutCoat);
        UnknownKeys(record, path, KeysOf(ConfigSchema::kTakeOutCoat));
        NotEmpty(record, path, "probabilities");
        for (std::string_view key : {"min_amount", "max_amount", "min_wait_time", "max_wait_time"}) {
            const json* kinds = ArrayAt(record, key);
            const json* chances = ArrayAt(record, "probabilities");
            // More kinds than chances leaves kinds that no draw can reach. This is the harmless
            // direction and so a warning; chances that can draw a kind without an entry are an
            // error further down.
            if (kinds && chances && chances->size() < kinds->size()) {
                Warning(Member(path, "probabilities"),
                        "has " + Entries(chances->size()) + ", fewer than the " +
                            std::to_string(kinds->size()) + " of " + std::string(key) +
                            ", so the kinds past it are never drawn");
                // One warning is enough, as the remaining lists would mostly repeat the same
                // complaint about probabilities.
                break;
            }
        }
        NotNegativeNumber(record, path, "start_time");
        for (std::string_view key :
             {"probabilities", "min_amount", "max_amount", "min_wait_time", "max_wait_time"}) {
            NotNegativeInts(record, path, key);
        }
        const json* chances = ArrayAt(record, "probabilities");
        if (!chances) return;
        // The highest type that a draw in [0, 100) can give: type 0 always, type i when its
        // chance is above 0 and the chances before it leave room below 100.
        size_t drawn = 0;
        // Sum of the chances before type i. With 60, 40, 20 the sums are 0, 60 and 100, so type 2
        // has no room left and drawn ends at 1. With 50, 0, 50 type 1 is skipped, but type 2 still
        // starts at 50 and drawn ends at 2.
        int64_t before = 0;
        for (size_t i = 0; i < chances->size(); ++i) {
            // An entry that is not a 32-bit integer adds nothing to the sum; its type is checked
            // by Fields.
            if (!IsInt32((*chances)[i])) continue;
            const auto chance = (*chances)[i].get<int64_t>();
            if (chance > 0 && before < 100) drawn = i;
            before += chance;
        }
        for (std::string_view key : {"min_amount", "max_amount", "min_wait_time", "max_wait_time"}) {
            const json* array = ArrayAt(record, key);
            // Type drawn is also an index, so each list needs at least drawn + 1 entries. Since
            // drawn starts at 0, even an empty probabilities list demands one entry here.
            if (array && array->size() <= drawn) {
                Error(Member(path, key), "has " + Entries(array->size()) +
                                             ", but probabilities can draw type " + std::to_string(drawn));
            }
        }
        Range(record, path, "min_amount", "max_amount");
        Range(record, path, "min_wait_time", "max_wait_time");
    }

    // Entry i of the upper bounds must not be below entry i of the lower bounds.
    void Range(const json& record, const std::string& path, std::string_view lowKey,
               std::string_view highKey) {
        const json* low = ArrayAt(record, lowKey);
        const json* high = ArrayAt(record, highKey);
        if (!low || !high) return;
        // Compares only the indexes that both lists have. Equal bounds are allowed, and a
        // difference in length is not reported here.
        for (size_t i = 0; i < std::min(low->size(), high->size()); ++i) {
            const json& least = (*low)[i];
            const json& bound = (*high)[i];
            if (IsInt32(least) && IsInt32(bound) && bound.get<int64_t>() < least.get<int64_t>()) {
                Error(Element(Member(path, highKey), i), Describe(bound) + " is below " +
                                                             Element(std::string(lowKey), i) + " (" +
                                                             Describe(least) + ")");
            }
        }
    }

    void AdverstTable(const json& table) {
        UnknownKeys(table, "Adversting", NamesOf(kAdverstingTableRecords));
        // Goes by the table of known offers, so each of them must be present in the file.
        for (const AdverstRecord& record : kAdverstingTableRecords) {
            const std::string_view name = record.name;
            const json* item = RequireObject(table, "Adversting", name);
            if (!item) continue;
            const std::string path = Member("Adversting", name);
            // The required keys differ from offer to offer and come from the table's reads list,
            // whereas the field types come from one schema shared by all offers.
            RequireKeys(*item, path, record.reads);
            Fields(*item, path, ConfigSchema::kAdverstItem);
            UnknownKeys(*item, path, KeysOf(ConfigSchema::kAdverstItem));
            for (std::string_view key : {"FirstTime", "MinTimeInternal", "MaxTimeInternal", "ContinueTime"}) {
                NotNegativeNumber(*item, path, key);
            }
            Bounds(*item, path, "Min", "Max");
            Bounds(*item, path, "MinTimeInternal", "MaxTimeInternal");
            // Only this offer has an upper limit on Max; the others are held just to the order of
            // their bounds.
            if (name == "MoreShopper") AtMost(*item, path, "Max", ConfigLimits::kMaxExtraShoppers);
        }
    }

    // The highest value itself passes. A missing or non-integer value is left to the other checks.
    void AtMost(const json& item, const std::string& path, std::string_view key, int64_t highest) {
        const json* value = IntAt(item, key);
        if (value && value->get<int64_t>() > highest) {
            Error(Member(path, key), Describe(*value) + " is above the supported " + std::to_string(highest));
        }
    }

    // The counterpart of Range for single integers. Equal bounds pass, and the error is placed on
    // the upper one.
    void Bounds(const json& item, const std::string& path, std::string_view lowKey,
                std::string_view highKey) {
        const json* low = IntAt(item, lowKey);
        const json* high = IntAt(item, highKey);
        if (low && high && high->get<int64_t>() < low->get<int64_t>()) {
            Error(Member(path, highKey),
                  Describe(*high) + " is below " + std::string(lowKey) + " (" + Describe(*low) + ")");
        }
    }

    void TaskArray(const json& tasks) {
        // Too many tasks is one error for the whole array; each task is still checked after it.
        if (tasks.size() > static_cast<size_t>(ConfigLimits::kMaxTableEntries)) {
            Error("Task", "has " + Entries(tasks.size()) + ", more than the supported " +
                              std::to_string(ConfigLimits::kMaxTableEntries));
        }
        // Maps an id to the index of the first task that carries it.
        std::map<int64_t, size_t> ids;
        for (size_t i = 0; i < tasks.size(); ++i) {
            const std::string path = Element("Task", i);
            // An entry that is not an object is reported and skipped, and the paths of later tasks
            // keep their true indexes.
            if (!Expect(tasks[i].is_object(), tasks[i], path, "an object")) continue;
            TaskRecord(tasks[i], path);
            const json* id = IntAt(tasks[i], "id");
            if (!id) continue;
            // emplace does not replace an existing entry, so first keeps pointing at the earliest
            // holder. If tasks 0, 1 and 2 all have id 5, both warnings name Task[0].
            const auto [first, added] = ids.emplace(id->get<int64_t>(), i);
            if (!added) {
                Warning(Member(path, "id"), Describe(*id) + " is also the id of " +
                                                Element("Task", first->second) +
                                                "; the chain goes by order, not by id");
            }
        }
    }

    void TaskRecord(const json& task, const std::string& path) {
        RequireKeys(task, path, kTaskRequired);
        Fields(task, path, ConfigSchema::kTask);
        UnknownKeys(task, path, KeysOf(ConfigSchema::kTask));
        // Comes before the type checks, which can return early, so the reward is checked even when
        // the task's type is missing or wrong.
        RewardRecord(task, path);
        const json* type = IntAt(task, "type");
        if (!type) return;
        const auto kind = type->get<int64_t>();
        if (kind < 0 || kind >= kTaskTypeCount) {
            Error(Member(path, "type"), Describe(*type) + " is not a task type (0 to 6)");
            return;
        }
        if (!TaskNamesBuilding(kind)) return;
        // A missing targetShop is handled as an empty name and goes through the same lookup as a
        // misspelled one. A value that is present but not text returns without a second report.
        const auto target = task.find("targetShop");
        const std::string name =
            target != task.end() && target->is_string() ? target->get<std::string>() : "";
        if (target != task.end() && !target->is_string()) return;  // reported as a type error
        if (!ShopTypeFromName(name)) {
            Warning(Member(path, "targetShop"),
                    Describe(json(name)) + " names no building, so the task cannot be completed");
        }
    }

    // A reward is read as a 32-bit whole number (the file's first form) or, for coins only, as
    // decimal text of any amount.
    void RewardRecord(const json& task, const std::string& path) {
        const auto reward = task.find("rewardValue");
        // A 32-bit integer is fine for either kind of reward and ends the check. Missing rewards
        // and values that are neither number nor text are covered by the required keys and the
        // type check.
        if (reward == task.end() || !(reward->is_number() || reward->is_string()) || IsInt32(*reward)) return;
        const std::string rewardPath = Member(path, "rewardValue");
        const json* kind = IntAt(task, "rewardType");
        // For a non-zero rewardType any value that gets this far is an error, even the text "5". A
        // missing or invalid rewardType gives null and is treated like coins.
        if (kind && kind->get<int64_t>() != 0) {
            Error(rewardPath,
                  "a diamond reward is a whole number up to 2147483647, found " + Describe(*reward));
        } else if (reward->is_number()) {
            // Coins given as text pass; a number does not. For 3000000000 the message suggests the
            // same digits in quotes, while for any fractional number it shows the fixed sample
            // "2.5".
            Error(rewardPath, Describe(*reward) +
                                  " is not a whole number up to 2147483647; write a larger or fractional "
                                  "coin reward as decimal text (\"" +
                                  (reward->is_number_integer() ? reward->dump() : std::string("2.5")) +
                                  "\")");
        }
    }

    void TeachTable(const json& teach) {
        UnknownKeys(teach, "NewPlayerTeach", NamesOf(kNewPlayerTeachChapters));
        // Each known chapter must be an array with at least one step.
        for (const auto& entry : kNewPlayerTeachChapters) {
            const std::string_view name = entry.first;
            const json* steps = RequireArray(teach, "NewPlayerTeach", name);
            if (!steps) continue;
            const std::string path = Member("NewPlayerTeach", name);
            if (steps->empty()) Error(path, "must not be empty");
            for (size_t i = 0; i < steps->size(); ++i) {
                const std::string stepPath = Element(path, i);
                if (Expect((*steps)[i].is_object(), (*steps)[i], stepPath, "an object"))
                    StepRecord((*steps)[i], stepPath);
            }
        }
    }

    void StepRecord(const json& step, const std::string& path) {
        RequireKeys(step, path, kStepRequired);
        Fields(step, path, ConfigSchema::kProccess);
        UnknownKeys(step, path, KeysOf(ConfigSchema::kProccess));
        const auto type = step.find("type");
        // Without a readable type there is no telling which further keys the step needs, so the
        // check ends here.
        if (type == step.end() || !type->is_string()) return;
        const auto& kind = type->get_ref<const std::string&>();
        if (std::find(kStepTypes.begin(), kStepTypes.end(), kind) == kStepTypes.end()) {
            Error(Member(path, "type"), Describe(*type) +
                                            " is not a step type (talk, FollowFirstBoat, FollowFirstShopper, "
                                            "WorldFingger, UIFingger, "
                                            "MoveToPoint)");
            return;
        }
        if (kind == "talk") {
            static constexpr auto kTalkRequired = std::to_array<std::string_view>({"talk", "face"});
            RequireKeys(step, path, kTalkRequired);
            // Zero is a valid face; only values below it are reported.
            if (const json* face = IntAt(step, "face"); face && face->get<int64_t>() < 0) {
                Error(Member(path, "face"), "must not be negative, found " + Describe(*face));
            }
            return;
        }
        // How many entries of fingerPos the step type reads. The two Follow types read none and
        // need no fingerPos; "talk" has returned before this.
        const size_t values = kind == "UIFingger"                               ? 1
                              : kind == "WorldFingger" || kind == "MoveToPoint" ? 3
                                                                                : 0;
        if (values == 0) return;
        // fingerPos is not in kStepRequired because only these step types need it, so its absence
        // is reported here.
        if (!Require(step, path, "fingerPos")) return;
        const json* position = ArrayAt(step, "fingerPos");
        if (!position) return;
        // Too few values is an error and ends the check, while too many is only a warning because
        // the extra ones are not read.
        if (position->size() < values) {
            Error(Member(path, "fingerPos"),
                  "a " + Describe(*type) + " step needs " + std::to_string(values) +
                      (values == 1 ? " value" : " values") + ", found " + std::to_string(position->size()));
            return;
        }
        if (position->size() > values) {
            Warning(Member(path, "fingerPos"),
                    "a " + Describe(*type) + " step reads " + std::to_string(values) +
                        (values == 1 ? " value" : " values") + ", found " + std::to_string(position->size()) +
                        "; the rest are ignored");
        }
        // Applies to UIFingger alone. Steps that read three values may hold negative ones.
        if (values == 1) {
            NotNegativeInts(step, path, "fingerPos");
        }
    }
};

}  // namespace

// Tells whether a text is read as it stands. BigDecimal::Parse decides first what is a number at
// all; the scan after it only sorts accepted texts by whether they contain characters beyond plain
// notation.
ConfigValidator::DecimalReading ConfigValidator::ReadDecimal(std::string_view text) {
    try {
        (void)BigDecimal::Parse(text);
    } catch (const std::runtime_error&) {  // a format error, or an exponent out of range
        return DecimalReading::Invalid;
    }
    // Checks the index before reading, so asking for the character after the last one gives false
    // instead of reading past the end.
    const auto digit = [&](size_t i) { return i < text.size() && text[i] >= '0' && text[i] <= '9'; };
    bool any = false;
    // Digits, points and a leading "-" are taken as written, as is a separator with a digit on
    // both sides. "1,000" thus passes, while in "1,,000" the first comma has no digit after it and
    // the result is Dropping, provided that Parse accepts the text.
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            any = true;
        } else if (c == '.' || (c == '-' && i == 0)) {
        } else if ((c == ',' || c == '_' || c == '\'' || c == ' ') && i > 0 && digit(i - 1) && digit(i + 1)) {
        } else {
            return DecimalReading::Dropping;
        }
    }
    // A text that parses without holding a single digit also counts as Dropping, so the reader
    // gets to see what value it became.
    return any ? DecimalReading::AsWritten : DecimalReading::Dropping;
}

// Returns a hint to append to a message, starting with its own space, or an empty text when no
// name is close enough.
std::string ConfigValidator::Nearest(std::string_view name, std::span<const std::string_view> known) {
    std::string_view best;
    double bestDistance = std::numeric_limits<double>::max();
    for (std::string_view candidate : known) {
        const double distance = Distance(name, candidate);
        // The strict comparison keeps the earliest candidate on a tie. With an empty list best
        // stays empty and bestDistance stays at the maximum, so no hint is given.
        if (distance < bestDistance) bestDistance = distance, best = candidate;
    }
    // Allows a third of the longer name's length in edits, but never less than two. For "max_leve"
    // and "max_level" the limit is 9 / 3 = 3 and the distance is 1, so the hint appears.
    const double slip = std::max(2.0, static_cast<double>(std::max(name.size(), best.size())) / 3.0);
    return bestDistance <= slip ? " (did you mean \"" + std::string(best) + "\"?)" : "";
}

// Returns the issues in the order in which the walk found them; an empty list means that no rule
// was broken.
std::vector<ConfigIssue> ConfigValidator::Validate(const nlohmann::json& root) {
    Checker checker;
    checker.Root(root);
    // A member of a local object is not moved implicitly on return, so without std::move the whole
    // list would be copied.
    return std::move(checker.issues);
}

}  // namespace harbour
