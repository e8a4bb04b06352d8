/*
 * Turns three lists of names and numbers into the enums SceneId, LayerId and LayoutId, and into
 * constexpr tables that pair each id with its name as text. It all happens while compiling: a list
 * macro takes a helper macro as its argument and expands it once per entry, so one list yields
 * enumerators with one helper and table rows with another. The helpers are undefined right after
 * use, while the list macros stay defined for whoever includes this. SceneId::None is the one
 * value that comes from no list, so it has no row in a table.
 */
#pragma once

#include <string_view>

// The two ranges overlap, but a number need not mean the same in both, so they are two types. The numbers are fixed:
// server replies and word keys carry some of them.
//
// Each id is declared once, in one of the lists below, as X(name, number); the enums and the tables of every id with
// its name are made from them.

/// Full-screen scenes. Some are the home screen or the world map with a pop-up already open on it; the last three name
/// a pop-up that a fight starts from, and open the scene below it.
#define STORMRANK_SCENE_IDS(X) \
  X(Relogin, 1)                \
  X(ChangeRole, 2)             \
  X(Home, 7)                   \
  X(Atlas, 8)                  \
  X(AtlasLevel, 9)             \
  X(AtlasWipe, 10)             \
  X(AtlasBoss, 11)             \
  X(AtlasServerBoss, 12)       \
  X(Battle, 13)                \
  X(InitGame, 15)              \
  X(Bag, 16)                   \
  X(Skill, 17)                 \
  X(Forge, 18)                 \
  X(Arena, 19)                 \
  X(Shop, 20)                  \
  X(TrialTower, 22)            \
  X(League, 23)                \
  X(LeagueRank, 24)            \
  X(LeagueWarRace, 27)         \
  X(Reconnect, 39)             \
  X(ReconnectWaiting, 40)      \
  X(MainMenu, 41)              \
  X(MainLogin, 42)             \
  X(MainLoginKO, 43)           \
  X(RoleList, 48)              \
  X(Tour, 52)                  \
  X(TourEnter, 53)             \
  X(TrainRoom, 57)             \
  X(Slave, 62)                 \
  X(Soul, 67)                  \
  X(Risk, 69)                  \
  X(Friend, 75)                \
  X(Mercenary, 78)             \
  X(MercenaryFight, 80)        \
  X(AtlasMercenary, 81)        \
  X(Pet, 90)                   \
  X(Opening, 104)              \
  X(TourServer, 108)           \
  X(TourServerRace, 110)       \
  X(ChalTour, 116)             \
  X(Star, 127)                 \
  X(ArenaNew, 137)             \
  X(Henshin, 140)              \
  X(Carnival, 147)             \
  X(DefCoastBatReport, 152)    \
  X(DefCoastMechaInfo, 158)    \
  X(ArchMain, 166)             \
  X(ArchRoomList, 167)         \
  X(ArchRoom, 168)             \
  X(Manor, 179)                \
  X(Door, 183)                 \
  X(MainTask, 132)             \
  X(CarnivalLevel, 148)        \
  X(DefCoastMechaTrain, 161)

