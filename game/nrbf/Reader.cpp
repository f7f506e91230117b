/*
 * Decodes a binary message of records into a Message, or stops at the first fault with an error
 * that names its byte. One cursor moves forward over the bytes: the header comes first, then
 * top-level records up to the end record, and last a pass that checks the references collected on
 * the way. Class records recurse through their members, so inline objects enter the message before
 * the object that contains them, and class metadata is stored by object identifier for later
 * records to reuse. The parsing steps return false on failure, and callers must pass that on at
 * once, because the cursor and output values are then only partly updated. Running totals of
 * records, values and text are shared by all nesting levels and limit what the message may hold.
 */
#include "game/nrbf/Reader.hpp"

#include <algorithm>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

namespace game::nrbf {
namespace {

// Bounds the recursion from Class through Members and ValueRecord back to Class, and with it the
// use of the call stack.
constexpr int kMaxDepth = 32;

// Layout of a class as one record described it. `names` and `types` run in parallel and must keep
// the same length, since Members reads both with one index.
struct ClassMeta {
    std::string name;
    /// The bytes of the class and member names, which every object of the class copies.
    uint64_t textBytes = 0;
    // Stays empty for the system class records, which carry no library identifier.
    std::optional<int32_t> libraryId;
    std::vector<std::string> names;
    std::vector<std::optional<MemberType>> types; // empty optionals when the record had no types
};

// Type 1 (ClassWithId) borrows its metadata from an earlier record; 2 to 5 carry their own, with
// or without a library and member types.
bool IsClassRecord(uint8_t t) {
    return t >= 1 && t <= 5;
}

// Single-use parser: the position, totals and error are not reset, and Run moves the message out,
// so each message needs a new Reader. It views the input without owning it, so the bytes must
// outlive the Reader.
class Reader {
public:
    explicit Reader(std::span<const uint8_t> data) : data_(data) {}

    Result<Message> Run() {
        // The order matters: Resolve can judge references only after Records has seen the whole
        // message, and the short circuit leaves error_ holding the stage that failed.
        if (!Header() || !Records() || !Resolve()) return Error{error_};
        return std::move(message_);
    }

private:
    // Bytes ---------------------------------------------------------------------------------

    size_t Left() const { return data_.size() - pos_; }

    // Returns false in every case so that callers can write `return Fail(...)`. Only the first
    // error is kept, since it lies nearest the cause. The member context is added here, while
    // member_ and class_ still point at live names.
    bool Fail(size_t at, const std::string& what) {
        if (!error_.empty()) return false;
        error_ = "byte " + std::to_string(at) + ": " + what;
        if (member_) error_ += " (member '" + *member_ + "' of class '" + *class_ + "')";
        return false;
    }

    // Compares with what is left instead of adding n to pos_, so a huge n cannot overflow. As the
    // cursor moves only over bytes already checked, pos_ never passes the end and Left() cannot
    // wrap.
    bool Need(size_t n, std::string_view what) {
        if (Left() >= n) return true;
        return Fail(pos_, "truncated: " + std::string(what) + " needs " + std::to_string(n) +
                              (n == 1 ? " byte, " : " bytes, ") + std::to_string(Left()) + " left");
    }

    bool U8(uint8_t& out, std::string_view what) {
        if (!Need(1, what)) return false;
        out = data_[pos_++];
        return true;
    }

    // Reads `size` bytes, least significant first: 2C 01 00 00 gives 0x12C, or 300. `size` must be
    // from 1 to 8, because a larger one would shift beyond the 64 bits of `out`.
    bool Bits(uint64_t& out, int size, std::string_view what) {
        if (!Need(static_cast<size_t>(size), what)) return false;
        out = 0;
        for (int i = 0; i < size; ++i)
            out |= static_cast<uint64_t>(data_[pos_ + i]) << (8 * i);
        pos_ += static_cast<size_t>(size);
        return true;
    }

