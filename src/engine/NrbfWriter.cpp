/*
 * Turns a record tree into stream bytes in one forward pass, with no seeking back. Finish writes
 * the header and then the root; ClassRecord and Value call each other, so a nested record lands
 * inside its owner, while an array leaves a reference behind and is queued for after the root.
 * Ids, libraries and classes already written are shared state that grows with the bytes, so the
 * order of calls decides the ids. A mismatch throws midway, and the partial buffer goes away with
 * the temporary Writer.
 */
#include "engine/NrbfWriter.h"

#include <bit>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/NrbfWire.h"

namespace harbour::engine {
namespace {

// Good for one stream: Finish moves the buffer out and leaves the id tables filled. It keeps
// pointers into the record tree, so the root must stay alive and unchanged until Finish returns.
class Writer {
public:
    std::vector<std::byte> Finish(const NrbfRecord& root) {
        Record(NrbfRecordType::SerializedStreamHeader);
        Int32(kNrbfRootId);
        Int32(kNrbfHeaderId);
        Int32(kNrbfMajorVersion);
        Int32(kNrbfMinorVersion);
        // The root takes id 1 without NewId, so the counter starts there and the next object or
        // library gets 2.
        nextId_ = kNrbfRootId;
        ClassRecord(root, kNrbfRootId);
        // Referenced arrays follow the root, in the order of their references.
        for (const auto& [id, array] : deferred_) {
            // The id was given out when Value wrote the reference. Elements are scalars, so
            // nothing here can add to deferred_ while it is being walked.
            Record(NrbfRecordType::ArraySinglePrimitive);
            Int32(id);
            Int32(static_cast<int32_t>(array->elements.size()));
            Byte(static_cast<uint8_t>(array->elementType));
            for (const NrbfScalar& element : array->elements) Scalar(element);
        }
        Record(NrbfRecordType::MessageEnd);
        return std::move(out_);
    }

private:
    void Byte(uint8_t value) { out_.push_back(static_cast<std::byte>(value)); }
    void Record(NrbfRecordType type) { Byte(static_cast<uint8_t>(type)); }

    // Writes the least significant byte first whatever the host's byte order: 258 as an int32_t
    // gives 02 01 00 00. Going through the unsigned type makes the shift bring in zeros for
    // negative values.
    template <class T>
    void Little(T value) {
        using U = std::make_unsigned_t<T>;
        auto bits = static_cast<U>(value);
        for (size_t i = 0; i < sizeof(T); ++i) {
            Byte(static_cast<uint8_t>(bits & 0xFF));
            bits = static_cast<U>(bits >> 8);
        }
    }
    void Int32(int32_t value) { Little(value); }

    // A length-prefixed UTF-8 string: the length in 7-bit groups, low group first.
    void String(std::string_view text) {
        // Counts bytes, not characters. A length of 300 (binary 10 0101100) gives AC, the low
        // seven bits with the continuation bit set, then 02; an empty text gives a single 00.
        auto length = static_cast<uint32_t>(text.size());
        while (length >= 0x80) {
            Byte(static_cast<uint8_t>(length | 0x80));
            length >>= 7;
        }
        Byte(static_cast<uint8_t>(length));
        for (char c : text) Byte(static_cast<uint8_t>(c));
    }

    void Scalar(const NrbfScalar& value) {
        std::visit(
            [this](auto v) {
                using T = decltype(v);
                // bool and the floating types are singled out because make_unsigned_t in Little
                // accepts neither; the floating ones are written as their bit patterns.
                if constexpr (std::is_same_v<T, bool>) {
                    Byte(v ? 1 : 0);
                } else if constexpr (std::is_same_v<T, double>) {
                    Little(std::bit_cast<uint64_t>(v));
                } else if constexpr (std::is_same_v<T, float>) {
                    Little(std::bit_cast<uint32_t>(v));
                } else {
                    Little(v);
                }
            },
            value);
    }

    int32_t NewId() { return ++nextId_; }

    // The id of a library, writing its record the first time it is needed.
    int32_t Library(const std::string& name) {
        // A first use writes a complete record on the spot, so a name not yet known must not come
        // up while another record is half written.
        for (const auto& [known, id] : libraries_) {
            if (known == name) return id;
        }
        const int32_t id = NewId();
        libraries_.emplace_back(name, id);
        Record(NrbfRecordType::BinaryLibrary);
        Int32(id);
        String(name);
        return id;
    }

    void ClassRecord(const NrbfRecord& record, int32_t id) {
        if (!record.classInfo) throw std::invalid_argument("a record without a class");
        const NrbfClassInfo& info = *record.classInfo;
        // Keeps the index loop at the end within both vectors, and runs before any byte of this
        // record is written.
        if (record.values.size() != info.members.size()) {
            throw std::invalid_argument("record of class '" + info.name + "' has " +
                                        std::to_string(record.values.size()) + " values for " +
                                        std::to_string(info.members.size()) + " members");
        }
        const int32_t* metadataId = nullptr;
        // Classes are compared by value, so equal descriptions held in separate objects share one
        // header.
        for (const auto& [known, knownId] : classes_) {
            if (*known == info) {
                metadataId = &knownId;
                break;
            }
        }
        if (metadataId) {
            Record(NrbfRecordType::ClassWithId);
            Int32(id);
            // The metadata id is the object id of the first instance, sign included. If a root
            // holds two records of one system class with only int members, the first is written in
            // full as -2 and the second as ClassWithId -3 pointing to -2.
            Int32(*metadataId);
        } else {
            ClassHeader(info, id);
            // Registered before the members are written, so a record of the same class nested
            // inside this one already finds it.
            classes_.emplace_back(&info, id);
        }
        // Values carry no names or indexes; their position in member order is what ties them to
        // the header.
        for (size_t i = 0; i < info.members.size(); ++i) Value(info, info.members[i], record.values[i]);
    }

