/*
 * Changes the balance in the caller's record only; saving it is left to the caller.
 */
#include "game/Coins.hpp"

#include "engine/core/Numbers.hpp"
#include "game/PlayerData.hpp"

namespace game {

void GrantCoins(PlayerData& player, int32_t coins) {
    player.coins = sr::SaturatingAdd(player.coins, coins);
}

bool CanPay(const PlayerData& player, int32_t price) {
    return player.coins >= price;
}

bool Pay(PlayerData& player, int32_t price) {
    if (!CanPay(player, price)) return false;
    // A balance of 30 pays 30 and becomes 0; 29 is refused above.
    player.coins -= price;
    return true;
}

} // namespace game
