/*
 * Declares the bus events of the adventure features: tomb exploration, coast defence, the
 * carnival, the challenge tournament, risk runs, stages, the tower and doors. Most only signal
 * that something has come or changed. Five carry a value, and the template argument fixes its type
 * for sender and listener alike: an item, a curio, a refusal code, the experience gained, or
 * whether a fight was won.
 */
#pragma once

#include <memory>

#include "core/event.h"

// A declaration is enough here, because a shared_ptr may name an incomplete type; code that reads
// the item's fields must include its definition. The alias below shares ownership of the item and,
// through const, keeps listeners from changing it. The inventory events repeat the same alias,
// which C++ allows only while both name the same type, so change the two together.
struct EmhItem;
using ItemRef = std::shared_ptr<const EmhItem>;

namespace event {

// Tomb exploration
inline constexpr Event<> eventKeyArchInited{"event_key_arch_inited"};
inline constexpr Event<> eventKeyArchRoomListGot{"event_key_arch_room_list_got"};
// Lists and details are announced separately for rooms, and likewise for enemies: the arrival of a
// list does not mean that the detail of any entry has come.
inline constexpr Event<> eventKeyArchRoomDetailGot{"event_key_arch_room_detail_got"};
inline constexpr Event<> eventKeyArchEnemyListGot{"event_key_arch_enemy_list_got"};
inline constexpr Event<> eventKeyArchEnemyDetailGot{"event_key_arch_enemy_detail_got"};
inline constexpr Event<> eventKeyArchRescueListGot{"event_key_arch_rescue_list_got"};
inline constexpr Event<> eventKeyArchTeamMemberGot{"event_key_arch_team_member_got"};
// An appraisal can end in this event or in the refusal below. Neither carries anything, so a
// screen that blocks input while it waits must listen for both, or a refusal would leave it
// waiting.
inline constexpr Event<> eventKeyArchCheckResultGot{"event_key_arch_check_result_got"};
/// The server refused an appraisal.
inline constexpr Event<> eventKeyArchCheckFail{"event_key_arch_check_fail"};
inline constexpr Event<> eventKeyArchRoomRewardGot{"event_key_arch_room_reward_got"};
inline constexpr Event<> eventKeyArchGuessResultGot{"event_key_arch_guess_result_got"};
inline constexpr Event<> eventKeyArchShopGot{"event_key_arch_shop_got"};
inline constexpr Event<> eventKeyArchGotoGot{"event_key_arch_goto_got"};
inline constexpr Event<> eventKeyArchPassRewardGot{"event_key_arch_pass_reward_got"};
inline constexpr Event<> eventKeyArchExchangeGot{"event_key_arch_exchange_got"};
inline constexpr Event<> eventKeyArchSpriteLevelChange{"event_key_arch_sprite_level_change"};
inline constexpr Event<> eventKeyArchTimeChange{"event_key_arch_time_change"};
inline constexpr Event<> eventKeyArchNoticeDataGot{"event_key_arch_notice_data_got"};
/// The item described.
inline constexpr Event<ItemRef> eventKeyArchItemGot{"event_key_arch_item_got"};
inline constexpr Event<> eventKeyArchFirstGot{"event_key_arch_first_got"};
// Not to be confused with eventKeyArchCurioReveal: this one carries nothing, while that one brings
// the curio as an int.
inline constexpr Event<> eventKeyArchGetCurioReveal{"event_key_arch_get_curio_reveal"};
/// The curio that was revealed.
inline constexpr Event<int> eventKeyArchCurioReveal{"event_key_arch_curio_reveal"};

// Coast defence
inline constexpr Event<> defCoastGetInfo{"defcoast_getinfo"};
inline constexpr Event<> defCoastLeaInfo{"defcoast_leainfo"};
inline constexpr Event<> defCoastBatReport{"defcoast_bat_report"};
inline constexpr Event<> defCoastGetReward{"defcoast_getreward"};
inline constexpr Event<> defCoastUserTeam{"defcoast_userteam"};
inline constexpr Event<> defCoastTeamPanelClosed{"defcoast_team_panel_closed"};  ///< the map may open a panel again
inline constexpr Event<> defCoastUserInfo{"defcoast_userinfo"};
inline constexpr Event<> defCoastJoin{"defcoast_join"};
inline constexpr Event<> defCoastUpdate{"defcoast_update"};
inline constexpr Event<> defCoastMove{"defcoast_move"};
inline constexpr Event<> defCoastMonsterTeam{"defcoast_monsterteam"};
inline constexpr Event<> defCoastMonsterInfo{"defcoast_monsterinfo"};
inline constexpr Event<> defCoastSeeMonster{"defcoast_seemonster"};
// Differs from defCoastMechaList by three letters in the text, "defcoast_leamechalist" against
// "defcoast_mechalist"; they are separate events, and listening for one does not bring the other.
inline constexpr Event<> defCoastLeaMechaList{"defcoast_leamechalist"};
inline constexpr Event<> defCoastMechaInfo{"defcoast_mechainfo"};
inline constexpr Event<> defCoastControl{"defcoast_control"};
inline constexpr Event<> defCoastRelease{"defcoast_release"};
inline constexpr Event<> defCoastInitTrain{"defcoast_inittrain"};
inline constexpr Event<> defCoastTrain{"defcoast_train"};
// The information about a repair and the repair itself are two events, as with upgrades below, so
// a panel can fill itself from the first without taking it for a finished repair.
inline constexpr Event<> defCoastRepairInfo{"defcoast_repairinfo"};
inline constexpr Event<> defCoastRepair{"defcoast_repair"};
inline constexpr Event<> defCoastReveal{"defcoast_reveal"};
inline constexpr Event<> defCoastUpgradeInfo{"defcoast_upgradeinfo"};
inline constexpr Event<> defCoastUpgradeSkill{"defcoast_upgradeskill"};
inline constexpr Event<> defCoastMechaList{"defcoast_mechalist"};
inline constexpr Event<> defCoastBuyMecha{"defcoast_buymecha"};
// The one coast defence event whose text does not start with "defcoast_", so a search by that
// prefix passes it over.
inline constexpr Event<> alertEventDefCoastMechaUnitUpLimit{"alert_event_defcoast_mechaunit_uplimit"};

// The carnival
/// The code with which the server refused a carnival fight.
inline constexpr Event<int> actAtlasFightRefused{"act_atlas_fight_refused"};

// The challenge tournament
inline constexpr Event<> refreshChalTourTop16{"refresh_chaltour_top16"};
inline constexpr Event<> refreshChalTourReward{"refresh_chaltour_reward"};
inline constexpr Event<> refreshChalTourRank{"refresh_chaltour_rank"};
inline constexpr Event<> refreshChalTourBuff{"refresh_chaltour_buff"};
inline constexpr Event<> refreshChalTourBox{"refresh_chaltour_box"};
inline constexpr Event<> chalTourNotData{"chaltour_not_data"};

// Risk runs
inline constexpr Event<> refreshRiskCall{"refresh_riskcall"};
inline constexpr Event<> refreshRiskInfo{"refresh_riskinfo"};
inline constexpr Event<> refreshRiskUsers{"refresh_riskusers"};
// This text starts with the whole of "refresh_riskusers", the event above. Names have to be
// compared in full, since a prefix test would take the boost list for the plain one.
inline constexpr Event<> refreshRiskUsersBoost{"refresh_riskusersboost"};
inline constexpr Event<> enterBoostQueue{"enter_boostqueue"};
inline constexpr Event<> refreshBoostQueue{"refresh_boostqueue"};
inline constexpr Event<> checkRiskUser{"check_riskuser"};

// Stages, boss rooms, the tower and doors
inline constexpr Event<> refreshTowerInfo{"refresh_towerinfo"};
inline constexpr Event<> refreshAtlasInfo{"refresh_atlasinfo"};
inline constexpr Event<> refreshAtlasWipe{"refresh_atlaswipe"};
inline constexpr Event<> wipeContinue{"wipe_continue"};
inline constexpr Event<> refreshRoomList{"refresh_roomlist"};
inline constexpr Event<> refreshUserList{"refresh_userlist"};
inline constexpr Event<> closeAtlasBoss{"close_atlas_boss"};
/// A pop-up over the world map has closed, and the map shows its chat strip again.
inline constexpr Event<> worldMapChatBack{"world_map_chat_back"};
inline constexpr Event<> refreshSubscirbe{"refresh_subscirbe"};
inline constexpr Event<> refreshServerRoomSubscirbe{"refresh_serverroom_subscirbe"};
// Entering the tower and entering a fight in it are separate events without a value. The end of a
// fight does carry one: a gain of 50 experience travels as the int 50 in finishTowerFight, while
// autoTowerFight brings only true or false.
inline constexpr Event<> enterTower{"enter_tower"};
inline constexpr Event<> enterTowerFight{"enter_towerfight"};
/// The experience gained.
inline constexpr Event<int> finishTowerFight{"finish_towerfight"};
/// Whether the fight was won.
inline constexpr Event<bool> autoTowerFight{"auto_towerfight"};
// The door events share the "door_" prefix and carry nothing, so only the name tells a fight from
// a skip or a purchase.
inline constexpr Event<> doorInit{"door_init"};
inline constexpr Event<> doorFight{"door_fight"};
inline constexpr Event<> doorSkip{"door_skip"};
inline constexpr Event<> doorGetShop{"door_getshop"};
inline constexpr Event<> doorBuy{"door_buy"};

}  // namespace event
