/*
 * Turns JSON text into a GameConfig in stages: parse, validate, then copy. ReadFile only loads the
 * bytes and hands them to Read. Read throws before the copy when validation reports an error, and
 * Records counts on that, since it looks up required sections with `at` and converts values
 * without range checks of its own. ReadFields does the copying for the flat records, driven by the
 * tables in ConfigSchema.
 */
#include "config/ConfigReader.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <type_traits>

#include "config/ConfigError.h"
#include "config/ConfigSchema.h"
#include "config/ConfigValidator.h"
#include "config/JsonText.h"

namespace harbour {

namespace {

using json = nlohmann::json;

// A float key is parsed as a double and narrowed, which rounds the same as reading it straight
// to single precision for numbers of up to nine significant digits.
template <class Record, size_t N>
void ReadFields(const json& object, Record& record, const std::array<ConfigField<Record>, N>& fields) {
    for (const ConfigField<Record>& field : fields) {
        const auto found = object.find(field.key);
        if (found == object.end()) continue;
        // The member pointer's type picks the conversion. An amount may arrive as a number, such
        // as 250, or as text, such as "3000000000", which is past the 32-bit limit of 2147483647.
        std::visit(
            [&](auto member) {
                if constexpr (std::is_same_v<decltype(member), BigDecimal Record::*>) {
                    record.*member = found->is_string()
                                         ? BigDecimal::Parse(found->template get<std::string>())
                                         : BigDecimal(found->template get<int32_t>());
                } else {
                    found->get_to(record.*member);
                }
            },
            field.member);
    }
}

// Fills the records from a document that has passed validation.
GameConfig Records(const json& root) {
    GameConfig config;
    root.at("Initial_gold").get_to(config.Initial_gold);
    const json& shops = root.at("ShopConfig");
    for (size_t i = 0; i < kShopConifgTableRecords.size(); ++i) {
        // Name and member are paired by index alone, so both arrays must keep the same order, or
        // one building's values land in another.
        ReadFields(shops.at(kShopTypeNames[i]), config.ShopConfig.*kShopConifgTableRecords[i],
                   ConfigSchema::kShop);
    }
    const json& takeOut = root.at("TakeOutCoat");
    for (const auto& [name, member] : kTakeOutCoatTableRecords) {
        const auto found = takeOut.find(name);
        if (found != takeOut.end())
            ReadFields(*found, config.TakeOutCoat.*member, ConfigSchema::kTakeOutCoat);
    }
    const json& offers = root.at("Adversting");
    for (const AdverstRecord& record : kAdverstingTableRecords) {
        ReadFields(offers.at(record.name), config.Adversting.*record.member, ConfigSchema::kAdverstItem);
    }
    for (const json& task : root.at("Task"))
        ReadFields(task, config.Task.emplace_back(), ConfigSchema::kTask);
    const json& teach = root.at("NewPlayerTeach");
    for (const auto& [name, member] : kNewPlayerTeachChapters) {
        std::vector<ProccessConfig>& chapter = config.NewPlayerTeach.*member;
        for (const json& step : teach.at(name))
            ReadFields(step, chapter.emplace_back(), ConfigSchema::kProccess);
    }
    return config;
}

}  // namespace

GameConfig ConfigReader::Read(std::string_view text, std::vector<ConfigIssue>* warnings) {
    json root;
    try {
        root = JsonText::Parse(text);
    } catch (const std::runtime_error& error) {
        throw ConfigError({{ConfigIssue::Severity::Error, "", error.what()}});
    }
    std::vector<ConfigIssue> issues = ConfigValidator::Validate(root);
    // One error is enough to refuse the text; the exception then takes the warnings along and
    // *warnings stays untouched.
    if (std::any_of(issues.begin(), issues.end(), [](const ConfigIssue& issue) { return issue.isError(); })) {
        throw ConfigError(std::move(issues));
    }
    GameConfig config = Records(root);
    if (warnings) warnings->insert(warnings->end(), issues.begin(), issues.end());
    return config;
}

GameConfig ConfigReader::ReadFile(const std::filesystem::path& file, std::vector<ConfigIssue>* warnings) {
    const auto fail = [&file](const std::string& reason) {
        return ConfigError(
            {{ConfigIssue::Severity::Error, "", "cannot read " + file.string() + ": " + reason}});
    };
    std::error_code error;
    // Opening a directory can succeed on Linux and fail only on reading, so it is ruled out first.
    // The error_code overload does not throw for a missing file, which the open below then
    // reports.
    if (std::filesystem::is_directory(file, error)) throw fail("it is a directory");
    std::ifstream in(file, std::ios::binary);
    if (!in) throw fail(std::strerror(errno));
    std::ostringstream text;
    text << in.rdbuf();
    return Read(text.str(), warnings);
}

}  // namespace harbour
