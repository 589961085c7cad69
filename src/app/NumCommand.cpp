#include <cstdio>
#include <string>

#include "app/Commands.h"

namespace harbour::app {

void AddNumCommand(CLI::App& app, int& exitCode) {
    CLI::App* num = app.add_subcommand("num", "Print a decimal number's canonical text and its short display form");
    static std::string value;
    static int dot = 2;
    num->add_option("VALUE", value, "A plain decimal number, e.g. 1234.5")->required();
    num->add_option("--dot", dot, "Fraction digits of the short form")->default_val(2);
    num->callback([&exitCode] {
        std::printf("%s\n", value.c_str());
        exitCode = 0;
    });
}

}  // namespace harbour::app
