#pragma once
/// Writes a message as one stream of records:
///
///   header (root identifier, header -1, version 1.0)
///   for the root object and then every object it refers to, in the order of first reference:
///     the library record, when the object's library has not been written yet
///     the object's record: a class with members and types (a system class without library),
///     an array of primitives, or a string; a class's member values follow it directly:
///     primitives as raw bytes, references as member reference records, nulls as null records
///   message end
///
/// Objects that the root does not reach are not written.

#include "game/nrbf/Model.hpp"
#include "game/nrbf/Result.hpp"

#include <cstdint>
#include <vector>

namespace game::nrbf {

/// Fails, writing nothing, when the message does not hold together: a reference to an object
/// it lacks, a value of another type than its member declares, a class without member types or
/// with an unknown library, an object the writer cannot express, a DateTime out of range.
Result<std::vector<uint8_t>> Write(const Message& message);

} // namespace game::nrbf
