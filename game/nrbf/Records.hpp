#pragma once
/// The enumerations of the binary record format: record types, member types and primitive types,
/// with their numbers as they stand in a file.

#include <cstdint>
#include <string>

namespace game::nrbf {

enum class RecordType : uint8_t {
    SerializedStreamHeader = 0,
    ClassWithId = 1,
    SystemClassWithMembers = 2,
    ClassWithMembers = 3,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    BinaryObjectString = 6,
    BinaryArray = 7,
    MemberPrimitiveTyped = 8,
    MemberReference = 9,
    ObjectNull = 10,
    MessageEnd = 11,
    BinaryLibrary = 12,
    ObjectNullMultiple256 = 13,
    ObjectNullMultiple = 14,
    ArraySinglePrimitive = 15,
    ArraySingleObject = 16,
    ArraySingleString = 17,
    MethodCall = 21,
    MethodReturn = 22,
};

/// How a member's type is described (the "binary type" of a member).
enum class BinaryType : uint8_t {
    Primitive = 0,
    String = 1,
    Object = 2,
    SystemClass = 3,
    Class = 4,
    ObjectArray = 5,
    StringArray = 6,
    PrimitiveArray = 7,
};

enum class PrimitiveType : uint8_t {
    Boolean = 1,
    Byte = 2,
    Char = 3,
    Decimal = 5,
    Double = 6,
    Int16 = 7,
    Int32 = 8,
    Int64 = 9,
    SByte = 10,
    Single = 11,
    TimeSpan = 12,
    DateTime = 13,
    UInt16 = 14,
    UInt32 = 15,
    UInt64 = 16,
    Null = 17,
    String = 18,
};

/// A readable name with the number, for error messages: "15 (array of primitives)".
std::string Describe(RecordType type);
/// "Int32", "DateTime", or "unknown primitive type 4".
std::string Describe(PrimitiveType type);
std::string Describe(BinaryType type);
/// The name with its article: "an Int32", "a Boolean".
std::string WithArticle(PrimitiveType type);

/// True for the primitive types a member or an array element may have (not Null, not String).
bool IsValuePrimitive(PrimitiveType type);
/// Size in bytes of a fixed-size primitive; 0 for Char and Decimal, whose size varies.
int FixedSize(PrimitiveType type);

} // namespace game::nrbf
