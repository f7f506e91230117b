#pragma once
// Save files made to hurt the reader, for the tests, the fuzz corpus and the benchmark: messages
// at and past the reader's limits (many libraries, many small objects, a root with tens of
// thousands of members, long names copied by reused metadata, huge runs of nulls), and seeded
// damage to real saves (flipped bits, extreme counts, cuts, insertions, spliced ranges).

#include "content/game/GameManagerStart.hpp"
#include "game/PlayerDataRecord.hpp"
#include "tests/game/RecordBytes.hpp"

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace game::test::hostile {

constexpr size_t kHeaderBytes = 17;

/// The designer's record as the game writes it.
inline std::vector<uint8_t> PlainSave() {
    return EncodePlayerData(content::StartingRecord()).Value();
}

/// A plain save with `records` standing between the header and the save's own records (top-level
/// records may come in any order; the root is found by its identifier).
inline std::vector<uint8_t> SaveWith(const Bytes& records) {
    std::vector<uint8_t> save = PlainSave();
    save.insert(save.begin() + kHeaderBytes, records.data.begin(), records.data.end());
    return save;
}

/// `n` library records.
inline Bytes Libraries(int n) {
    Bytes b;
    for (int i = 0; i < n; ++i)
        b.Library(1000 + i, "L");
    return b;
}

/// `n` small objects: a class of one Int32 member, and `n` - 1 more that reuse its metadata.
inline Bytes SmallObjects(int n) {
    Bytes b;
    if (n <= 0) return b;
    constexpr int32_t kFirst = 100000;
    b.U8(5).I32(kFirst).Str("S").I32(1).Str("v").U8(0).U8(8).I32(2).I32(0);
    for (int i = 1; i < n; ++i)
        b.U8(1).I32(kFirst + i).I32(kFirst).I32(i);
    return b;
}

/// A class whose one member has a name of `nameBytes` bytes, and `reuses` objects reusing its
/// metadata: a few bytes each, yet each would hold its own copy of the long name.
inline Bytes ReusedLongName(size_t nameBytes, int reuses) {
    Bytes b;
    constexpr int32_t kFirst = 200000;
    b.U8(5).I32(kFirst).Str("N").I32(1).Str(std::string(nameBytes, 'n')).U8(0).U8(8).I32(2).I32(0);
    for (int i = 1; i <= reuses; ++i)
        b.U8(1).I32(kFirst + i).I32(kFirst).I32(i);
    return b;
}

/// An array of `n` objects, all null in one run: nine bytes standing for `n` values.
inline Bytes NullElements(int32_t n) {
    Bytes b;
    b.U8(16).I32(300000).I32(n).U8(14).I32(n);
    return b;
}

/// `n` string records of `length` bytes each.
inline Bytes Strings(int n, size_t length) {
    Bytes b;
    for (int i = 0; i < n; ++i)
        b.U8(6).I32(400000 + i).Str(std::string(length, 's'));
    return b;
}

/// A plain save whose root carries `extra` more Int32 members (ignored by the game, as members of a
/// newer version would be) after its 36.
inline std::vector<uint8_t> WideRoot(int extra) {
    const std::vector<uint8_t> save = PlainSave();
    size_t at = kHeaderBytes;
    auto skipString = [&] {
        size_t length = 0;
        for (int shift = 0;; shift += 7) {
            uint8_t b = save[at++];
            length |= static_cast<size_t>(b & 0x7F) << shift;
            if (!(b & 0x80)) break;
        }
        at += length;
    };
    at += 1 + 4; // the library record's type and id
    skipString();
    at += 1 + 4; // the root's record type and object id
    skipString();
    const size_t countAt = at;
    int32_t count = save[at] | save[at + 1] << 8 | save[at + 2] << 16 | save[at + 3] << 24;
    at += 4;
    for (int32_t i = 0; i < count; ++i)
        skipString();
    const size_t namesEnd = at;
    std::vector<uint8_t> binary(save.begin() + static_cast<ptrdiff_t>(at),
                                save.begin() + static_cast<ptrdiff_t>(at + count));
    at += count;
    const size_t typesEnd = at;
    std::vector<uint8_t> info(save.begin() + static_cast<ptrdiff_t>(at),
                              save.begin() + static_cast<ptrdiff_t>(at + count));
    at += count;
    const size_t infosEnd = at;
    at += 4; // library id
    for (int32_t i = 0; i < count; ++i) {
        if (binary[i] == 7)
            at += save[at] == 9 ? 5 : 1; // member reference or null
        else
            at += info[i] == 8 ? 4 : info[i] == 13 ? 8 : 1;
    }
    const size_t valuesEnd = at;

    Bytes names, types, infos, values;
    for (int i = 0; i < extra; ++i) {
        names.Str("x" + std::to_string(i));
        types.U8(0);
        infos.U8(8);
        values.I32(i);
    }
    std::vector<uint8_t> out(save.begin(), save.begin() + static_cast<ptrdiff_t>(namesEnd));
    Bytes newCount;
    newCount.I32(count + extra);
    std::copy(newCount.data.begin(), newCount.data.end(), out.begin() + static_cast<ptrdiff_t>(countAt));
    auto append = [&](size_t from, size_t to) {
        out.insert(out.end(), save.begin() + from, save.begin() + to);
    };
    out.insert(out.end(), names.data.begin(), names.data.end());
    append(namesEnd, typesEnd);
    out.insert(out.end(), types.data.begin(), types.data.end());
    append(typesEnd, infosEnd);
    out.insert(out.end(), infos.data.begin(), infos.data.end());
    append(infosEnd, valuesEnd);
    out.insert(out.end(), values.data.begin(), values.data.end());
    append(valuesEnd, save.size());
    return out;
}

/// One damaged copy of `save`, drawn from `random`: one to four of flipped bits, bytes set to
/// edge values, four bytes set to an extreme count, a cut, inserted bytes, a removed range, and a
/// range copied over another place.
inline std::vector<uint8_t> Damaged(std::vector<uint8_t> save, std::mt19937_64& random) {
    auto pick = [&](size_t n) { return n == 0 ? size_t{0} : static_cast<size_t>(random() % n); };
    const int32_t extremes[] = {0,         -1,      1,   INT32_MAX,
                                INT32_MIN, 0x10000, 255, static_cast<int32_t>(save.size())};
    const uint8_t edges[] = {0, 1, 2, 0x7F, 0x80, 0xFF, 9, 10, 11, 12, 13, 14, 15, 16};
    const int changes = 1 + static_cast<int>(pick(4));
    for (int c = 0; c < changes && !save.empty(); ++c) {
        switch (pick(7)) {
        case 0:
            save[pick(save.size())] ^= static_cast<uint8_t>(1u << pick(8));
            break;
        case 1:
            save[pick(save.size())] = edges[pick(std::size(edges))];
            break;
        case 2: {
            const auto v = static_cast<uint32_t>(extremes[pick(std::size(extremes))]);
            const size_t at = pick(save.size());
            for (size_t k = 0; k < 4 && at + k < save.size(); ++k)
                save[at + k] = static_cast<uint8_t>(v >> (8 * k));
            break;
        }
        case 3:
            save.resize(pick(save.size()));
            break;
        case 4: {
            std::vector<uint8_t> junk(1 + pick(16));
            for (auto& b : junk)
                b = static_cast<uint8_t>(random());
            save.insert(save.begin() + static_cast<ptrdiff_t>(pick(save.size() + 1)), junk.begin(),
                        junk.end());
            break;
        }
        case 5: {
            const size_t at = pick(save.size());
            const size_t n = std::min(save.size() - at, 1 + pick(32));
            save.erase(save.begin() + static_cast<ptrdiff_t>(at),
                       save.begin() + static_cast<ptrdiff_t>(at + n));
            break;
        }
        default: {
            const size_t from = pick(save.size()), to = pick(save.size());
            const size_t n = std::min({save.size() - from, save.size() - to, 1 + pick(64)});
            const std::vector<uint8_t> range(save.begin() + static_cast<ptrdiff_t>(from),
                                             save.begin() + static_cast<ptrdiff_t>(from + n));
            std::copy(range.begin(), range.end(), save.begin() + static_cast<ptrdiff_t>(to));
            break;
        }
        }
    }
    return save;
}

} // namespace game::test::hostile
