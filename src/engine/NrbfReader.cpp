/*
 * Decodes a binary object stream in two stages. The first is a forward pass in which Run
 * dispatches on record bytes, builds records, strings and arrays, and notes each member reference
 * as a Fixup, because its target may come later in the stream. Resolve then checks the type and
 * single ownership of each referenced object and that all objects lead up to the root, and only
 * after that moves top-level values into the slots that refer to them. Both stages share the maps
 * of libraries, classes and objects. A failed check throws, so a caller gets a whole tree or
 * nothing.
 */
#include "engine/NrbfReader.h"

#include <bit>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/NrbfError.h"
#include "engine/NrbfWire.h"

namespace harbour::engine {
namespace {

// The table is indexed by the raw record byte, so its order matters: byte 11 gives "MessageEnd",
// and 18 or more gives "unknown record". It also names record types that the parser rejects, so
// that the error message can say what was found.
const char* RecordName(uint8_t type) {
    static constexpr const char* kNames[] = {
        "SerializedStreamHeader",
        "ClassWithId",
        "SystemClassWithMembers",
        "ClassWithMembers",
        "SystemClassWithMembersAndTypes",
        "ClassWithMembersAndTypes",
        "BinaryObjectString",
        "BinaryArray",
        "MemberPrimitiveTyped",
        "MemberReference",
        "ObjectNull",
        "MessageEnd",
        "BinaryLibrary",
        "ObjectNullMultiple256",
        "ObjectNullMultiple",
        "ArraySinglePrimitive",
        "ArraySingleObject",
        "ArraySingleString",
    };
    return type < std::size(kNames) ? kNames[type] : "unknown record";
}

// Bytes a primitive takes on the wire; 0 for a code that is not a handled primitive.
size_t PrimitiveSize(uint8_t code) {
    // The enum has a fixed underlying type, so casting a code that has no enumerator is well
    // defined; it matches no case and falls through to 0, which Primitive() takes as the sign to
    // reject it.
    switch (static_cast<NrbfPrimitive>(code)) {
        case NrbfPrimitive::Boolean:
        case NrbfPrimitive::Byte:
        case NrbfPrimitive::SByte:
            return 1;
        case NrbfPrimitive::Int16:
        case NrbfPrimitive::UInt16:
            return 2;
        case NrbfPrimitive::Int32:
        case NrbfPrimitive::UInt32:
        case NrbfPrimitive::Single:
            return 4;
        case NrbfPrimitive::Int64:
        case NrbfPrimitive::UInt64:
        case NrbfPrimitive::Double:
            return 8;
    }
    return 0;
}

// An object with an id: a class instance, a string or an array.
struct Entry {
    // Selects which of the fields below Resolve looks at: classInfo for a Record, elementType for
    // an Array, neither for a String.
    enum class Kind { Record, String, Array } kind = Kind::Record;
    size_t offset = 0;
    // Records where the object stood in the stream and stays true after a reference gives the
    // object a parent. Only the root check reads it.
    bool topLevel = true;
    // The object holding this one (inline or through a reference); 0 for none yet.
    int32_t parent = 0;
    // The record's class, or the array's element type, for checking references.
    std::shared_ptr<const NrbfClassInfo> classInfo;
    NrbfPrimitive elementType = NrbfPrimitive::Int32;
    // A top-level object, until a reference takes it.
    NrbfValue value;
};

// A member reference waiting for Resolve. The pointers stay valid because a record's values vector
// is sized once before its members are read, records live on the heap, and class descriptions are
// kept alive by the maps. Resizing values after a fixup is noted would leave slot dangling.
struct Fixup {
    NrbfValue* slot;
    int32_t owner;
    const NrbfClassInfo* ownerClass;
    const NrbfMemberInfo* member;
    int32_t target;
    size_t offset;
};

// One Parser serves one stream: the position only moves forward and the maps are not cleared, so
// Run can be called once per instance.
class Parser {
public:
    explicit Parser(std::span<const std::byte> data) : data_(data) {}

