#include "client/amulet/amulet.h"

#include <functional>
#include <string_view>
#include <vector>

#include "client/amulet/amulet_requests.h"
#include "client/forge/evolution_requests.h"
#include "client/items/item_info_requests.h"
#include "tests/support/game/with_items.h"

namespace {

using testing::ElementsAre;
using testing::Field;

class AmuletReplies : public WithItems {
 protected:
  AmuletReplies() {
    receive("amu.getbag", R"({"list": [{"id": 50002, "pos": 3, "lv": 5}]})");
    receive(
        "amu.getequ",
        R"({"list": [{"id": 50001, "pos": -1, "holes": [{"pos": 1, "id": 90101}, {"pos": 2, "id": 0}, {"pos": 5, "id": 90102}]}]})");
    receive("amu.getbag1", R"({"list": [{"id": 90103, "pos": 0, "lv": 1}]})");
  }

  std::vector<int> wornHoles() const {
    std::vector<int> ids;
    for (const Glyph& hole : amulets.amuletWorn.at(0).holes) ids.push_back(hole.id);
    return ids;
  }

  AmuletState& amulets = model().amulet;
};

TEST_F(AmuletReplies, PuttingOneOnSendsTheWornOneToItsCell) {
  EXPECT_EQ(eventsOf("amu.equip", R"({"pos": 3, "pos1": -1})"), Events{"bag_amulet_getequ"});
  EXPECT_EQ(amulets.getAmuletByPos(-1).value().id, 50002);
  EXPECT_EQ(amulets.getAmuletByPos(3).value().id, 50001);

  receive("amu.unequip", R"({"pos1": -1})");
  EXPECT_EQ(amulets.amuletWorn.size(), 1);
  receive("amu.unequip", R"({"pos": 4, "pos1": -1})");
  EXPECT_TRUE(amulets.amuletWorn.empty());
  EXPECT_EQ(amulets.getAmuletByPos(4).value().id, 50002);
}

TEST_F(AmuletReplies, HolesAreOpenedFilledAndEmptied) {
  receive("amu.slot", R"({"pos": -1, "pos2": 3})");
  EXPECT_EQ(eventsOf("amu.embed", R"({"pos": -1, "pos1": 0, "score": 70, "hole": {"pos": 2, "id": 90103}})"),
            (Events{"bag_glyph_getbag1:2", "bag_amulet_getequ"}));
  EXPECT_EQ(eventsOf("amu.unembed", R"({"pos": -1, "pos2": 1, "score": 60, "bag": {"id": 90101, "pos": 6}})"),
            (Events{"bag_amulet_unembed:1", "bag_glyph_getbag1:2", "bag_amulet_getequ"}));
  EXPECT_THAT(wornHoles(), ElementsAre(0, 90103, 0, -1));
  EXPECT_THAT(amulets.glyphBag, ElementsAre(Field(&Glyph::pos, 6)));
  EXPECT_EQ(amulets.amuletWorn[0].score, 60);

  EXPECT_EQ(eventsOf("amu.unembed", R"({"pos": -2, "pos2": 1})"), Events{});
}

TEST_F(AmuletReplies, AHoleThatNoAmuletHasChangesNone) {
  for (const char* command : {"amu.slot", "amu.unembed"}) {
    for (const char* reply :
         {R"({"pos": -1, "pos2": 0})", R"({"pos": -1, "pos2": 5})", R"({"pos": -1, "pos2": -70000})"})
      receive(command, reply);
  }
  EXPECT_THAT(wornHoles(), ElementsAre(90101, 0, -1, -1));
}

TEST_F(AmuletReplies, RefiningRaisesLowersOrDestroys) {
  receive("amu.upgradeinfo", R"({"list": [{"lv": 5, "least": 2}, {"lv": 6, "least": 9}]})");
  EXPECT_EQ(eventsOf("amu.glyphsbagnum", R"({"num": 12, "least": 3})"), Events{"bag_amulet_glyphsbagnum:12"});

  EXPECT_EQ(
      eventsOf("amu.upgrade", R"({"pos": 3, "lv": 6})"),
      (Events{"bag_amulet_uprefine_refreshBag", "bag_amulet_uprefine", "bag_amulet_resetfine", "refresh_roleinfo"}));
  EXPECT_EQ(shownBanner(), info("refine_ok"));
  EXPECT_EQ(amulets.glyphLeast, 1);

  eventsOf("amu.upgrade", R"({"pos": 3, "lv": 6})");
  EXPECT_EQ(shownBanner(), info("refine_fail"));
  EXPECT_EQ(amulets.glyphLeast, 0);
  eventsOf("amu.upgrade", R"({"pos": 3, "lv": 5})");
  EXPECT_EQ(shownBanner(), info("refine_fail1"));

  EXPECT_THAT(eventsOf("amu.upgrade", R"({"pos": 3, "lv": 4, "num": 3})"),
              testing::Contains("bag_amulet_uprefine:-1000"));
  EXPECT_EQ(shownWarning(), word("bagWord.plist", "label_upgradeinfo3", 3));

  EXPECT_THAT(eventsOf("amu.upgrade", R"({"pos": 3, "lv": 4, "num": 2, "bag": [{"id": 90101, "pos": 1}]})"),
              testing::Contains("bag_amulet_uprefine:2"));
  EXPECT_EQ(shownBanner() + shownWarning(), "");
  EXPECT_TRUE(amulets.amuletBag.empty());
  EXPECT_EQ(amulets.glyphBag.size(), 2);
}

TEST_F(AmuletReplies, GlyphsAreFreedRaisedAndThrownAway) {
  EXPECT_EQ(eventsOf("amu.disen", R"({"pos": -1, "num": 7, "bag": [{"id": 90101, "pos": 1}]})"),
            (Events{"bag_amulet_getbag:1", "bag_amulet_getequ", "bag_amulet_resetfine:7", "refresh_roleinfo"}));
  EXPECT_TRUE(amulets.amuletWorn.empty());

  server.answerNext("amu.upgradeglyphs", R"({"bag": {"id": 90101, "pos": 1, "lv": 2}})");
  AmuletRequests::sendAmuUpGradeGlyphs(1, 2, 3, {4, 5});
  settle();
  EXPECT_EQ(lastRequest("amu.upgradeglyphs"), (sfs::Object{{"idx", 2}, {"pos1", 1}, {"pos2", 3}, {"poses", "4,5"}}));
  EXPECT_EQ(eventsOf("amu.delglyphs", R"({"pos": 0})"), Events{"bag_glyph_getbag1:2"});
  EXPECT_THAT(amulets.glyphBag, ElementsAre(Field(&Glyph::lv, 2)));
  EXPECT_EQ(eventsOf("amu.sort1"), (Events{"bag_glyph_getbag1:2", "bag_amulet_getequ"}));
}

TEST_F(AmuletReplies, RequestsPutTheirArgumentsWhereTheServerLooks) {
  struct Case {
    std::function<void()> send;
    std::string_view command;
    sfs::Object params;
  };
  const std::vector<Case> cases{
      {[] { AmuletRequests::sendAmuEquip(3, -1); }, "amu.equip", {{"pos", 3}, {"idx", -1}}},
      {[] { AmuletRequests::sendAmuUpgrade(3, true); }, "amu.upgrade", {{"pos", 3}, {"use", true}}},
      {[] { AmuletRequests::sendAmuSlot(-1, 3); }, "amu.slot", {{"pos", -1}, {"pos2", 3}}},
      {[] { AmuletRequests::sendAmuEmbed(-1, 0, 2); }, "amu.embed", {{"idx", -1}, {"pos1", 0}, {"pos2", 2}}},
      {[] { AmuletRequests::sendAmuUnembed(-1, 6, 1); }, "amu.unembed", {{"idx", -1}, {"pos1", 6}, {"pos2", 1}}},
      {[] { AmuletRequests::sendAmuSameGlyphs(0, 4); }, "amu.sameglyphs", {{"pos", 0}, {"attr", 4}}},
      {[] { EvolutionRequests::sendPetEvolveLockSkill(2, 1); }, "pet1.evolocksk", {{"petpos", 2}, {"skpos", 1}}},
      {[] { EvolutionRequests::sendEquGemFuse(2, 3); }, "equ.gemfuse", {{"pos0", 2}, {"pos1", 3}}},
      {[] { ItemInfoRequests::sendGetItemNum(10001); }, "item.getnum", {{"id", 10001}}}};
  for (const Case& request : cases) {
    request.send();
    settle();
    EXPECT_EQ(lastRequest(request.command), request.params);
  }
}

TEST_F(AmuletReplies, Refusals) {
  expectRefusals({{"amu.unequip", 5, "unamulet_nonull"},
                  {"amu.unequip", 8, "use_fullbag"},
                  {"amu.upgrade", 8, "amulet_full_level"},
                  {"amu.upgrade", 13, "refine_no"},
                  {"amu.upgrade", 12, "error0"},
                  {"amu.embed", 26, "amulet_refine_no"},
                  {"amu.upgradeglyphs", 8, "glyph_full_level"}});
}

}  // namespace
