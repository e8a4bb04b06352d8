/*
 * Checks the wording, numbers and colours of the texts that the widgets build: attributes, times,
 * notices, chat lines, benefit rows and transformation bonuses. Plain strings are compared
 * directly. Built layers are flattened by markupOf, which writes a colour mark only where the
 * colour differs from the one before, so an expected string pins down both the words and the
 * places where the colour changes.
 */
#include "client/chat/chat.h"
#include "client/henshin/henshin.h"
#include "client/items/item.h"
#include "client/turn/turn.h"
#include "core/game_time.h"
#include "platform/engine/drawable/color_layer.h"
#include "tests/support/game/game.h"
#include "tests/widgets/looks.h"
#include "widgets/add_attr_info_core.h"
#include "widgets/attribute_labels.h"
#include "widgets/chat_lines.h"
#include "widgets/notice_texts.h"
#include "widgets/number_texts.h"
#include "widgets/text_rows.h"

using namespace Utility;

namespace {

using Texts = Stage;
using ChatTexts = SignedIn;
using Transformation = SignedIn;
using testing::ElementsAre;
using testing::IsEmpty;

TEST_F(Texts, SomeAttributesCountInTenthsOrPercent) {
  // The attribute decides the scale: 125 of type 10 reads 12.5%, 30 of type 4 reads 3, and type 7
  // is left as it is. The flag puts the name in front; without it the leading space remains.
  EXPECT_EQ(getAttStringWithType(10, 125, true), "Health +12.5%");
  EXPECT_EQ(getAttStringWithType(4, 30, false), " +3");
  EXPECT_EQ(getAttStringWithType(7, 1234567, false), " +1234567");
}

TEST_F(Texts, AttributeLinesReadExactly) {
  const std::pair<Owned<Layer>, std::string> lines[] = {
      {createAttLab({5, 40, 55}, anchor::topLeft, 20), "#ffffffAttack #ffc501+4%  #ffffff(max  #ffc5015.5%#ffffff)"},
      {createAttLab({1, 8, 12}, anchor::topLeft, 20, true), "#ff5bd7Strength +8  (max  12)"},
      {createGemAttLab(2005, 40, anchor::topLeft, 20), "#ffffffAttack #ffc501+4%  #ffffffAgility #ffc501+4"},
      {createSuitAttLab(1, 8, 30, anchor::topLeft, 20, false), "#8080804 pieces: Defence +30"},
      {createHoleLayer({.iId = 0}, 0), "#ffffffSocket not opened"},
      {createHoleLayer({.iId = 1}, 1), "#ffffffFor a fused gem"},
      {createHoleLayer({10014, 1, 2, 14}, 0), "#ffffffAgility #ffc501+14"},
      {createUpgradeInfo(2, 7, 4, 30, true), "#ffc501(2/7): #ffffffSpeed#ffc501+30"},
      {createCoatEvoAtt(3, 5, 20), "#ffffffStamina:#ffc501  5/20"},
      {createCoatAttTran(2, 12), "#ffffffPasses on #ffc50112#ffffff agility"},
      {createCoatAttAdd(1, 10, 250), "#ffffffStrength:#ffc501  10#ffffff  (#ffc501+2.5#ffffff a level)"},
      {createCoatEvoSkill(28), "#ff67cfAura  Might"},
  };
  for (const auto& [line, markup] : lines) EXPECT_EQ(markupOf(line.get()), markup);
  // A locked socket yields no layer at all, unlike an unopened one, so it cannot stand in the
  // table above.
  EXPECT_EQ(createHoleLayer({.iId = GemSlot::locked}, 0), nullptr);
}

TEST_F(Texts, TimesAndRatiosSurviveOddNumbers) {
  // 90061 seconds are one day, one hour, one minute and one second. The arena form drops the day
  // instead of showing 25 hours, and the month card form drops the second.
  EXPECT_EQ(createArenaTime(90061), "01:01:01");
  EXPECT_EQ(createArenaTime(-5), "00:00:00");
  EXPECT_EQ(createMonthCardTime(90061), "1d 01h 01m");
  EXPECT_EQ(createActivityTime(2 * 86400 + 3 * 3600 + 4 * 60 + 5), "2d 03:04:05");
  EXPECT_EQ(ceratePercentage(1, 3), "33.33%");
  // A total of zero must give a zero text and not a division by zero.
  EXPECT_EQ(ceratePercentage(3, 0), "0.00%");
  EXPECT_EQ(ceratePercentage1(7, 0), "0");
}

TEST_F(Texts, NoticesFillTheirMarksInOrderWhateverTheName) {
  // The name holds an "@", the same sign that marks a gap in a text. It must come through
  // unchanged and not swallow the item that is filled in after it.
  const TurnNotice win{{.rtype = 0, .itid = 2001, .cnt = 2, .lv = 3, .col = 2}, "a@b", 1};
  EXPECT_EQ(createTurnNoticeContent(win, NoticeForm::Board),
            "#ffffffa@b won #FF60E3Short Sword(+3) x2#ffffff at the Silver Wheel");
  EXPECT_EQ(createTurnNoticeContent(win, NoticeForm::Chat), "a@b won Short Sword(+3) x2 at the Silver Wheel!");
  EXPECT_EQ(createArchNoticeContent({{.rtype = 1, .itid = 50002, .lv = 4}, "a@b"}),
            "a@b dug up Scarab Seal of level 4!");
  EXPECT_EQ(createArchNoticeContent({{.rtype = 2, .itid = 50002, .lv = 4}, "Bo"}), "Bo found a level 4 Scarab Seal!");
  EXPECT_EQ(getTurnRewardName({.rtype = 8, .itid = 2}), "Blue Stardust");
  // A reward type without a name gives an empty text.
  EXPECT_EQ(getTurnRewardName({.rtype = 12, .itid = 2001}), "");
}

TEST_F(ChatTexts, EachKindOfLineHasItsColoursAndChannel) {
  // Taken from the same formatter instead of being written out, so the expected lines do not fix
  // how time 0 reads.
  const std::string clock = getTimeString(0, TimeFormat::Clock);
  // All public lines carry the same extra fields, so an expected text shows which of them its type
  // uses: type 6 takes 900 and "Cy", type 8 takes 50002 and "Cy".
  const auto line = [](int type, std::string content, int param = 0) {
    return ChatMessage{PublicChat{.type = type,
                                  .content = content,
                                  .uid = -7,
                                  .name = "Bo",
                                  .param = param,
                                  .param1 = 3,
                                  .param2 = 50002,
                                  .param4 = 900,
                                  .param5 = "Cy",
                                  .param6 = 2}};
  };
  // Each entry holds the message, its opening colour and what follows the clock. A param of 1
  // turns type 1 into a GM line but leaves type 10 alone. The number after the comma in a type 5
  // line changes the name shown and may be absent. Type 9 puts the item named by param in place of
  // "@", and each backslash in a private name comes out as three asterisks.
  const std::tuple<ChatMessage, std::string, std::string> lines[] = {
      {line(1, "hi"), "#f0cedf", " [World] #02b4eeBo: #f0cedfhi"},
      {line(1, "hi", 1), "#f0cedf", " [GM] #02b4eeBo: #ff6c00hi"},
      {line(10, "hi", 1), "#f0cedf", " [World] #02b4eeBo: #f0cedfhi"},
      {line(2, "hi"), "#46d845", " [League] #02b4eeBo: #46d845hi"},
      {line(3, "hi"), "#d2d028", " [System] hi"},
      {line(5, "30005,0"), "#f0cedf", " [World] #02b4eeBo #f0cedfshows #ffb400[Elder Drake]"},
      {line(5, "20010,1"), "#f0cedf", " [World] #02b4eeBo #f0cedfshows #ffb400[Exalted Shepherd]"},
      {line(5, "30005"), "#f0cedf", " [World] #02b4eeBo #f0cedfshows #ffb400[Moss Drake]"},
      {line(6, ""), "#d2d028", " [System] Cy won Gold x900 at the Golden Wheel!"},
      {line(8, ""), "#d2d028", " [System] Cy brought Scarab Seal back from the tomb!"},
      {line(9, "A @ fell", 2001), "#d2d028", " [World] A Short Sword fell"},
      {{PrivateChat{sandbox::veteran::roleId, "Me", -7, "\\B\\", 0, "hi"}},
       "#f25ef5",
       " [Private] #c01d1dMe #f25ef5to #02b4ee***B***: #f25ef5hi"},
  };
  for (const auto& [message, color, rest] : lines) EXPECT_EQ(getChatText(message, true), color + clock + rest);
  // Without the flag both the clock and the channel are left out. Type 4 gives no text even with
  // it.
  EXPECT_EQ(getChatText(line(1, "hi"), false), "#f0cedf #02b4eeBo: #f0cedfhi");
  EXPECT_EQ(getChatText(line(4, "hi"), true), "");

  const auto report = createOneChat(line(7, "I won"), 400, false, 20);
  const Node* view = report->childByTag(chatViewButtonTag);
  // An assertion that stops the test, because the button is dereferenced right after. It must end
  // exactly at the line's width of 400.
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->boundingBox().maxX(), 400);
  EXPECT_EQ(report->height(), view->height());
}

