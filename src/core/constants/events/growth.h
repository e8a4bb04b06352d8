/*
 * Declares the bus events for what makes a hero stronger: mercenaries, souls, totems, skills,
 * pets, training, stars and coats. Bare signals are the rule. Where a listener needs one fact at
 * once, such as a place in the soul storage, the protections left or whether a star was lit, the
 * event carries it as an int or a bool.
 */
#pragma once

#include "core/event.h"

namespace event {

// Mercenaries
inline constexpr Event<> refreshMercenaryList{"refresh_mercenarylist"};
// A single mercenary and the whole list are refreshed by different events, so a screen that shows
// both needs both.
inline constexpr Event<> refreshMercenary{"refresh_mercenary"};
inline constexpr Event<> changeMercenary{"change_mercenary"};
inline constexpr Event<> refreshSystemMercenaryPrice{"refresh_system_mercenary_price"};
inline constexpr Event<> refreshTeamMercenary{"refresh_team_mercenary"};
inline constexpr Event<> teamChange{"team_change"};
inline constexpr Event<> hireTeamMercenary{"hire_team_mercenary"};

// Souls
inline constexpr Event<> refreshExpStorage{"refresh_expstorage"};
/// Where the new soul lies in the storage.
inline constexpr Event<int> creatSoulAdd{"creatsoul_add"};
/// Where the soul lay.
inline constexpr Event<int> creatSoulDel{"creatsoul_del"};
/// True when the exploring stops.
inline constexpr Event<bool> exploreContinue{"explore_continue"};
inline constexpr Event<> refreshSoulBag{"refresh_soulbag"};
inline constexpr Event<> refreshSoulBody{"refresh_soulbody"};
inline constexpr Event<> refreshExpRepeat{"refresh_exp_repeat"};
inline constexpr Event<> refreshExpRepeatCraft{"refresh_exp_repeat_craft"};
// Failure has no payload, so the reason cannot be read from the event.
inline constexpr Event<> expRepeatFail{"exp_repeat_fail"};

// Totems
inline constexpr Event<> wizardGetInfo{"wizard_getinfo"};
inline constexpr Event<> wizardAddExp{"wizard_addexp"};
inline constexpr Event<> wizardUpgrade{"wizard_upgrade"};
// A totem upgrade reports failure here and success through wizardUpgrade; a button disabled during
// the request has to be released by either.
inline constexpr Event<> wizardUpgradeFail{"wizard_upgrade_fail"};
inline constexpr Event<> wizardReward{"wizard_reward"};
inline constexpr Event<> wizardSkillInfo{"wizard_skillinfo"};
inline constexpr Event<> wizardUpSkillInfo{"wizard_upskillinfo"};
inline constexpr Event<> wizardEquSkill{"wizard_equskill"};
inline constexpr Event<> wizardUnequSkill{"wizard_unequskill"};

// Skills, pets, stars, coats, training and treasure
inline constexpr Event<> refreshSkill{"refresh_skill"};
inline constexpr Event<> refreshEquedSkill{"refresh_equed_skill"};
// Team skills are announced apart from the hero's own equipped skills, so a change to one set does
// not signal the other.
inline constexpr Event<> refreshEquedTeamSkill{"refresh_equed_team_skill"};
inline constexpr Event<> refreshLottery{"refresh_lottery"};
inline constexpr Event<> refreshLotteryConfirmSucceed{"refresh_lottery_confirm_succeed"};
// Failures to shake and to change are told apart by the event alone, while confirming has an event
// for success.
inline constexpr Event<> refreshLotteryShakeFail{"refresh_lottery_shake_fail"};
inline constexpr Event<> refreshLotteryChangeFail{"refresh_lottery_change_fail"};
inline constexpr Event<> refreshFarmInfo{"refresh_farminfo"};
inline constexpr Event<> refreshFoodCall{"refresh_foodcall"};
inline constexpr Event<> refreshTrainRoom{"refresh_trainroom"};
inline constexpr Event<> refreshTrainSeat{"refresh_trainseat"};
// Concerns the state of the seats, whereas the next two count protections. There the event gives
// the kind and the int the amount: 3 left of the low kind is refreshTrainProtectLowNum with 3.
inline constexpr Event<> refreshTrainSeatStatus{"refresh_trainseat_status"};
/// The protections of this kind that are left.
inline constexpr Event<int> refreshTrainProtectLowNum{"refresh_trainprotect_lownum"};
/// The protections of this kind that are left.
inline constexpr Event<int> refreshTrainProtectAdvNum{"refresh_trainprotect_advnum"};
inline constexpr Event<> refreshStars{"refresh_stars"};
inline constexpr Event<> refreshStarInfo{"refresh_starinfo"};
/// Whether the star was lit.
inline constexpr Event<bool> fireStar{"fire_star"};
inline constexpr Event<> refreshStarInitRec{"refresh_starinitrec"};
/// The achievement whose dust was taken.
inline constexpr Event<int> refreshStarRecDust{"refresh_starrecdust"};
// The texts of this group are joined by a dot, "phan.getlist", not by an underscore as elsewhere
// here.
inline constexpr Event<> phanGetList{"phan.getlist"};
inline constexpr Event<> phanInit{"phan.init"};
inline constexpr Event<> phanGetInfo{"phan.getinfo"};
inline constexpr Event<> phanCreate{"phan.create"};
inline constexpr Event<> phanCancel{"phan.cancel"};
// The text begins with the same word as the configuration section "coatevo", but the two constants
// are independent.
inline constexpr Event<> coatEvoAttr{"coatevo_attr"};
inline constexpr Event<> coatEvoSkill{"coatevo_skill"};

}  // namespace event