    bool I32(int32_t& out, std::string_view what) {
        uint64_t bits = 0;
        if (!Bits(bits, 4, what)) return false;
        // Going through uint32_t keeps the bit pattern, so FF FF FF FF becomes -1 and Count can
        // see it as negative.
        out = static_cast<int32_t>(static_cast<uint32_t>(bits));
        return true;
    }

    /// A count or length: not negative, and each counted thing needs at least `minBytes`.
    bool Count(int32_t& out, size_t minBytes, std::string_view what) {
        size_t at = pos_;
        if (!I32(out, what)) return false;
        if (out < 0) return Fail(at, std::string(what) + " is negative (" + std::to_string(out) + ")");
        // With 11 bytes left and minBytes 4, a count of 2 passes (8 bytes) and 3 is refused (12
        // bytes). A minBytes of 0 checks only the sign; array lengths use it and are bounded later
        // by HoldValues or RawElements.
        if (static_cast<uint64_t>(out) * minBytes > Left())
            return Fail(at, std::string(what) + " " + std::to_string(out) + " is more than the " +
                                std::to_string(Left()) + " bytes left can hold");
        return true;
    }

    // Reads a length in groups of seven bits, lowest first, then that many bytes of text. The
    // length must pass both Need and HoldText before anything is allocated for it.
    bool String(std::string& out, std::string_view what) {
        size_t at = pos_;
        uint64_t length = 0;
        for (int i = 0;; ++i) {
            uint8_t b = 0;
            if (!U8(b, what)) return false;
            // Four bytes supply 28 bits, so the fifth may add only three, which caps the length at
            // 2^31 - 1. The mask also covers the continuation bit, so the loop ends here at the
            // latest.
            if (i == 4 && (b & 0xF8)) return Fail(at, "the length of " + std::string(what) + " is malformed");
            // For example, AC 02 gives 0x2C + (2 << 7) = 44 + 256 = 300.
            length |= static_cast<uint64_t>(b & 0x7F) << (7 * i);
            if (!(b & 0x80)) break;
        }
        if (!Need(length, what)) return false;
        if (!HoldText(at, length)) return false;
        out.assign(reinterpret_cast<const char*>(data_.data() + pos_), length);
        pos_ += length;
        return true;
    }

    // Limits -------------------------------------------------------------------------------
    // What a file can make the reader hold, each far above a real save (a few records, 36
    // members, under 1 KiB of text) and each refused beyond.

    bool HoldText(size_t at, uint64_t bytes) {
        // The total only grows: text that is read and then dropped, such as a Decimal in an array,
        // still counts.
        textBytes_ += bytes;
        if (textBytes_ > kMaxTextBytes)
            return Fail(at,
                        "the message holds more than " + std::to_string(kMaxTextBytes) + " bytes of text");
        return true;
    }

    // Called for libraries and for finished objects; nulls, references and inline primitives are
    // not records in this count. Exactly kMaxRecords is still accepted.
    bool HoldRecord(size_t at) {
        if (++records_ > kMaxRecords)
            return Fail(at, "the message has more than " + std::to_string(kMaxRecords) + " records");
        return true;
    }

    // Callers charge the whole count before they read or allocate the values, so a short record
    // that announces many is refused early.
    bool HoldValues(size_t at, uint64_t count) {
        values_ += count;
        if (values_ > kMaxValues)
            return Fail(at, "the message has more than " + std::to_string(kMaxValues) +
                                " member and element values");
        return true;
    }

    // Structure -----------------------------------------------------------------------------

    bool Header() {
        uint8_t type = 0;
        if (!U8(type, "the header")) return false;
        if (type != static_cast<uint8_t>(RecordType::SerializedStreamHeader))
            return Fail(0, "not a message: it starts with record type " +
                               Describe(static_cast<RecordType>(type)) + ", not a header");
        int32_t headerId = 0, major = 0, minor = 0;
        // The header identifier is read only to move the cursor past it. The fields follow the
        // type byte at offsets 1, 5, 9 and 13, which is why the version error below names byte 9
        // and a missing root in Resolve names byte 1.
        if (!I32(message_.rootId, "the header") || !I32(headerId, "the header") ||
            !I32(major, "the header") || !I32(minor, "the header"))
            return false;
        if (major != 1 || minor != 0)
            return Fail(9, "format version " + std::to_string(major) + "." + std::to_string(minor) +
                               " (only 1.0 exists)");
        return true;
    }

