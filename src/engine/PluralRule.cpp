/*
 * Turns the plural expression of a catalog header into a tree of nodes and evaluates that tree for
 * a count. FromHeader cuts the form count and the expression out of the header and hands them to
 * Parse, which lets a PluralParser fill the rule's node vector. Operands are pushed before the
 * node that uses them, so the root is the last one added. Index then walks the tree from the root
 * through Eval, in unsigned 64-bit arithmetic throughout.
 */
#include "engine/PluralRule.h"

#include <cctype>
#include <charconv>
#include <string>

namespace harbour::engine {

// A recursive-descent parser of C's precedence, from the ternary down to the operands.
class PluralParser {
public:
    PluralParser(std::string_view text, PluralRule& rule) : text_(text), rule_(rule) {}

    bool Run() {
        rule_.root_ = Ternary();
        Skip();
        // Text left over after a complete expression fails the parse, so "n 1" is rejected rather
        // than read as n.
        return ok_ && at_ == text_.size();
    }

private:
    using Op = PluralRule::Op;

    // Returns an index, not a pointer, because a later push_back may move the nodes.
    std::int32_t Add(Op op, std::int32_t a = -1, std::int32_t b = -1, std::int32_t c = -1,
                     std::uint64_t value = 0) {
        rule_.nodes_.push_back({op, value, a, b, c});
        return static_cast<std::int32_t>(rule_.nodes_.size() - 1);
    }

    void Skip() {
        while (at_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[at_]))) ++at_;
    }

    // Takes `token` when it comes next.
    bool Take(std::string_view token) {
        Skip();
        if (text_.substr(at_, token.size()) != token) return false;
        at_ += token.size();
        return true;
    }

    // The branches recurse into Ternary, so chains group to the right. "n==1 ? 0 : 1" gives the
    // nodes n, 1, Eq(0,1), 0, 1, If(2,3,4), with root 5.
    std::int32_t Ternary() {
        const std::int32_t condition = Binary(0);
        if (!Take("?")) return condition;
        const std::int32_t then = Ternary();
        if (!Take(":")) ok_ = false;
        return Add(Op::If, condition, then, Ternary());
    }

    // Levels from the loosest: || && (== !=) (<= >= < >) (+ -) (* / %); the longer token first.
    std::int32_t Binary(std::size_t level) {
        struct Token {
            std::string_view text;
            Op op;
        };
        static const std::vector<std::vector<Token>> kLevels = {
            {{"||", Op::Or}},
            {{"&&", Op::And}},
            {{"==", Op::Eq}, {"!=", Op::Ne}},
            {{"<=", Op::Le}, {">=", Op::Ge}, {"<", Op::Lt}, {">", Op::Gt}},
            {{"+", Op::Add}, {"-", Op::Sub}},
            {{"*", Op::Mul}, {"/", Op::Div}, {"%", Op::Mod}},
        };
        if (level == kLevels.size()) return Unary();
        std::int32_t left = Binary(level + 1);
        for (bool more = true; more && ok_;) {
            more = false;
            for (const Token& token : kLevels[level]) {
                if (Take(token.text)) {
                    // The right operand is parsed one level tighter and the result becomes the new
                    // left, so equal operators group to the left: 10-3-2 is (10-3)-2 = 5.
                    left = Add(token.op, left, Binary(level + 1));
                    more = true;
                    break;
                }
            }
        }
        return left;
    }

    std::int32_t Unary() {
        if (Take("!")) return Add(Op::Not, Unary());
        if (Take("-")) return Add(Op::Neg, Unary());
        if (Take("(")) {
            const std::int32_t inner = Ternary();
            if (!Take(")")) ok_ = false;
            return inner;
        }
        if (Take("n")) return Add(Op::N);
        Skip();
        std::uint64_t value = 0;
        const char* begin = text_.data() + at_;
        const auto [end, error] = std::from_chars(begin, text_.data() + text_.size(), value);
        if (error != std::errc()) {
            // A missing operand or a number beyond 64 bits ends up here. A node is still added so
            // that callers get a valid index while ok_ carries the failure up to Run.
            ok_ = false;
            return Add(Op::Number);
        }
        at_ += static_cast<std::size_t>(end - begin);
        return Add(Op::Number, -1, -1, -1, value);
    }

    std::string_view text_;
    PluralRule& rule_;
    std::size_t at_ = 0;
    bool ok_ = true;
};

