#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace harbour::engine {

// The primitive types of the binary object stream that this reader and writer handle, with
// their wire codes. Char, Decimal, TimeSpan and DateTime are not handled.
enum class NrbfPrimitive : uint8_t {
    Boolean = 1,
    Byte = 2,
    Double = 6,
    Int16 = 7,
    Int32 = 8,
    Int64 = 9,
    SByte = 10,
    Single = 11,
    UInt16 = 14,
    UInt32 = 15,
    UInt64 = 16,
};

// How a class member is declared, with its wire code. ObjectArray and StringArray are not
// handled.
enum class NrbfBinaryType : uint8_t {
    Primitive = 0,
    String = 1,
    Object = 2,
    SystemClass = 3,
    Class = 4,
    PrimitiveArray = 7,
};

// The declared type of a class member: its binary type plus the primitive type (Primitive,
// PrimitiveArray) or the class name (SystemClass, Class) and library name (Class).
struct NrbfType {
    NrbfBinaryType binaryType = NrbfBinaryType::Object;
    NrbfPrimitive primitive = NrbfPrimitive::Int32;
    std::string className;
    std::string library;

    static NrbfType Primitive(NrbfPrimitive primitive) {
        return {NrbfBinaryType::Primitive, primitive, {}, {}};
    }
    static NrbfType PrimitiveArray(NrbfPrimitive element) {
        return {NrbfBinaryType::PrimitiveArray, element, {}, {}};
    }
    static NrbfType String() { return {NrbfBinaryType::String, NrbfPrimitive::Int32, {}, {}}; }
    static NrbfType Object() { return {NrbfBinaryType::Object, NrbfPrimitive::Int32, {}, {}}; }
    // A class of the core library, which the stream names without a library.
    static NrbfType SystemClass(std::string name) {
        return {NrbfBinaryType::SystemClass, NrbfPrimitive::Int32, std::move(name), {}};
    }
    static NrbfType Class(std::string name, std::string library) {
        return {NrbfBinaryType::Class, NrbfPrimitive::Int32, std::move(name), std::move(library)};
    }

    // Only the parts that the binary type uses take part.
    friend bool operator==(const NrbfType& a, const NrbfType& b);

    // A short description for messages, e.g. "Int32", "UInt32[]", "class GameStatus".
    std::string Describe() const;
};

// The wire name of a primitive type, e.g. "Int32".
const char* NrbfPrimitiveName(NrbfPrimitive primitive);

}  // namespace harbour::engine
