/*
 * Adds the num subcommand, which parses VALUE into a BigDecimal and prints two lines on standard
 * output: the number's full text, then its short form from NumberUnit. Notes on how the text was
 * read go to standard error instead, so they don't mix with the result in a pipe.
 */
#include <cstdio>
#include <stdexcept>
#include <string>

#include "app/CommandSupport.h"
#include "app/Commands.h"
#include "config/ConfigValidator.h"
#include "numbers/BigDecimal.h"
#include "numbers/NumberUnit.h"

namespace harbour::app {

namespace {

constexpr const char* kUsage = "harbour num VALUE [--dot N]";

}  // namespace

void AddNumCommand(CLI::App& app, int& exitCode) {
    CLI::App* num = app.add_subcommand(
        "num", "Print a decimal number as the game reads it (its canonical text) and its short display form");
    // Static because CLI11 writes into these variables, and the callback reads them, when the
    // command line is parsed, after this function has returned.
    static std::string value;
    static int dot = 2;
    num->add_option("VALUE", value, "A plain decimal number, e.g. 1234.5")->required();
    num->add_option("--dot", dot, "Fraction digits of the short form")
        ->default_val(2)
        ->check(CLI::Range(0, 1000));
    num->callback([&exitCode] {
        BigDecimal number;
        try {
            number = BigDecimal::Parse(value);
        } catch (const std::runtime_error& e) {  // unreadable text, or an exponent out of range
            ReportUsageError("harbour num", e.what(), kUsage, exitCode);
            return;
        }
        try {
            // Both texts are built before printf runs, so a number too long to print fails without
            // leaving a first line behind.
            std::printf("%s\n%s\n", number.ToString().c_str(),
                        NumberUnit::NumUnitString(number, dot).c_str());
        } catch (const std::runtime_error& e) {  // too long to print
            std::fprintf(stderr, "harbour num: %s\n", e.what());
            exitCode = 1;
            return;
        }
        // The game reads such a text the same way, without a word: say what it made of it.
        if (value.find_first_of("0123456789") == std::string::npos) {
            // Only a note: the result is already printed and the exit code still becomes 0.
            std::fprintf(stderr, "harbour num: \"%s\" has no digits, so it is read as 0\n", value.c_str());
        } else if (ConfigValidator::ReadDecimal(value) == ConfigValidator::DecimalReading::Dropping) {
            std::fprintf(
                stderr,
                "harbour num: \"%s\" is read as %s: only digits, one \".\", a leading \"-\" and \",\" "
                "\"_\" \"'\" or blanks between digits count; the rest is dropped\n",
                value.c_str(), number.ToString().c_str());
        }
        exitCode = 0;
    });
}

}  // namespace harbour::app
