/*
 * Registers a subcommand that parses one decimal and prints it twice, as exact text and in short
 * form, leaving the result in exitCode when the parser runs its callback.
 */
#include <cstdio>
#include <stdexcept>
#include <string>

#include "app/Commands.h"
#include "numbers/BigDecimal.h"
#include "numbers/NumberUnit.h"

namespace harbour::app {

void AddNumCommand(CLI::App& app, int& exitCode) {
    CLI::App* num =
        app.add_subcommand("num", "Print a decimal number's canonical text and its short display form");
    // Static because the parser fills them after this function has returned; the callback reads
    // them without capturing them.
    static std::string value;
    static int dot = 2;
    num->add_option("VALUE", value, "A plain decimal number, e.g. 1234.5")->required();
    num->add_option("--dot", dot, "Fraction digits of the short form")
        ->default_val(2)
        ->check(CLI::Range(0, 1000));
    num->callback([&exitCode] {
        try {
            const BigDecimal number = BigDecimal::Parse(value);
            // Both strings are built before printf runs, so a failure in either prints nothing to
            // standard output.
            std::printf("%s\n%s\n", number.ToString().c_str(),
                        NumberUnit::NumUnitString(number, dot).c_str());
            exitCode = 0;
        } catch (const std::runtime_error& e) {  // unreadable text, or too long to print
            std::fprintf(stderr, "harbour num: %s\n", e.what());
            exitCode = 1;
        }
    });
}

}  // namespace harbour::app