/// Pop-up screens. Carnival is the park alone, which the battle also shows behind a carnival fight.
#define STORMRANK_LAYER_IDS(X)     \
  X(Login, 0)                      \
  X(ChangePassword, 3)             \
  X(LinkMail, 4)                   \
  X(RegisterAlter, 5)              \
  X(BindAccount, 6)                \
  X(Home, 7)                       \
  X(AtlasLevel, 9)                 \
  X(AtlasWipe, 10)                 \
  X(AtlasBoss, 11)                 \
  X(AtlasServerBoss, 12)           \
  X(Bag, 16)                       \
  X(Skill, 17)                     \
  X(Forge, 18)                     \
  X(Shop, 20)                      \
  X(ItemShop, 21)                  \
  X(League, 23)                    \
  X(LeagueRank, 24)                \
  X(LeagueCreate, 25)              \
  X(LeagueEgg, 26)                 \
  X(LeagueWarRace, 27)             \
  X(LeagueWarEnter, 28)            \
  X(LeagueSpring, 29)              \
  X(LeagueRefine, 30)              \
  X(LeagueDrum, 31)                \
  X(LeagueShowInfo, 32)            \
  X(LeagueSetting, 33)             \
  X(LeagueRaceRule, 34)            \
  X(LeagueWeeklyRank, 35)          \
  X(LeagueEmbattle, 36)            \
  X(RankList, 37)                  \
  X(Treasure, 38)                  \
  X(Reconnect, 39)                 \
  X(RegisterProtocolKO, 44)        \
  X(UserAgreement, 45)             \
  X(ForgetPassword, 46)            \
  X(ServerList, 47)                \
  X(RoleList, 48)                  \
  X(AccountLoginAndRegister, 49)   \
  X(AccountRegister, 50)           \
  X(AccountSet, 51)                \
  X(TourMain, 54)                  \
  X(TourEnter, 55)                 \
  X(TourSignInfo, 56)              \
  X(TrainRoom, 57)                 \
  X(TrainProtect, 58)              \
  X(Convert, 59)                   \
  X(ConvertSetGold, 60)            \
  X(ConvertSetDesCoat, 61)         \
  X(Slave, 62)                     \
  X(LoserList, 63)                 \
  X(OneSlave, 64)                  \
  X(SlaveFriendList, 65)           \
  X(SoulRefine, 66)                \
  X(SoulCreate, 67)                \
  X(SoulSetting, 68)               \
  X(RiskDetail, 70)                \
  X(RiskRob, 71)                   \
  X(RiskBoostQueue, 72)            \
  X(SoulExchange, 73)              \
  X(CouponExchange, 74)            \
  X(Friend, 75)                    \
  X(Mail, 76)                      \
  X(WriteMail, 77)                 \
  X(Mercenary, 78)                 \
  X(MercenaryTeam, 79)             \
  X(AtlasMercenary, 81)            \
  X(TourMyBet, 82)                 \
  X(TourMyRace, 83)                \
  X(TourRaceRule, 84)              \
  X(RoleInfo, 85)                  \
  X(RoleInfo2, 86)                 \
  X(SkillInfo, 87)                 \
  X(CoatEvoSkillInfo, 88)          \
  X(PetSkillInfo, 89)              \
  X(Pet, 90)                       \
  X(PetFood, 91)                   \
  X(Charge, 92)                    \
  X(Vip, 93)                       \
  X(LevelUp, 94)                   \
  X(FirstCharge, 95)               \
  X(Feedback, 96)                  \
  X(LoginReward, 97)               \
  X(Teach, 98)                     \
  X(Help, 99)                      \
  X(UnlockInfo, 100)               \
  X(Notice, 101)                   \
  X(Helper, 102)                   \
  X(Content, 103)                  \
  X(ExGold, 105)                   \
  X(ExGoldBatch, 106)              \
  X(ExchangeShop, 107)             \
  X(TourServerMain, 109)           \
  X(TourServerRace, 110)           \
  X(TourServerRaceRule, 111)       \
  X(ChangeRoleName, 113)           \
  X(Card, 114)                     \
  X(Question, 115)                 \
  X(ChalTourBox, 117)              \
  X(ChalTourBuff, 118)             \
  X(ChalTourRank, 119)             \
  X(ChalTourRule, 120)             \
  X(Rule, 121)                     \
  X(ForgeChooseGem, 122)           \
  X(ForgeLevelHelp, 123)           \
  X(ForgeGemQuickSynConfirm, 124)  \
  X(Turn, 125)                     \
  X(TurnMyRewardList, 126)         \
  X(Star, 127)                     \
  X(Decompose, 128)                \
  X(Achieve, 129)                  \
  X(Activity, 130)                 \
  X(Checkin, 131)                  \
  X(MainTask, 132)                 \
  X(TaskGuide, 133)                \
  X(MonthCard, 134)                \
  X(ArenaChallenge, 138)           \
  X(ArenaAppellation, 139)         \
  X(ArenaNewRankBox, 141)          \
  X(ArenaNewHonourBox, 142)        \
  X(ArenaNewBattleRecord, 143)     \
  X(ArenaNewSetSlogan, 144)        \
  X(ArenaNewBuff, 145)             \
  X(ArenaRankList, 146)            \
  X(Carnival, 147)                 \
  X(CarnivalLevel, 148)            \
  X(WishingTree, 149)              \
  X(DefCoast, 150)                 \
  X(DefCoastLeaInfo, 151)          \
  X(DefCoastBatReport, 152)        \
  X(DefCoastGetReward, 153)        \
  X(DefCoastEnemyTeamOption, 154)  \
  X(DefCoastPlayerTeamOption, 155) \
  X(DefCoastFactory, 156)          \
  X(DefCoastShop, 157)             \
  X(DefCoastMechaInfo, 158)        \
  X(DefCoastMechaRepair, 159)      \
  X(DefCoastMechaUpgrade, 160)     \
  X(DefCoastMechaTrain, 161)       \
  X(PetAllSkillContent, 162)       \
  X(CoatEvoAllSkillContent, 163)   \
  X(GiftCharge, 164)               \
  X(WantCharge, 165)               \
  X(ArchRoomList, 167)             \
  X(ArchRoom, 168)                 \
  X(ArchRescue, 169)               \
  X(ArchConfigTeam, 170)           \
  X(ArchViewEnemy, 171)            \
  X(ArchCheck, 172)                \
  X(ArchShop, 173)                 \
  X(GlyphCompose, 174)             \
  X(AmuletRefine, 175)             \
  X(Auction, 176)                  \
  X(AuctionBid, 177)               \
  X(AuctionLastInfo, 178)          \
  X(Manor, 179)                    \
  X(ManorAll, 180)                 \
  X(ManorLeague, 181)              \
  X(ManorUserList, 182)            \
  X(Door, 183)                     \
  X(DoorGate, 184)                 \
  X(VsList, 185)                   \
  X(CoatEvoAttr, 186)              \
  X(Totem, 187)                    \
  X(TotemSkill, 188)               \
  X(WizardSkillInfo, 189)          \
  X(TourBet, 190)