    // Input that runs out without an end record fails in U8, whose description of the wanted byte
    // explains this to the user.
    bool Records() {
        for (;;) {
            size_t at = pos_;
            uint8_t type = 0;
            if (!U8(type, "the next record (the message has no end record)")) return false;
            if (type == static_cast<uint8_t>(RecordType::MessageEnd)) break;
            if (!TopRecord(type, at)) return false;
        }
        if (Left() > 0) return Fail(pos_, std::to_string(Left()) + " bytes follow the message end");
        return true;
    }

    // Nulls, references and typed primitives are refused here, since they have meaning only as the
    // value of a member or element. `id` is needed by ValueRecord's calls to the same methods and
    // is dropped here.
    bool TopRecord(uint8_t type, size_t at) {
        int32_t id = 0;
        switch (static_cast<RecordType>(type)) {
        case RecordType::BinaryLibrary:
            return Library(at);
        case RecordType::BinaryObjectString:
            return StringRecord(at, id);
        case RecordType::ArraySinglePrimitive:
            return ArraySinglePrimitive(at);
        case RecordType::ArraySingleObject:
            return ArraySingle(at, BinaryType::Object);
        case RecordType::ArraySingleString:
            return ArraySingle(at, BinaryType::String);
        case RecordType::BinaryArray:
            return BinaryArray(at);
        default:
            if (IsClassRecord(type)) return Class(type, at, id);
            return Fail(at, "record type " + Describe(static_cast<RecordType>(type)) + " cannot stand here");
        }
    }

    bool Resolve() {
        // References may point forward, so they are checked only now; the byte saved with each one
        // lets the error point at its use.
        for (auto [id, at] : references_)
            if (!message_.Find(id))
                return Fail(at, "reference to object " + std::to_string(id) +
                                    ", which the message does not hold");
        for (auto [id, at] : libraryUses_)
            if (!libraryIds_.count(id))
                return Fail(at, "library " + std::to_string(id) + " is named but never declared");
        if (!message_.Find(message_.rootId))
            return Fail(1, "the root object " + std::to_string(message_.rootId) + " is missing");
        return true;
    }

    /// Takes an object's identifier as soon as its record names it, before anything nested in
    /// the record is read: a nested record that reuses the identifier of one still being read
    /// (whose class metadata the outer loop walks) is refused there and then.
    bool Claim(int32_t id, size_t at) {
        if (!ids_.insert(id).second)
            return Fail(at, "object identifier " + std::to_string(id) + " is used twice");
        return true;
    }

    bool AddObject(Object object, size_t at) {
        if (!HoldRecord(at)) return false;
        // Taken before the move below, because the error message still needs the identifier after
        // the object has been given away.
        int32_t id = IdOf(object);
        if (!message_.Add(std::move(object)))
            return Fail(at, "object identifier " + std::to_string(id) + " is used twice");
        return true;
    }

    bool Library(size_t at) {
        // The method Library hides the type of the same name inside this class, so the type must
        // be qualified. The same holds for nrbf::Primitive.
        nrbf::Library library;
        if (!HoldRecord(at)) return false;
        if (!I32(library.id, "a library record") || !String(library.name, "a library name")) return false;
        if (!libraryIds_.insert(library.id).second)
            return Fail(at, "library " + std::to_string(library.id) + " is declared twice");
        message_.libraries.push_back(std::move(library));
        return true;
    }

    bool StringRecord(size_t at, int32_t& id) {
        StringObject s;
        if (!I32(s.id, "a string record") || !Claim(s.id, at) || !String(s.value, "a string")) return false;
        id = s.id;
        return AddObject(std::move(s), at);
    }

