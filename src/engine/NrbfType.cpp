/*
 * Compares declared member types and turns them into text for messages. In both, the binary type
 * decides which of the other fields count, so fields that a type does not use cannot affect the
 * result.
 */
#include "engine/NrbfType.h"

namespace harbour::engine {

// Two Int32 members are equal even if their className differs, while two Class types need both the
// class name and the library to agree.
bool operator==(const NrbfType& a, const NrbfType& b) {
    if (a.binaryType != b.binaryType) return false;
    switch (a.binaryType) {
        case NrbfBinaryType::Primitive:
        case NrbfBinaryType::PrimitiveArray:
            return a.primitive == b.primitive;
        case NrbfBinaryType::SystemClass:
            return a.className == b.className;
        case NrbfBinaryType::Class:
            return a.className == b.className && a.library == b.library;
        case NrbfBinaryType::String:
        case NrbfBinaryType::Object:
            return true;
    }
    return false;
}

// The library is left out of the text, so two classes of the same name from different libraries
// read alike in a message.
std::string NrbfType::Describe() const {
    switch (binaryType) {
        case NrbfBinaryType::Primitive:
            return NrbfPrimitiveName(primitive);
        case NrbfBinaryType::PrimitiveArray:
            return std::string(NrbfPrimitiveName(primitive)) + "[]";
        case NrbfBinaryType::String:
            return "String";
        case NrbfBinaryType::Object:
            return "Object";
        case NrbfBinaryType::SystemClass:
        case NrbfBinaryType::Class:
            return "class " + className;
    }
    // Reached only when the field holds a value outside the enumerators.
    return "?";
}

// Returns string literals, so the pointer stays valid and the caller must not free it.
const char* NrbfPrimitiveName(NrbfPrimitive primitive) {
    switch (primitive) {
        case NrbfPrimitive::Boolean:
            return "Boolean";
        case NrbfPrimitive::Byte:
            return "Byte";
        case NrbfPrimitive::Double:
            return "Double";
        case NrbfPrimitive::Int16:
            return "Int16";
        case NrbfPrimitive::Int32:
            return "Int32";
        case NrbfPrimitive::Int64:
            return "Int64";
        case NrbfPrimitive::SByte:
            return "SByte";
        case NrbfPrimitive::Single:
            return "Single";
        case NrbfPrimitive::UInt16:
            return "UInt16";
        case NrbfPrimitive::UInt32:
            return "UInt32";
        case NrbfPrimitive::UInt64:
            return "UInt64";
    }
    return "?";
}

}  // namespace harbour::engine
