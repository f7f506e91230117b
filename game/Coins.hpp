#pragma once
/// The player's coins: what each source grants, what the shop asks, and the only way the saved
/// balance (`PlayerData::coins`) changes. A balance never wraps round: one at the largest value
/// (a save file edited by hand) stays there.

#include <cstdint>

namespace game {

struct PlayerData;

inline constexpr int32_t kPickupCoins = 1;    ///< a coin on the street, or a question mark's coin
inline constexpr int32_t kStageCoins = 2;     ///< a finished stage of the endless street
inline constexpr int32_t kVideoCoins = 4;     ///< a rewarded video watched in the main menu
inline constexpr int32_t kComebackCoins = 50; ///< the comeback gift, a day after it was offered
inline constexpr int32_t kSkinPrice = 30;     ///< every skin of the shop

/// Adds `coins` to the balance.
void GrantCoins(PlayerData& player, int32_t coins);

/// Whether the balance holds `price` coins.
bool CanPay(const PlayerData& player, int32_t price);

/// Takes `price` coins from the balance; false, with nothing taken, when it holds fewer.
[[nodiscard]] bool Pay(PlayerData& player, int32_t price);

} // namespace game
