#pragma once
/// The value model of one message: libraries, class objects with named members, primitive
/// values (a DateTime is the game's own, game/DateTime.hpp), arrays of primitives, strings, and
/// references between them by object identifier. The writer turns a `Message` into bytes and the
/// reader back.

#include "game/DateTime.hpp"
#include "game/nrbf/Records.hpp"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

namespace game::nrbf {

/// A primitive value. Fixed-size types keep their little-endian bits; Char keeps its UTF-8
/// bytes and Decimal its text.
class Primitive {
public:
    static Primitive Int32(int32_t v) { return {PrimitiveType::Int32, static_cast<uint32_t>(v), {}}; }
    static Primitive Boolean(bool v) { return {PrimitiveType::Boolean, v ? 1u : 0u, {}}; }
    static Primitive Time(DateTime v) { return {PrimitiveType::DateTime, v.Bits(), {}}; }
    /// A fixed-size value from its bits (zero-extended).
    static Primitive FromBits(PrimitiveType type, uint64_t bits) { return {type, bits, {}}; }
    /// A Char (UTF-8 bytes) or a Decimal (its text).
    static Primitive FromText(PrimitiveType type, std::string text) { return {type, 0, std::move(text)}; }

    PrimitiveType Type() const { return type_; }
    uint64_t Bits() const { return bits_; }
    const std::string& Text() const { return text_; }

    /// The value when it has that type, else nothing.
    std::optional<int32_t> AsInt32() const;
    std::optional<bool> AsBoolean() const;
    std::optional<DateTime> AsDateTime() const;

    bool operator==(const Primitive&) const = default;

private:
    Primitive(PrimitiveType type, uint64_t bits, std::string text)
        : type_(type), bits_(bits), text_(std::move(text)) {}
    PrimitiveType type_;
    uint64_t bits_;
    std::string text_;
};

struct Null {
    bool operator==(const Null&) const = default;
};
/// Refers to another object of the message by its identifier.
struct Reference {
    int32_t id = 0;
    bool operator==(const Reference&) const = default;
};
using Value = std::variant<Null, Primitive, Reference>;

/// The declared type of a member.
struct MemberType {
    BinaryType binary = BinaryType::Primitive;
    /// For Primitive and PrimitiveArray.
    PrimitiveType primitive = PrimitiveType::Int32;
    /// For SystemClass and Class.
    std::string className;
    /// For Class.
    int32_t libraryId = 0;

    static MemberType Of(PrimitiveType type) { return {BinaryType::Primitive, type, {}, 0}; }
    static MemberType ArrayOf(PrimitiveType type) { return {BinaryType::PrimitiveArray, type, {}, 0}; }
    bool operator==(const MemberType&) const = default;
};

struct Member {
    std::string name;
    /// Absent when the record gave no member types; the value then names its own type.
    std::optional<MemberType> type;
    Value value;
};

struct ClassObject {
    int32_t id = 0;
    std::string name;
    /// The library that declares the class; absent for a system class.
    std::optional<int32_t> libraryId;
    std::vector<Member> members;

    /// The first member with this name, or null.
    const Member* Find(std::string_view memberName) const;
};

/// A one-dimensional array of a fixed-size primitive type, held as its raw little-endian bytes
/// (exactly as many as the file held).
class PrimitiveArray {
public:
    PrimitiveArray(int32_t id, PrimitiveType type, size_t length, std::vector<uint8_t> bytes)
        : id_(id), type_(type), length_(length), bytes_(std::move(bytes)) {}
    static PrimitiveArray OfInt32(int32_t id, std::span<const int32_t> values);
    static PrimitiveArray OfBoolean(int32_t id, const std::vector<bool>& values);

    int32_t Id() const { return id_; }
    PrimitiveType ElementType() const { return type_; }
    size_t Length() const { return length_; }
    const std::vector<uint8_t>& Bytes() const { return bytes_; }
    /// The elements when the array holds that type, else nothing.
    std::optional<std::vector<int32_t>> Int32s() const;
    std::optional<std::vector<bool>> Booleans() const;

private:
    int32_t id_;
    PrimitiveType type_;
    size_t length_;
    std::vector<uint8_t> bytes_;
};

struct StringObject {
    int32_t id = 0;
    std::string value;
};

/// An object the model does not take apart (an array of objects or strings, a multi-dimensional
/// or offset array, an array of Char or Decimal): the reader checks it and keeps its identifier.
struct OtherObject {
    int32_t id = 0;
    std::string what;
};

using Object = std::variant<ClassObject, PrimitiveArray, StringObject, OtherObject>;

int32_t IdOf(const Object& object);

struct Library {
    int32_t id = 0;
    std::string name;
};

class Message {
public:
    /// Identifier of the root object, named by the header.
    int32_t rootId = 1;
    /// Libraries in the order they are declared.
    std::vector<Library> libraries;

    /// Adds an object; false when its identifier is taken already.
    bool Add(Object object);
    const Object* Find(int32_t id) const;
    template <class T> const T* FindAs(int32_t id) const {
        const Object* o = Find(id);
        return o ? std::get_if<T>(o) : nullptr;
    }
    const Library* FindLibrary(int32_t id) const;
    /// Objects in the order they were added.
    const std::vector<Object>& Objects() const { return objects_; }

private:
    std::vector<Object> objects_;
    std::unordered_map<int32_t, size_t> index_;
};

} // namespace game::nrbf
