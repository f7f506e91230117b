/*
 * Turns the record, member and primitive codes of the format into words for error messages, and
 * tells how many bytes a primitive takes. The functions keep no state and accept a code that
 * matches no enumerator, since the enumerations can hold any byte: the Describe functions then
 * give its number, FixedSize gives 0 and IsValuePrimitive gives false. WithArticle builds on
 * Describe, and IsValuePrimitive on FixedSize.
 */
#include "game/nrbf/Records.hpp"

namespace game::nrbf {

// Each case sets just the name, and the number is joined on at the end, so known and unknown types
// share one layout: 9 gives "9 (member reference)", and 18, which has no enumerator, gives "18
// (unknown)".
std::string Describe(RecordType type) {
    const char* name = nullptr;
    switch (type) {
    case RecordType::SerializedStreamHeader:
        name = "header";
        break;
    case RecordType::ClassWithId:
        name = "class with id";
        break;
    case RecordType::SystemClassWithMembers:
        name = "system class with members";
        break;
    case RecordType::ClassWithMembers:
        name = "class with members";
        break;
    case RecordType::SystemClassWithMembersAndTypes:
        name = "system class with members and types";
        break;
    case RecordType::ClassWithMembersAndTypes:
        name = "class with members and types";
        break;
    case RecordType::BinaryObjectString:
        name = "string";
        break;
    case RecordType::BinaryArray:
        name = "array";
        break;
    case RecordType::MemberPrimitiveTyped:
        name = "typed primitive";
        break;
    case RecordType::MemberReference:
        name = "member reference";
        break;
    case RecordType::ObjectNull:
        name = "null";
        break;
    case RecordType::MessageEnd:
        name = "message end";
        break;
    case RecordType::BinaryLibrary:
        name = "library";
        break;
    case RecordType::ObjectNullMultiple256:
        name = "run of nulls";
        break;
    case RecordType::ObjectNullMultiple:
        name = "long run of nulls";
        break;
    case RecordType::ArraySinglePrimitive:
        name = "array of primitives";
        break;
    case RecordType::ArraySingleObject:
        name = "array of objects";
        break;
    case RecordType::ArraySingleString:
        name = "array of strings";
        break;
    case RecordType::MethodCall:
        name = "method call";
        break;
    case RecordType::MethodReturn:
        name = "method return";
        break;
    }
    std::string number = std::to_string(static_cast<int>(type));
    return name ? number + " (" + name + ")" : number + " (unknown)";
}

// WithArticle picks its article from the first letter of this text, so rewording a result here can
// change the grammar there.
std::string Describe(PrimitiveType type) {
    switch (type) {
    case PrimitiveType::Boolean:
        return "Boolean";
    case PrimitiveType::Byte:
        return "Byte";
    case PrimitiveType::Char:
        return "Char";
    case PrimitiveType::Decimal:
        return "Decimal";
    case PrimitiveType::Double:
        return "Double";
    case PrimitiveType::Int16:
        return "Int16";
    case PrimitiveType::Int32:
        return "Int32";
    case PrimitiveType::Int64:
        return "Int64";
    case PrimitiveType::SByte:
        return "SByte";
    case PrimitiveType::Single:
        return "Single";
    case PrimitiveType::TimeSpan:
        return "TimeSpan";
    case PrimitiveType::DateTime:
        return "DateTime";
    case PrimitiveType::UInt16:
        return "UInt16";
    case PrimitiveType::UInt32:
        return "UInt32";
    case PrimitiveType::UInt64:
        return "UInt64";
    case PrimitiveType::Null:
        return "Null";
    case PrimitiveType::String:
        return "String";
    }
    // Reached when no case matches, as with 4, which the enumeration skips.
    return "unknown primitive type " + std::to_string(static_cast<int>(type));
}

std::string Describe(BinaryType type) {
    switch (type) {
    case BinaryType::Primitive:
        return "primitive";
    case BinaryType::String:
        return "string";
    case BinaryType::Object:
        return "object";
    case BinaryType::SystemClass:
        return "system class";
    case BinaryType::Class:
        return "class";
    case BinaryType::ObjectArray:
        return "array of objects";
    case BinaryType::StringArray:
        return "array of strings";
    case BinaryType::PrimitiveArray:
        return "array of primitives";
    }
    // Codes from 8 upwards end here.
    return "unknown member type " + std::to_string(static_cast<int>(type));
}

// The test is case-sensitive: 'I' covers Int16, Int32 and Int64, small 'u' covers the text for an
// unknown type, and the capital 'U' of UInt16 rightly gets "a".
std::string WithArticle(PrimitiveType type) {
    std::string name = Describe(type);
    return (name.front() == 'I' || name.front() == 'u' ? "an " : "a ") + name;
}

// Char and Decimal are tested by name because FixedSize gives 0 for them, just as it does for
// Null, String and unknown codes, which must yield false.
bool IsValuePrimitive(PrimitiveType type) {
    return FixedSize(type) > 0 || type == PrimitiveType::Char || type == PrimitiveType::Decimal;
}

int FixedSize(PrimitiveType type) {
    switch (type) {
    case PrimitiveType::Boolean:
    case PrimitiveType::Byte:
    case PrimitiveType::SByte:
        return 1;
    case PrimitiveType::Int16:
    case PrimitiveType::UInt16:
        return 2;
    case PrimitiveType::Int32:
    case PrimitiveType::UInt32:
    case PrimitiveType::Single:
        return 4;
    case PrimitiveType::Double:
    case PrimitiveType::Int64:
    case PrimitiveType::UInt64:
    case PrimitiveType::TimeSpan:
    case PrimitiveType::DateTime:
        return 8;
    // Char, Decimal, Null, String and unknown codes share this 0, so a caller has to treat it as
    // "no fixed size" before computing with it.
    default:
        return 0;
    }
}

} // namespace game::nrbf