    std::shared_ptr<const NrbfRecord> Run() {
        const size_t headerOffset = pos_;
        if (Byte() != static_cast<uint8_t>(NrbfRecordType::SerializedStreamHeader)) {
            Fail("not a binary object stream (no header record)", headerOffset);
        }
        const int32_t rootId = Int32();
        Int32();  // header id, unused
        const int32_t major = Int32();
        const int32_t minor = Int32();
        if (major != kNrbfMajorVersion || minor != kNrbfMinorVersion) {
            Fail("unsupported stream version " + std::to_string(major) + "." + std::to_string(minor),
                 headerOffset);
        }
        // Top-level records are read with parent 0, meaning that no object holds them yet, and
        // class records start at depth 1. In the switch, continue fetches the next record, while
        // the break of MessageEnd leaves the switch and reaches the break that ends the loop.
        for (;;) {
            const size_t offset = pos_;
            const uint8_t type = Byte();
            switch (static_cast<NrbfRecordType>(type)) {
                case NrbfRecordType::BinaryLibrary:
                    Library();
                    continue;
                case NrbfRecordType::ClassWithId:
                case NrbfRecordType::SystemClassWithMembersAndTypes:
                case NrbfRecordType::ClassWithMembersAndTypes:
                    ClassRecord(static_cast<NrbfRecordType>(type), offset, 0, 1);
                    continue;
                case NrbfRecordType::BinaryObjectString:
                    StringRecord(offset, 0);
                    continue;
                case NrbfRecordType::ArraySinglePrimitive:
                    ArrayRecord(offset, 0, nullptr);
                    continue;
                case NrbfRecordType::MessageEnd:
                    break;
                default:
                    Unexpected(type, offset, "at the top level");
            }
            break;
        }
        // Checked before Resolve, so trailing bytes are reported ahead of any broken reference.
        if (pos_ != data_.size()) Fail("data after the end of the stream", pos_);
        return Resolve(rootId, headerOffset);
    }

private:
    [[noreturn]] static void Fail(const std::string& problem, size_t offset) {
        throw NrbfError(problem, offset);
    }

    [[noreturn]] static void Unexpected(uint8_t type, size_t offset, const std::string& where) {
        Fail(
            std::string("unexpected record ") + RecordName(type) + " (" + std::to_string(type) + ") " + where,
            offset);
    }

    size_t Left() const { return data_.size() - pos_; }

    // Compares with the bytes left instead of adding count to pos_, so a huge count cannot wrap
    // around. The position never passes the end, which keeps the subtraction in Left() from
    // underflowing.
    void Need(size_t count) {
        if (count > Left()) {
            Fail("unexpected end of data: " + std::to_string(count) + " bytes needed, " +
                     std::to_string(Left()) + " left",
                 pos_);
        }
    }

    uint8_t Byte() {
        Need(1);
        return static_cast<uint8_t>(data_[pos_++]);
    }

    // Assembles the value from its lowest byte up, so the result does not depend on the byte order
    // of the host. The bytes 2C 01 00 00 give 0x2C + (0x01 << 8) = 300. The bits are gathered in
    // the unsigned type and converted to T at the end, so FF FF FF FF read as int32_t gives -1.
    template <class T>
    T Little() {
        Need(sizeof(T));
        std::make_unsigned_t<T> bits = 0;
        for (size_t i = 0; i < sizeof(T); ++i) {
            bits = static_cast<decltype(bits)>(
                bits | static_cast<decltype(bits)>(static_cast<uint8_t>(data_[pos_ + i])) << (8 * i));
        }
        pos_ += sizeof(T);
        return static_cast<T>(bits);
    }

    int32_t Int32() { return Little<int32_t>(); }

