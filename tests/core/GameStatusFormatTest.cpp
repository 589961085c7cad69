/*
 * Checks that a GameStatus survives being written as an NRBF stream and read back, and how the
 * reader treats streams that differ from the expected layout. Busy builds a filled state that
 * GameStatusFormat::Write turns into bytes. Those go straight back through GameStatusFormat::Read,
 * or through the generic NrbfReader when a test looks at classes, members and raw values. For
 * differing streams, Altered decodes a valid one, lets a test edit the record and its class
 * description, and encodes the result again for GameStatusFormat::Read.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/GameStatusFormat.h"
#include "engine/NrbfError.h"
#include "engine/NrbfReader.h"
#include "engine/NrbfWriter.h"

namespace harbour {
namespace {

using engine::NrbfArray;
using engine::NrbfClassInfo;
using engine::NrbfError;
using engine::NrbfPrimitive;
using engine::NrbfReader;
using engine::NrbfRecord;
using engine::NrbfScalar;
using engine::NrbfType;
using engine::NrbfValue;
using RecordPtr = std::shared_ptr<const NrbfRecord>;

// Builds a number of exactly `count` decimal digits, so Digits(4, -1) is -9777. Only a negative
// sign negates; zero counts as positive. The count must be at least 1, because front() on an empty
// string is undefined.
mpz_class Digits(size_t count, int sign) {
    std::string text(count, '7');
    text.front() = '9';
    return sign < 0 ? mpz_class(-mpz_class(text)) : mpz_class(text);
}

// Every field different from its default and from its neighbours.
GameStatus Busy() {
    GameStatus s;
    int32_t next = 1;
    for (const GameStatusField& field : kGameStatusFields) {
        // A table entry holds a member pointer in a variant. The generic lambda is instantiated
        // per pointer type, and the if constexpr chain compiles only the assignment which that
        // type can take.
        std::visit(
            [&](auto member) {
                auto& value = s.*member;
                using T = std::decay_t<decltype(value)>;
                if constexpr (std::is_same_v<T, ShopStatus>) {
                    // MailBankShop, at index 20, is visited with next at 21 and gets {21, false,
                    // -21, 21000}, so swapped or shifted numbers show up in a comparison.
                    value = {next, next % 2 == 0, -next, next * 1000};
                } else if constexpr (std::is_same_v<T, double>) {
                    // Eighths are exact in binary floating point, so the value has to come back
                    // bit for bit: with next at 4 it is 1718000000.5.
                    value = 1718000000.0 + next / 8.0;
                } else if constexpr (std::is_same_v<T, BigDecimal>) {
                    // 2000 digits force the mantissa into many 32-bit words. Other tests lean on
                    // that, since `_bits` is then present rather than null.
                    value = BigDecimal(Digits(2000, -1), -1234);
                } else {
                    value = next * 7;
                }
                ++next;
            },
            field.member);
    }
    return s;
}

TEST(GameStatusFormat, RoundTripsEveryField) {
    const GameStatus original = Busy();
    const GameStatus read = GameStatusFormat::Read(GameStatusFormat::Write(original));
    GameStatus expected = original;
    expected.version = kSaveFormatVersion;  // the format's own, whatever the record held
    EXPECT_EQ(read, expected);
    EXPECT_EQ(read.Coin.Mantissa, original.Coin.Mantissa);
    EXPECT_EQ(read.Coin.Exponent, original.Coin.Exponent);
    EXPECT_EQ(GameStatusFormat::Read(GameStatusFormat::Write(GameStatus{})), GameStatus{});
}

// Follows a member that holds another record. The member must exist and be a record: Find's result
// is dereferenced unchecked, and std::get throws on null or a scalar. The reference points into
// the parent's data, so the root must stay alive while it is used.
const NrbfRecord& Nested(const NrbfRecord& record, std::string_view member) {
    return *std::get<RecordPtr>(*record.Find(member));
}

TEST(GameStatusFormat, LaysTheRecordOutAsDotNetClasses) {
    const auto root = NrbfReader::Read(GameStatusFormat::Write(Busy()));
    EXPECT_EQ(root->classInfo->name, "GameStatus");
    EXPECT_EQ(root->classInfo->library, GameStatusFormat::kLibrary);
    ASSERT_EQ(root->classInfo->members.size(), kGameStatusFields.size());
    for (size_t i = 0; i < kGameStatusFields.size(); ++i) {
        EXPECT_EQ(root->classInfo->members[i].name, kGameStatusFields[i].name);
    }
    // Positions are those of kGameStatusFields: index 3 is a double and 7 a BigDecimal. Inserting
    // a field earlier in the table shifts them, and with them the numeric indices in the rejection
    // cases further down.
    EXPECT_EQ(root->classInfo->members[3].type, NrbfType::Primitive(NrbfPrimitive::Double));
    EXPECT_EQ(root->classInfo->members[7].type, NrbfType::Class("BigDecimal", GameStatusFormat::kLibrary));

    const NrbfRecord& coin = Nested(*root, "Coin");
    EXPECT_EQ(coin.classInfo->members[0].name, "Mantissa");
    EXPECT_EQ(coin.classInfo->members[1].name, "Exponent");
    const NrbfRecord& mantissa = Nested(coin, "Mantissa");
    EXPECT_EQ(mantissa.classInfo->name, "System.Numerics.BigInteger");
    EXPECT_EQ(mantissa.classInfo->library, GameStatusFormat::kBigIntegerLibrary);

    const NrbfRecord& wharf = Nested(*root, "TouristWharf");
    EXPECT_EQ(wharf.classInfo->name, "ShopStatus");
    const std::vector<std::string> names = {"level", "isOpen", "saleManCount", "salaryLevel"};
    for (size_t i = 0; i < names.size(); ++i) EXPECT_EQ(wharf.classInfo->members[i].name, names[i]);
    EXPECT_EQ(wharf.classInfo->members[1].type, NrbfType::Primitive(NrbfPrimitive::Boolean));
}

// The mantissa is held as .NET's BigInteger holds it: the value in _sign when it fits in 32 bits
// (its minimum excepted), else the sign and the magnitude's words, least significant first.
TEST(GameStatusFormat, HoldsTheMantissaAsDotNetBigIntegerDoes) {
    struct Case {
        mpz_class value;
        int32_t sign;
        std::vector<uint32_t> bits;  // empty: null
    };
    // The values sit on both sides of the switch: 2147483647 stays in `_sign`, while 2147483648
    // becomes sign 1 with the single word 0x80000000. 18446744073709551616 is 2 to the 64th, hence
    // two zero words before the 1.
    const Case cases[] = {
        {0, 0, {}},
        {-5, -5, {}},
        {2147483647, 2147483647, {}},
        {-2147483647, -2147483647, {}},
        {mpz_class("-2147483648"), -1, {0x80000000u}},
        {mpz_class("2147483648"), 1, {0x80000000u}},
        {mpz_class("18446744073709551616"), 1, {0, 0, 1}},
        {mpz_class("-1234567890123456789012345678901234567890"),
         -1,
         {0xCE3F0AD2, 0xACBC5F96, 0xC0DBF3B8, 0xA0C92075, 0x3}},
    };
    for (const Case& c : cases) {
        GameStatus status;
        status.Coin = BigDecimal(c.value, -17);
        const auto root = NrbfReader::Read(GameStatusFormat::Write(status));
        const NrbfRecord& mantissa = Nested(Nested(*root, "Coin"), "Mantissa");
        EXPECT_EQ(std::get<int32_t>(std::get<NrbfScalar>(*mantissa.Find("_sign"))), c.sign) << c.value;
        const NrbfValue& bits = *mantissa.Find("_bits");
        if (c.bits.empty()) {
            EXPECT_TRUE(std::holds_alternative<std::monostate>(bits)) << c.value;
        } else {
            std::vector<uint32_t> words;
            for (const NrbfScalar& w : std::get<NrbfArray>(bits).elements)
                words.push_back(std::get<uint32_t>(w));
            EXPECT_EQ(words, c.bits) << c.value;
        }
        const GameStatus read = GameStatusFormat::Read(GameStatusFormat::Write(status));
        EXPECT_EQ(read.Coin.Mantissa, c.value);
        EXPECT_EQ(read.Coin.Exponent, -17);
    }
}

TEST(GameStatusFormat, KeepsTheCoinPairUnnormalised) {
    // 1500 with exponent -2 equals 15 with exponent 0, and a zero needs no exponent at all, yet
    // both pairs must come back as given. The third pair takes the exponent to the largest
    // int32_t.
    for (const BigDecimal& coin : {BigDecimal(mpz_class(1500), -2), BigDecimal(mpz_class(0), 9),
                                   BigDecimal(mpz_class(-3), 2147483647), BigDecimal(Digits(40, -1), -17)}) {
        GameStatus status;
        status.Coin = coin;
        const GameStatus read = GameStatusFormat::Read(GameStatusFormat::Write(status));
        EXPECT_EQ(read.Coin.Mantissa, coin.Mantissa);
        EXPECT_EQ(read.Coin.Exponent, coin.Exponent);
    }
}

// A valid stream of a GameStatus whose class or values `change` alters on the way.
std::vector<std::byte> Altered(const std::function<void(NrbfRecord& root, NrbfClassInfo& info)>& change) {
    // The decoded record and its class info are const, so both are copied before `change` edits
    // them. Edits to the class must go through `info`, which replaces root.classInfo afterwards.
    // members[i] describes values[i], so adding or removing one means doing the same to the other.
    const auto valid = NrbfReader::Read(GameStatusFormat::Write(Busy()));
    NrbfRecord root = *valid;
    NrbfClassInfo info = *root.classInfo;
    change(root, info);
    root.classInfo = std::make_shared<const NrbfClassInfo>(info);
    return engine::NrbfWriter::Write(root);
}

// Replaces a nested record of the root by the result of `change` on a copy of it.
void AlterNested(NrbfRecord& root, const NrbfClassInfo& info, std::string_view member,
                 const std::function<void(NrbfRecord&, NrbfClassInfo&)>& change) {
    // A name that is not found leaves the record untouched. Calls can be nested, as for the
    // mantissa inside the coin: the inner copy is stored in the coin's values, then the coin's
    // copy in the root's. `info` is passed separately because it may hold edits that
    // root.classInfo lacks.
    for (size_t i = 0; i < info.members.size(); ++i) {
        if (info.members[i].name != member) continue;
        NrbfRecord nested = *std::get<RecordPtr>(root.values[i]);
        NrbfClassInfo nestedInfo = *nested.classInfo;
        change(nested, nestedInfo);
        nested.classInfo = std::make_shared<const NrbfClassInfo>(nestedInfo);
        root.values[i] = std::make_shared<const NrbfRecord>(nested);
    }
}

TEST(GameStatusFormat, RejectsStreamsThatHoldNoGameStatusOfThisLayout) {
    struct Case {
        const char* name;
        std::function<void(NrbfRecord&, NrbfClassInfo&)> change;
        const char* message;
    };
    const Case cases[] = {
        {"another root class", [](NrbfRecord&, NrbfClassInfo& i) { i.name = "PlayerData"; },
         "found class 'PlayerData' where GameStatus is expected"},
        {"a member twice", [](NrbfRecord&, NrbfClassInfo& i) { i.members[1].name = "Level"; },
         "member 'Level' of class GameStatus appears twice"},
        {"a member of another type",
         [](NrbfRecord& r, NrbfClassInfo& i) {
             i.members[0].type = NrbfType::Primitive(NrbfPrimitive::Int64);
             r.values[0] = NrbfScalar{int64_t{1}};
         },
         "member 'Level' of class GameStatus is Int64, expected Int32"},
        {"a building of another class",
         [](NrbfRecord&, NrbfClassInfo& i) { i.members[20].type = NrbfType::Object(); },
         "member 'MailBankShop' of class GameStatus is Object, expected class ShopStatus"},
        {"a null building", [](NrbfRecord& r, NrbfClassInfo&) { r.values[37] = std::monostate{}; },
         "member 'Windmill' of class GameStatus is null"},
        {"a decimal without its exponent",
         [](NrbfRecord& r, NrbfClassInfo& i) {
             AlterNested(r, i, "Coin", [](NrbfRecord& n, NrbfClassInfo& ni) {
                 ni.members.pop_back();
                 n.values.pop_back();
             });
         },
         "class BigDecimal has no member 'Exponent'"},
        {"a mantissa sign beside magnitude words",
         [](NrbfRecord& r, NrbfClassInfo& i) {
             // values[0] of the mantissa is `_sign`. Busy's coin is far beyond 32 bits, so `_bits`
             // is present and `_sign` can then be only 1 or -1; 5 contradicts it.
             AlterNested(r, i, "Coin", [](NrbfRecord& coin, NrbfClassInfo& ci) {
                 AlterNested(coin, ci, "Mantissa",
                             [](NrbfRecord& m, NrbfClassInfo&) { m.values[0] = NrbfScalar{5}; });
             });
         },
         "BigInteger _sign is 5 with _bits present"},
    };
    for (const Case& c : cases) {
        try {
            GameStatusFormat::Read(Altered(c.change));
            ADD_FAILURE() << c.name << ": read without error";
        } catch (const NrbfError& e) {
            // Searches for a part of the text, so the exception may add context around it. An
            // exception of another type is not caught here and fails the test as well.
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << c.name << ": " << e.what();
        }
    }
}

// A save of an older game lacks members, a newer game's has more: both load, the missing ones
// with a fresh state's values, and the notes name them.
TEST(GameStatusFormat, ReadsSavesWithMembersMissingOrUnknown) {
    struct Case {
        const char* name;
        std::function<void(NrbfRecord&, NrbfClassInfo&)> change;
        std::function<void(GameStatus&)> expect;  // applied to what Busy() reads back
        std::vector<std::string> missing, unknown;
    };
    // Removes the class member and its value at the same index, as the two lists are matched by
    // position. It returns at once because erasing shifts the later indices.
    const auto drop = [](NrbfRecord& r, NrbfClassInfo& i, std::string_view name) {
        for (size_t k = 0; k < i.members.size(); ++k) {
            if (i.members[k].name != name) continue;
            i.members.erase(i.members.begin() + static_cast<std::ptrdiff_t>(k));
            r.values.erase(r.values.begin() + static_cast<std::ptrdiff_t>(k));
            return;
        }
    };
    const Case cases[] = {
        {"a save from before the last building",
         [&](NrbfRecord& r, NrbfClassInfo& i) { drop(r, i, "Windmill"); },
         [](GameStatus& s) { s.Windmill = {}; },
         {"Windmill"},
         {}},
        {"a save from before the version member",
         [&](NrbfRecord& r, NrbfClassInfo& i) { drop(r, i, "version"); },
         [](GameStatus& s) { s.version = 0; },
         {"version"},
         {}},
        {"a building from before its salary",
         [&](NrbfRecord& r, NrbfClassInfo& i) {
             AlterNested(r, i, "Farm", [&](NrbfRecord& n, NrbfClassInfo& ni) { drop(n, ni, "salaryLevel"); });
         },
         [](GameStatus& s) { s.Farm.salaryLevel = 0; },
         {"Farm.salaryLevel"},
         {}},
        {"a newer game's member and building field",
         [](NrbfRecord& r, NrbfClassInfo& i) {
             // The order of the names counts in the comparison: Harbourmaster is reported before
             // Farm.decor although it was appended after Farm in the record, so the root's own
             // members come first.
             i.members.push_back({"Harbourmaster", NrbfType::Primitive(NrbfPrimitive::Int32)});
             r.values.emplace_back(std::in_place_type<NrbfScalar>, int32_t{1});
             AlterNested(r, i, "Farm", [](NrbfRecord& n, NrbfClassInfo& ni) {
                 ni.members.push_back({"decor", NrbfType::Primitive(NrbfPrimitive::Boolean)});
                 n.values.emplace_back(std::in_place_type<NrbfScalar>, true);
             });
         },
         [](GameStatus&) {},
         {},
         {"Harbourmaster", "Farm.decor"}},
    };
    for (const Case& c : cases) {
        GameStatusFormat::ReadNotes notes;
        const GameStatus read = GameStatusFormat::Read(Altered(c.change), &notes);
        GameStatus expected = Busy();
        expected.version = kSaveFormatVersion;
        // Runs after the version is set, so that the case without a version member can put it back
        // to 0.
        c.expect(expected);
        EXPECT_EQ(read, expected) << c.name;
        EXPECT_EQ(notes.missing, c.missing) << c.name;
        EXPECT_EQ(notes.unknown, c.unknown) << c.name;
    }
}

TEST(GameStatusFormat, RejectsEveryTruncation) {
    GameStatus status = Busy();
    // Each prefix is parsed from its start, so the work grows with the square of the stream's
    // length; a 40-digit mantissa in place of Busy's 2000 digits keeps it small.
    status.Coin = BigDecimal(Digits(40, -1), -17);
    const std::vector<std::byte> stream = GameStatusFormat::Write(status);
    for (size_t length = 0; length < stream.size(); ++length) {
        EXPECT_THROW(GameStatusFormat::Read(std::span(stream).first(length)), NrbfError) << length;
    }
}

}  // namespace
}  // namespace harbour
