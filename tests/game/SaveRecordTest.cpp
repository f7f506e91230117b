// The save record in the file: its exact layout, round trips, the member table, the forms another
// conforming writer may use, and refusals of damaged files.

#include "content/game/GameManagerStart.hpp"
#include "game/GameManager.hpp"
#include "game/PlayerDataJson.hpp"
#include "game/PlayerDataRecord.hpp"
#include "tests/game/RecordBytes.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

namespace game {
namespace {

using test::Bytes;

// The members as the file must hold them, written out here rather than taken from the code.
const char* const kNames[36] = {"shields",        "coils",         "selectedSkin",    "endlessDoneCount",
                                "lastLevel",      "totalLevelNum", "selectedChar",    "coins",
                                "highScore",      "polisOutfit",   "ghostOutfit",     "lightOutfit",
                                "userAge",        "tutoDone",      "fightTutoShowed", "jumpTutoShowed",
                                "firstTimeGeted", "comeBackGeted", "isRated",         "ageGeted",
                                "fxOn",           "musicOn",       "lockG",           "lockL",
                                "noAds",          "flyTaken",      "shieldTaken",     "coinTaken",
                                "coilSTaken",     "pizzaTaken",    "coinStars",       "policePowers",
                                "ghostPowers",    "lightPowers",   "skins",           "firstOpenTime"};

/// A record with every member set apart from its neighbours, extremes included.
PlayerData Sample() {
    // The integer members get 993, 1993, 2993 and so on in table order, so two that are swapped or
    // shifted by one cannot compare equal.
    PlayerData d;
    int32_t n = 1;
    for (const PlayerDataMember& m : PlayerDataMembers())
        if (auto f = std::get_if<int32_t PlayerData::*>(&m.field)) d.*(*f) = n++ * 1000 - 7;
    // These overwrite three of the numbered values, so the signed extremes and a negative number
    // also go through the four-byte encoding.
    d.coins = std::numeric_limits<int32_t>::max();
    d.highScore = std::numeric_limits<int32_t>::min();
    d.userAge = -1;
    d.tutoDone = d.jumpTutoShowed = d.isRated = d.musicOn = d.noAds = d.coinTaken = true;
    d.coinStars = std::vector<int32_t>{3, 0, -2, std::numeric_limits<int32_t>::min()};
    // The arrays cover three cases that must stay distinct: filled, absent (nullopt) and present
    // but empty. Two absent ones stand side by side so that WriteForm has a pair to join into one
    // run of nulls.
    d.policePowers = std::nullopt;
    d.ghostPowers = std::nullopt;
    d.lightPowers = std::vector<int32_t>{};
    d.skins = std::vector<bool>{true, false, true};
    // The largest tick count together with a kind other than zero makes the two share one 64-bit
    // value with both parts in use.
    d.firstOpenTime = {DateTime::kMaxTicks, DateTimeKind::Local};
    return d;
}

// Builds the expected bytes by hand from kNames and plain numbers, without the member table, so an
// error in the table cannot cancel itself out. The comparison is byte for byte: a change in member
// order, identifiers or record kinds fails here even if the result would still load.
TEST(SaveRecord, FileIsLaidOutMemberByMemberAsTheFormatSays) {
    PlayerData d = Sample();
    Bytes expected;
    expected.Header(1).Library(2, std::string(kPlayerDataLibrary));
    expected.U8(5).I32(1).Str("PlayerData").I32(36);
    for (const char* name : kNames)
        expected.Str(name);
    // One type byte per member: 7 marks the five arrays at places 30 to 34 (coinStars to skins),
    // and 0 marks a primitive.
    for (int i = 0; i < 36; ++i)
        expected.U8(i >= 30 && i < 35 ? 7 : 0);
    // Then one primitive code per member, which for an array is that of its elements: 8 (Int32)
    // for places 0 to 12 and 30 to 33, 1 (Boolean) for 13 to 29 and for 34, and 13 (DateTime) for
    // 35.
    for (int i = 0; i < 36; ++i)
        expected.U8(i < 13 ? 8 : i < 30 ? 1 : i < 34 ? 8 : i == 34 ? 1 : 13);
    // Closes the class description with the identifier of the library record written above; the
    // member values follow.
    expected.I32(2);
    const int32_t ints[] = {d.shields,   d.coils,         d.selectedSkin, d.endlessDoneCount,
                            d.lastLevel, d.totalLevelNum, d.selectedChar, d.coins,
                            d.highScore, d.polisOutfit,   d.ghostOutfit,  d.lightOutfit,
                            d.userAge};
    for (int32_t v : ints)
        expected.I32(v);
    const bool bools[] = {d.tutoDone,      d.fightTutoShowed, d.jumpTutoShowed, d.firstTimeGeted,
                          d.comeBackGeted, d.isRated,         d.ageGeted,       d.fxOn,
                          d.musicOn,       d.lockG,           d.lockL,          d.noAds,
                          d.flyTaken,      d.shieldTaken,     d.coinTaken,      d.coilSTaken,
                          d.pizzaTaken};
    for (bool v : bools)
        expected.U8(v ? 1 : 0);
    // An array's value here is a reference (9 and an identifier) or a null (10). Identifiers go to
    // present arrays alone, from 3 on, because 1 is the root and 2 the library.
    expected.U8(9).I32(3).U8(10).U8(10).U8(9).I32(4).U8(9).I32(5); // coinStars, 2 absent, lightPowers, skins
    // The kind takes the top two bits, 2 being Local, and the ticks the 62 bits below.
    expected.U64(static_cast<uint64_t>(DateTime::kMaxTicks) | (uint64_t{2} << 62));
    // The arrays themselves come after the last member, in the order they were referred to: 15,
    // identifier, length, element type, elements. An Int32 takes four bytes and a Boolean one.
    expected.U8(15).I32(3).I32(4).U8(8).I32(3).I32(0).I32(-2).I32(std::numeric_limits<int32_t>::min());
    expected.U8(15).I32(4).I32(0).U8(8);
    expected.U8(15).I32(5).I32(3).U8(1).U8(1).U8(0).U8(1);
    expected.End();

    auto encoded = EncodePlayerData(d);
    ASSERT_TRUE(encoded) << encoded.GetError().message;
    EXPECT_EQ(encoded.Value(), expected.data);
}

// Round trips one record per DateTime kind, with the ticks at zero, in between and at their
// maximum.
TEST(SaveRecord, EveryMemberComesBackIncludingKindsAbsentEmptyAndLongArrays) {
    const DateTime times[] = {{0, DateTimeKind::Unspecified},
                              {637135310450000000, DateTimeKind::Utc},
                              {DateTime::kMaxTicks, DateTimeKind::Local}};
    for (const DateTime& t : times) {
        PlayerData d = Sample();
        d.firstOpenTime = t;
        // At 100000 elements the array is longer than the 65536 member and element values a
        // message may have, so this passes only if the elements of a primitive array do not count
        // towards that limit.
        std::vector<int32_t> lots(100000);
        // The multiplier is odd, so the low 32 bits differ for each index and a lost or moved
        // element shows. Index 1, for example, gives 2654435761, which as an int32_t is
        // -1640531535.
        for (size_t i = 0; i < lots.size(); ++i)
            lots[i] = static_cast<int32_t>(i * 2654435761u);
        d.policePowers = lots;
        auto encoded = EncodePlayerData(d);
        ASSERT_TRUE(encoded);
        auto decoded = DecodePlayerData(encoded.Value());
        ASSERT_TRUE(decoded) << decoded.GetError().message;
        EXPECT_EQ(decoded.Value(), d);
        // Absent and empty are checked by name as well, since a mix-up of the two is easy to
        // overlook in a failed comparison of whole records.
        EXPECT_FALSE(decoded.Value().ghostPowers.has_value());
        ASSERT_TRUE(decoded.Value().lightPowers.has_value());
        EXPECT_TRUE(decoded.Value().lightPowers->empty());
    }
}

// One overload per member type, picked through std::visit. The parameters are non-const
// references, so nothing converts between types, and a new type in the member table does not
// compile until it has an overload here. Each must produce a value different from the one in the
// starting record, or the table test below sees no change.
void Change(int32_t& v) {
    v += 12345;
}
void Change(bool& v) {
    v = !v;
}
void Change(IntArray& v) {
    v = std::vector<int32_t>{7, -8};
}
void Change(BoolArray& v) {
    v = std::vector<bool>{false, true, true};
}
void Change(DateTime& v) {
    v = {637135310450000000, DateTimeKind::Utc};
}

// A member changed through its entry of the table is changed, alone, in what the file says, in
// the game manager's copies, through the file, and by `save edit` under its name.
TEST(SaveRecord, EachEntryOfTheMemberTableIsItsOwnFieldEverywhere) {
    const PlayerData start = content::StartingRecord();
    const auto startJson = ToJson(start);
    for (const PlayerDataMember& m : PlayerDataMembers()) {
        const std::string name(m.name);
        PlayerData d = start;
        std::visit([&](auto field) { Change(d.*field); }, m.field);
        const auto json = ToJson(d);
        // Exactly one key may differ, and it must be the entry's own name. An entry that points at
        // a neighbour's field fails twice: its own key stays the same and the neighbour's changes.
        for (const auto& [key, value] : startJson.items())
            EXPECT_EQ(json.at(key) != value, key == name) << "changing " << name << " changed " << key;

        // The record goes into the manager and out again into a fresh PlayerData, so a member left
        // out of either copy has no other way to get its changed value.
        GameManager manager;
        manager.LoadGame(d);
        PlayerData copied;
        manager.SaveGame(copied);
        EXPECT_EQ(copied, d) << name;

        auto decoded = DecodePlayerData(EncodePlayerData(d).Value());
        ASSERT_TRUE(decoded) << name << ": " << decoded.GetError().message;
        EXPECT_EQ(decoded.Value(), d) << name;

        // Starting again from the unchanged record, setting this one member from its JSON must
        // give the same record as changing the field directly.
        PlayerData edited = start;
        sr::Result<> set = SetMemberFromJson(edited, name, json.at(name));
        ASSERT_TRUE(set) << set.GetError().message;
        EXPECT_EQ(edited, d) << name;
    }
}

// The same record as another conforming writer might put it.
struct Form {
    const char* name;
    // Written in the header and again in the class record; the two must agree for the root to be
    // found.
    int32_t rootId = 1;
    int32_t libraryId = 2;
    // Differs from the name our own writer uses, so each form also checks that the library name
    // does not matter.
    std::string library = "SomeoneElse, Version=2.1.0.0, Culture=neutral, PublicKeyToken=null";
    int32_t firstArrayId = 3;
    // Added after each present array. A first identifier of 1000 and a step of -3 give 1000, 997
    // and 994, so identifiers need not rise or be adjacent.
    int32_t arrayIdStep = 1;
    bool untyped = false;        // class with members only; primitives as typed primitive records
    bool nullRuns = false;       // consecutive absent arrays as one run of nulls
    bool arrayRecords = false;   // arrays as general array records
    bool arraysReversed = false; // arrays in the other order
    bool membersReversed = false;
    bool extras = false; // an unknown string member, a second library, a stray string object
};

// Writes `d` in the order the format needs: header, library, class description, member values,
// then the arrays referred to. The options change how each part is put but not what it says, so
// the result must decode to `d` again.
Bytes WriteForm(const PlayerData& d, const Form& f) {
    std::vector<const PlayerDataMember*> members;
    for (const PlayerDataMember& m : PlayerDataMembers())
        members.push_back(&m);
    if (f.membersReversed) std::reverse(members.begin(), members.end());
    Bytes b;
    b.Header(f.rootId).Library(f.libraryId, f.library);
    // Record 3 lists member names alone, while record 5 also gives their types. The count must
    // include the extra member, or the values after it are read out of step.
    b.U8(f.untyped ? 3 : 5).I32(f.rootId).Str("PlayerData").I32(36 + (f.extras ? 1 : 0));
    for (auto* m : members)
        b.Str(std::string(m->name));
    if (f.extras) b.Str("futureField");
    auto isArray = [](const PlayerDataMember* m) {
        return std::holds_alternative<IntArray PlayerData::*>(m->field) ||
               std::holds_alternative<BoolArray PlayerData::*>(m->field);
    };
    // For an array this is the code of its elements, so the same function serves the class
    // description and the array records.
    auto code = [](const PlayerDataMember* m) {
        if (std::holds_alternative<bool PlayerData::*>(m->field) ||
            std::holds_alternative<BoolArray PlayerData::*>(m->field))
            return 1;
        return std::holds_alternative<DateTime PlayerData::*>(m->field) ? 13 : 8;
    };
    // The types come in two passes, first the kind of each member and then the primitive codes.
    // The extra member is a string (1), which has no entry in the second pass.
    if (!f.untyped) {
        for (auto* m : members)
            b.U8(isArray(m) ? 7 : 0);
        if (f.extras) b.U8(1);
        for (auto* m : members)
            b.U8(code(m));
    }
    b.I32(f.libraryId);
    std::vector<std::pair<int32_t, const PlayerDataMember*>> arrays;
    int32_t nextId = f.firstArrayId;
    for (size_t i = 0; i < members.size(); ++i) {
        const PlayerDataMember* m = members[i];
        if (isArray(m)) {
            auto present = [&](const PlayerDataMember* x) {
                if (auto a = std::get_if<IntArray PlayerData::*>(&x->field)) return (d.*(*a)).has_value();
                return (d.*std::get<BoolArray PlayerData::*>(x->field)).has_value();
            };
            if (present(m)) {
                // A library record between two member values must be passed over without being
                // taken for a value. It is written once, as `arrays` is no longer empty after the
                // first reference.
                if (f.extras && arrays.empty()) b.Library(f.libraryId + 100, "Stray");
                // Just the reference goes here; the array is remembered with its identifier and
                // written after the members.
                b.U8(9).I32(nextId);
                arrays.push_back({nextId, m});
                nextId += f.arrayIdStep;
            } else if (f.nullRuns && i + 1 < members.size() && isArray(members[i + 1]) &&
                       !present(members[i + 1])) {
                // Record 13 stands for as many nulls as its count byte says, here two, so the
                // second member is skipped. A third absent array in a row would start a new run or
                // be a single null.
                b.U8(13).U8(2);
                ++i;
            } else {
                b.U8(10);
            }
            continue;
        }
        // Without types in the class description, each primitive value has to carry its own:
        // record 8, the type code, then the value.
        if (f.untyped) b.U8(8).U8(code(m));
        // Arrays never get here, but the lambda is still compiled for their field types, where no
        // branch applies.
        std::visit(
            [&](auto field) {
                using F = decltype(field);
                if constexpr (std::is_same_v<F, int32_t PlayerData::*>) b.I32(d.*field);
                if constexpr (std::is_same_v<F, bool PlayerData::*>) b.U8(d.*field ? 1 : 0);
                if constexpr (std::is_same_v<F, DateTime PlayerData::*>)
                    b.U64(static_cast<uint64_t>((d.*field).ticks) |
                          (static_cast<uint64_t>((d.*field).kind) << 62));
            },
            m->field);
    }
    // The value of the extra member, last because its name was last. It must come before the
    // arrays, since it belongs to the member values.
    if (f.extras) b.U8(6).I32(900).Str("a later version's field");
    // The identifiers are already given out, so this changes where the arrays stand and not which
    // member each belongs to.
    if (f.arraysReversed) std::reverse(arrays.begin(), arrays.end());
    if (f.extras) b.U8(6).I32(901).Str("not referred to");
    for (auto [id, m] : arrays) {
        // Elements are collected apart because the record states length and type first. Copying a
        // vector of bool into bytes gives one byte of 0 or 1 for each element.
        std::vector<uint8_t> elements;
        size_t length = 0;
        int type = code(m);
        if (auto a = std::get_if<IntArray PlayerData::*>(&m->field)) {
            length = (d.*(*a))->size();
            Bytes e;
            for (int32_t v : *(d.*(*a)))
                e.I32(v);
            elements = e.data;
        } else {
            const auto& v = *(d.*std::get<BoolArray PlayerData::*>(m->field));
            length = v.size();
            elements.assign(v.begin(), v.end());
        }
        // The general record 7 also states the shape (0, a plain array), one dimension, and that
        // the elements are primitives (0) before their type. The elements that follow are the same
        // in both forms.
        if (f.arrayRecords)
            b.U8(7).I32(id).U8(0).I32(1).I32(static_cast<int64_t>(length)).U8(0).U8(type);
        else
            b.U8(15).I32(id).I32(static_cast<int64_t>(length)).U8(type);
        b.data.insert(b.data.end(), elements.begin(), elements.end());
    }
    return std::move(b.End());
}

TEST(SaveRecord, ReadsTheFormsOfOtherConformingWriters) {
    // Each form but the last departs in one respect, so a failure names its cause. The last
    // combines them: its arrays get 50, 51 and 52 and are written in the order 52, 51, 50.
    const Form forms[] = {
        {.name = "another library name only"},
        {.name = "other identifiers", .rootId = 7, .libraryId = 40, .firstArrayId = 1000, .arrayIdStep = -3},
        {.name = "members without types", .untyped = true},
        {.name = "runs of nulls", .nullRuns = true},
        {.name = "general array records", .arrayRecords = true},
        {.name = "arrays in another order", .arraysReversed = true},
        {.name = "members in another order", .membersReversed = true},
        {.name = "records it does not need", .extras = true},
        {.name = "all at once",
         .rootId = 9,
         .libraryId = 3,
         .firstArrayId = 50,
         .untyped = true,
         .nullRuns = true,
         .arrayRecords = true,
         .arraysReversed = true,
         .membersReversed = true,
         .extras = true},
    };
    const PlayerData d = Sample();
    for (const Form& f : forms) {
        auto decoded = DecodePlayerData(WriteForm(d, f).data);
        ASSERT_TRUE(decoded) << f.name << ": " << decoded.GetError().message;
        EXPECT_EQ(decoded.Value(), d) << f.name;
    }
}

TEST(SaveRecord, RefusesFilesThatAreNotAWholePlayerData) {
    const std::vector<uint8_t> good = EncodePlayerData(Sample()).Value();
    // Every cut of the file is refused, each with a message.
    for (size_t cut = 0; cut < good.size(); ++cut) {
        // Runs from the empty file to one lacking just its last byte, so a missing end record is
        // refused too.
        auto decoded = DecodePlayerData(std::span(good).first(cut));
        ASSERT_FALSE(decoded) << "cut at " << cut;
        EXPECT_FALSE(decoded.GetError().message.empty());
    }

    // Overwrites the first match in place. `from` and `to` must have the same length so that
    // nothing after them moves. Both begin with the length byte, which ties the match to a whole
    // name: 5 and "coins" cannot match inside a longer name. In the cases below that byte is a
    // separate literal where the name starts with "c", which would otherwise be read as part of
    // the hexadecimal escape.
    auto renamed = [&](const std::string& from, const std::string& to) {
        std::vector<uint8_t> bytes = good;
        auto at = std::search(bytes.begin(), bytes.end(), from.begin(), from.end());
        EXPECT_NE(at, bytes.end());
        std::copy(to.begin(), to.end(), at);
        return bytes;
    };
    // coinStars of length 0 whose array record says Boolean.
    PlayerData noStars = Sample();
    // With no elements, changing the type leaves the rest of the file well formed, so the refusal
    // must come from the type itself and not from bytes out of step.
    noStars.coinStars = std::vector<int32_t>{};
    std::vector<uint8_t> boolStars = EncodePlayerData(noStars).Value();
    // Record 15, identifier 3 and length 0 as four bytes each, lowest first, then type 8. The type
    // is therefore at index 9, where 1 makes it Boolean.
    const uint8_t emptyIntArray[] = {15, 3, 0, 0, 0, 0, 0, 0, 0, 8};
    auto at =
        std::search(boolStars.begin(), boolStars.end(), std::begin(emptyIntArray), std::end(emptyIntArray));
    ASSERT_NE(at, boolStars.end());
    at[9] = 1;
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        const char* says;
    } cases[] = {
        {"another class", renamed("\x0APlayerData", "\x0APlayerDatb"),
         "of class 'PlayerDatb', not 'PlayerData'"},
        {"a member missing",
         renamed("\x05"
                 "coins",
                 "\x05"
                 "coinz"),
         "member 'coins' is missing"},
        {"a member twice",
         renamed("\x05"
                 "coils",
                 "\x05"
                 "coins"),
         "member 'coins' appears twice"},
        {"an array of the wrong type", boolStars,
         "member 'coinStars' holds an array of Boolean, not an array of Int32"},
    };
    for (const Case& c : cases) {
        auto decoded = DecodePlayerData(c.bytes);
        // A case that is read by mistake is reported and passed over, as it has no error to look
        // at and the remaining cases should still run.
        if (decoded) {
            ADD_FAILURE() << c.name << " was read";
            continue;
        }
        EXPECT_NE(decoded.GetError().message.find(c.says), std::string::npos)
            << c.name << ": " << decoded.GetError().message;
    }
}

TEST(SaveRecord, ASingleChangedByteNeverDisturbsMoreThanOneMember) {
    const PlayerData d = Sample();
    const std::vector<uint8_t> good = EncodePlayerData(d).Value();
    const auto original = ToJson(d);
    // Flips the lowest bit, the highest bit and all bits of each byte in turn. A refusal is fine.
    // If the record loads, one member may differ, or none, as when the byte belongs to the library
    // name.
    for (size_t i = 0; i < good.size(); ++i)
        for (uint8_t change : {0x01, 0x80, 0xFF}) {
            std::vector<uint8_t> bytes = good;
            bytes[i] ^= change;
            auto decoded = DecodePlayerData(bytes);
            if (!decoded) continue;
            const auto json = ToJson(decoded.Value());
            int differing = 0;
            for (const auto& [key, value] : original.items())
                differing += json[key] != value;
            EXPECT_LE(differing, 1) << "byte " << i << " ^ " << int(change);
        }
}

} // namespace
} // namespace game
