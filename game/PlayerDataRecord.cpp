/*
 * Translates between PlayerData and the message model of the binary format, driven in both
 * directions by the table from PlayerDataMembers. Encoding builds a message with ToMessage and
 * passes it to nrbf::Write; decoding runs nrbf::Read and then FromMessage, which looks members up
 * by name and checks the type of each value. Both directions visit the member pointer in a table
 * entry to choose the handling for its type. UnknownMembers compares a message with the same table
 * and reports the names that decoding passes over.
 */
#include "game/PlayerDataRecord.hpp"

#include "game/nrbf/Reader.hpp"
#include "game/nrbf/Writer.hpp"

#include <unordered_map>
#include <unordered_set>

namespace game {
namespace {

using nrbf::Error;
using nrbf::MemberType;
using nrbf::PrimitiveType;

// Root, library and arrays get distinct numbers, so a reference to an array can't meet the root's
// identifier. Arrays count up from 3.
constexpr int32_t kRootId = 1;
constexpr int32_t kLibraryId = 2;
constexpr int32_t kFirstArrayId = 3;

// Joins several lambdas into one visitor with an overload for each field type. A new type in
// PlayerDataField doesn't compile until both visits below handle it.
template <class... Fs> struct Overloaded : Fs... { using Fs::operator()...; };
template <class... Fs> Overloaded(Fs...) -> Overloaded<Fs...>;

// Words a value for the error messages of FromMessage. The checks run through the alternatives in
// turn, so the std::get calls without a check can only meet the one that is left.
std::string DescribeValue(const nrbf::Value& value, const nrbf::Message& message) {
    if (std::holds_alternative<nrbf::Null>(value)) return "null";
    if (auto* p = std::get_if<nrbf::Primitive>(&value)) return nrbf::WithArticle(p->Type());
    const nrbf::Object* target = message.Find(std::get<nrbf::Reference>(value).id);
    // A reference is just a number and may name an object that the message doesn't hold.
    if (!target) return "a reference to a missing object";
    if (auto* a = std::get_if<nrbf::PrimitiveArray>(target))
        return "an array of " + nrbf::Describe(a->ElementType());
    if (auto* c = std::get_if<nrbf::ClassObject>(target)) return "an object of class '" + c->name + "'";
    if (std::holds_alternative<nrbf::StringObject>(*target)) return "a string";
    return "an " + std::get<nrbf::OtherObject>(*target).what;
}

} // namespace

// Can't fail: each field type has a direct counterpart in the model.
nrbf::Message ToMessage(const PlayerData& data) {
    nrbf::Message message;
    message.rootId = kRootId;
    message.libraries.push_back({kLibraryId, std::string(kPlayerDataLibrary)});
    nrbf::ClassObject root{kRootId, std::string(kPlayerDataClass), kLibraryId, {}};
    root.members.reserve(PlayerDataMembers().size());
    // Arrays wait here while the root is being filled, so that the root is added to the message
    // first and the arrays follow in member order.
    std::vector<nrbf::PrimitiveArray> arrays;
    int32_t nextId = kFirstArrayId;
    // Turns an optional array into a member, with the name left empty for the loop to fill in. The
    // declared type is the same whether the array is absent or present.
    auto array = [&](auto&& values, PrimitiveType type, auto make) -> nrbf::Member {
        // Tests the optional, not the length: an empty vector still gets an object and an
        // identifier, which keeps it apart from an absent one.
        if (!values) return {{}, MemberType::ArrayOf(type), nrbf::Null{}};
        arrays.push_back(make(nextId, *values));
        // The number moves on only for a present array, so there are no gaps: with just
        // policePowers and skins present, they get 3 and 4.
        return {{}, MemberType::ArrayOf(type), nrbf::Reference{nextId++}};
    };
    for (const PlayerDataMember& member : PlayerDataMembers()) {
        nrbf::Member m = std::visit(
            Overloaded{
                [&](int32_t PlayerData::*f) -> nrbf::Member {
                    return {{}, MemberType::Of(PrimitiveType::Int32), nrbf::Primitive::Int32(data.*f)};
                },
                [&](bool PlayerData::*f) -> nrbf::Member {
                    return {{}, MemberType::Of(PrimitiveType::Boolean), nrbf::Primitive::Boolean(data.*f)};
                },
                [&](DateTime PlayerData::*f) -> nrbf::Member {
                    return {{}, MemberType::Of(PrimitiveType::DateTime), nrbf::Primitive::Time(data.*f)};
                },
                [&](IntArray PlayerData::*f) {
                    return array(data.*f, PrimitiveType::Int32,
                                 [](int32_t id, const std::vector<int32_t>& v) {
                                     return nrbf::PrimitiveArray::OfInt32(id, v);
                                 });
                },
                [&](BoolArray PlayerData::*f) {
                    return array(data.*f, PrimitiveType::Boolean, [](int32_t id, const std::vector<bool>& v) {
                        return nrbf::PrimitiveArray::OfBoolean(id, v);
                    });
                },
            },
            member.field);
        m.name = std::string(member.name);
        root.members.push_back(std::move(m));
    }
    // The identifiers are distinct by construction, so the result of Add needs no check here or in
    // the loop below.
    message.Add(std::move(root));
    for (auto& a : arrays)
        message.Add(std::move(a));
    return message;
}

// Stops at the first fault and returns it as an error, so a caller never gets a partly filled
// record. The types are judged by the values themselves; the declared member types aren't
// consulted.
nrbf::Result<PlayerData> FromMessage(const nrbf::Message& message) {
    const nrbf::Object* rootObject = message.Find(message.rootId);
    const auto* root = rootObject ? std::get_if<nrbf::ClassObject>(rootObject) : nullptr;
    if (!root) return Error{"the root object is not an object of class 'PlayerData'"};
    if (root->name != kPlayerDataClass)
        return Error{"the root object is of class '" + root->name + "', not 'PlayerData'"};
    // By name, so that a root of many members (a newer version's, or a hostile file's) costs one
    // lookup per member the game reads.
    std::unordered_map<std::string_view, const nrbf::Member*> byName;
    // The keys and pointers refer into the message, which outlives this map. A repeated name is an
    // error even when PlayerData has no such member, because all members of the root are entered.
    byName.reserve(root->members.size());
    for (const nrbf::Member& m : root->members)
        if (!byName.emplace(m.name, &m).second) return Error{"member '" + m.name + "' appears twice"};

    PlayerData data;
    for (const PlayerDataMember& member : PlayerDataMembers()) {
        const std::string name(member.name);
        auto found = byName.find(member.name);
        const nrbf::Member* m = found == byName.end() ? nullptr : found->second;
        if (!m) return Error{"member '" + name + "' is missing"};
        // Null when the member holds a null or a reference. The scalar cases below then report a
        // wrong type, for example "member 'coins' holds null, not an Int32".
        const auto* primitive = std::get_if<nrbf::Primitive>(&m->value);
        auto wrong = [&](const char* wanted) {
            return Error{"member '" + name + "' holds " + DescribeValue(m->value, message) + ", not " +
                         wanted};
        };
        // Reads an array member into `out`; an empty result means success. A null is valid here,
        // unlike for the scalar members, and makes the array absent.
        auto array = [&](const char* wanted, auto get, auto& out) -> std::optional<Error> {
            if (std::holds_alternative<nrbf::Null>(m->value)) {
                out.reset();
                return std::nullopt;
            }
            const auto* ref = std::get_if<nrbf::Reference>(&m->value);
            const auto* a = ref ? message.FindAs<nrbf::PrimitiveArray>(ref->id) : nullptr;
            // A value that isn't a reference, a missing target, a target of another kind and a
            // wrong element type all end as no values, so one check covers them. DescribeValue
            // then tells them apart in the message.
            auto values = a ? get(*a) : std::nullopt;
            if (!values) return wrong(wanted);
            out = std::move(*values);
            return std::nullopt;
        };
        std::optional<Error> error =
            std::visit(Overloaded{
                           [&](int32_t PlayerData::*f) -> std::optional<Error> {
                               auto v = primitive ? primitive->AsInt32() : std::nullopt;
                               if (!v) return wrong("an Int32");
                               data.*f = *v;
                               return std::nullopt;
                           },
                           [&](bool PlayerData::*f) -> std::optional<Error> {
                               auto v = primitive ? primitive->AsBoolean() : std::nullopt;
                               if (!v) return wrong("a Boolean");
                               data.*f = *v;
                               return std::nullopt;
                           },
                           [&](DateTime PlayerData::*f) -> std::optional<Error> {
                               auto v = primitive ? primitive->AsDateTime() : std::nullopt;
                               if (!v) return wrong("a DateTime");
                               data.*f = *v;
                               return std::nullopt;
                           },
                           [&](IntArray PlayerData::*f) {
                               return array(
                                   "an array of Int32",
                                   [](const nrbf::PrimitiveArray& a) { return a.Int32s(); }, data.*f);
                           },
                           [&](BoolArray PlayerData::*f) {
                               return array(
                                   "an array of Boolean",
                                   [](const nrbf::PrimitiveArray& a) { return a.Booleans(); }, data.*f);
                           },
                       },
                       member.field);
        if (error) return *error;
    }
    return data;
}

// ToMessage reports no errors, so a failure here comes from the writer.
nrbf::Result<std::vector<uint8_t>> EncodePlayerData(const PlayerData& data) {
    return nrbf::Write(ToMessage(data));
}

// Looks only at the names in the root and doesn't check its class, so it is meant to go with a
// FromMessage that succeeded.
std::vector<std::string> UnknownMembers(const nrbf::Message& message) {
    std::vector<std::string> unknown;
    const auto* root = message.FindAs<nrbf::ClassObject>(message.rootId);
    if (!root) return unknown;
    // The views point into the constant member table, so no names are copied for the lookup.
    std::unordered_set<std::string_view> known;
    for (const PlayerDataMember& member : PlayerDataMembers())
        known.insert(member.name);
    for (const nrbf::Member& m : root->members)
        if (!known.count(m.name)) unknown.push_back(m.name);
    return unknown;
}

// Errors of the reader and of FromMessage reach the caller unchanged. Members that aren't in the
// table are dropped without notice; a caller that needs them must keep the message and ask
// UnknownMembers.
nrbf::Result<PlayerData> DecodePlayerData(std::span<const uint8_t> bytes) {
    nrbf::Result<nrbf::Message> message = nrbf::Read(bytes);
    if (!message) return message.GetError();
    return FromMessage(message.Value());
}

} // namespace game
