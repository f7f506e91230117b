/*
 * Implements the typed views and the lookups of the message model. Values are held as raw bits or
 * little-endian bytes; the accessors test the type first, give nothing on a mismatch and otherwise
 * rebuild the value. Message keeps objects in a vector for their order and maps identifiers to
 * positions in it.
 */
#include "game/nrbf/Model.hpp"

namespace game::nrbf {

std::optional<int32_t> Primitive::AsInt32() const {
    if (type_ != PrimitiveType::Int32) return std::nullopt;
    return static_cast<int32_t>(static_cast<uint32_t>(bits_));
}

std::optional<bool> Primitive::AsBoolean() const {
    if (type_ != PrimitiveType::Boolean) return std::nullopt;
    return bits_ != 0;
}

std::optional<DateTime> Primitive::AsDateTime() const {
    if (type_ != PrimitiveType::DateTime) return std::nullopt;
    return DateTime::FromBits(bits_);
}

const Member* ClassObject::Find(std::string_view memberName) const {
    for (const Member& m : members)
        if (m.name == memberName) return &m;
    return nullptr;
}

PrimitiveArray PrimitiveArray::OfInt32(int32_t id, std::span<const int32_t> values) {
    std::vector<uint8_t> bytes;
    bytes.reserve(values.size() * 4);
    for (int32_t v : values) {
        // Shifting fixes the byte order whatever the machine: 300 is stored as 2C 01 00 00.
        auto u = static_cast<uint32_t>(v);
        for (int shift = 0; shift < 32; shift += 8)
            bytes.push_back(static_cast<uint8_t>(u >> shift));
    }
    return {id, PrimitiveType::Int32, values.size(), std::move(bytes)};
}

PrimitiveArray PrimitiveArray::OfBoolean(int32_t id, const std::vector<bool>& values) {
    std::vector<uint8_t> bytes(values.begin(), values.end());
    return {id, PrimitiveType::Boolean, values.size(), std::move(bytes)};
}

std::optional<std::vector<int32_t>> PrimitiveArray::Int32s() const {
    if (type_ != PrimitiveType::Int32) return std::nullopt;
    std::vector<int32_t> out(length_);
    for (size_t i = 0; i < length_; ++i) {
        const uint8_t* p = bytes_.data() + 4 * i;
        // A top byte of 80 or more shifted by 24 would reach the sign bit of int, hence its cast.
        // Relies on bytes_ holding 4 * length_ bytes.
        uint32_t u = p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24);
        out[i] = static_cast<int32_t>(u);
    }
    return out;
}

std::optional<std::vector<bool>> PrimitiveArray::Booleans() const {
    if (type_ != PrimitiveType::Boolean) return std::nullopt;
    std::vector<bool> out(length_);
    for (size_t i = 0; i < length_; ++i)
        out[i] = bytes_[i] != 0;
    return out;
}

int32_t IdOf(const Object& object) {
    return std::visit(
        [](const auto& o) {
            // PrimitiveArray gives its identifier through a method, the other kinds through a
            // field, so the unused branch must not be compiled.
            if constexpr (std::is_same_v<std::decay_t<decltype(o)>, PrimitiveArray>)
                return o.Id();
            else
                return o.id;
        },
        object);
}

bool Message::Add(Object object) {
    int32_t id = IdOf(object);
    if (index_.count(id)) return false;
    // The position that push_back is about to fill. A later Add can move the vector's contents,
    // which invalidates pointers from Find.
    index_.emplace(id, objects_.size());
    objects_.push_back(std::move(object));
    return true;
}

const Object* Message::Find(int32_t id) const {
    auto it = index_.find(id);
    return it == index_.end() ? nullptr : &objects_[it->second];
}

const Library* Message::FindLibrary(int32_t id) const {
    for (const Library& l : libraries)
        if (l.id == id) return &l;
    return nullptr;
}

} // namespace game::nrbf
