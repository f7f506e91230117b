/*
 * Serializes a message by walking its object graph breadth-first from the root, so an object that
 * the root does not reach is left out. Run writes the header, then takes identifiers from a queue;
 * writing a class object adds the objects its members refer to, each once, so cycles end.
 * Libraries are written just ahead of the first class record that needs them. The first failure is
 * kept as text, stops the loop and discards the bytes written so far.
 */
#include "game/nrbf/Writer.hpp"

#include <deque>
#include <unordered_set>

namespace game::nrbf {
namespace {

class Writer {
public:
    explicit Writer(const Message& message) : message_(message) {}

    Result<std::vector<uint8_t>> Run() {
        Byte(RecordType::SerializedStreamHeader);
        Int32(message_.rootId);
        Int32(-1);
        Int32(1);
        Int32(0);
        pending_.push_back(message_.rootId);
        // The root is marked as queued too, so that a member pointing back to it does not get it
        // written twice.
        queued_.insert(message_.rootId);
        while (!pending_.empty() && error_.empty()) {
            int32_t id = pending_.front();
            pending_.pop_front();
            const Object* object = message_.Find(id);
            if (!object) {
                Fail("object " + std::to_string(id) + " is referred to but not in the message");
                // Existence is checked here, when the identifier's turn comes, and not where the
                // reference was written.
                break;
            }
            WriteObject(*object);
        }
        if (!error_.empty()) return Error{error_};
        Byte(RecordType::MessageEnd);
        return std::move(out_);
    }

private:
    void Byte(RecordType type) { out_.push_back(static_cast<uint8_t>(type)); }
    void Byte(uint8_t b) { out_.push_back(b); }
    void Int32(int32_t v) { Bits(static_cast<uint32_t>(v), 4); }
    // Writes the low byte first whatever the host's byte order: 300 in 4 bytes becomes 2C 01 00
    // 00.
    void Bits(uint64_t bits, int bytes) {
        for (int i = 0; i < bytes; ++i)
            out_.push_back(static_cast<uint8_t>(bits >> (8 * i)));
    }
    void String(const std::string& s) {
        // Length as 7-bit groups, low group first, the high bit marking that more follow.
        auto n = static_cast<uint32_t>(s.size());
        // A length of 300 gives AC 02: the low seven bits are 2C, marked with 80, and 2 remains.
        // The test comes last so that an empty string still writes its one zero byte.
        do {
            uint8_t b = n & 0x7F;
            n >>= 7;
            out_.push_back(n ? static_cast<uint8_t>(b | 0x80) : b);
        } while (n);
        out_.insert(out_.end(), s.begin(), s.end());
    }
    void Fail(std::string what) {
        // Later failures may follow from the first, so they don't replace it.
        if (error_.empty()) error_ = std::move(what);
    }

    void Refer(int32_t id) {
        if (queued_.insert(id).second) pending_.push_back(id);
    }

    void WriteObject(const Object& object) {
        if (auto* c = std::get_if<ClassObject>(&object)) return WriteClass(*c);
        if (auto* a = std::get_if<PrimitiveArray>(&object)) return WriteArray(*a);
        if (auto* s = std::get_if<StringObject>(&object)) {
            Byte(RecordType::BinaryObjectString);
            Int32(s->id);
            String(s->value);
            return;
        }
        const auto& other = std::get<OtherObject>(object);
        Fail("object " + std::to_string(other.id) + " (" + other.what + ") cannot be written");
    }

    void WriteLibrary(int32_t id) {
        // The class records repeat just the identifier, so one library record serves all of them.
        if (!librariesWritten_.insert(id).second) return;
        const Library* library = message_.FindLibrary(id);
        if (!library) return Fail("library " + std::to_string(id) + " is not in the message");
        Byte(RecordType::BinaryLibrary);
        Int32(library->id);
        String(library->name);
    }

