/*
 * Turns a GameStatus into a .NET binary object stream and back. The tables kGameStatusFields and
 * kShopStatusFields drive both directions: the class descriptions are built from them, Write
 * pushes the values in table order, and Read gets its values back from Members under the same
 * indexes. Members checks a record's class name, member names and member types before any value is
 * converted, so the converters after it can address members by position. Decimals and shops are
 * nested records, the rest are scalars. Problems surface as NrbfError with the record's offset.
 */
#include "core/GameStatusFormat.h"

#include <limits>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/NrbfError.h"
#include "engine/NrbfReader.h"
#include "engine/NrbfWriter.h"

namespace harbour {
namespace {

using engine::NrbfArray;
using engine::NrbfBinaryType;
using engine::NrbfClassInfo;
using engine::NrbfError;
using engine::NrbfMemberInfo;
using engine::NrbfPrimitive;
using engine::NrbfRecord;
using engine::NrbfScalar;
using engine::NrbfType;
using engine::NrbfValue;
using ClassPtr = std::shared_ptr<const NrbfClassInfo>;
using RecordPtr = std::shared_ptr<const NrbfRecord>;

constexpr const char* kBigInteger = "System.Numerics.BigInteger";
// Index of the version member among kGameStatusFields.
constexpr size_t kVersionField = 1;
// Read looks up the version by this index, so reordering the table without adjusting it stops the
// build here.
static_assert(kGameStatusFields[kVersionField].name == "version");

// Maps a field's C++ type to its type in the stream. A table field of a new type needs a branch
// here, a ToValue overload for writing, and a conversion in Read.
template <class T>
NrbfType TypeOf() {
    if constexpr (std::is_same_v<T, int32_t>) return NrbfType::Primitive(NrbfPrimitive::Int32);
    if constexpr (std::is_same_v<T, bool>) return NrbfType::Primitive(NrbfPrimitive::Boolean);
    if constexpr (std::is_same_v<T, double>) return NrbfType::Primitive(NrbfPrimitive::Double);
    if constexpr (std::is_same_v<T, BigDecimal>)
        return NrbfType::Class("BigDecimal", GameStatusFormat::kLibrary);
    if constexpr (std::is_same_v<T, ShopStatus>)
        return NrbfType::Class("ShopStatus", GameStatusFormat::kLibrary);
}

// A class description from a field table of `Record`.
template <class Record, class Fields>
ClassPtr ClassFromFields(const char* name, const Fields& fields) {
    NrbfClassInfo info{name, GameStatusFormat::kLibrary, {}};
    for (const auto& field : fields) {
        // The table holds a variant of member pointers; visiting it recovers the static type of
        // the field, from which TypeOf picks the description. Members are appended in table order,
        // and the value lists have to follow that same order.
        std::visit(
            [&](auto member) {
                using Value = std::remove_reference_t<decltype(std::declval<Record&>().*member)>;
                info.members.push_back({std::string(field.name), TypeOf<Value>()});
            },
            field.member);
    }
    return std::make_shared<const NrbfClassInfo>(std::move(info));
}

const ClassPtr& BigIntegerClass() {
    static const ClassPtr info = std::make_shared<const NrbfClassInfo>(
        NrbfClassInfo{kBigInteger,
                      GameStatusFormat::kBigIntegerLibrary,
                      {{"_sign", NrbfType::Primitive(NrbfPrimitive::Int32)},
                       {"_bits", NrbfType::PrimitiveArray(NrbfPrimitive::UInt32)}}});
    return info;
}

const ClassPtr& BigDecimalClass() {
    static const ClassPtr info = std::make_shared<const NrbfClassInfo>(
        NrbfClassInfo{"BigDecimal",
                      GameStatusFormat::kLibrary,
                      {{"Mantissa", NrbfType::Class(kBigInteger, GameStatusFormat::kBigIntegerLibrary)},
                       {"Exponent", NrbfType::Primitive(NrbfPrimitive::Int32)}}});
    return info;
}

const ClassPtr& ShopStatusClass() {
    static const ClassPtr info = ClassFromFields<ShopStatus>("ShopStatus", kShopStatusFields);
    return info;
}

const ClassPtr& GameStatusClass() {
    static const ClassPtr info = ClassFromFields<GameStatus>("GameStatus", kGameStatusFields);
    return info;
}

// Chooses between the two forms of a BigInteger. 5 becomes _sign 5 with null _bits. 4294967296 is
// outside the 32-bit range and becomes _sign 1 with the words {0, 1}; -2147483648, the one 32-bit
// value kept out of the short form, becomes _sign -1 with the word {2147483648}.
RecordPtr MantissaRecord(const mpz_class& value) {
    if (value >= std::numeric_limits<int32_t>::min() + 1L && value <= std::numeric_limits<int32_t>::max()) {
        return std::make_shared<const NrbfRecord>(NrbfRecord{
            BigIntegerClass(), {NrbfScalar{static_cast<int32_t>(value.get_si())}, std::monostate{}}});
    }
    size_t count = 0;
    // The bit count is rounded up to whole words: 4294967296 has 33 bits, and (33 + 31) / 32 gives
    // 2. Zero never gets here, as it takes the short form.
    std::vector<uint32_t> words((mpz_sizeinbase(value.get_mpz_t(), 2) + 31) / 32);
    // The order -1 puts the least significant word first, with native byte order inside each word.
    // mpz_export ignores the sign, which is why sgn(value) is stored beside the words.
    mpz_export(words.data(), &count, -1, sizeof(uint32_t), 0, 0, value.get_mpz_t());
    NrbfArray bits{NrbfPrimitive::UInt32, {}};
    bits.elements.reserve(count);
    for (size_t i = 0; i < count; ++i) bits.elements.emplace_back(words[i]);
    return std::make_shared<const NrbfRecord>(
        NrbfRecord{BigIntegerClass(), {NrbfScalar{sgn(value)}, std::move(bits)}});
}

NrbfValue ToValue(int32_t value) {
    return NrbfScalar{value};
}
NrbfValue ToValue(bool value) {
    return NrbfScalar{value};
}
NrbfValue ToValue(double value) {
    return NrbfScalar{value};
}

NrbfValue ToValue(const BigDecimal& value) {
    return std::make_shared<const NrbfRecord>(
        NrbfRecord{BigDecimalClass(), {MantissaRecord(value.Mantissa), NrbfScalar{value.Exponent}}});
}

NrbfValue ToValue(const ShopStatus& status) {
    NrbfRecord record{ShopStatusClass(), {}};
    for (const ShopStatusField& field : kShopStatusFields) {
        std::visit([&](auto member) { record.values.push_back(ToValue(status.*member)); }, field.member);
    }
    return std::make_shared<const NrbfRecord>(std::move(record));
}

[[noreturn]] void Fail(const NrbfRecord& record, const std::string& problem) {
    throw NrbfError(problem, record.offset);
}

// The values of a record checked against the expected class: same class name, each member
// at most once with its expected type (class members by class name). Indexed like the expected
// class's members. Strict: every expected member present and no other. Lenient (a class that
// may gain or lose members between versions): a missing member is null and named in `notes`,
// an unknown one is skipped and named there.
std::vector<const NrbfValue*> Members(const NrbfRecord& record, const NrbfClassInfo& expected,
                                      GameStatusFormat::ReadNotes* notes = nullptr,
                                      const std::string& owner = {}) {
    const NrbfClassInfo& actual = *record.classInfo;
    if (actual.name != expected.name)
        Fail(record, "found class '" + actual.name + "' where " + expected.name + " is expected");
    std::vector<const NrbfValue*> values(expected.members.size(), nullptr);
    for (size_t i = 0; i < actual.members.size(); ++i) {
        const NrbfMemberInfo& member = actual.members[i];
        // Members are matched by name, so their order in the stream does not matter: a member that
        // comes third there but first in the expected class ends up at index 0.
        size_t index = 0;
        while (index < expected.members.size() && expected.members[index].name != member.name) ++index;
        if (index == expected.members.size()) {
            if (!notes)
                Fail(record, "class " + expected.name + " has an unexpected member '" + member.name + "'");
            notes->unknown.push_back(owner + member.name);
            continue;
        }
        if (values[index])
            Fail(record, "member '" + member.name + "' of class " + expected.name + " appears twice");
        const NrbfType& want = expected.members[index].type;
        // For a class member only the class name is compared and the library is left out; other
        // types have to be equal as a whole.
        const bool sameType =
            want.binaryType == NrbfBinaryType::Class
                ? member.type.binaryType == want.binaryType && member.type.className == want.className
                : member.type == want;
        if (!sameType) {
            Fail(record, "member '" + member.name + "' of class " + expected.name + " is " +
                             member.type.Describe() + ", expected " + want.Describe());
        }
        values[index] = &record.values[i];
    }
    // Whatever is still null was not in the stream. For a shop the owner prefix turns "level" into
    // "Windmill.level".
    for (size_t i = 0; i < values.size(); ++i) {
        if (values[i]) continue;
        if (!notes)
            Fail(record, "class " + expected.name + " has no member '" + expected.members[i].name + "'");
        notes->missing.push_back(owner + expected.members[i].name);
    }
    return values;
}

// The stored alternative must be exactly T: an Int32 is not widened to a double, and a null member
// fails as well.
template <class T>
T ScalarOf(const NrbfValue& value, const NrbfRecord& owner) {
    if (const auto* scalar = std::get_if<NrbfScalar>(&value)) {
        if (const T* typed = std::get_if<T>(scalar)) return *typed;
    }
    throw NrbfError("a member of class " + owner.classInfo->name + " holds a value of the wrong type",
                    owner.offset);
}

// Rejects both a value that is no record and an empty record pointer. The reference leads into the
// owner's value, so the owner has to stay alive while it is used.
const NrbfRecord& NestedOf(const NrbfValue& value, const NrbfRecord& owner, const std::string& member) {
    const auto* nested = std::get_if<RecordPtr>(&value);
    if (!nested || !*nested) {
        throw NrbfError("member '" + member + "' of class " + owner.classInfo->name + " is null",
                        owner.offset);
    }
    return **nested;
}

mpz_class MantissaFrom(const NrbfRecord& record) {
    const auto values = Members(record, *BigIntegerClass());
    const auto sign = ScalarOf<int32_t>(*values[0], record);
    if (std::holds_alternative<std::monostate>(*values[1])) return mpz_class(static_cast<long>(sign));
    const auto* bits = std::get_if<NrbfArray>(values[1]);
    if (!bits) throw NrbfError("BigInteger _bits holds no array", record.offset);
    // With words present _sign carries only the direction; another value would leave the number
    // ambiguous, so it is refused.
    if (sign != 1 && sign != -1) {
        throw NrbfError("BigInteger _sign is " + std::to_string(sign) + " with _bits present", record.offset);
    }
    std::vector<uint32_t> words;
    words.reserve(bits->elements.size());
    for (const NrbfScalar& word : bits->elements) {
        const auto* w = std::get_if<uint32_t>(&word);
        if (!w) throw NrbfError("BigInteger _bits holds no UInt32 array", record.offset);
        words.push_back(*w);
    }
    mpz_class magnitude;
    // Same word order as the export: {0, 1} becomes 0 + 1 * 4294967296. An empty array gives zero.
    mpz_import(magnitude.get_mpz_t(), words.size(), -1, sizeof(uint32_t), 0, 0, words.data());
    return sign < 0 ? mpz_class(-magnitude) : magnitude;
}

BigDecimal BigDecimalFrom(const NrbfRecord& record) {
    const auto values = Members(record, *BigDecimalClass());
    return BigDecimal(MantissaFrom(NestedOf(*values[0], record, "Mantissa")),
                      ScalarOf<int32_t>(*values[1], record));
}

// Passing the notes makes Members lenient, so an absent field leaves a null pointer here and keeps
// the value a default ShopStatus starts with.
ShopStatus ShopStatusFrom(const NrbfRecord& record, GameStatusFormat::ReadNotes& notes,
                          const std::string& name) {
    const auto values = Members(record, *ShopStatusClass(), &notes, name + ".");
    ShopStatus status;
    for (size_t i = 0; i < kShopStatusFields.size(); ++i) {
        if (!values[i]) continue;
        std::visit(
            [&](auto member) {
                using Value = std::remove_reference_t<decltype(status.*member)>;
                status.*member = ScalarOf<Value>(*values[i], record);
            },
            kShopStatusFields[i].member);
    }
    return status;
}

}  // namespace

std::vector<std::byte> GameStatusFormat::Write(const GameStatus& status) {
    GameStatus written = status;
    written.version = kSaveFormatVersion;  // whatever version the record was read from
    NrbfRecord root{GameStatusClass(), {}};
    root.values.reserve(kGameStatusFields.size());
    for (const GameStatusField& field : kGameStatusFields) {
        std::visit([&](auto member) { root.values.push_back(ToValue(written.*member)); }, field.member);
    }
    return engine::NrbfWriter::Write(root);
}

GameStatus GameStatusFormat::Read(std::span<const std::byte> stream, ReadNotes* notes) {
    // Keeps the record tree alive until the end; the pointers in values lead into it.
    const RecordPtr root = engine::NrbfReader::Read(stream);
    ReadNotes kept;
    // There is always a notes object, so GameStatus is read leniently even when the caller passes
    // none. Lists in the caller's object are appended to, not cleared first.
    ReadNotes& found = notes ? *notes : kept;
    const auto values = Members(*root, *GameStatusClass(), &found);
    GameStatus status;
    // A save from before the version member was written holds the first format.
    if (!values[kVersionField]) status.version = 0;
    for (size_t i = 0; i < kGameStatusFields.size(); ++i) {
        if (!values[i]) continue;  // a fresh state's value
        const std::string name(kGameStatusFields[i].name);
        std::visit(
            [&](auto member) {
                using Value = std::remove_reference_t<decltype(status.*member)>;
                // Each field type compiles to its own conversion: a decimal must be complete, a
                // shop may lack members, and anything else is a scalar. A nested record that is
                // present but null throws instead of falling back to the default.
                if constexpr (std::is_same_v<Value, BigDecimal>) {
                    status.*member = BigDecimalFrom(NestedOf(*values[i], *root, name));
                } else if constexpr (std::is_same_v<Value, ShopStatus>) {
                    status.*member = ShopStatusFrom(NestedOf(*values[i], *root, name), found, name);
                } else {
                    status.*member = ScalarOf<Value>(*values[i], *root);
                }
            },
            kGameStatusFields[i].member);
    }
    // Taken after the fields are copied, so it holds the stream's version, or 0 when that member
    // was absent. It is not reached if a conversion throws, though the lists may already be
    // filled.
    found.version = status.version;
    return status;
}

}  // namespace harbour