TEST_F(Texts, BenefitRowsAreRuledOffWithinTheirWidth) {
  const Owned<Layer> rows[] = {createMonthCardContentBg("Gold every day.", 300, false),
                               createVipContentBg("Gold", "A thousand a day, and a little more than that.", 300, true)};
  // The rule is found by its type, ColorLayer. Each row must have exactly one, starting right of
  // the edge and ending at the full width of 300.
  for (const Owned<Layer>& row : rows) {
    int rules = 0;
    for (const Node* child : row->children()) {
      if (!dynamic_cast<const ColorLayer*>(child)) continue;
      ++rules;
      EXPECT_GT(child->boundingBox().minX(), 0);
      EXPECT_FLOAT_EQ(child->boundingBox().maxX(), 300);
    }
    EXPECT_EQ(rules, 1);
  }
}

TEST_F(Transformation, BonusesStandBesideTheirValuesAndTheHealthAndSkillPointsEndWhereTheyEnded) {
  model().henshin.attrs = {{4, 12}, {11, 8}, {19, 5}, {0, 5}, {7, 30}};
  Node* panel = show(make<Node>());
  AddAttrInfoCore bonuses;
  const auto value = [&](int attribute, float x) {
    Node* added = panel->addChild(make<Node>());
    added->setSize({50, 20});
    added->setX(x);
    bonuses.setAddLayer(attribute, added);
    return added;
  };
  Node* speed = value(4, 0);
  Node* skillPoints = value(11, 100);
  Node* hit = value(7, 200);
  // Attributes 19 and 0 share the speed's node and have bonuses of 5 each, yet the speed must show
  // its own 12% only.
  bonuses.setAddLayer(19, speed);
  bonuses.setAddLayer(0, speed);

  // With icon2 at 0 no bonus is written, although the amounts are already in the model.
  setVariables({{"icon2", 0}});
  bonuses.showAddInfo();
  EXPECT_THAT(texts(panel), IsEmpty());

  setVariables({{"icon2", 105}});
  bonuses.showAddInfo();
  EXPECT_THAT(texts(speed), ElementsAre(" +12%"));
  EXPECT_THAT(texts(hit), ElementsAre(" +30"));
  ASSERT_THAT(texts(skillPoints), ElementsAre(" +8%"));
  // The value moves left by the width of its bonus, so value and bonus together end where the
  // value alone ended. The hit value stays at 200 and its bonus sticks out.
  EXPECT_FLOAT_EQ(skillPoints->x(), 100 - skillPoints->children().front()->width());
  EXPECT_EQ(hit->x(), 200);
}

}  // namespace