/// Layouts that no screen of their own opens: a panel or a list's row drawn inside another screen, or the battle's
/// background.
#define STORMRANK_LAYOUT_IDS(X)  \
  X(BattleBackground, 14)        \
  X(TourServerTeam, 112)         \
  X(ActivityEat, 135)            \
  X(DailyTasks, 136)             \
  X(FightResult, 200)            \
  X(CoastFactoryMecha, 201)      \
  X(CoastShopMecha, 202)         \
  X(CoastMechaUnit, 203)         \
  X(CoastTeamCell, 204)          \
  X(TourBetRow, 205)             \
  X(TourRaceRow, 206)            \
  X(TourRaceRowWithRewards, 207) \
  X(TotemWizardRow, 208)         \
  X(TrainSeat, 209)              \
  X(RoleInfoPanel, 210)          \
  X(HomeUi, 211)                 \
  X(ActivityDropRow, 212)        \
  X(ActivityRow, 213)            \
  X(ActivityMammon, 214)         \
  X(ActivityVipBoxes, 215)       \
  X(ActivityMonthCards, 216)     \
  X(AuctionRow, 217)             \
  X(ChatClosed, 218)             \
  X(ChatStrip, 219)              \
  X(ChatChannels, 220)           \
  X(ChatWindow, 221)             \
  X(ChatPrivateList, 222)        \
  X(FriendRow, 223)              \
  X(RoleRow, 224)                \
  X(RoleDelete, 225)             \
  X(ServerRow, 226)              \
  X(GoldBar, 227)                \
  X(HeadBar, 228)                \
  X(ForgeGemRow, 229)            \
  X(ArchShopGood, 230)           \
  X(ArenaBuffRow, 231)           \
  X(HelperRow, 232)              \
  X(FailGuideRow, 233)           \
  X(CoastBattleBackground, 234)  \
  X(ForestBattleOverlay, 235)    \
  X(TombBattleOverlay, 236)      \
  X(VersusCard, 237)             \
  X(ServerBossMercenaryRow, 238) \
  X(BossRoomMemberRow, 239)      \
  X(ChalTourBuffRow, 240)        \
  X(CoastReportLine, 241)        \
  X(ArenaRecordRow, 242)         \
  X(ArenaRevengedRecordRow, 243) \
  X(ArenaNewRecordRow, 244)      \
  X(ArenaHonourStation, 245)     \
  X(ArenaRankBoxRow, 246)        \
  X(SlaveRow, 247)               \
  X(TourServerTeamMembers, 248)  \
  X(PetSkillLock, 249)           \
  X(InfoWindow, 250)             \
  X(AchieveRow, 251)             \
  X(AuctionResultRow, 252)       \
  X(LeagueEmbattleRow, 253)      \
  X(LeagueMemberRow, 254)        \
  X(LeagueActivityEnter, 255)    \
  X(LeagueRankRow, 256)          \
  X(LeagueWeeklyRankRow, 257)    \
  X(NoticeTitleRow, 258)         \
  X(ManorRow, 259)               \
  X(TombExchangeGood, 260)       \
  X(ExchangeGood, 261)           \
  X(VipOffer, 262)

