#pragma once
/// A date and time as the game keeps it: 100-nanosecond ticks since 0001-01-01 00:00 and whether
/// the ticks count universal time, local time or neither.

#include <cstdint>

namespace game {

enum class DateTimeKind : uint8_t { Unspecified = 0, Utc = 1, Local = 2 };

struct DateTime {
    /// 9999-12-31 23:59:59.9999999, the last tick a DateTime can hold.
    static constexpr int64_t kMaxTicks = 3155378975999999999;

    int64_t ticks = 0;
    DateTimeKind kind = DateTimeKind::Unspecified;

    bool operator==(const DateTime&) const = default;
};

} // namespace game