    // Reads one value with no record byte before it; the caller already knows the type. `out` is
    // written only on success. `Primitive::` still finds the type here, because name lookup before
    // `::` ignores functions.
    bool Primitive(PrimitiveType type, nrbf::Primitive& out) {
        size_t at = pos_;
        if (int size = FixedSize(type); size > 0) {
            uint64_t bits = 0;
            if (!Bits(bits, size, WithArticle(type) + " value")) return false;
            if (!CheckValue(type, bits, at)) return false;
            out = Primitive::FromBits(type, bits);
            return true;
        }
        if (type == PrimitiveType::Decimal) {
            std::string text;
            if (!String(text, "a Decimal value")) return false;
            out = Primitive::FromText(type, std::move(text));
            return true;
        }
        if (type == PrimitiveType::Char) {
            uint8_t lead = 0;
            if (!U8(lead, "a Char value")) return false;
            // Length of the UTF-8 sequence by its first byte; 0 marks a byte that cannot start
            // one, such as a continuation byte or C0. E2 82 AC starts with E2 and so takes 3
            // bytes.
            size_t n = lead < 0x80                      ? 1
                       : (lead >= 0xC2 && lead <= 0xDF) ? 2
                       : (lead >= 0xE0 && lead <= 0xEF) ? 3
                       : (lead >= 0xF0 && lead <= 0xF4) ? 4
                                                        : 0;
            if (n == 0) return Fail(at, "a Char value is not UTF-8");
            if (!Need(n - 1, "a Char value")) return false;
            // The lead byte is already consumed, so continuation byte i lies at pos_ + i - 1.
            for (size_t i = 1; i < n; ++i)
                if ((data_[pos_ + i - 1] & 0xC0) != 0x80) return Fail(at, "a Char value is not UTF-8");
            out = Primitive::FromText(type, std::string(reinterpret_cast<const char*>(data_.data() + at), n));
            pos_ = at + n;
            return true;
        }
        return Fail(at, "primitive type " + Describe(type) + " cannot be read as a value");
    }

    // Holds the value rules for both single primitives and the raw arrays in RawElements, so that
    // the two paths accept the same values.
    bool CheckValue(PrimitiveType type, uint64_t bits, size_t at) {
        if (type == PrimitiveType::Boolean && bits > 1)
            return Fail(at, "a Boolean holds " + std::to_string(bits) + " (only 0 and 1 are Booleans)");
        if (type == PrimitiveType::DateTime) {
            DateTime t = DateTime::FromBits(bits);
            if (t.ticks > DateTime::kMaxTicks)
                return Fail(at, "DateTime ticks " + std::to_string(t.ticks) + " lie beyond the year 9999");
        }
        return true;
    }

    bool PrimitiveTypeByte(PrimitiveType& out, std::string_view what) {
        size_t at = pos_;
        uint8_t b = 0;
        if (!U8(b, what)) return false;
        // Cast before the check so that the error can describe the type; `out` must not be used
        // when this returns false.
        out = static_cast<PrimitiveType>(b);
        if (!IsValuePrimitive(out))
            return Fail(at, std::string(what) + " is " + Describe(out) + ", which cannot hold values");
        return true;
    }

    /// The additional type information that follows the binary types of a class or array.
    bool TypeInfo(MemberType& type) {
        size_t at = pos_;
        switch (type.binary) {
        case BinaryType::Primitive:
        case BinaryType::PrimitiveArray:
            return PrimitiveTypeByte(type.primitive, "a primitive type");
        case BinaryType::SystemClass:
            return String(type.className, "a class name");
        case BinaryType::Class:
            if (!String(type.className, "a class name") || !I32(type.libraryId, "a library identifier"))
                return false;
            // The library may be declared later in the message, so its use is only noted here and
            // checked in Resolve.
            libraryUses_.push_back({type.libraryId, at});
            return true;
        default:
            return true;
        }
    }

