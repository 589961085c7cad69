/*
 * Prints what one building costs and does by level, either as aligned text tables or as JSON. The
 * callback checks the arguments, reads the configuration, has ShopTables or WharfTables fill a
 * list of Table values, and hands that list to PrintText or PrintJson, so both outputs come from
 * the same rows. The exit code is 2 for bad arguments, 1 when the configuration cannot be read or
 * no level lies in the range asked for, and 0 after printing.
 */
#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "app/CommandSupport.h"
#include "app/Commands.h"
#include "config/ConfigError.h"
#include "config/ConfigReader.h"
#include "config/NextPrice.h"
#include "config/ShopType.h"
#include "numbers/NumberUnit.h"

namespace harbour::app {

namespace {

using Json = nlohmann::ordered_json;

constexpr const char* kCommand = "harbour balance";
constexpr const char* kUsage = "harbour balance NAME [--config FILE] [--from A] [--to B] [--json | --exact]";

// One row: plain cells (numbers), then coin amounts; an amount is empty past its limit.
struct Row {
    // Cells pair by index with Table::columns and amounts with Table::amounts, so a row needs as
    // many of each as its table has headings: PrintJson looks up the key by that index, and
    // PrintText sizes its widths from the headings.
    std::vector<Json> cells;
    std::vector<std::optional<BigDecimal>> amounts;
};

// A table of one building. Columns and amounts have a heading and a JSON key each.
struct Table {
    std::string key;
    std::string title;
    // In each pair the first string is the heading PrintText shows and the second the key
    // PrintJson writes; swapping them would still compile.
    std::vector<std::pair<std::string, std::string>> columns;
    std::vector<std::pair<std::string, std::string>> amounts;
    std::vector<Row> rows;
};

// Single-precision values in the general format: up to seven significant digits.
std::string FloatText(float value) {
    return fmt::format("{:.7g}", value);
}

// Goes through the seven-digit text so that JSON shows the short decimal: 0.1f widened straight to
// a double would print as 0.10000000149011612, while "0.1" read back prints as 0.1.
Json FloatCell(float value) {
    return std::stod(FloatText(value));
}

// The levels of a level table: the range asked for, inside 0 to the table's limit.
struct Range {
    int32_t from = 0;
    int32_t to = std::numeric_limits<int32_t>::max();

