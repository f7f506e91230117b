#pragma once
/// A date and time as the game keeps it and the save file stores it: 100-nanosecond ticks since
/// 0001-01-01 00:00 and whether the ticks count universal time, local time or neither.

#include <cstdint>

namespace game {

enum class DateTimeKind : uint8_t { Unspecified = 0, Utc = 1, Local = 2 };

struct DateTime {
    /// 9999-12-31 23:59:59.9999999, the last tick a DateTime can hold.
    static constexpr int64_t kMaxTicks = 3155378975999999999;

    int64_t ticks = 0;
    DateTimeKind kind = DateTimeKind::Unspecified;

    bool operator==(const DateTime&) const = default;

    /// The 8 bytes of the record format as one number: ticks in the low 62 bits, the kind in the
    /// top 2.
    constexpr uint64_t Bits() const {
        return (static_cast<uint64_t>(ticks) & kTickMask) | (static_cast<uint64_t>(kind) << 62);
    }
    /// Splits stored bits; kind 3 reads as local time.
    static constexpr DateTime FromBits(uint64_t bits) {
        const uint64_t kind = bits >> 62;
        return {static_cast<int64_t>(bits & kTickMask), kind == 0   ? DateTimeKind::Unspecified
                                                        : kind == 1 ? DateTimeKind::Utc
                                                                    : DateTimeKind::Local};
    }

private:
    static constexpr uint64_t kTickMask = (uint64_t{1} << 62) - 1;
};

} // namespace game