    // A count that must be non-negative and fit in the bytes left at `unit` bytes per item.
    size_t Count(const char* what, size_t unit) {
        const size_t offset = pos_;
        const int32_t count = Int32();
        if (count < 0) Fail(std::string("negative ") + what + " " + std::to_string(count), offset);
        // Dividing the bytes left avoids an overflowing product. With 5 bytes left and a unit of
        // 2, at most 2 items fit, so a count of 3 fails here, before the caller allocates anything
        // for it.
        if (static_cast<size_t>(count) > Left() / unit) {
            Fail(std::string(what) + " " + std::to_string(count) + " exceeds the data left", offset);
        }
        return static_cast<size_t>(count);
    }

    // The length comes first, in groups of 7 bits with the lowest first; a set high bit means that
    // another group follows. The bytes AC 02 give 0x2C + (2 << 7) = 300. The text is copied out as
    // raw bytes, without checking its encoding.
    std::string String() {
        const size_t offset = pos_;
        uint32_t length = 0;
        for (int shift = 0;; shift += 7) {
            const uint8_t group = Byte();
            // The fifth group starts at bit 28, so only its low 3 bits fit in a 31-bit length. The
            // test also rejects a set continuation bit there, which ends the loop after five bytes
            // at most.
            if (shift == 28 && group > 0x07) Fail("invalid string length", offset);
            length |= static_cast<uint32_t>(group & 0x7F) << shift;
            if (!(group & 0x80)) break;
        }
        if (length > Left())
            Fail("string length " + std::to_string(length) + " exceeds the data left", offset);
        std::string text(reinterpret_cast<const char*>(data_.data() + pos_), length);
        pos_ += length;
        return text;
    }

    NrbfPrimitive Primitive() {
        const size_t offset = pos_;
        const uint8_t code = Byte();
        if (PrimitiveSize(code) == 0) Fail("unsupported primitive type " + std::to_string(code), offset);
        return static_cast<NrbfPrimitive>(code);
    }

    // The C++ type of each returned expression picks the alternative of NrbfScalar, and
    // PrimitiveOf later derives the stream type from that alternative. Returning a wider type here
    // would change the reported type of the value.
    NrbfScalar Scalar(NrbfPrimitive type) {
        switch (type) {
            case NrbfPrimitive::Boolean: {
                const size_t offset = pos_;
                const uint8_t value = Byte();
                if (value > 1) Fail("invalid Boolean value " + std::to_string(value), offset);
                return value == 1;
            }
            case NrbfPrimitive::Byte:
                return Byte();
            case NrbfPrimitive::SByte:
                return static_cast<int8_t>(Byte());
            case NrbfPrimitive::Int16:
                return Little<int16_t>();
            case NrbfPrimitive::UInt16:
                return Little<uint16_t>();
            case NrbfPrimitive::Int32:
                return Little<int32_t>();
            case NrbfPrimitive::UInt32:
                return Little<uint32_t>();
            case NrbfPrimitive::Int64:
                return Little<int64_t>();
            case NrbfPrimitive::UInt64:
                return Little<uint64_t>();
            case NrbfPrimitive::Single:
                // The bits are reinterpreted, not converted: 00 00 80 3F reads as 0x3F800000,
                // which is 1.0f.
                return std::bit_cast<float>(Little<uint32_t>());
            case NrbfPrimitive::Double:
                return std::bit_cast<double>(Little<uint64_t>());
        }
        return false;  // unreachable: Primitive() admits only the cases above
    }

    // Reads and checks an id but does not record it; the caller does that through Register. Zero
    // is refused because a parent of 0 means "not held by any object". Negative ids are accepted.
    int32_t ObjectId() {
        const size_t offset = pos_;
        const int32_t id = Int32();
        if (id == 0) Fail("invalid object id 0", offset);
        if (objects_.contains(id)) Fail("object id " + std::to_string(id) + " is defined twice", offset);
        return id;
    }