    bool BinaryTypeByte(BinaryType& out) {
        size_t at = pos_;
        uint8_t b = 0;
        if (!U8(b, "a member type")) return false;
        // The range check must come before the cast, and it relies on PrimitiveArray being the
        // highest binary type.
        if (b > static_cast<uint8_t>(BinaryType::PrimitiveArray))
            return Fail(at, "unknown member type " + std::to_string(b));
        out = static_cast<BinaryType>(b);
        return true;
    }

    // Reads one class object, taking its metadata from the record or from an earlier one, and then
    // its member values. `id` is set for the caller, which stores a Reference to the object in
    // place of the object itself.
    bool Class(uint8_t type, size_t at, int32_t& id) {
        if (depth_ >= kMaxDepth) return Fail(at, "objects nest deeper than " + std::to_string(kMaxDepth));
        auto record = static_cast<RecordType>(type);
        const ClassMeta* meta = nullptr;
        ClassMeta own;
        if (record == RecordType::ClassWithId) {
            int32_t metadataId = 0;
            if (!I32(id, "a class record") || !Claim(id, at) || !I32(metadataId, "a class record"))
                return false;
            // Metadata is stored only under the object whose record carried it. If object 2
            // borrows from object 1, a later record must name 1 again; naming 2 is refused.
            auto it = metas_.find(metadataId);
            if (it == metas_.end())
                return Fail(at, "class record refers to the members of object " + std::to_string(metadataId) +
                                    ", which no earlier class record describes");
            meta = &it->second;
        } else {
            int32_t count = 0;
            if (!I32(id, "a class record") || !Claim(id, at) || !String(own.name, "a class name") ||
                !Count(count, 1, "the member count of class '" + own.name + "'"))
                return false;
            // Count has ensured at least one byte per member, the length byte of its name, so this
            // allocation is limited by the input size.
            own.names.resize(static_cast<size_t>(count));
            for (auto& name : own.names)
                if (!String(name, "a member name")) return false;
            own.types.resize(own.names.size());
            bool typed = record == RecordType::SystemClassWithMembersAndTypes ||
                         record == RecordType::ClassWithMembersAndTypes;
            if (typed) {
                // All the type bytes come first and then the additional information of all
                // members, so these two loops cannot be merged.
                for (auto& t : own.types)
                    if (t.emplace(); !BinaryTypeByte(t->binary)) return false;
                for (auto& t : own.types)
                    if (!TypeInfo(*t)) return false;
            }
            if (record == RecordType::ClassWithMembers || record == RecordType::ClassWithMembersAndTypes) {
                size_t libAt = pos_;
                int32_t library = 0;
                if (!I32(library, "a library identifier")) return false;
                own.libraryId = library;
                libraryUses_.push_back({library, libAt});
            }
            // The cost of each object's copies: class "Ab" with members "x" and "yz" gives 2 + 1 +
            // 2 = 5 bytes. String has already counted the names once as they were read, so the
            // first object adds them a second time.
            own.textBytes = own.name.size();
            for (const auto& name : own.names)
                own.textBytes += name.size();
            // The identifier is claimed, so no metadata is stored under it yet; the map's nodes
            // stay where they are, so `meta` holds while nested records add theirs.
            meta = &metas_.emplace(id, std::move(own)).first->second;
        }

        // A class record that reuses earlier metadata costs a few bytes yet may stand for many
        // members (a run of nulls fills them), each with a copy of its name: both are counted.
        if (!HoldValues(at, meta->names.size()) || !HoldText(at, meta->textBytes)) return false;
        ClassObject object{id, meta->name, meta->libraryId, {}};
        object.members.resize(meta->names.size());
        // Counts the class records now open: the 32nd level is read and the 33rd refused. It is
        // lowered again whether or not the members succeed.
        ++depth_;
        bool ok = Members(object, *meta);
        --depth_;
        return ok && AddObject(std::move(object), at);
    }

