#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace harbour::engine {

// A catalog's plural rule: the C expression of its "Plural-Forms: nplurals=N; plural=EXPR;"
// header, which picks the form of a count. It knows what gettext's rules use: n, whole
// numbers, ( ), ! ?:, || &&, == != < > <= >=, + - * / %. Without a header, English: n != 1.
class PluralRule {
public:
    PluralRule();
    // The rule of a catalog header (all of it); nothing when it names no Plural-Forms or
    // its expression does not parse.
    static std::optional<PluralRule> FromHeader(std::string_view header);
    // The rule of one expression with `forms` forms; nothing when it does not parse.
    static std::optional<PluralRule> Parse(std::string_view expression, std::uint32_t forms);

    // The form of count `n`, 0 to forms() - 1 (a rule that answers outside picks form 0; a
    // division by 0 is 0).
    std::uint32_t Index(std::uint64_t n) const;
    std::uint32_t forms() const { return forms_; }

private:
    enum class Op : std::uint8_t {
        Number,
        N,
        Not,
        Neg,
        Mul,
        Div,
        Mod,
        Add,
        Sub,
        Lt,
        Gt,
        Le,
        Ge,
        Eq,
        Ne,
        And,
        Or,
        If
    };
    struct Node {
        Op op = Op::Number;
        std::uint64_t value = 0;
        // Operands by index into nodes_ (the ternary's condition, then, else).
        std::int32_t a = -1, b = -1, c = -1;
    };
    friend class PluralParser;

    std::uint64_t Eval(std::int32_t node, std::uint64_t n) const;

    std::vector<Node> nodes_;
    std::int32_t root_ = 0;
    std::uint32_t forms_ = 2;
};

}  // namespace harbour::engine