// Turns `X(Home, 7)` into `Home = 7,`. Each number is written out, so an entry's place in its list
// does not affect its value: MainTask stands after Door (183) and is still 132. A name used twice
// in one list does not compile, but a number used twice does, and gives two equal ids. Zero needs
// care: `LayerId{}` is Login, while `SceneId{}` is 0, which is neither None (-1) nor a listed
// scene.
#define STORMRANK_ENUMERATOR(name, number) name = number,

/// A full-screen scene.
enum class SceneId { None = -1, STORMRANK_SCENE_IDS(STORMRANK_ENUMERATOR) };

/// A pop-up screen.
enum class LayerId { STORMRANK_LAYER_IDS(STORMRANK_ENUMERATOR) };

/// A layout that is named by a number of the pop-up range, and opened by no id.
enum class LayoutId { STORMRANK_LAYOUT_IDS(STORMRANK_ENUMERATOR) };

#undef STORMRANK_ENUMERATOR

// One row of the tables below. It is a template so that a row keeps its enum's type: a search
// through the pop-ups cannot hand back a scene by mistake, although SceneId::Home and
// LayerId::Home are both 7. The helpers fill it with plain braces, so the order of the two members
// must stay id first, then name.
template <class Id>
struct NamedId {
  // The enums are scoped, so the number needs a cast: `static_cast<int>(id)` gives 13 in the row
  // of SceneId::Battle. To get from a bare number to a declared id, compare it with the rows,
  // since a cast the other way accepts numbers that no list has.
  Id id;
  // Views a string literal, which lives as long as the program, so a copy of the view stays valid.
  // The text is the entry's spelling in its list, capitals included: renaming an entry changes
  // this text along with the enumerator. It is not unique across the tables, as "Home" stands for
  // both a scene and a pop-up.
  std::string_view name;
};

// Turns `X(Home, 7)` into `{SceneId::Home, "Home"},`. The number is not used, because the
// enumerator carries it already, but the parameter has to stay, since the lists pass two arguments
// to whatever helper they are given. The lists hold bare names, so the enum's name must come from
// the helper, which is why there is one for each enum.
#define STORMRANK_NAMED_SCENE(name, number) {SceneId::name, #name},
// Many names stand in both the scene and the pop-up list, and the same name may have another
// number there: TourEnter is 53 as a scene and 55 as a pop-up. A helper with the wrong enum would
// still not slip through, because a scoped enum does not convert to the other and the row would
// not compile.
#define STORMRANK_NAMED_LAYER(name, number) {LayerId::name, #name},
// Gives rows such as `{LayoutId::FightResult, "FightResult"},`. A list looks its helper up where
// the list is used, not where it is written, so these three must be defined before the tables and
// may be undefined only after the last one.
#define STORMRANK_NAMED_LAYOUT(name, number) {LayoutId::name, #name},

/// Every id that is declared, in the order of its list.
inline constexpr NamedId<SceneId> everySceneId[] = {STORMRANK_SCENE_IDS(STORMRANK_NAMED_SCENE)};
// The array takes its size from the list, so a new entry gets its row with no change here, and
// `inline` lets every source file that includes this share one table. A row's index is not its
// id's number: row 0 is Login (0), but row 1 is ChangePassword (3). Find an id by searching. A
// binary search by number would fail on the scene table, where MainTask (132) follows Door (183).
inline constexpr NamedId<LayerId> everyLayerId[] = {STORMRANK_LAYER_IDS(STORMRANK_NAMED_LAYER)};
// The numbers 14, 112, 135 and 136 fall into gaps of the pop-up list, and the others start at 200,
// above its last, 190. So no number stands in both lists, and a bare one names either a pop-up or
// a layout, not both. The compiler does not check this, since the two enums are separate types;
// whoever adds an entry to one list has to look at the other.
inline constexpr NamedId<LayoutId> everyLayoutId[] = {STORMRANK_LAYOUT_IDS(STORMRANK_NAMED_LAYOUT)};

#undef STORMRANK_NAMED_SCENE
#undef STORMRANK_NAMED_LAYER
#undef STORMRANK_NAMED_LAYOUT