    // Fills the members in metadata order. A run of nulls read for one member carries over in
    // `nulls` to those after it. The members vector must already have its final size, because
    // member_ points into it.
    bool Members(ClassObject& object, const ClassMeta& meta) {
        const std::string* outerMember = member_;
        const std::string* outerClass = class_;
        int64_t nulls = 0;
        bool ok = true;
        for (size_t i = 0; ok && i < meta.names.size(); ++i) {
            Member& m = object.members[i];
            m.name = meta.names[i];
            m.type = meta.types[i];
            member_ = &m.name;
            class_ = &object.name;
            bool primitive = m.type && m.type->binary == BinaryType::Primitive;
            if (nulls > 0) {
                if (primitive) ok = Fail(pos_, "a run of nulls covers a primitive member");
                m.value = Null{};
                --nulls;
            } else if (primitive) {
                // A placeholder to read into; Primitive replaces it on success, and on failure the
                // whole object is dropped.
                nrbf::Primitive p = Primitive::Int32(0);
                ok = Primitive(m.type->primitive, p);
                m.value = std::move(p);
            } else {
                ok = ValueRecord(m.type ? &*m.type : nullptr, m.value, nulls);
            }
        }
        // Checked before the names are restored, so the error still shows the last member.
        if (ok && nulls > 0)
            ok = Fail(pos_, "a run of nulls goes past the last member of class '" + object.name + "'");
        // Restored on failure as well: the current names belong to `object`, which the caller is
        // about to move or destroy.
        member_ = outerMember;
        class_ = outerClass;
        return ok;
    }

    /// One value that stands as a record: of a member whose type is not primitive (or not given),
    /// or of an element of an array of objects or strings. A run of nulls sets `nulls` to the
    /// count of further values that it covers.
    bool ValueRecord(const MemberType* type, Value& out, int64_t& nulls) {
        for (;;) {
            size_t at = pos_;
            uint8_t t = 0;
            if (!U8(t, "a member value")) return false;
            auto record = static_cast<RecordType>(t);
            // A member without a declared type is treated as Object, the most permissive choice,
            // which also admits typed primitives.
            BinaryType declared = type ? type->binary : BinaryType::Object;
            auto refuse = [&] {
                return Fail(at, "record type " + Describe(record) + " cannot stand for a value of type " +
                                    Describe(declared));
            };
            switch (record) {
            case RecordType::BinaryLibrary:
                if (!Library(at)) return false;
                // A library may stand in front of a value without being one, so the loop goes on
                // to the next record.
                continue;
            case RecordType::MemberPrimitiveTyped: {
                if (declared != BinaryType::Object) return refuse();
                PrimitiveType p{};
                nrbf::Primitive value = Primitive::Int32(0);
                if (!PrimitiveTypeByte(p, "the type of a typed primitive") || !Primitive(p, value))
                    return false;
                out = std::move(value);
                return true;
            }
            case RecordType::MemberReference: {
                int32_t id = 0;
                if (!I32(id, "a member reference")) return false;
                references_.push_back({id, at});
                out = Reference{id};
                return true;
            }
            case RecordType::ObjectNull:
                out = Null{};
                return true;
            case RecordType::ObjectNullMultiple256:
            case RecordType::ObjectNullMultiple: {
                int64_t count = 0;
                if (record == RecordType::ObjectNullMultiple256) {
                    uint8_t n = 0;
                    if (!U8(n, "a run of nulls")) return false;
                    count = n;
                    if (count == 0) continue; // covers nothing: the value is still to come
                } else {
                    int32_t n = 0;
                    if (!I32(n, "a run of nulls")) return false;
                    if (n <= 0) return Fail(at, "a run of " + std::to_string(n) + " nulls");
                    count = n;
                }
                out = Null{};
                // This value takes one null itself: a run of 3 leaves 2 for the caller to spread
                // over the following members or elements.
                nulls = count - 1;
                return true;
            }
            case RecordType::BinaryObjectString: {
                if (declared != BinaryType::String && declared != BinaryType::Object) return refuse();
                int32_t id = 0;
                if (!StringRecord(at, id)) return false;
                out = Reference{id};
                return true;
            }
            default:
                if (IsClassRecord(t)) {
                    if (declared != BinaryType::Class && declared != BinaryType::SystemClass &&
                        declared != BinaryType::Object)
                        return refuse();
                    int32_t id = 0;
                    if (!Class(t, at, id)) return false;
                    out = Reference{id};
                    return true;
                }
                // Array records end up here too, so a member can reach an array only through a
                // reference to a top-level record.
                return refuse();
            }
        }
    }