    // Expects an id that ObjectId() has just accepted; for an id already in the map this would
    // overwrite the existing entry. The returned reference survives later insertions, since an
    // unordered_map does not move its elements.
    Entry& Register(int32_t id, Entry::Kind kind, size_t offset, int32_t parent) {
        Entry& entry = objects_[id];
        order_.push_back(id);
        entry.kind = kind;
        entry.offset = offset;
        entry.topLevel = parent == 0;
        entry.parent = parent;
        return entry;
    }

    // Library ids have a map of their own, so a library and an object may share a number. A
    // library must be defined before the first class or member type that names it.
    void Library() {
        const size_t offset = pos_;
        const int32_t id = Int32();
        if (libraries_.contains(id)) Fail("library id " + std::to_string(id) + " is defined twice", offset);
        libraries_.emplace(id, String());
    }

    const std::string& LibraryName(int32_t id, size_t offset) {
        const auto found = libraries_.find(id);
        if (found == libraries_.end()) Fail("library " + std::to_string(id) + " is not defined", offset);
        return found->second;
    }

    // The stream stores members by column: all names, then all type codes, then the extra details
    // of those types that have any. Hence three loops over the same members, whose order cannot be
    // changed or merged. The object id comes first on the wire and is handed back through `id`.
    std::shared_ptr<NrbfClassInfo> ClassInfo(int32_t& id) {
        auto info = std::make_shared<NrbfClassInfo>();
        id = ObjectId();
        info->name = String();
        // Each member takes at least a name length and a type code.
        const size_t count = Count("member count", 2);
        // The count is already bounded by the bytes left, so a short stream cannot force a large
        // allocation.
        info->members.resize(count);
        for (NrbfMemberInfo& member : info->members) member.name = String();
        for (NrbfMemberInfo& member : info->members) {
            const size_t offset = pos_;
            const uint8_t code = Byte();
            switch (static_cast<NrbfBinaryType>(code)) {
                case NrbfBinaryType::Primitive:
                case NrbfBinaryType::String:
                case NrbfBinaryType::Object:
                case NrbfBinaryType::SystemClass:
                case NrbfBinaryType::Class:
                case NrbfBinaryType::PrimitiveArray:
                    member.type.binaryType = static_cast<NrbfBinaryType>(code);
                    break;
                default:
                    Fail("unsupported type code " + std::to_string(code) + " of member '" + member.name + "'",
                         offset);
            }
        }
        for (NrbfMemberInfo& member : info->members) {
            NrbfType& type = member.type;
            switch (type.binaryType) {
                case NrbfBinaryType::Primitive:
                case NrbfBinaryType::PrimitiveArray:
                    type.primitive = Primitive();
                    break;
                case NrbfBinaryType::SystemClass:
                    type.className = String();
                    break;
                case NrbfBinaryType::Class: {
                    type.className = String();
                    const size_t offset = pos_;
                    // Keeps the library's name rather than its id, because ClassMatches compares
                    // classes by name and library name.
                    type.library = LibraryName(Int32(), offset);
                    break;
                }
                case NrbfBinaryType::String:
                case NrbfBinaryType::Object:
                    break;
            }
        }
        return info;
    }

