/*
 * Numbers the dynamic texts from 0 upwards in the order of their lines, and NameOf gives the name
 * for a key.
 */
#pragma once

#include <string_view>

/// The keys of the dynamic texts.
enum class Dic {
    price,
    league_needed,
    restart_to_take_effect,
    ammo_title,
    missile_title,
    buy_title,
    not_enough_gold,
    unexpected_error,
    inv_main_content,
    inv_content,
    inv_incorrect_id,
    inv_used_before,
    inv_success,
    gift_used,
    gift_incorrect,
    gift_success,
    restore_incorrect_id,
    unlock_sooner,
    inv_my_code,
    endless_wave,
    wave_name,
    defeat,
    victory,
    to_hangar,
    lost_connection,
    account_locked,
    app_upgrade_title,
    app_upgrade_content,
    sys_upgrade,
    sys_continue,
    sys_ok,
    no_connection,
    ad_not_available,
    permission_denied,
    buy_prev_first,
    rank_icon,
    pilot_av,
    like_this_game,
    fighter_needed,
    get_prize,
    install_get_prize,
    notif_prize_title,
    notif_prize_content
};

// Taken from the last member, 42 + 1 = 43. A key added after notif_prize_content would not be
// counted, so new ones go before it or this line changes too.
inline constexpr int DicCount = static_cast<int>(Dic::notif_prize_content) + 1;

std::string_view NameOf(Dic key);