    void ClassHeader(const NrbfClassInfo& info, int32_t id) {
        const bool system = info.library.empty();
        const int32_t libraryId = system ? 0 : Library(info.library);
        // Library records have to precede the class record that mentions them. This pass writes
        // them all, so the Library call in the type loop below is a plain lookup.
        for (const NrbfMemberInfo& member : info.members) {
            if (member.type.binaryType == NrbfBinaryType::Class) Library(member.type.library);
        }
        Record(system ? NrbfRecordType::SystemClassWithMembersAndTypes
                      : NrbfRecordType::ClassWithMembersAndTypes);
        Int32(id);
        String(info.name);
        Int32(static_cast<int32_t>(info.members.size()));
        // Names, type codes and extra type details go out as three separate runs over the members,
        // not member by member.
        for (const NrbfMemberInfo& member : info.members) String(member.name);
        for (const NrbfMemberInfo& member : info.members) Byte(static_cast<uint8_t>(member.type.binaryType));
        for (const NrbfMemberInfo& member : info.members) {
            const NrbfType& type = member.type;
            switch (type.binaryType) {
                case NrbfBinaryType::Primitive:
                case NrbfBinaryType::PrimitiveArray:
                    Byte(static_cast<uint8_t>(type.primitive));
                    break;
                case NrbfBinaryType::SystemClass:
                    String(type.className);
                    break;
                case NrbfBinaryType::Class:
                    String(type.className);
                    Int32(Library(type.library));
                    break;
                case NrbfBinaryType::String:
                case NrbfBinaryType::Object:
                    break;
            }
        }
        // A class with an empty library name is a system class and ends without a library id.
        if (!system) Int32(libraryId);
    }

    // Callers dereference the value they have just tested right after calling this, so it must not
    // return.
    [[noreturn]] static void Mismatch(const NrbfClassInfo& owner, const NrbfMemberInfo& member,
                                      const char* held) {
        throw std::invalid_argument("member '" + member.name + "' of class '" + owner.name +
                                    "' is declared " + member.type.Describe() + " but holds " + held);
    }

    void Value(const NrbfClassInfo& owner, const NrbfMemberInfo& member, const NrbfValue& value) {
        const NrbfType& type = member.type;
        const bool object = type.binaryType == NrbfBinaryType::Object;
        // A primitive member is written bare, since the class header already gives its type. Null
        // is refused here, unlike for the other member types.
        if (type.binaryType == NrbfBinaryType::Primitive) {
            const auto* scalar = std::get_if<NrbfScalar>(&value);
            if (!scalar || PrimitiveOf(*scalar) != type.primitive) Mismatch(owner, member, "another value");
            Scalar(*scalar);
            return;
        }
        if (std::holds_alternative<std::monostate>(value)) {
            Record(NrbfRecordType::ObjectNull);
        } else if (const auto* scalar = std::get_if<NrbfScalar>(&value)) {
            if (!object) Mismatch(owner, member, "a primitive");
            Record(NrbfRecordType::MemberPrimitiveTyped);
            // The header says no more than Object for this member, so the value has to bring its
            // own type code.
            Byte(static_cast<uint8_t>(PrimitiveOf(*scalar)));
            Scalar(*scalar);
        } else if (const auto* text = std::get_if<std::string>(&value)) {
            if (!object && type.binaryType != NrbfBinaryType::String) Mismatch(owner, member, "a string");
            Record(NrbfRecordType::BinaryObjectString);
            Int32(NewId());
            String(*text);
        } else if (const auto* array = std::get_if<NrbfArray>(&value)) {
            if (!object && !(type.binaryType == NrbfBinaryType::PrimitiveArray &&
                             type.primitive == array->elementType)) {
                Mismatch(owner, member, "another array");
            }
            // Checked before the array is queued, because its record has one type code for all the
            // elements.
            for (const NrbfScalar& element : array->elements) {
                if (PrimitiveOf(element) != array->elementType)
                    Mismatch(owner, member, "an array of mixed types");
            }
            const int32_t id = NewId();
            Record(NrbfRecordType::MemberReference);
            Int32(id);
            deferred_.emplace_back(id, array);
        } else {
            const auto& nested = std::get<std::shared_ptr<const NrbfRecord>>(value);
            if (!nested || !nested->classInfo)
                throw std::invalid_argument("member '" + member.name + "' holds an empty record");
            const NrbfClassInfo& info = *nested->classInfo;
            const bool matches = object ||
                                 (type.binaryType == NrbfBinaryType::SystemClass && info.library.empty() &&
                                  info.name == type.className) ||
                                 (type.binaryType == NrbfBinaryType::Class && info.name == type.className &&
                                  info.library == type.library);
            if (!matches) Mismatch(owner, member, ("class " + info.name).c_str());
            // The counter itself stays positive and the negated value becomes the id, so a nested
            // record's id never equals another's in magnitude.
            ClassRecord(*nested, -NewId());
        }
    }

    std::vector<std::byte> out_;
    // The last id given out, one sequence for libraries, strings, arrays and nested records.
    int32_t nextId_ = 0;
    std::vector<std::pair<std::string, int32_t>> libraries_;
    // Borrowed pointers, each with the id of the instance whose header described the class.
    std::vector<std::pair<const NrbfClassInfo*, int32_t>> classes_;
    std::vector<std::pair<int32_t, const NrbfArray*>> deferred_;
};

}  // namespace

std::vector<std::byte> NrbfWriter::Write(const NrbfRecord& root) {
    return Writer().Finish(root);
}

}  // namespace harbour::engine