    // Reads a class instance and, through Value, the instances nested in it. The depth check at
    // the top bounds this recursion, and with it the use of the call stack.
    std::shared_ptr<NrbfRecord> ClassRecord(NrbfRecordType type, size_t offset, int32_t parent, int depth) {
        if (depth > NrbfReader::kMaxDepth) {
            Fail("objects nested deeper than " + std::to_string(NrbfReader::kMaxDepth) + " levels", offset);
        }
        int32_t id = 0;
        std::shared_ptr<const NrbfClassInfo> info;
        // This form carries no description of its own: it names an earlier object whose record
        // did, and both instances then share that NrbfClassInfo.
        if (type == NrbfRecordType::ClassWithId) {
            id = ObjectId();
            const size_t metadataOffset = pos_;
            const int32_t metadataId = Int32();
            const auto found = classes_.find(metadataId);
            if (found == classes_.end()) {
                Fail("class metadata " + std::to_string(metadataId) + " is not defined", metadataOffset);
            }
            info = found->second;
        } else {
            auto described = ClassInfo(id);
            // Only this form ends its description with a library id. For a system class the
            // library stays empty, which is what ClassMatches tests.
            if (type == NrbfRecordType::ClassWithMembersAndTypes) {
                const size_t libraryOffset = pos_;
                described->library = LibraryName(Int32(), libraryOffset);
            }
            info = std::move(described);
            // Stored before the member values are read, so that an instance nested in this one can
            // already refer to the description. A list node that holds the next node inline needs
            // this.
            classes_.emplace(id, info);
        }
        auto record = std::make_shared<NrbfRecord>();
        record->classInfo = info;
        record->offset = offset;
        // Registering before the members are read makes a nested object that reuses this id fail
        // as a duplicate.
        Entry& entry = Register(id, Entry::Kind::Record, offset, parent);
        entry.classInfo = info;
        // The entry shares the record that is filled in below, so it sees the values read later. A
        // nested record is not kept here, because its slot in the holder owns it.
        if (parent == 0) entry.value = std::shared_ptr<const NrbfRecord>(record);
        // This is the only resize: fixups keep pointers to these elements. The new values are
        // null, which is why Value can return without writing when it meets ObjectNull.
        record->values.resize(info->members.size());
        for (size_t i = 0; i < info->members.size(); ++i) {
            Value(*info, info->members[i], id, record->values[i], depth);
        }
        return record;
    }

    // For a top-level string the entry keeps a copy until Resolve moves it into the member that
    // refers to it, and Run ignores the returned text. An inline string reaches its slot through
    // the return value alone.
    std::string StringRecord(size_t offset, int32_t parent) {
        const int32_t id = ObjectId();
        std::string text = String();
        Entry& entry = Register(id, Entry::Kind::String, offset, parent);
        if (parent == 0) entry.value = text;
        return text;
    }

    // An array record; `expected`, when given, is the element type its member declares.
    NrbfArray ArrayRecord(size_t offset, int32_t parent, const NrbfPrimitive* expected) {
        const int32_t id = ObjectId();
        const size_t lengthOffset = pos_;
        const int32_t length = Int32();
        const size_t typeOffset = pos_;
        NrbfArray array;
        array.elementType = Primitive();
        if (expected && array.elementType != *expected) {
            Fail(std::string("array of ") + NrbfPrimitiveName(array.elementType) + " where " +
                     NrbfPrimitiveName(*expected) + "[] is declared",
                 typeOffset);
        }
        // The length precedes the element type on the wire but can be checked only once the
        // element size is known. An Int32 array of length 5 needs 20 bytes, so with 19 left it
        // fails, as 19 / 4 = 4.
        const size_t size = PrimitiveSize(static_cast<uint8_t>(array.elementType));
        if (length < 0) Fail("negative array length " + std::to_string(length), lengthOffset);
        if (static_cast<size_t>(length) > Left() / size) {
            Fail("array length " + std::to_string(length) + " exceeds the data left", lengthOffset);
        }
        array.elements.reserve(static_cast<size_t>(length));
        for (int32_t i = 0; i < length; ++i) array.elements.push_back(Scalar(array.elementType));
        Entry& entry = Register(id, Entry::Kind::Array, offset, parent);
        entry.elementType = array.elementType;
        if (parent == 0) entry.value = array;
        return array;
    }

    [[noreturn]] static void Mismatch(const NrbfClassInfo& owner, const NrbfMemberInfo& member,
                                      const std::string& held, size_t offset) {
        Fail("member '" + member.name + "' of class '" + owner.name + "' is declared " +
                 member.type.Describe() + " but holds " + held,
             offset);
    }

