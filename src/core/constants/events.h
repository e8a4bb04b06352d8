#pragma once

#include <string_view>

/// The names of the event bus.
namespace event {

// Signing in and the application
inline constexpr std::string_view willEnterForeground = "will_enter_foreground";
inline constexpr std::string_view loginSucceed = "login_succeed";
inline constexpr std::string_view loginFail = "login_fail";
inline constexpr std::string_view registerFail = "register_fail";
inline constexpr std::string_view createRoleFail = "create_role_fail";
inline constexpr std::string_view connectMaster = "connect_master";
inline constexpr std::string_view loginMaster = "login_master";
inline constexpr std::string_view connectGetRole = "connect_getrole";
inline constexpr std::string_view loginGetRole = "login_getrole";
inline constexpr std::string_view gameGetRole = "game_getrole";
inline constexpr std::string_view deleteRole = "delete_role";
inline constexpr std::string_view logigAccuont = "logig_accuont";
inline constexpr std::string_view registerAccount = "register_account";
inline constexpr std::string_view fail = "fail";
inline constexpr std::string_view bindMail = "bind_mail";
inline constexpr std::string_view changeName = "change_name";
inline constexpr std::string_view userSystemLoginSuccess = "usersystem_login_success";
inline constexpr std::string_view facebookLoginSuccess = "facebook_login_success";
inline constexpr std::string_view facebookGetFriendsSuccess = "facebook_get_friends_success";
inline constexpr std::string_view choosedServer = "choosed_server";
inline constexpr std::string_view shareSuccess = "share_success";
inline constexpr std::string_view cursorTextFieldChanged = "cursor_text_field_changed";
inline constexpr std::string_view uncompObbComplete = "uncomp_obb_complete";
inline constexpr std::string_view updateUncompObbPercentage = "update_uncomp_obb_percentage";

// Tomb exploration
inline constexpr std::string_view eventKeyArchInited = "event_key_arch_inited";
inline constexpr std::string_view eventKeyArchRoomListGot = "event_key_arch_room_list_got";
inline constexpr std::string_view eventKeyArchRoomDetailGot = "event_key_arch_room_detail_got";
inline constexpr std::string_view eventKeyArchEnemyListGot = "event_key_arch_enemy_list_got";
inline constexpr std::string_view eventKeyArchEnemyDetailGot = "event_key_arch_enemy_detail_got";
inline constexpr std::string_view eventKeyArchRescueListGot = "event_key_arch_rescue_list_got";
inline constexpr std::string_view eventKeyArchTeamMemberGot = "event_key_arch_team_member_got";
inline constexpr std::string_view eventKeyArchCheckResultGot = "event_key_arch_check_result_got";
inline constexpr std::string_view eventKeyArchRoomRewardGot = "event_key_arch_room_reward_got";
inline constexpr std::string_view eventKeyArchGuessResultGot = "event_key_arch_guess_result_got";
inline constexpr std::string_view eventKeyArchShopGot = "event_key_arch_shop_got";
inline constexpr std::string_view eventKeyArchGotoGot = "event_key_arch_goto_got";
inline constexpr std::string_view eventKeyArchPassRewardGot = "event_key_arch_pass_reward_got";
inline constexpr std::string_view eventKeyArchExchangeGot = "event_key_arch_exchange_got";
inline constexpr std::string_view eventKeyArchSpriteLevelChange = "event_key_arch_sprite_level_change";
inline constexpr std::string_view eventKeyArchTimeChange = "event_key_arch_time_change";
inline constexpr std::string_view eventKeyArchNoticeDataGot = "event_key_arch_notice_data_got";
inline constexpr std::string_view eventKeyArchItemGot = "event_key_arch_item_got";
inline constexpr std::string_view eventKeyArchFirstGot = "event_key_arch_first_got";
inline constexpr std::string_view eventKeyArchGetCurioReveal = "event_key_arch_get_curio_reveal";
inline constexpr std::string_view eventKeyArchCurioReveal = "event_key_arch_curio_reveal";

// Coast defence
inline constexpr std::string_view defCoastGetInfo = "defcoast_getinfo";
inline constexpr std::string_view defCoastLeaInfo = "defcoast_leainfo";
inline constexpr std::string_view defCoastBatReport = "defcoast_bat_report";
inline constexpr std::string_view defCoastGetReward = "defcoast_getreward";
inline constexpr std::string_view defCoastUserTeam = "defcoast_userteam";
inline constexpr std::string_view defCoastUserInfo = "defcoast_userinfo";
inline constexpr std::string_view defCoastJoin = "defcoast_join";
inline constexpr std::string_view defCoastUpdate = "defcoast_update";
inline constexpr std::string_view defCoastMove = "defcoast_move";
inline constexpr std::string_view defCoastMonsterTeam = "defcoast_monsterteam";
inline constexpr std::string_view defCoastMonsterInfo = "defcoast_monsterinfo";
inline constexpr std::string_view defCoastSeeMonster = "defcoast_seemonster";
inline constexpr std::string_view defCoastLeaMechaList = "defcoast_leamechalist";
inline constexpr std::string_view defCoastMechaInfo = "defcoast_mechainfo";
inline constexpr std::string_view defCoastControl = "defcoast_control";
inline constexpr std::string_view defCoastRelease = "defcoast_release";
inline constexpr std::string_view defCoastInitTrain = "defcoast_inittrain";
inline constexpr std::string_view defCoastTrain = "defcoast_train";
inline constexpr std::string_view defCoastRepairInfo = "defcoast_repairinfo";
inline constexpr std::string_view defCoastRepair = "defcoast_repair";
inline constexpr std::string_view defCoastReveal = "defcoast_reveal";
inline constexpr std::string_view defCoastUpgradeInfo = "defcoast_upgradeinfo";
inline constexpr std::string_view defCoastUpgradeSkill = "defcoast_upgradeskill";
inline constexpr std::string_view defCoastMechaList = "defcoast_mechalist";
inline constexpr std::string_view defCoastBuyMecha = "defcoast_buymecha";
inline constexpr std::string_view alertEventDefCoastMechaUnitUpLimit = "alert_event_defcoast_mechaunit_uplimit";

// The challenge tournament
inline constexpr std::string_view refreshChalTourTop16 = "refresh_chaltour_top16";
inline constexpr std::string_view refreshChalTourReward = "refresh_chaltour_reward";
inline constexpr std::string_view refreshChalTourRank = "refresh_chaltour_rank";
inline constexpr std::string_view refreshChalTourBuff = "refresh_chaltour_buff";
inline constexpr std::string_view refreshChalTourBox = "refresh_chaltour_box";
inline constexpr std::string_view chalTourNotData = "chaltour_not_data";

// The league and its manors
inline constexpr std::string_view createLeague = "create_league";
inline constexpr std::string_view exitLeague = "exit_league";
inline constexpr std::string_view refreshLeagueInfo = "refresh_leagueinfo";
inline constexpr std::string_view refreshLeagueExtInfo = "refresh_leagueextinfo";
inline constexpr std::string_view refreshLeagueMember = "refresh_leaguemember";
inline constexpr std::string_view refreshLeagueApply = "refresh_leagueapply";
inline constexpr std::string_view refreshLeagueList = "refresh_leaguelist";
inline constexpr std::string_view refreshLeagueReque = "refresh_leagueReque";
inline constexpr std::string_view refreshLeagueDrum = "refresh_leaguedrum";
inline constexpr std::string_view refreshLeagueLottery = "refresh_leaguelottery";
inline constexpr std::string_view refreshLeagueSpring = "refresh_leaguespring";
inline constexpr std::string_view refreshLeagueRefine = "refresh_leaguerefine";
inline constexpr std::string_view refreshLeagueTourInfo = "refresh_leaguetourinfo";
inline constexpr std::string_view refreshLeagueTourTable = "refresh_leaguetourtable";
inline constexpr std::string_view refreshLeagueWeeklyRank = "refresh_leagueweeklyrank";
inline constexpr std::string_view refreshLeagueSearch = "refresh_leaguesearch";
inline constexpr std::string_view initLeagueEmbattle = "init_leagueEmbattle";
inline constexpr std::string_view updateLeagueEmbattle = "update_leagueEmbattle";
inline constexpr std::string_view manorGetInfo = "manor_getinfo";
inline constexpr std::string_view manorLeague = "manor_league";
inline constexpr std::string_view manorInspire = "manor_inspire";
inline constexpr std::string_view manorAll = "manor_all";
inline constexpr std::string_view manorLeagueList = "manor_league_list";
inline constexpr std::string_view manorLeagueGetReward = "manor_league_getreward";
inline constexpr std::string_view manorLeagueUserList = "manor_league_userlist";
inline constexpr std::string_view manorNotice = "manor_notice";
inline constexpr std::string_view manorExploreSucceed = "manor_explore_succeed";
inline constexpr std::string_view manorExploreFail = "manor_explore_fail";

// The arenas
inline constexpr std::string_view refreshArenaInfo = "refresh_arenainfo";
inline constexpr std::string_view refreshNewArenaAddChallenge = "refresh_new_arenaAddChallenge";
inline constexpr std::string_view refreshNewArenaInfo = "refresh_new_arenainfo";
inline constexpr std::string_view refreshNewArenaOppInfo = "refresh_new_arenaOppInfo";
inline constexpr std::string_view refreshNewRefreshOpp = "refresh_new_refreshOpp";
inline constexpr std::string_view refreshNewGetTitle = "refresh_new_getTitle";
inline constexpr std::string_view newArenaRankBox = "new_arena_rankBox";
inline constexpr std::string_view newArenaGetRankBox = "new_arena_getRankBox";
inline constexpr std::string_view newArenaHonourBox = "new_arena_honourBox";
inline constexpr std::string_view newArenaGetHonourBox = "new_arena_getHonourBox";
inline constexpr std::string_view newArenaBattleRecord = "new_arena_battleRecord";
inline constexpr std::string_view newArenaGetMsg = "new_arena_getMsg";
inline constexpr std::string_view newArenaGetRevenge = "new_arena_getRevenge";
inline constexpr std::string_view eventKeyNewArenaSlogan = "event_key_new_arena_slogan";
inline constexpr std::string_view eventKeyNewArenaInitBuff = "event_key_new_arena_initbuff";
inline constexpr std::string_view eventKeyNewArenaAddBuff = "event_key_new_arena_addbuff";
inline constexpr std::string_view eventKeyNewArenaRanks = "event_key_new_arena_ranks";
inline constexpr std::string_view eventKeyNewArenaClearBuff = "event_key_new_arena_clearbuff";
inline constexpr std::string_view eventKeyNewArenaGetHouour = "event_key_new_arena_gethouour";

// The tournament
inline constexpr std::string_view refreshTourInfo = "refresh_tourinfo";
inline constexpr std::string_view refreshTourTable = "refresh_tourtable";
inline constexpr std::string_view refreshTourTBetSussess = "refresh_tourtbet_sussess";
inline constexpr std::string_view refreshTourMyBet = "refresh_tourmybet";
inline constexpr std::string_view refreshTourMyBetReward = "refresh_tourmybet_reward";
inline constexpr std::string_view refreshTourMyRace = "refresh_tourmyrace";
inline constexpr std::string_view refreshTourReward = "refresh_tourreward";
inline constexpr std::string_view refreshTourEnter = "refresh_tour_enter";
inline constexpr std::string_view refreshTourCheckAtts = "refresh_tour_check_atts";
inline constexpr std::string_view tourSelectType = "tour_select_type";
inline constexpr std::string_view refreshTourServer = "refresh_tour_server";
inline constexpr std::string_view refreshTourServerError = "refresh_tour_server_error";

// Amulets and glyphs
inline constexpr std::string_view bagAmuletGetBag = "bag_amulet_getbag";
inline constexpr std::string_view bagGlyphGetBag1 = "bag_glyph_getbag1";
inline constexpr std::string_view bagAmuletGetEqu = "bag_amulet_getequ";
inline constexpr std::string_view bagAmuletUnembed = "bag_amulet_unembed";
inline constexpr std::string_view bagAmuletSameGlyph = "bag_amulet_same_glyph";
inline constexpr std::string_view bagAmuletUpgradeGlyphs = "bag_amulet_upgradeglyphs";
inline constexpr std::string_view bagAmuletGlyphsBagNum = "bag_amulet_glyphsbagnum";
inline constexpr std::string_view bagAmuletUpRefine = "bag_amulet_uprefine";
inline constexpr std::string_view bagAmuletResetFine = "bag_amulet_resetfine";
inline constexpr std::string_view bagAmuletDisen = "bag_amulet_disen";
inline constexpr std::string_view bagAmuletUpRefineRefreshBag = "bag_amulet_uprefine_refreshBag";

// Mercenaries
inline constexpr std::string_view refreshMercenaryList = "refresh_mercenarylist";
inline constexpr std::string_view refreshMercenary = "refresh_mercenary";
inline constexpr std::string_view changeMercenary = "change_mercenary";
inline constexpr std::string_view refreshSystemMercenaryPrice = "refresh_system_mercenary_price";
inline constexpr std::string_view refreshTeamMercenary = "refresh_team_mercenary";
inline constexpr std::string_view teamChange = "team_change";
inline constexpr std::string_view hireTeamMercenary = "hire_team_mercenary";

// Souls
inline constexpr std::string_view refreshExpStorage = "refresh_expstorage";
inline constexpr std::string_view creatSoulAdd = "creatsoul_add";
inline constexpr std::string_view creatSoulDel = "creatsoul_del";
inline constexpr std::string_view exploreContinue = "explore_continue";
inline constexpr std::string_view refreshSoulBag = "refresh_soulbag";
inline constexpr std::string_view refreshSoulBody = "refresh_soulbody";
inline constexpr std::string_view refreshExpRepeat = "refresh_exp_repeat";
inline constexpr std::string_view refreshExpRepeatCraft = "refresh_exp_repeat_craft";
inline constexpr std::string_view expRepeatFail = "exp_repeat_fail";

// Risk runs
inline constexpr std::string_view refreshRiskCall = "refresh_riskcall";
inline constexpr std::string_view refreshRiskInfo = "refresh_riskinfo";
inline constexpr std::string_view refreshRiskUsers = "refresh_riskusers";
inline constexpr std::string_view refreshRiskUsersBoost = "refresh_riskusersboost";
inline constexpr std::string_view enterBoostQueue = "enter_boostqueue";
inline constexpr std::string_view refreshBoostQueue = "refresh_boostqueue";
inline constexpr std::string_view checkRiskUser = "check_riskuser";

// Stages, boss rooms, the tower and doors
inline constexpr std::string_view refreshTowerInfo = "refresh_towerinfo";
inline constexpr std::string_view refreshAtlasInfo = "refresh_atlasinfo";
inline constexpr std::string_view refreshAtlasWipe = "refresh_atlaswipe";
inline constexpr std::string_view wipeContinue = "wipe_continue";
inline constexpr std::string_view refreshRoomList = "refresh_roomlist";
inline constexpr std::string_view refreshUserList = "refresh_userlist";
inline constexpr std::string_view closeAtlasBoss = "close_atlas_boss";
inline constexpr std::string_view refreshSubscirbe = "refresh_subscirbe";
inline constexpr std::string_view refreshServerRoomSubscirbe = "refresh_serverroom_subscirbe";
inline constexpr std::string_view enterTower = "enter_tower";
inline constexpr std::string_view enterTowerFight = "enter_towerfight";
inline constexpr std::string_view finishTowerFight = "finish_towerfight";
inline constexpr std::string_view autoTowerFight = "auto_towerfight";
inline constexpr std::string_view doorInit = "door_init";
inline constexpr std::string_view doorFight = "door_fight";
inline constexpr std::string_view doorSkip = "door_skip";
inline constexpr std::string_view doorGetShop = "door_getshop";
inline constexpr std::string_view doorBuy = "door_buy";

// Battles and ranks
inline constexpr std::string_view refreshUserRank = "refresh_userrank";
inline constexpr std::string_view refreshBattleRecord = "refresh_battle_record";
inline constexpr std::string_view replayBattle = "replay_battle";
inline constexpr std::string_view replayBattleCheck = "replay_battle_check";
inline constexpr std::string_view replayBattleFail = "replay_battle_fail";

// Slaves
inline constexpr std::string_view refreshDefeated = "refresh_defeated";
inline constexpr std::string_view refreshSlave = "refresh_slave";
inline constexpr std::string_view interactOneSlave = "interact_oneslave";
inline constexpr std::string_view interactMaster = "interact_master";
inline constexpr std::string_view buddySlave = "buddyslave";

// Totems
inline constexpr std::string_view wizardGetInfo = "wizard_getinfo";
inline constexpr std::string_view wizardAddExp = "wizard_addexp";
inline constexpr std::string_view wizardUpgrade = "wizard_upgrade";
inline constexpr std::string_view wizardReward = "wizard_reward";
inline constexpr std::string_view wizardSkillInfo = "wizard_skillinfo";
inline constexpr std::string_view wizardUpSkillInfo = "wizard_upskillinfo";
inline constexpr std::string_view wizardEquSkill = "wizard_equskill";
inline constexpr std::string_view wizardUnequSkill = "wizard_unequskill";

// Skills, pets, stars, coats, training and treasure
inline constexpr std::string_view refreshSkill = "refresh_skill";
inline constexpr std::string_view refreshEquedSkill = "refresh_equed_skill";
inline constexpr std::string_view refreshEquedTeamSkill = "refresh_equed_team_skill";
inline constexpr std::string_view refreshLottery = "refresh_lottery";
inline constexpr std::string_view refreshLotteryConfirmSucceed = "refresh_lottery_confirm_succeed";
inline constexpr std::string_view refreshLotteryShakeFail = "refresh_lottery_shake_fail";
inline constexpr std::string_view refreshFarmInfo = "refresh_farminfo";
inline constexpr std::string_view refreshFoodCall = "refresh_foodcall";
inline constexpr std::string_view refreshTrainRoom = "refresh_trainroom";
inline constexpr std::string_view refreshTrainSeat = "refresh_trainseat";
inline constexpr std::string_view refreshTrainSeatStatus = "refresh_trainseat_status";
inline constexpr std::string_view refreshTrainProtectLowNum = "refresh_trainprotect_lownum";
inline constexpr std::string_view refreshTrainProtectAdvNum = "refresh_trainprotect_advnum";
inline constexpr std::string_view refreshStars = "refresh_stars";
inline constexpr std::string_view refreshStarInfo = "refresh_starinfo";
inline constexpr std::string_view fireStar = "fire_star";
inline constexpr std::string_view refreshStarInitRec = "refresh_starinitrec";
inline constexpr std::string_view refreshStarRecDust = "refresh_starrecdust";
inline constexpr std::string_view phanGetList = "phan.getlist";
inline constexpr std::string_view phanInit = "phan.init";
inline constexpr std::string_view phanGetInfo = "phan.getinfo";
inline constexpr std::string_view phanCreate = "phan.create";
inline constexpr std::string_view phanCancel = "phan.cancel";
inline constexpr std::string_view coatEvoAttr = "coatevo_attr";
inline constexpr std::string_view coatEvoSkill = "coatevo_skill";

// Friends, chat, mail and the auction
inline constexpr std::string_view refreshBuddy = "refresh_buddy";
inline constexpr std::string_view refreshSearch = "refresh_search";
inline constexpr std::string_view refreshInvite = "refresh_invite";
inline constexpr std::string_view refreshBuddyMsg = "refresh_buddymsg";
inline constexpr std::string_view refreshChat = "refresh_chat";
inline constexpr std::string_view refreshMail = "refresh_mail";
inline constexpr std::string_view newInfo = "new_info";
inline constexpr std::string_view refreshFeedback = "refresh_feedback";
inline constexpr std::string_view popNotice = "pop_notice";
inline constexpr std::string_view auctionGetInfo = "auction_getinfo";
inline constexpr std::string_view auctionUp = "auction_up";
inline constexpr std::string_view auctionUpFail = "auction_up_fail";
inline constexpr std::string_view auctionLastInfo = "auction_lastinfo";
inline constexpr std::string_view auctionGetReward = "auction_getreward";

// Activities
inline constexpr std::string_view loginReward = "loginreward";
inline constexpr std::string_view cardGet = "card_get";
inline constexpr std::string_view cardDraw = "card_draw";
inline constexpr std::string_view questionGet = "question_get";
inline constexpr std::string_view questionAnswer = "question_answer";
inline constexpr std::string_view refreshTurnInfo = "refresh_turn_info";
inline constexpr std::string_view refreshDivineButtons = "refresh_divine_buttons";
inline constexpr std::string_view refreshTurnNotice = "refresh_turn_notice";
inline constexpr std::string_view turnDivineSucceed = "turn_divine_succeed";
inline constexpr std::string_view turnDivineFail = "turn_divine_fail";
inline constexpr std::string_view turnGetReward = "turn_get_reward";
inline constexpr std::string_view refreshActivityList = "refresh_activity_list";
inline constexpr std::string_view initActivityContent = "init_activity_content";
inline constexpr std::string_view refreshActivityContent = "refresh_activity_content";
inline constexpr std::string_view activitiReceiveFail = "activiti_receive_fail";
inline constexpr std::string_view activityMonthCard = "activity_month_card";
inline constexpr std::string_view getActivityMonthCard = "get_activity_month_card";
inline constexpr std::string_view refreshActivityMonthCard = "refresh_activity_month_card";
inline constexpr std::string_view activityMonthCard2 = "activity_month_card2";
inline constexpr std::string_view buyActivityMonthCard2 = "buy_activity_month_card2";
inline constexpr std::string_view getActivityMonthCard2 = "get_activity_month_card2";
inline constexpr std::string_view checkInGetInfo = "checkin_getInfo";
inline constexpr std::string_view checkInSign = "checkin_sign";
inline constexpr std::string_view checkInAgSign = "checkin_agSign";
inline constexpr std::string_view checkInRecRew = "checkin_recRew";
inline constexpr std::string_view eatGiveHpCd = "eat_giveHpCd";
inline constexpr std::string_view refreshTree = "refresh_tree";
inline constexpr std::string_view refreshTreeInfo = "refresh_tree_info";
inline constexpr std::string_view refreshTreeNotice = "refresh_tree_notice";
inline constexpr std::string_view refreshTreeReward = "refresh_tree_reward";
inline constexpr std::string_view treeWater = "tree_water";
inline constexpr std::string_view treeWish = "tree_wish";
inline constexpr std::string_view dayTaskGetInfo = "day_task_getinfo";
inline constexpr std::string_view dayTaskRec = "day_task_rec";

// Shops and purchases
inline constexpr std::string_view refreshShop = "refresh_shop";
inline constexpr std::string_view refreshItemShop = "refresh_itemshop";
inline constexpr std::string_view iapGetProductId = "iap_getproductid";
inline constexpr std::string_view exchange = "exchange";
inline constexpr std::string_view refreshCoupon = "refresh_coupon";
inline constexpr std::string_view refreshRepuCoin = "refresh_repu_coin";
inline constexpr std::string_view refreshCode = "refresh_code";
inline constexpr std::string_view exGold = "exgold";
inline constexpr std::string_view getGift = "getgift";
inline constexpr std::string_view itemShowVipBuy = "itemshow_vipbuy";
inline constexpr std::string_view chargeHasSms = "charge_has_sms";

// The bag and the forge
inline constexpr std::string_view refreshBag = "refresh_bag";
inline constexpr std::string_view sortBag = "sort_bag";
inline constexpr std::string_view refreshBagExt = "refresh_bagext";
inline constexpr std::string_view equChangeSuccceed = "equ_change_succceed";
inline constexpr std::string_view reinforceSucceed = "reinforce_succeed";
inline constexpr std::string_view reinforceFail = "reinforce_fail";
inline constexpr std::string_view resetSucceed = "reset_succeed";
inline constexpr std::string_view resetFail = "reset_fail";
inline constexpr std::string_view gemSucceed = "gem_succeed";
inline constexpr std::string_view engraveSucceed = "engrave_succeed";
inline constexpr std::string_view craftSucceed = "craft_succeed";
inline constexpr std::string_view craftFail = "craft_fail";
inline constexpr std::string_view refreshForge = "refresh_forge";
inline constexpr std::string_view forgeBuyItem = "forge_buy_item";
inline constexpr std::string_view showItemInfo = "show_iteminfo";
inline constexpr std::string_view convertAuto = "convert_auto";
inline constexpr std::string_view checkItemInfo = "check_iteminfo";
inline constexpr std::string_view checkCoatList = "check_coatlist";
inline constexpr std::string_view checkBoxInfo = "check_boxinfo";
inline constexpr std::string_view refreshDecompose = "refresh_decompose";
inline constexpr std::string_view refreshItemNum = "refresh_itemnum";

// The hero, the home screen and guidance
inline constexpr std::string_view refreshStatus = "refresh_status";
inline constexpr std::string_view refreshRoleInfo = "refresh_roleinfo";
inline constexpr std::string_view refreshRoleAttr = "refresh_role_attr";
inline constexpr std::string_view refreshHp = "refresh_hp";
inline constexpr std::string_view showRoleInfo = "show_roleinfo";
inline constexpr std::string_view showRoleInfo2 = "show_roleinfo_2";
inline constexpr std::string_view levelUp = "levelup";
inline constexpr std::string_view homeInfo = "homeinfo";
inline constexpr std::string_view refreshTeach = "refresh_teach";
inline constexpr std::string_view checkTeach = "check_teach";
inline constexpr std::string_view checkTeachMtBtnMove = "check_teach_mtBtn_move";
inline constexpr std::string_view checkUnlockFunction = "check_unlock_function";
inline constexpr std::string_view changeHeadPriority = "change_HeadPriority";
inline constexpr std::string_view refreshHelper = "refresh_helper";
inline constexpr std::string_view addEnterHelper = "add_enter_helper";
inline constexpr std::string_view refreshBuff = "refresh_buff";
inline constexpr std::string_view mainTaskInit = "maintask_init";
inline constexpr std::string_view mainTaskGetInfo = "maintask_getinfo";
inline constexpr std::string_view mainTaskNext = "maintask_next";
inline constexpr std::string_view mainTaskFinish = "maintask_finish";
inline constexpr std::string_view mainTaskViewClose = "maintask_view_close";

}  // namespace event