    /// `count` values of `type`, runs of nulls counting for as many values as they cover.
    bool Elements(int64_t count, const MemberType& type) {
        if (!HoldValues(pos_, static_cast<uint64_t>(count))) return false;
        const std::string* outerMember = member_;
        member_ = nullptr; // elements are not members; errors name the byte only
        bool ok = true;
        for (int64_t done = 0; ok && done < count;) {
            Value value;
            int64_t nulls = 0;
            size_t at = pos_;
            ok = ValueRecord(&type, value, nulls);
            // With count 5 and 2 done, a run of 3 sets nulls to 2 and done to 5, which fits; a run
            // of 4 gives 6 and is refused.
            done += 1 + nulls;
            if (ok && done > count) ok = Fail(at, "a run of nulls goes past the end of its array");
        }
        member_ = outerMember;
        return ok;
    }

    /// `count` raw primitives of `type`; fixed-size ones are returned as their bytes.
    bool RawElements(int64_t count, PrimitiveType type, std::vector<uint8_t>& bytes) {
        size_t at = pos_;
        if (int size = FixedSize(type); size > 0) {
            uint64_t need = static_cast<uint64_t>(count) * static_cast<uint64_t>(size);
            if (need > Left())
                return Fail(at, "an array of " + std::to_string(count) + " " + Describe(type) +
                                    " values needs " + std::to_string(need) + " bytes, " +
                                    std::to_string(Left()) + " left");
            bytes.assign(data_.begin() + static_cast<ptrdiff_t>(pos_),
                         data_.begin() + static_cast<ptrdiff_t>(pos_ + need));
            // The other fixed-size types are accepted with any bit pattern, so only these two need
            // a pass over the values.
            if (type == PrimitiveType::Boolean || type == PrimitiveType::DateTime)
                for (int64_t i = 0; i < count; ++i) {
                    uint64_t bits = 0;
                    for (int k = 0; k < size; ++k)
                        bits |= static_cast<uint64_t>(bytes[i * size + k]) << (8 * k);
                    if (!CheckValue(type, bits, pos_ + static_cast<size_t>(i * size))) return false;
                }
            pos_ += need;
            return true;
        }
        // Each such value takes at least one byte, so a larger count cannot fit and is refused
        // before the loop.
        if (static_cast<uint64_t>(count) > Left())
            return Fail(at, "an array of " + std::to_string(count) + " " + Describe(type) +
                                " values is longer than the " + std::to_string(Left()) + " bytes left");
        for (int64_t i = 0; i < count; ++i) {
            nrbf::Primitive value = Primitive::Int32(0);
            if (!Primitive(type, value)) return false;
        }
        return true;
    }

    bool ArraySinglePrimitive(size_t at) {
        int32_t id = 0, length = 0;
        PrimitiveType type{};
        if (!I32(id, "an array record") || !Claim(id, at) || !Count(length, 0, "the array length") ||
            !PrimitiveTypeByte(type, "the element type of an array"))
            return false;
        std::vector<uint8_t> bytes;
        if (!RawElements(length, type, bytes)) return false;
        if (FixedSize(type) > 0)
            return AddObject(PrimitiveArray(id, type, static_cast<size_t>(length), std::move(bytes)), at);
        // The contents are not kept, but the identifier must be in the message so that references
        // to this array resolve.
        return AddObject(OtherObject{id, "array of " + Describe(type)}, at);
    }