    // Decides whether an instance may stand in a member. Object takes any class, and a system
    // class matches only when its library is empty, so a library class of the same name is
    // refused. The match is exact; base classes are not considered.
    static bool ClassMatches(const NrbfType& type, const NrbfClassInfo& info) {
        switch (type.binaryType) {
            case NrbfBinaryType::Object:
                return true;
            case NrbfBinaryType::SystemClass:
                return info.library.empty() && info.name == type.className;
            case NrbfBinaryType::Class:
                return info.name == type.className && info.library == type.library;
            default:
                return false;
        }
    }

    void Value(const NrbfClassInfo& owner, const NrbfMemberInfo& member, int32_t ownerId, NrbfValue& slot,
               int depth) {
        const NrbfType& type = member.type;
        // A member declared as a primitive is stored as bare bytes with no record byte in front,
        // so it must be handled before any record type is read.
        if (type.binaryType == NrbfBinaryType::Primitive) {
            slot = Scalar(type.primitive);
            return;
        }
        const bool object = type.binaryType == NrbfBinaryType::Object;
        size_t offset = pos_;
        uint8_t code = Byte();
        // Library records may stand in front of a value. The offset moves on with them, so that
        // errors point at the value's own record.
        while (code == static_cast<uint8_t>(NrbfRecordType::BinaryLibrary)) {
            Library();
            offset = pos_;
            code = Byte();
        }
        const auto record = static_cast<NrbfRecordType>(code);
        switch (record) {
            case NrbfRecordType::ObjectNull:
                return;
            case NrbfRecordType::MemberReference: {
                const int32_t target = Int32();
                // The declared type cannot be checked yet, because the target may not have been
                // read. Resolve does that, using the owner and member kept here.
                fixups_.push_back({&slot, ownerId, &owner, &member, target, offset});
                return;
            }
            case NrbfRecordType::BinaryObjectString:
                if (!object && type.binaryType != NrbfBinaryType::String)
                    Mismatch(owner, member, "a string", offset);
                slot = StringRecord(offset, ownerId);
                return;
            case NrbfRecordType::MemberPrimitiveTyped: {
                if (!object) Mismatch(owner, member, "a primitive", offset);
                slot = Scalar(Primitive());
                return;
            }
            case NrbfRecordType::ArraySinglePrimitive:
                if (!object && type.binaryType != NrbfBinaryType::PrimitiveArray) {
                    Mismatch(owner, member, "an array", offset);
                }
                // A member declared as Object accepts an array of any element type, so no
                // expectation is passed on for it.
                slot = ArrayRecord(offset, ownerId, object ? nullptr : &type.primitive);
                return;
            case NrbfRecordType::ClassWithId:
            case NrbfRecordType::SystemClassWithMembersAndTypes:
            case NrbfRecordType::ClassWithMembersAndTypes: {
                if (!object && type.binaryType != NrbfBinaryType::SystemClass &&
                    type.binaryType != NrbfBinaryType::Class) {
                    Mismatch(owner, member, "a class instance", offset);
                }
                auto nested = ClassRecord(record, offset, ownerId, depth + 1);
                // The class is known only after the nested record has been read, so errors inside
                // that record are reported before a mismatch of its class.
                if (!ClassMatches(type, *nested->classInfo)) {
                    Mismatch(owner, member, "class " + nested->classInfo->name, offset);
                }
                slot = std::shared_ptr<const NrbfRecord>(std::move(nested));
                return;
            }
            default:
                Unexpected(code, offset,
                           "as the value of member '" + member.name + "' of class '" + owner.name + "'");
        }
    }