    // Gives the first and last level to list, both included. With a limit of 25, --from -3 --to 10
    // gives 0 and 10, and the defaults give 0 and 25; --from 30 gives 30 and 25, so a loop from
    // first to last runs zero times.
    std::pair<int32_t, int32_t> Clip(int32_t limit) const { return {std::max(from, 0), std::min(to, limit)}; }
};

// The range narrows the level table alone; the salary and hiring tables are listed whole.
std::vector<Table> ShopTables(const Shop& shop, Range range) {
    Table levels{"levels",
                 "by level (highest " + std::to_string(shop.maxLevel()) + ")",
                 {{"level", "level"}, {"stage", "stage"}},
                 {{"sell price", "sellPrice"}, {"upgrade cost", "upgradeCost"}},
                 {}};
    const auto [firstLevel, lastLevel] = range.Clip(shop.maxLevel());
    for (int32_t level = firstLevel; level <= lastLevel; ++level) {
        // A shop is built at level 1: level 0 has no stage.
        levels.rows.push_back({{level, level < 1 ? Json(nullptr) : Json(shop.GetCurrentLevelStage(level))},
                               {shop.GetShopSellPrice(level), NextPrice::Upgrade(shop, level)}});
    }

    Table salary{"salary",
                 "by salary level (highest " + std::to_string(shop.maxSalaryLevel() - 1) + ")",
                 {{"salary level", "salaryLevel"}, {"sales/min", "speed"}, {"service s", "serviceTime"}},
                 {{"salary cost", "salaryCost"}},
                 {}};
    // The limit itself is left out, unlike in the other tables: a maxSalaryLevel of 10 gives the
    // rows 0 to 9, which is why the title shows the limit less one.
    for (int32_t level = 0; level < shop.maxSalaryLevel(); ++level) {
        const float speed = shop.GetSalemanSpeed(level);
        // The speed is in sales per minute, so 60 divided by it is the seconds one sale takes: 12
        // a minute gives 5 s.
        salary.rows.push_back(
            {{level, FloatCell(speed), FloatCell(60.0f / speed)}, {NextPrice::Raise(shop, level)}});
    }

    Table hiring{"hiring",
                 "by salesmen hired (most " + std::to_string(shop.maxEmployeeCount()) + ")",
                 {{"salesmen", "salesmen"}},
                 {{"hiring cost", "hiringCost"}},
                 {}};
    // Both ends count: a limit of 5 salesmen gives six rows, from none hired to all 5.
    for (int32_t count = 0; count <= shop.maxEmployeeCount(); ++count) {
        hiring.rows.push_back({{count}, {NextPrice::Hire(shop, count)}});
    }
    return {levels, salary, hiring};
}

// The wharf keeps its two limits in the shop's fields: maxEmployeeCount bounds the wharf level and
// maxLevel the advertising level. The same range is clipped to each of them separately, so one
// table can come out empty while the other has rows.
std::vector<Table> WharfTables(const Shop& wharf, Range range) {
    Table levels{"wharfLevels",
                 "by wharf level (highest " + std::to_string(wharf.maxEmployeeCount()) + ")",
                 {{"wharf level", "wharfLevel"}, {"berths", "berths"}},
                 {{"upgrade cost", "upgradeCost"}},
                 {}};
    const auto [firstLevel, lastLevel] = range.Clip(wharf.maxEmployeeCount());
    for (int32_t level = firstLevel; level <= lastLevel; ++level) {
        levels.rows.push_back(
            {{level, wharf.WharfGetBerthCount(level)}, {NextPrice::WharfExpansion(wharf, level)}});
    }

    Table advertising{"advertising",
                      "by advertising level (highest " + std::to_string(wharf.maxLevel()) + ")",
                      {{"advertising level", "advertisingLevel"}, {"boats/min", "boatsPerMinute"}},
                      {{"upgrade cost", "upgradeCost"}},
                      {}};
    const auto [firstAd, lastAd] = range.Clip(wharf.maxLevel());
    for (int32_t level = firstAd; level <= lastAd; ++level) {
        advertising.rows.push_back({{level, FloatCell(wharf.WharfGetShipStreamSpeed(level))},
                                    {NextPrice::WharfAdvertising(wharf, level)}});
    }
    return {levels, advertising};
}

// Text columns: the plain cells ("-" for none) and each amount as shown, right-aligned, then with
// `exact` each amount's exact digits, left-aligned at the end of the line since they can run long.
void PrintText(std::string_view name, const Shop& shop, const std::vector<Table>& tables, bool exact) {
    std::printf("%.*s (%s)\n", static_cast<int>(name.size()), name.data(), shop.shopName().c_str());
    for (const Table& table : tables) {
        std::vector<std::string> heading;
        for (const auto& column : table.columns) heading.push_back(column.first);
        for (const auto& amount : table.amounts) heading.push_back(amount.first);
        if (exact) {
            for (const auto& amount : table.amounts) heading.push_back(amount.first + " (exact)");
        }
        // The heading goes in as the first line, so it counts towards the column widths and is
        // aligned by the same code as the rows.
        std::vector<std::vector<std::string>> lines = {heading};
        for (const Row& row : table.rows) {
            std::vector<std::string>& texts = lines.emplace_back();
            for (const Json& cell : row.cells) {
                // Whole numbers print as JSON would write them; a float cell goes back to single
                // precision and gets the same seven-digit text it was made from.
                texts.push_back(cell.is_null()           ? "-"
                                : cell.is_number_float() ? FloatText(static_cast<float>(cell.get<double>()))
                                                         : cell.dump());
            }
            for (const auto& amount : row.amounts)
                texts.push_back(amount ? NumberUnit::NumUnitString(*amount, 2) : "max");
            if (exact) {
                for (const auto& amount : row.amounts) texts.push_back(amount ? amount->ToString() : "max");
            }
        }
        std::vector<size_t> widths(heading.size(), 0);
        for (const auto& texts : lines) {
            for (size_t i = 0; i < texts.size(); ++i) widths[i] = std::max(widths[i], texts[i].size());
        }
        // Columns from this index on hold exact digits. In the shop's level table it is 2 + 2 = 4,
        // so with `exact` columns 4 and 5 are left-aligned; the last one gets no padding, which
        // would only add spaces at the end of the line.
        const size_t rightAligned = table.columns.size() + table.amounts.size();
        std::printf("\n%s\n", table.title.c_str());
        for (const auto& texts : lines) {
            std::string line;
            for (size_t i = 0; i < texts.size(); ++i) {
                if (i > 0) line += "  ";
                if (i < rightAligned) {
                    line += fmt::format("{:>{}}", texts[i], widths[i]);
                } else {
                    line += i + 1 < texts.size() ? fmt::format("{:<{}}", texts[i], widths[i]) : texts[i];
                }
            }
            std::printf("%s\n", line.c_str());
        }
    }
}

// JSON: one array per table; an amount key holds the exact text, "<key>Shown" the shown text,
// both null past the limit.
void PrintJson(std::string_view name, const Shop& shop, const std::vector<Table>& tables) {
    // An ordered_json object keeps its keys in the order they are added, so the tables and their
    // fields print in the order they were built.
    Json out = {{"name", name}, {"id", shop.shopName()}};
    for (const Table& table : tables) {
        // Made an array from the start, so that a table without rows prints as [] and not as null.
        Json rows = Json::array();
        for (const Row& row : table.rows) {
            Json record = Json::object();
            for (size_t i = 0; i < row.cells.size(); ++i) record[table.columns[i].second] = row.cells[i];
            for (size_t i = 0; i < row.amounts.size(); ++i) {
                const std::string& key = table.amounts[i].second;
                const auto& amount = row.amounts[i];
                record[key] = amount ? Json(amount->ToString()) : Json(nullptr);
                record[key + "Shown"] = amount ? Json(NumberUnit::NumUnitString(*amount, 2)) : Json(nullptr);
            }
            rows.push_back(std::move(record));
        }
        out[table.key] = std::move(rows);
    }
    std::printf("%s\n", out.dump(2).c_str());
}

// Reads the whole text or nothing: "12x", " 12", "+12" and a number too large for int32_t all give
// nullopt, while "-3" gives -3.
std::optional<int32_t> WholeNumber(const std::string& text) {
    int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::string BuildingNames() {
    std::string names;
    for (std::string_view name : kShopTypeNames) names += (names.empty() ? "" : ", ") + std::string(name);
    return names;
}

}  // namespace

void AddBalanceCommand(CLI::App& app, int& exitCode) {
    CLI::App* balance = app.add_subcommand(
        "balance", "A building's costs, prices, stages and speeds by level, as a table or JSON");
    // The parser keeps references to these variables and fills them after this function has
    // returned, so they must be static and not locals.
    static std::string name;
    static std::string configFile;
    static std::string from;
    static std::string to;
    static bool json = false;
    static bool exact = false;
    balance->add_option("NAME", name, "A building: " + BuildingNames());
    balance->add_option("--config", configFile,
                        "The configuration file (default: Config/GameConfig.json in the assets folder)");
    balance->add_option("--from", from, "The first level of the level tables (default 0)");
    balance->add_option("--to", to, "The last level of the level tables (default: the highest level)");
    auto* jsonFlag =
        balance->add_flag("--json", json, "Print JSON instead of tables (exact amounts included)");
    balance->add_flag("--exact", exact, "Add a column of exact digits for each amount to the tables")
        ->excludes(jsonFlag);
    // Leftover arguments then reach the callback through remaining() instead of failing in the
    // parser, and are reported with this command's usage line.
    balance->allow_extras();
    balance->callback([balance, &exitCode] {
        if (!balance->remaining().empty()) {
            ReportUsageError(kCommand, "unexpected argument \"" + balance->remaining().front() + "\"", kUsage,
                             exitCode);
            return;
        }
        // NAME is not marked as required in the parser, so a missing one arrives here as an empty
        // string and the answer can list the buildings.
        if (name.empty()) {
            ReportUsageError(kCommand, "which building? The buildings are: " + BuildingNames(), kUsage,
                             exitCode);
            return;
        }
        Range range;
        for (const auto& [text, bound, option] :
             {std::tuple{&from, &range.from, "--from"}, std::tuple{&to, &range.to, "--to"}}) {
            // An option that was not given leaves its text empty, and the bound keeps its default
            // from Range.
            if (text->empty()) continue;
            const std::optional<int32_t> value = WholeNumber(*text);
            if (!value) {
                ReportUsageError(kCommand,
                                 std::string(option) + " needs a whole number, found \"" + *text + "\"",
                                 kUsage, exitCode);
                return;
            }
            *bound = *value;
        }
        // A bound that was not given takes part with its default: --to -1 alone is refused here,
        // because --from is then 0.
        if (range.from > range.to) {
            ReportUsageError(
                kCommand,
                "--from " + std::to_string(range.from) + " is above --to " + std::to_string(range.to), kUsage,
                exitCode);
            return;
        }
        const std::optional<ShopType> type = ShopTypeFromName(name);
        if (!type) {
            std::fprintf(stderr, "%s: \"%s\" is not a building; the buildings are: %s\n", kCommand,
                         name.c_str(), BuildingNames().c_str());
            exitCode = 2;
            return;
        }
        GameConfig config;
        try {
            config = ConfigReader::ReadFile(configFile.empty() ? DefaultConfigFile()
                                                               : std::filesystem::path(configFile));
        } catch (const ConfigError& error) {
            std::fprintf(stderr, "%s: %s\n", kCommand, error.what());
            exitCode = 1;
            return;
        }
        const Shop& shop = *config.GetShopConfig(*type);
        // The wharf's two tables can end at different levels, so the higher limit counts: a range
        // that reaches only one of them is still accepted.
        const int32_t highest = *type == ShopType::TouristWharf
                                    ? std::max(shop.maxEmployeeCount(), shop.maxLevel())
                                    : shop.maxLevel();
        // After the check above, range.to can be negative only when range.from is too, as with
        // --from -5 --to -2. Without this test such a range would print level tables with headings
        // and no rows.
        if (range.to < 0 || range.from > highest) {
            std::fprintf(stderr, "%s: no level of %s lies from %d to %d; its levels run from 0 to %d\n",
                         kCommand, name.c_str(), range.from, range.to, highest);
            exitCode = 1;
            return;
        }
        const std::vector<Table> tables =
            *type == ShopType::TouristWharf ? WharfTables(shop, range) : ShopTables(shop, range);
        if (json) {
            PrintJson(name, shop, tables);
        } else {
            PrintText(name, shop, tables, exact);
        }
        exitCode = 0;
    });
}

}  // namespace harbour::app
