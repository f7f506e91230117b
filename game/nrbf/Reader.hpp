#pragma once
/// Reads one message from bytes, with every length and count checked against the bytes that are
/// left, so that a damaged or hostile file can neither read out of bounds nor make the reader
/// allocate more than the file holds.
///
/// Accepted: every record a conforming writer uses for an object graph (classes with or without
/// member types, classes that reuse an earlier class's metadata, libraries wherever they may
/// stand, strings, arrays of primitives, objects and strings, single- and multi-dimensional
/// arrays, nulls singly or in runs, inline classes, references in any order). Refused with an
/// error naming the byte and the fault: anything else, including unknown or misplaced records,
/// truncation, counts or lengths beyond the file, Booleans other than 0 and 1, DateTime ticks
/// beyond year 9999, objects that share an identifier, references to objects or libraries that
/// the message lacks, nesting deeper than 32 objects, and bytes after the message end.
///
/// What a message can make the reader hold is bounded, so that the worst message of a size loads
/// in a few milliseconds and megabytes; beyond a bound it is refused. A real save has 7 records,
/// 36 members and under 1 KiB of text, far below each. Every lookup while reading is a hash.

#include "game/nrbf/Model.hpp"
#include "game/nrbf/Result.hpp"

#include <cstdint>
#include <span>

namespace game::nrbf {

/// Records of any kind: libraries, objects, arrays, strings.
inline constexpr uint64_t kMaxRecords = 10'000;
/// Member values of all objects together, and elements of arrays of objects or strings (arrays of
/// primitives are held as their bytes and bounded by the message's size).
inline constexpr uint64_t kMaxValues = 65'536;
/// Bytes of text: strings, names, and the copies of member names in each object of a class.
inline constexpr uint64_t kMaxTextBytes = 1u << 20;

Result<Message> Read(std::span<const uint8_t> bytes);

} // namespace game::nrbf