    // Links references to their objects once the whole stream is read, after checking that
    // the objects form a tree under the root.
    std::shared_ptr<const NrbfRecord> Resolve(int32_t rootId, size_t headerOffset) {
        const auto root = objects_.find(rootId);
        if (root == objects_.end())
            Fail("root object " + std::to_string(rootId) + " is missing", headerOffset);
        if (root->second.kind != Entry::Kind::Record || !root->second.topLevel) {
            Fail("root object " + std::to_string(rootId) + " is not a top-level class instance",
                 root->second.offset);
        }
        for (const Fixup& fixup : fixups_) {
            const auto found = objects_.find(fixup.target);
            if (found == objects_.end()) {
                Fail("reference to undefined object " + std::to_string(fixup.target), fixup.offset);
            }
            Entry& target = found->second;
            // A parent is already set when the target was read inline or an earlier fixup took it.
            // The root keeps parent 0, so it needs its own test. With two references to object 5,
            // the first sets its parent and the second fails here. A target that passes is
            // therefore top-level and still has its value in its entry.
            if (fixup.target == rootId || target.parent != 0) {
                Fail("object " + std::to_string(fixup.target) + " is referenced more than once",
                     fixup.offset);
            }
            const NrbfType& type = fixup.member->type;
            // For strings and arrays this start value lets an Object member accept them; for
            // records ClassMatches replaces it.
            bool matches = type.binaryType == NrbfBinaryType::Object;
            std::string held;
            switch (target.kind) {
                case Entry::Kind::Record:
                    matches = ClassMatches(type, *target.classInfo);
                    held = "class " + target.classInfo->name;
                    break;
                case Entry::Kind::String:
                    matches = matches || type.binaryType == NrbfBinaryType::String;
                    held = "a string";
                    break;
                case Entry::Kind::Array:
                    matches = matches || (type.binaryType == NrbfBinaryType::PrimitiveArray &&
                                          type.primitive == target.elementType);
                    held = std::string("an array of ") + NrbfPrimitiveName(target.elementType);
                    break;
            }
            if (!matches) Mismatch(*fixup.ownerClass, *fixup.member, held, fixup.offset);
            target.parent = fixup.owner;
        }
        // Every object must lead up to the root within the depth limit; this also rules out
        // cycles among objects that only reference each other.
        for (const int32_t id : order_) {
            if (id == rootId) continue;
            const Entry& entry = objects_.at(id);
            int32_t at = id;
            // Climbs from the object through its parents. An object 32 steps below the root
            // passes, while one 33 steps below fails when steps reaches 32. Two objects that refer
            // to each other never reach the root and stop at the same limit.
            for (int steps = 0; at != rootId; ++steps) {
                const int32_t parent = objects_.at(at).parent;
                if (parent == 0)
                    Fail("object " + std::to_string(at) + " is not referenced", objects_.at(at).offset);
                if (steps >= NrbfReader::kMaxDepth) {
                    Fail("object " + std::to_string(id) + " is nested deeper than " +
                             std::to_string(NrbfReader::kMaxDepth) + " levels or in a cycle",
                         entry.offset);
                }
                at = parent;
            }
        }
        // Linking waits until the tree is proven, since shared pointers in a cycle would never be
        // freed. Each target is moved out once because it has one reference, and the order does
        // not matter: moving a record's pointer leaves the slots inside the record where they are.
        for (const Fixup& fixup : fixups_) *fixup.slot = std::move(objects_.at(fixup.target).value);
        return std::get<std::shared_ptr<const NrbfRecord>>(root->second.value);
    }

    // Not owned: the caller's bytes must outlive the parse. The result copies what it needs and
    // does not point into them.
    std::span<const std::byte> data_;
    size_t pos_ = 0;
    std::unordered_map<int32_t, std::string> libraries_;
    // Keyed by the id of the object whose record carried the description, which is the id that a
    // ClassWithId record names.
    std::unordered_map<int32_t, std::shared_ptr<const NrbfClassInfo>> classes_;
    std::unordered_map<int32_t, Entry> objects_;
    std::vector<int32_t> order_;  // object ids in stream order
    std::vector<Fixup> fixups_;
};

}  // namespace

std::shared_ptr<const NrbfRecord> NrbfReader::Read(std::span<const std::byte> stream) {
    return Parser(stream).Run();
}

}  // namespace harbour::engine
