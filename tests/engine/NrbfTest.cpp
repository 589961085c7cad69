/*
 * Checks NrbfReader and NrbfWriter against a stream taken from the .NET formatter, against each
 * other, and against broken input. DotNetSample builds by hand the record that kDotNetStream
 * encodes, which ties both directions to a reference outside this code; RichSample adds the kinds
 * of value that stream lacks and goes through a round trip. The valid streams are then cut short
 * and altered byte by byte, and Builder puts together small streams with one known fault and the
 * offset where it must be reported. Bad input has to surface as NrbfError, and bad records given
 * to the writer as std::invalid_argument.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "engine/NrbfError.h"
#include "engine/NrbfReader.h"
#include "engine/NrbfWriter.h"

namespace harbour::engine {
namespace {

using Bytes = std::vector<std::byte>;

Bytes FromHex(std::string_view hex) {
    Bytes out;
    // Two digits make one byte, so "0c" becomes 12. The i + 1 bound leaves out an odd last digit.
    for (size_t i = 0; i + 1 < hex.size(); i += 2) {
        out.push_back(static_cast<std::byte>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
    }
    return out;
}

// What the .NET binary formatter (Mono 6.8) writes for
//   [Serializable] struct S { int v; bool f; }
//   [Serializable] struct D { BigInteger M; int E; }
//   [Serializable] class R { int n; D d; S a; S b; string s; }
// with n 7, d.M int.MinValue, d.E -2, a {3, true}, b {-1, false}, s "hi", in assembly "t".
const Bytes kDotNetStream = FromHex(
    "0001000000ffffffff01000000000000000c0200000038742c2056657273696f6e3d302e302e302e302c2043756c7475"
    "72653d6e65757472616c2c205075626c69634b6579546f6b656e3d6e756c6c0501000000015205000000016e01640161"
    "0162017300040404010801440200000001530200000001530200000002000000070000000c040000005253797374656d"
    "2e4e756d65726963732c2056657273696f6e3d342e302e302e302c2043756c747572653d6e65757472616c2c20507562"
    "6c69634b6579546f6b656e3d6237376135633536313933346530383905fdffffff014402000000014d014504001a5379"
    "7374656d2e4e756d65726963732e426967496e746567657204000000080200000005fbffffff1a53797374656d2e4e75"
    "6d65726963732e426967496e746567657202000000055f7369676e055f626974730007080f04000000ffffffff090600"
    "0000feffffff05f9ffffff015302000000017601660000080102000000030000000101f8fffffff9ffffffffffffff00"
    "06090000000268690f06000000010000000f000000800b");

// Spelled exactly as in kDotNetStream, because the names are written into the stream and any
// difference would change the compared bytes.
const std::string kLib = "t, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
const std::string kNumerics =
    "System.Numerics, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";

std::shared_ptr<const NrbfClassInfo> Info(std::string name, std::string library,
                                          std::vector<NrbfMemberInfo> members) {
    return std::make_shared<const NrbfClassInfo>(
        NrbfClassInfo{std::move(name), std::move(library), std::move(members)});
}

// Values belong to members by position: values[i] is the value of info->members[i]. Nothing is
// checked here, which lets the writer tests build records that break their own declaration.
std::shared_ptr<const NrbfRecord> Make(std::shared_ptr<const NrbfClassInfo> info,
                                       std::vector<NrbfValue> values) {
    return std::make_shared<const NrbfRecord>(NrbfRecord{std::move(info), std::move(values)});
}

NrbfValue I32(int32_t v) {
    // NrbfValue is a variant that has NrbfScalar, itself a variant, as one alternative. Naming the
    // scalar fixes the inner type as int32_t.
    return NrbfScalar{v};
}

// The order of members and values follows the C# declarations above kDotNetStream, since the order
// decides the layout of the bytes written.
std::shared_ptr<const NrbfRecord> DotNetSample() {
    const auto bigInteger = Info("System.Numerics.BigInteger", kNumerics,
                                 {{"_sign", NrbfType::Primitive(NrbfPrimitive::Int32)},
                                  {"_bits", NrbfType::PrimitiveArray(NrbfPrimitive::UInt32)}});
    const auto d = Info("D", kLib,
                        {{"M", NrbfType::Class("System.Numerics.BigInteger", kNumerics)},
                         {"E", NrbfType::Primitive(NrbfPrimitive::Int32)}});
    // One info serves both a and b, so the writer can describe S once and refer back to it for b.
    const auto s = Info("S", kLib,
                        {{"v", NrbfType::Primitive(NrbfPrimitive::Int32)},
                         {"f", NrbfType::Primitive(NrbfPrimitive::Boolean)}});
    const auto r = Info("R", kLib,
                        {{"n", NrbfType::Primitive(NrbfPrimitive::Int32)},
                         {"d", NrbfType::Class("D", kLib)},
                         {"a", NrbfType::Class("S", kLib)},
                         {"b", NrbfType::Class("S", kLib)},
                         {"s", NrbfType::String()}});
    // int.MinValue is -2147483648, held as _sign -1 and the magnitude 2^31 in a single 32-bit
    // word, 0x80000000.
    NrbfArray bits{NrbfPrimitive::UInt32, {NrbfScalar{uint32_t{0x80000000u}}}};
    return Make(
        r, {I32(7), Make(d, {Make(bigInteger, {I32(-1), bits}), I32(-2)}),
            Make(s, {I32(3), NrbfScalar{true}}), Make(s, {I32(-1), NrbfScalar{false}}), std::string("hi")});
}

// The member must exist, as Find returns null for an unknown name, and must hold a record, or
// std::get throws. The result is a reference into the outer record's tree, so the root has to stay
// alive while it is used.
const NrbfRecord& Nested(const NrbfRecord& record, std::string_view member) {
    return *std::get<std::shared_ptr<const NrbfRecord>>(*record.Find(member));
}

// Unwraps the outer and then the inner variant. T must be the exact stored type because std::get
// does not convert: an Int16 member read as int32_t throws std::bad_variant_access.
template <class T>
T Scalar(const NrbfRecord& record, std::string_view member) {
    return std::get<T>(std::get<NrbfScalar>(*record.Find(member)));
}

// Record and bytes come from different sources, so a mistake that reader and writer share shows up
// here, where a round trip would hide it.
TEST(NrbfWriter, WritesWhatTheDotNetFormatterWrites) {
    // Same ids, library order, inline value types, ClassWithId reuse and deferred array.
    EXPECT_EQ(NrbfWriter::Write(*DotNetSample()), kDotNetStream);
}

TEST(NrbfReader, ReadsWhatTheDotNetFormatterWrites) {
    const auto root = NrbfReader::Read(kDotNetStream);
    EXPECT_EQ(root->classInfo->name, "R");
    EXPECT_EQ(root->classInfo->library, kLib);
    EXPECT_EQ(Scalar<int32_t>(*root, "n"), 7);
    const NrbfRecord& mantissa = Nested(Nested(*root, "d"), "M");
    EXPECT_EQ(mantissa.classInfo->library, kNumerics);
    EXPECT_EQ(Scalar<int32_t>(mantissa, "_sign"), -1);
    const auto& bits = std::get<NrbfArray>(*mantissa.Find("_bits"));
    ASSERT_EQ(bits.elements.size(), 1u);
    EXPECT_EQ(std::get<uint32_t>(bits.elements[0]), 0x80000000u);
    EXPECT_EQ(Scalar<int32_t>(Nested(*root, "d"), "E"), -2);
    EXPECT_EQ(Scalar<bool>(Nested(*root, "a"), "f"), true);
    EXPECT_EQ(Scalar<int32_t>(Nested(*root, "b"), "v"), -1);
    EXPECT_EQ(Nested(*root, "b").classInfo, Nested(*root, "a").classInfo);  // ClassWithId shares the class
    EXPECT_EQ(std::get<std::string>(*root->Find("s")), "hi");
    EXPECT_EQ(root->Find("missing"), nullptr);
    // Writing the record just read must give the same bytes, so reading may not lose anything the
    // stream needs, such as the order of members or the shared class.
    EXPECT_EQ(NrbfWriter::Write(*root), kDotNetStream);
}

// A record with every primitive at its extremes, every kind of Object value, a system class,
// nulls of every declared kind, an empty array and a string needing a two-byte length.
std::shared_ptr<const NrbfRecord> RichSample() {
    const auto point = Info("System.Drawing.Point", "", {{"x", NrbfType::Primitive(NrbfPrimitive::Int16)}});
    const auto inner = Info("Inner", "lib", {{"text", NrbfType::String()}});
    std::vector<NrbfMemberInfo> members;
    std::vector<NrbfValue> values;
    const std::vector<NrbfScalar> scalars = {
        true,
        uint8_t{255},
        std::numeric_limits<double>::lowest(),
        int16_t{-32768},
        std::numeric_limits<int32_t>::min(),
        std::numeric_limits<int64_t>::min(),
        int8_t{-128},
        std::numeric_limits<float>::denorm_min(),
        uint16_t{65535},
        uint32_t{0xFFFFFFFFu},
        std::numeric_limits<uint64_t>::max(),
    };
    // The C++ type of each value picks its primitive, and PrimitiveOf supplies both the member's
    // name and its declared type, so declaration and value cannot drift apart.
    for (const NrbfScalar& s : scalars) {
        members.push_back(
            {std::string("p_") + NrbfPrimitiveName(PrimitiveOf(s)), NrbfType::Primitive(PrimitiveOf(s))});
        values.push_back(s);
    }
    // All five are declared Object, which leaves the kind of value open, so the stream itself has
    // to tell a scalar, a string, a null, a record and an array apart. The 300 characters exceed
    // 127, the most a one-byte length can express.
    const std::pair<const char*, NrbfValue> objects[] = {
        {"o_scalar", NrbfScalar{int64_t{-5}}},
        {"o_string", std::string(300, 'x')},
        {"o_null", std::monostate{}},
        {"o_record", Make(inner, {std::string("")})},
        {"o_array", NrbfArray{NrbfPrimitive::Double, {NrbfScalar{0.5}, NrbfScalar{-0.0}}}},
    };
    for (const auto& [name, value] : objects) {
        members.push_back({name, NrbfType::Object()});
        values.push_back(value);
    }
    members.push_back({"system", NrbfType::SystemClass("System.Drawing.Point")});
    values.push_back(Make(point, {NrbfScalar{int16_t{12}}}));
    members.push_back({"emptyArray", NrbfType::PrimitiveArray(NrbfPrimitive::Byte)});
    values.push_back(NrbfArray{NrbfPrimitive::Byte, {}});
    // A null is std::monostate whatever the declared type. Describe() keeps the four member names
    // distinct.
    for (const NrbfType& type :
         {NrbfType::String(), NrbfType::Class("Inner", "lib"), NrbfType::SystemClass("X"),
          NrbfType::PrimitiveArray(NrbfPrimitive::Int32)}) {
        members.push_back({"null_" + type.Describe(), type});
        values.push_back(std::monostate{});
    }
    // A second instance of Inner, after the one in o_record, so the writer meets a class it has
    // already described.
    members.push_back({"inner2", NrbfType::Class("Inner", "lib")});
    values.push_back(Make(inner, {std::string("again")}));
    return Make(Info("Rich", "lib", std::move(members)), std::move(values));
}

TEST(NrbfReader, RoundTripsEveryKindOfValue) {
    const auto original = RichSample();
    const Bytes stream = NrbfWriter::Write(*original);
    const auto read = NrbfReader::Read(stream);
    // Compared by value, since the reader builds its own class info. It is an ASSERT because the
    // loop below pairs the values by position.
    ASSERT_EQ(*read->classInfo, *original->classInfo);
    for (size_t i = 0; i < original->values.size(); ++i) {
        const std::string& name = original->classInfo->members[i].name;
        if (const auto* scalar = std::get_if<NrbfScalar>(&original->values[i])) {
            EXPECT_EQ(std::get<NrbfScalar>(read->values[i]), *scalar) << name;
        } else {
            // Compares just which kind of value it is; the contents of the strings, records and
            // arrays are checked one by one after the loop.
            EXPECT_EQ(read->values[i].index(), original->values[i].index()) << name;
        }
    }
    EXPECT_EQ(std::get<std::string>(*read->Find("o_string")), std::string(300, 'x'));
    EXPECT_EQ(std::get<std::string>(*Nested(*read, "o_record").Find("text")), "");
    EXPECT_EQ(std::get<std::string>(*Nested(*read, "inner2").Find("text")), "again");
    EXPECT_EQ(Scalar<int16_t>(Nested(*read, "system"), "x"), 12);
    const auto& doubles = std::get<NrbfArray>(*read->Find("o_array"));
    EXPECT_EQ(doubles.elementType, NrbfPrimitive::Double);
    ASSERT_EQ(doubles.elements.size(), 2u);
    // -0.0 == 0.0 holds, so an equality check would not notice a lost sign.
    EXPECT_TRUE(std::signbit(std::get<double>(doubles.elements[1])));
    EXPECT_TRUE(std::get<NrbfArray>(*read->Find("emptyArray")).elements.empty());
    EXPECT_EQ(NrbfWriter::Write(*read), stream);
}

TEST(NrbfWriter, RejectsValuesThatDoNotMatchTheirMembers) {
    const auto other = Info("Other", "lib", {});
    // Each pair is a declared type and a value that breaks it: another primitive, a null for a
    // primitive, another kind of value, a class that differs in name or just in library, a library
    // class where a system class is declared, and another array type. The last array matches by
    // its elementType, yet its element is an int32_t, so the elements have to be checked as well
    // as the label.
    const std::pair<NrbfType, NrbfValue> cases[] = {
        {NrbfType::Primitive(NrbfPrimitive::Int32), NrbfScalar{1.0}},
        {NrbfType::Primitive(NrbfPrimitive::Int32), std::monostate{}},
        {NrbfType::String(), NrbfScalar{1}},
        {NrbfType::String(), Make(other, {})},
        {NrbfType::Class("Inner", "lib"), Make(other, {})},
        {NrbfType::Class("Other", "elsewhere"), Make(other, {})},
        {NrbfType::SystemClass("Other"), Make(other, {})},
        {NrbfType::PrimitiveArray(NrbfPrimitive::UInt32), NrbfArray{NrbfPrimitive::Int32, {}}},
        {NrbfType::PrimitiveArray(NrbfPrimitive::UInt32), NrbfArray{NrbfPrimitive::UInt32, {NrbfScalar{1}}}},
    };
    for (const auto& [type, value] : cases) {
        const auto record = Make(Info("C", "lib", {{"m", type}}), {value});
        EXPECT_THROW(NrbfWriter::Write(*record), std::invalid_argument) << type.Describe();
    }
    // One member is declared and no value given; the two counts have to agree.
    EXPECT_THROW(NrbfWriter::Write(*Make(Info("C", "lib", {{"m", NrbfType::String()}}), {})),
                 std::invalid_argument);
}

TEST(NrbfReader, EveryTruncationAndSingleByteChangeIsReadOrRejected) {
    for (const Bytes& stream : {kDotNetStream, NrbfWriter::Write(*RichSample())}) {
        // The full length is left out because it is the one that reads. The last byte is the end
        // record, so even a stream that lacks just that byte is incomplete.
        for (size_t length = 0; length < stream.size(); ++length) {
            const Bytes prefix(stream.begin(), stream.begin() + static_cast<std::ptrdiff_t>(length));
            EXPECT_THROW(NrbfReader::Read(prefix), NrbfError) << "length " << length;
        }
        for (size_t at = 0; at < stream.size(); ++at) {
            // The two ends of the range, and the values on either side of the top bit, which in a
            // string length says whether another byte follows.
            for (uint8_t value : {0x00, 0x7F, 0x80, 0xFF}) {
                Bytes changed = stream;
                changed[at] = static_cast<std::byte>(value);
                // A changed byte may still leave a readable stream, so a normal return is
                // accepted. Any exception other than NrbfError passes this catch and fails the
                // test.
                try {
                    NrbfReader::Read(changed);
                } catch (const NrbfError&) {
                }
            }
        }
    }
}

// Builds streams byte by byte; here() notes the offset where the expected error lies.
struct Builder {
    Bytes bytes;
    // Stays 0 when here() is not called, so such a case expects the error at the very start of the
    // stream, as for an unknown version or a missing root.
    size_t mark = 0;

    Builder& u8(int v) {
        bytes.push_back(static_cast<std::byte>(v));
        return *this;
    }
    // Lowest byte first: 0x7FFFFFFF becomes FF FF FF 7F, and -1 becomes four FF bytes.
    Builder& i32(int64_t v) {
        for (int i = 0; i < 4; ++i) u8(static_cast<int>((static_cast<uint64_t>(v) >> (8 * i)) & 0xFF));
        return *this;
    }
    // Writes a one-byte length, which is right up to 127 characters. From 128 on, the top bit
    // would announce a further length byte.
    Builder& str(std::string_view s) {
        u8(static_cast<int>(s.size()));
        for (char c : s) u8(c);
        return *this;
    }
    Builder& here() {
        // The offset of the byte added next. A later call replaces an earlier one.
        mark = bytes.size();
        return *this;
    }
    // A system class record: id, name, one member of the given binary type and additional info.
    Builder& klass(int32_t id, std::string_view name, std::string_view member, int binaryType,
                   int primitive = -1) {
        // The member count is fixed at 1. What follows the type byte depends on the type: 0 and 7
        // need a primitive code, passed as `primitive`; 3 needs a class name, which the caller
        // adds with str(); 1 and 2 need nothing. The member's value comes after that.
        u8(4).i32(id).str(name).i32(1).str(member).u8(binaryType);
        if (primitive >= 0) u8(primitive);
        return *this;
    }
};

Builder Header(int32_t root = 1, int32_t major = 1) {
    Builder b;
    // One kind byte and four 32-bit fields make 17 bytes, so the first record after the header
    // starts at offset 17.
    b.u8(0).i32(root).i32(-1).i32(major).i32(0);
    return b;
}

struct Damaged {
    const char* name;
    Builder stream;
    // Part of the expected error text. The expected offset is stream.mark.
    const char* message;
};

// here() stands before the piece the reader has to blame, which need not be the last one read. An
// array of the wrong type found through a reference is reported at the reference; written in
// place, it is reported at its element type. String lengths carry seven bits a byte, lowest first:
// FF FF FF 7F sets 28 bits, 268435455, while FF FF FF FF 0F would set 32 and is refused.
TEST(NrbfReader, RejectsDamagedStreamsNamingTheProblemAndOffset) {
    // A chain of 40 nested records of class N, each holding the next in member "n".
    Builder deep = Header().klass(1, "N", "n", 3).str("N");
    for (int i = 2; i < 40; ++i) {
        // Record i sits at depth i. With the limit of 32, the mark goes before record 33, the
        // first one too deep.
        if (i == NrbfReader::kMaxDepth + 1) deep.here();
        // Kind 1 takes its class description from object 1 and gives just its own id. Standing
        // where the previous record's member value is expected, it nests one level deeper.
        deep.u8(1).i32(-i).i32(1);
    }
    // The innermost member is null and the end record follows, so depth is the one thing wrong
    // with this stream.
    deep.u8(10).u8(11);

    // The first byte of a record gives its kind: 0 header, 1 class instance reusing an earlier
    // description, 4 system class, 5 class with a library, 6 string, 8 primitive, 9 reference, 10
    // null, 11 end, 15 primitive array. The two objects that reference each other are both
    // referenced exactly once, so counting references does not catch them; following the links
    // runs into the depth limit.
    const Damaged cases[] = {
        {"no header", Builder().here().u8(5), "no header record"},
        {"unknown version", Header(1, 2), "unsupported stream version 2.0"},
        {"unknown record kind", Header().here().u8(0x30),
         "unexpected record unknown record (48) at the top level"},
        {"unsupported record kind", Header().here().u8(7),
         "unexpected record BinaryArray (7) at the top level"},
        {"member count beyond the data", Header().u8(4).i32(1).str("C").here().i32(0x7FFFFFFF),
         "member count 2147483647 exceeds the data left"},
        {"negative member count", Header().u8(4).i32(1).str("C").here().i32(-1), "negative member count -1"},
        {"string length beyond the data", Header().u8(4).i32(1).here().u8(0xFF).u8(0xFF).u8(0xFF).u8(0x7F),
         "string length 268435455 exceeds the data left"},
        {"string length over 31 bits",
         Header().u8(4).i32(1).here().u8(0xFF).u8(0xFF).u8(0xFF).u8(0xFF).u8(0x0F), "invalid string length"},
        {"array length beyond the data",
         Header().klass(1, "C", "a", 7, 15).u8(9).i32(2).u8(15).i32(2).here().i32(0x10000000).u8(15).i32(0),
         "array length 268435456 exceeds the data left"},
        {"array of another element type by reference",
         Header().klass(1, "C", "a", 7, 15).here().u8(9).i32(2).u8(15).i32(2).i32(0).u8(8).u8(11),
         "member 'a' of class 'C' is declared UInt32[] but holds an array of Int32"},
        {"array of another element type inline",
         Header().klass(1, "C", "a", 7, 15).u8(15).i32(2).i32(0).here().u8(8),
         "array of Int32 where UInt32[] is declared"},
        {"instance of another class",
         Header().klass(1, "C", "m", 3).str("A").here().klass(-2, "B", "x", 0, 8).i32(0),
         "member 'm' of class 'C' is declared class A but holds class B"},
        {"string where a class is declared",
         Header().klass(1, "C", "m", 3).str("A").here().u8(6).i32(2).str("s"),
         "member 'm' of class 'C' is declared class A but holds a string"},
        {"primitive where a string is declared", Header().klass(1, "C", "m", 1).here().u8(8).u8(8).i32(0),
         "member 'm' of class 'C' is declared String but holds a primitive"},
        {"null run as a member", Header().klass(1, "C", "m", 2).here().u8(13).u8(3),
         "unexpected record ObjectNullMultiple256 (13) as the value of member 'm' of class 'C'"},
        {"invalid boolean", Header().klass(1, "C", "f", 0, 1).here().u8(2), "invalid Boolean value 2"},
        {"unsupported primitive", Header().u8(4).i32(1).str("C").i32(1).str("c").u8(0).here().u8(3),
         "unsupported primitive type 3"},
        {"unsupported member type", Header().u8(4).i32(1).str("C").i32(1).str("c").here().u8(5),
         "unsupported type code 5 of member 'c'"},
        {"undefined library", Header().u8(5).i32(1).str("C").i32(0).here().i32(9),
         "library 9 is not defined"},
        {"undefined class metadata", Header().u8(1).i32(1).here().i32(7), "class metadata 7 is not defined"},
        {"duplicate object id", Header().klass(1, "C", "m", 2).u8(6).here().i32(1).str("s"),
         "object id 1 is defined twice"},
        {"root missing", Header(5).klass(1, "C", "m", 2).u8(10).u8(11), "root object 5 is missing"},
        {"root is a string", Header().here().u8(6).i32(1).str("s").u8(11),
         "root object 1 is not a top-level class"},
        {"reference to nothing", Header().klass(1, "C", "m", 2).here().u8(9).i32(4).u8(11),
         "reference to undefined object 4"},
        {"reference to the root", Header().klass(1, "C", "m", 2).here().u8(9).i32(1).u8(11),
         "object 1 is referenced more than once"},
        {"object referenced twice",
         Header()
             .u8(4)
             .i32(1)
             .str("C")
             .i32(2)
             .str("a")
             .str("b")
             .u8(1)
             .u8(1)
             .u8(9)
             .i32(2)
             .here()
             .u8(9)
             .i32(2)
             .u8(6)
             .i32(2)
             .str("s")
             .u8(11),
         "object 2 is referenced more than once"},
        {"inline object referenced again",
         Header()
             .klass(1, "C", "m", 2)
             .u8(6)
             .i32(2)
             .str("s")
             .klass(3, "D", "r", 2)
             .here()
             .u8(9)
             .i32(2)
             .u8(11),
         "object 2 is referenced more than once"},
        {"object nothing references",
         Header().klass(1, "C", "m", 2).u8(10).here().u8(6).i32(2).str("s").u8(11),
         "object 2 is not referenced"},
        {"objects referencing each other",
         Header()
             .klass(1, "C", "m", 2)
             .u8(10)
             .here()
             .klass(2, "C2", "m", 2)
             .u8(9)
             .i32(3)
             .klass(3, "C3", "m", 2)
             .u8(9)
             .i32(2)
             .u8(11),
         "nested deeper than 32 levels or in a cycle"},
        {"nesting too deep", deep, "objects nested deeper than 32 levels"},
        {"data after the end", Header().klass(1, "C", "m", 2).u8(10).u8(11).here().u8(0),
         "data after the end of the stream"},
    };
    for (const Damaged& c : cases) {
        try {
            NrbfReader::Read(c.stream.bytes);
            // Not fatal, so the remaining cases still run.
            ADD_FAILURE() << c.name << ": read without error";
        } catch (const NrbfError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << c.name << ": " << e.what();
            // For "undefined library" the mark is 28: 17 bytes of header, 1 for the kind, 4 for
            // the id, 2 for the name "C" and 4 for the member count, which leads to the library
            // id.
            EXPECT_EQ(e.offset(), c.stream.mark) << c.name << ": " << e.what();
        }
    }
}

}  // namespace
}  // namespace harbour::engine