// The tree for n != 1: node 2 compares node 0 (n) with node 1 (the number 1). A count of 1 gives
// form 0, a count of 5 gives form 1.
PluralRule::PluralRule() : nodes_{{Op::N}, {Op::Number, 1}, {Op::Ne, 0, 0, 1}}, root_(2) {}

std::optional<PluralRule> PluralRule::Parse(std::string_view expression, std::uint32_t forms) {
    if (forms < 1) return std::nullopt;
    PluralRule rule;
    rule.nodes_.clear();
    rule.forms_ = forms;
    if (!PluralParser(expression, rule).Run()) return std::nullopt;
    return rule;
}

std::optional<PluralRule> PluralRule::FromHeader(std::string_view header) {
    const auto line = header.find("Plural-Forms:");
    if (line == std::string_view::npos) return std::nullopt;
    std::string_view field = header.substr(line);
    field = field.substr(0, field.find('\n'));
    const auto count = field.find("nplurals=");
    // The search starts past "nplurals=", 9 characters long. From "nplurals=2; plural=n>1;" come 2
    // forms and the expression "n>1".
    const auto plural = field.find("plural=", count == std::string_view::npos ? 0 : count + 9);
    if (count == std::string_view::npos || plural == std::string_view::npos) return std::nullopt;
    std::uint32_t forms = 0;
    const char* digits = field.data() + count + 9;
    if (std::from_chars(digits, field.data() + field.size(), forms).ec != std::errc()) return std::nullopt;
    std::string_view expression = field.substr(plural + 7);
    // Without a semicolon, find returns npos and the expression runs to the end of the line.
    expression = expression.substr(0, expression.find(';'));
    return Parse(expression, forms);
}

std::uint64_t PluralRule::Eval(std::int32_t at, std::uint64_t n) const {
    const Node& node = nodes_[static_cast<std::size_t>(at)];
    // Operands are evaluated only when called, so && || and ?: skip the side they don't need, as
    // in C.
    const auto a = [&] { return Eval(node.a, n); };
    const auto b = [&] { return Eval(node.b, n); };
    switch (node.op) {
        case Op::Number:
            return node.value;
        case Op::N:
            return n;
        case Op::Not:
            return !a();
        case Op::Neg:
            return 0 - a();
        case Op::Mul:
            return a() * b();
        case Op::Div: {
            const std::uint64_t divisor = b();
            return divisor == 0 ? 0 : a() / divisor;
        }
        case Op::Mod: {
            const std::uint64_t divisor = b();
            return divisor == 0 ? 0 : a() % divisor;
        }
        case Op::Add:
            return a() + b();
        case Op::Sub:
            // Differences below zero wrap: with n = 1, n-2 is 2^64-1, so n-2 < 5 is false.
            return a() - b();
        case Op::Lt:
            return a() < b();
        case Op::Gt:
            return a() > b();
        case Op::Le:
            return a() <= b();
        case Op::Ge:
            return a() >= b();
        case Op::Eq:
            return a() == b();
        case Op::Ne:
            return a() != b();
        case Op::And:
            return a() && b();
        case Op::Or:
            return a() || b();
        case Op::If:
            return a() ? b() : Eval(node.c, n);
    }
    return 0;
}

std::uint32_t PluralRule::Index(std::uint64_t n) const {
    const std::uint64_t index = Eval(root_, n);
    // Compared before narrowing to 32 bits; otherwise 2^32+1 would turn into 1 and pass for a
    // valid form.
    return index < forms_ ? static_cast<std::uint32_t>(index) : 0;
}

}  // namespace harbour::engine
