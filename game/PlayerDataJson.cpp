/*
 * Converts the save record to JSON and sets single members from JSON. Both directions go through
 * the member table and visit the member pointer, so the field's C++ type alone picks the
 * conversion and a new member of a known type needs no code here. Writing cannot refuse a value,
 * while reading checks type and range in full before it assigns, which is what leaves the record
 * untouched on an error.
 */
#include "game/PlayerDataJson.hpp"

#include <algorithm>
#include <limits>

namespace game {
namespace {

// Merges one lambda per field type into a single visitor. `std::visit` does not compile if a type
// in `PlayerDataField` has no matching lambda.
template <class... Fs> struct Overloaded : Fs... { using Fs::operator()...; };
template <class... Fs> Overloaded(Fs...) -> Overloaded<Fs...>;

// Indexed by the number of a `DateTimeKind`, so the order must follow that enum: 1 is "Utc" in
// both.
constexpr const char* kKindNames[] = {"Unspecified", "Utc", "Local"};

bool IsInt32(const nlohmann::json& v) {
    // Unsigned values are tested first because `is_number_integer` is true for them too. Read as
    // int64_t, 18446744073709551615 would turn into -1 and pass as an Int32.
    if (v.is_number_unsigned())
        return v.get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<int32_t>::max());
    // Fractions stop here, and so does 3.0, which JSON holds as a floating-point number.
    if (!v.is_number_integer()) return false;
    auto n = v.get<int64_t>();
    return n >= std::numeric_limits<int32_t>::min() && n <= std::numeric_limits<int32_t>::max();
}

} // namespace

nlohmann::ordered_json ToJson(const PlayerData& data) {
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    for (const PlayerDataMember& member : PlayerDataMembers()) {
        // Creates the key. An `ordered_json` keeps keys in order of insertion, which gives the
        // output the table's order. The reference is used only within this round, as a later
        // insertion may move the elements.
        auto& slot = out[std::string(member.name)];
        std::visit(Overloaded{
                       [&](int32_t PlayerData::*f) { slot = data.*f; },
                       [&](bool PlayerData::*f) { slot = data.*f; },
                       [&](IntArray PlayerData::*f) {
                           // Both arms are spelled out as JSON values to give the conditional one
                           // type. An array of length 0 becomes [], an absent one null.
                           slot =
                               data.*f ? nlohmann::ordered_json(*(data.*f)) : nlohmann::ordered_json(nullptr);
                       },
                       [&](BoolArray PlayerData::*f) {
                           slot =
                               data.*f ? nlohmann::ordered_json(*(data.*f)) : nlohmann::ordered_json(nullptr);
                       },
                       [&](DateTime PlayerData::*f) {
                           const DateTime& t = data.*f;
                           // A list of pairs that each start with a string becomes a JSON object,
                           // not an array.
                           slot = {{"ticks", t.ticks}, {"kind", kKindNames[static_cast<int>(t.kind)]}};
                       },
                   },
                   member.field);
    }
    return out;
}

sr::Result<> SetMemberFromJson(PlayerData& data, std::string_view name, const nlohmann::json& value) {
    const PlayerDataMember* member = nullptr;
    for (const PlayerDataMember& m : PlayerDataMembers())
        if (m.name == name) member = &m;
    if (!member) return sr::Error{"unknown member '" + std::string(name) + "'"};
    const std::string where = "member '" + std::string(name) + "'";
    return std::visit(
        Overloaded{
            [&](int32_t PlayerData::*f) -> sr::Result<> {
                if (!IsInt32(value)) return sr::Error{where + " takes a 32-bit integer, not " + value.dump()};
                data.*f = value.get<int32_t>();
                return {};
            },
            [&](bool PlayerData::*f) -> sr::Result<> {
                if (!value.is_boolean())
                    return sr::Error{where + " takes true or false, not " + value.dump()};
                data.*f = value.get<bool>();
                return {};
            },
            [&](IntArray PlayerData::*f) -> sr::Result<> {
                if (value.is_null()) {
                    (data.*f).reset();
                    return {};
                }
                // `all_of` is true for an empty array, so [] is accepted and stored as present
                // with length 0, unlike null.
                if (!value.is_array() || !std::all_of(value.begin(), value.end(), IsInt32))
                    return sr::Error{where + " takes an array of 32-bit integers or null, not " +
                                     value.dump()};
                data.*f = value.get<std::vector<int32_t>>();
                return {};
            },
            [&](BoolArray PlayerData::*f) -> sr::Result<> {
                if (value.is_null()) {
                    (data.*f).reset();
                    return {};
                }
                if (!value.is_array() || !std::all_of(value.begin(), value.end(),
                                                      [](const nlohmann::json& v) { return v.is_boolean(); }))
                    return sr::Error{where + " takes an array of true and false or null, not " +
                                     value.dump()};
                // Filled on the side and moved in once complete.
                std::vector<bool> values;
                for (const auto& v : value)
                    values.push_back(v.get<bool>());
                data.*f = std::move(values);
                return {};
            },
            [&](DateTime PlayerData::*f) -> sr::Result<> {
                const std::string form = R"( takes {"ticks": N, "kind": "Unspecified" | "Utc" | "Local"})";
                // Exactly two keys, both of them known: a misspelled or additional key is refused,
                // not ignored.
                if (!value.is_object() || value.size() != 2 || !value.contains("ticks") ||
                    !value.contains("kind"))
                    return sr::Error{where + form + ", not " + value.dump()};
                const auto& ticks = value["ticks"];
                const auto& kind = value["kind"];
                // The second half also sees unsigned numbers that failed the first. Those from
                // 2^63 up turn negative as int64_t and fail `>= 0`, and smaller ones keep their
                // value and fail the upper bound again.
                bool ticksOk = (ticks.is_number_unsigned() && ticks.get<uint64_t>() <= DateTime::kMaxTicks) ||
                               (ticks.is_number_integer() && ticks.get<int64_t>() >= 0 &&
                                ticks.get<int64_t>() <= DateTime::kMaxTicks);
                if (!ticksOk)
                    return sr::Error{where + ": ticks must be a whole number from 0 to " +
                                     std::to_string(DateTime::kMaxTicks) + ", not " + ticks.dump()};
                // The position in the name table is the enum value: "Utc" matches at k = 1. A kind
                // that is not a string equals none of the names and falls through to the error.
                for (int k = 0; k < 3; ++k)
                    if (kind == kKindNames[k]) {
                        data.*f = {ticks.get<int64_t>(), static_cast<DateTimeKind>(k)};
                        return {};
                    }
                return sr::Error{where + R"(: kind must be "Unspecified", "Utc" or "Local", not )" +
                                 kind.dump()};
            },
        },
        member->field);
}

} // namespace game