    void WriteClass(const ClassObject& c) {
        // Library records must be complete before the class's type byte goes out, or they would
        // land inside the class record.
        if (c.libraryId) WriteLibrary(*c.libraryId);
        for (const Member& m : c.members) {
            // The loops below dereference the type unchecked and rely on this test.
            if (!m.type) return Fail("member '" + m.name + "' of class '" + c.name + "' has no type");
            if (m.type->binary == BinaryType::Class) WriteLibrary(m.type->libraryId);
        }
        Byte(c.libraryId ? RecordType::ClassWithMembersAndTypes : RecordType::SystemClassWithMembersAndTypes);
        Int32(c.id);
        String(c.name);
        Int32(static_cast<int32_t>(c.members.size()));
        for (const Member& m : c.members)
            String(m.name);
        // The layout goes by kind, not by member: all names, all binary types, then the extra type
        // details. An Int32 member followed by a string member gives 00 01, then 08 alone, as a
        // string has no details.
        for (const Member& m : c.members)
            Byte(static_cast<uint8_t>(m.type->binary));
        for (const Member& m : c.members) {
            switch (m.type->binary) {
            case BinaryType::Primitive:
            case BinaryType::PrimitiveArray:
                Byte(static_cast<uint8_t>(m.type->primitive));
                break;
            case BinaryType::SystemClass:
                String(m.type->className);
                break;
            case BinaryType::Class:
                String(m.type->className);
                Int32(m.type->libraryId);
                break;
            default:
                break;
            }
        }
        // This field belongs just to the record type chosen above for a class with a library.
        if (c.libraryId) Int32(*c.libraryId);
        for (const Member& m : c.members)
            WriteValue(c, m);
    }

    void WriteValue(const ClassObject& c, const Member& m) {
        auto where = [&] { return "member '" + m.name + "' of class '" + c.name + "'"; };
        if (m.type->binary == BinaryType::Primitive) {
            const auto* p = std::get_if<Primitive>(&m.value);
            // A primitive is written bare, with no type byte of its own, so it must match the
            // declared type exactly or the bytes after it would be misread.
            if (!p || p->Type() != m.type->primitive)
                return Fail(where() + " must hold " + WithArticle(m.type->primitive));
            return WritePrimitive(*p, where);
        }
        if (std::holds_alternative<Null>(m.value)) return Byte(RecordType::ObjectNull);
        const auto* r = std::get_if<Reference>(&m.value);
        if (!r) return Fail(where() + " must hold a reference or null");
        Byte(RecordType::MemberReference);
        Int32(r->id);
        // The reference may precede its object in the output; queuing it makes the object follow.
        Refer(r->id);
    }

    template <class Where> void WritePrimitive(const Primitive& p, Where where) {
        if (p.Type() == PrimitiveType::DateTime) {
            DateTime t = *p.AsDateTime();
            if (t.ticks < 0 || t.ticks > DateTime::kMaxTicks)
                return Fail(where() + ": DateTime ticks " + std::to_string(t.ticks) + " out of range");
        }
        if (int size = FixedSize(p.Type()); size > 0) return Bits(p.Bits(), size);
        if (p.Type() == PrimitiveType::Decimal) return String(p.Text());
        // The bytes of a Char go out without a length, unlike a Decimal's text. An empty Char
        // falls through to the failure below, as do Null and String.
        if (p.Type() == PrimitiveType::Char && !p.Text().empty())
            return out_.insert(out_.end(), p.Text().begin(), p.Text().end()), void();
        Fail(where() + ": cannot write a " + Describe(p.Type()));
    }

    void WriteArray(const PrimitiveArray& a) {
        int size = FixedSize(a.ElementType());
        // Three Int32 elements must come with exactly 12 bytes. Size 0 refuses Char and Decimal
        // arrays, which have no fixed element width.
        if (size == 0 || a.Bytes().size() != a.Length() * static_cast<size_t>(size))
            return Fail("array " + std::to_string(a.Id()) + " of " + Describe(a.ElementType()) +
                        " cannot be written");
        if (a.Length() > INT32_MAX) return Fail("array " + std::to_string(a.Id()) + " is too long");
        Byte(RecordType::ArraySinglePrimitive);
        Int32(a.Id());
        Int32(static_cast<int32_t>(a.Length()));
        Byte(static_cast<uint8_t>(a.ElementType()));
        // The elements are copied as held, so they must already be in file byte order.
        out_.insert(out_.end(), a.Bytes().begin(), a.Bytes().end());
    }

    const Message& message_;
    std::vector<uint8_t> out_;
    std::deque<int32_t> pending_;
    // Identifiers stay here after they leave pending_, which is what prevents a second writing.
    std::unordered_set<int32_t> queued_;
    std::unordered_set<int32_t> librariesWritten_;
    std::string error_;
};

} // namespace

// A fresh Writer serves each call, because Run moves its output away and leaves its sets filled.
Result<std::vector<uint8_t>> Write(const Message& message) {
    return Writer(message).Run();
}

} // namespace game::nrbf