    bool ArraySingle(size_t at, BinaryType elements) {
        int32_t id = 0, length = 0;
        if (!I32(id, "an array record") || !Claim(id, at) || !Count(length, 0, "the array length"))
            return false;
        // Only the binary type matters here; the other fields just fill the structure.
        if (!Elements(length, MemberType{elements, PrimitiveType::Int32, {}, 0})) return false;
        return AddObject(
            OtherObject{id, elements == BinaryType::String ? "array of strings" : "array of objects"}, at);
    }

    // Reads the general array record in stream order: shape, rank, lengths, lower bounds for
    // shapes 3 to 5, element type, then elements.
    bool BinaryArray(size_t at) {
        int32_t id = 0, rank = 0;
        uint8_t shape = 0;
        if (!I32(id, "an array record") || !Claim(id, at) || !U8(shape, "an array record")) return false;
        if (shape > 5) return Fail(at, "unknown array shape " + std::to_string(shape));
        // Each dimension needs a 4-byte length, so the rank is limited by the bytes left.
        if (!Count(rank, 4, "the array rank")) return false;
        if (rank == 0) return Fail(at, "an array of rank 0");
        const bool single = shape == 0 || shape == 3;
        if (single && rank != 1) return Fail(at, "a one-dimensional array of rank " + std::to_string(rank));
        int64_t total = 1;
        for (int32_t i = 0; i < rank; ++i) {
            int32_t length = 0;
            if (!Count(length, 0, "an array length")) return false;
            // Both factors are at most 2^31 - 1, so the product fits in 64 bits and can be tested
            // afterwards: 65,536 by 65,536 gives 2^32 and is refused.
            total *= length;
            if (total > INT32_MAX)
                return Fail(at, "an array of more than " + std::to_string(INT32_MAX) + " elements");
        }
        bool zeroBased = true;
        if (shape >= 3)
            for (int32_t i = 0; i < rank; ++i) {
                int32_t bound = 0;
                if (!I32(bound, "an array lower bound")) return false;
                zeroBased = zeroBased && bound == 0;
            }
        MemberType element;
        if (!BinaryTypeByte(element.binary) || !TypeInfo(element)) return false;
        if (element.binary == BinaryType::Primitive) {
            std::vector<uint8_t> bytes;
            if (!RawElements(total, element.primitive, bytes)) return false;
            // Bytes are kept only for a one-dimensional array that starts at 0. A 2 by 3 array is
            // checked and skipped, then recorded by identifier and description alone.
            if (single && zeroBased && FixedSize(element.primitive) > 0)
                return AddObject(
                    PrimitiveArray(id, element.primitive, static_cast<size_t>(total), std::move(bytes)), at);
            return AddObject(OtherObject{id, "array of " + Describe(element.primitive)}, at);
        }
        if (!Elements(total, element)) return false;
        return AddObject(OtherObject{id, "array of " + Describe(element.binary)}, at);
    }

    std::span<const uint8_t> data_;
    size_t pos_ = 0;
    Message message_;
    // Keyed by the identifier of the object whose record held the metadata. Entries are never
    // removed, because any later record may reuse them.
    std::unordered_map<int32_t, ClassMeta> metas_;
    // Identifier and byte position of each reference, in reading order, so Resolve reports the
    // earliest one that fails.
    std::vector<std::pair<int32_t, size_t>> references_;
    std::vector<std::pair<int32_t, size_t>> libraryUses_;
    // Names for error messages, borrowed from the object being read; null outside of members. When
    // member_ is set, class_ is set too.
    const std::string* member_ = nullptr;
    const std::string* class_ = nullptr;
    int depth_ = 0;
    std::unordered_set<int32_t> libraryIds_;
    // Identifiers claimed so far, including those of objects still being read, which message_ does
    // not hold yet.
    std::unordered_set<int32_t> ids_;
    uint64_t records_ = 0, values_ = 0, textBytes_ = 0;
    std::string error_;
};

} // namespace

Result<Message> Read(std::span<const uint8_t> bytes) {
    return Reader(bytes).Run();
}

} // namespace game::nrbf
