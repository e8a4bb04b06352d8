#include "client/client.h"
#include "client/sign/sign.h"
#include "platform/engine/base/clock.h"
#include "platform/engine/drawable/sprite.h"
#include "screens/shop/checkin/checkin_layer.h"
#include "tests/support/game/by_hand.h"
#include "tests/support/ui/read_ahead.h"
#include "ui/screen/touch_rect.h"

namespace {

using sfs::Object;

constexpr int cellTag = 1000;
using Cell = std::pair<std::string, bool>;

// The practice month: days 0 and 1 missed, 2 to 4 checked in, today is day 5, and the missed days may be made up at
// 20 diamonds; the first box is taken, the second ready, the rest ahead.
class Checkin : public ByHand {
 protected:
  Checkin() { open(LayerId::Checkin); }

  static CheckinLayer& screen() { return *shown<CheckinLayer>(); }
  /// The picture of a day's cell, and whether it carries the tick.
  static Cell cell(int day) {
    auto* sprite = screen().node("date_bg")->parent()->childByTag<Sprite>(cellTag + day);
    const std::string& name = sprite->pictureName();
    return {name.substr(name.rfind('/') + 1), !sprite->children().empty()};
  }
  static bool enabled(std::string_view button) { return screen().getTouch(screen().node(button))->getIsEnabled(); }
  void newDay(std::string_view json) { receive("sig.getinfo", json); }
};

// The month comes with an answer after the panel opens; its loader has read the calendar and the boxes' marks.
TEST_F(Checkin, TheLoaderReadsAheadTheCalendarAndTheBoxes) {
  newDay(R"({"signtime": [0, 2, 9], "curtime": 9, "signcnt": 3, "agcnt": 1, "dia": 20, "sign": false})");
  const PicturesReadAhead pictures = picturesReadAhead(LayerId::Checkin, {&screen()});
  EXPECT_THAT(pictures.shown, testing::SizeIs(testing::Ge(4u)));
  EXPECT_THAT(pictures.unread, testing::IsEmpty());
}

TEST_F(Checkin, ShowsSignedMissedAndComingDays) {
  newDay(R"({"signtime": [0, 2, 9], "curtime": 9, "signcnt": 3, "agcnt": 1, "dia": 20, "sign": false})");
  for (int day : {0, 2, 9}) EXPECT_EQ(cell(day), Cell("date-1.png", true)) << day;
  for (int day : {1, 3, 8}) EXPECT_EQ(cell(day), Cell("date-2.png", false)) << day;
  for (int day : {10, 29}) EXPECT_EQ(cell(day), Cell("date-3.png", false)) << day;
  EXPECT_EQ(textOf("signCount"), "3");
  EXPECT_FALSE(enabled("btn_sign"));
  EXPECT_TRUE(enabled("btn_agSign"));

  newDay(R"({"signtime": [0, 2], "curtime": 9, "agcnt": 0, "sign": true})");
  EXPECT_FALSE(enabled("btn_agSign")) << "nothing left to make up";
  EXPECT_TRUE(enabled("btn_sign"));
}

TEST_F(Checkin, ChecksInAndMakesUpADayAtItsPrice) {
  press("btn_sign");
  EXPECT_EQ(sent("sig.sign"), 1u);
  EXPECT_EQ(cell(5), Cell("date-1.png", true));
  EXPECT_FALSE(enabled("btn_sign"));

  press("btn_agSign");
  EXPECT_EQ(shownWarning(), word("confirmWord.plist", "agSign", 20));
  agree();
  EXPECT_EQ(sent("sig.agsign"), 1u);
  EXPECT_EQ(cell(1), Cell("date-1.png", true));
  EXPECT_EQ(textOf("agSignCount"), "1");
}

TEST_F(Checkin, CollectsAReadyBoxOnceAndMarksItTaken) {
  EXPECT_FALSE(enabled("btn_box02")) << "three check-ins of four";
  press("btn_sign");
  EXPECT_FALSE(enabled("btn_box01"));
  EXPECT_TRUE(enabled("btn_box02"));
  EXPECT_FALSE(enabled("btn_box03"));
  EXPECT_EQ(textOf("box04"), word("signWord.plist", "box_count").replace(0, 1, "15"));

  press("btn_box02");
  EXPECT_EQ(lastRequest("sig.recrew"), (Object{{"id", 40002}}));
  EXPECT_FALSE(enabled("btn_box02"));
  Node* icon = screen().node("btn_box02_icon");
  receive("sig.getinfo");
  EXPECT_EQ(icon->children().size(), 1u) << "one mark, however often it is shown";
}

// A day outside the calendar, a today before it and a sixth box name nothing on the screen: they are passed over.
TEST_F(Checkin, AMonthEndsOnItsLastCellAndWhatLiesBeyondIsPassedOver) {
  std::string days;
  for (int day = 0; day < 29; ++day) days += std::to_string(day) + ",";
  newDay(R"({"signtime": [)" + days + R"(29], "curtime": 29, "agcnt": 0, "sign": false})");
  for (int day : {0, 15, 29}) EXPECT_EQ(cell(day).first, "date-1.png");
  EXPECT_FALSE(enabled("btn_agSign")) << "thirty days are checked in";

  newDay(R"({"signtime": [-3, 30, 45], "curtime": -7, "agcnt": 1, "sign": true, "boxes": [
    {"id": 1, "rec": 1, "cnt": 1}, {"id": 2, "rec": 1, "cnt": 2}, {"id": 3, "rec": 1, "cnt": 3},
    {"id": 4, "rec": 1, "cnt": 4}, {"id": 5, "rec": 1, "cnt": 5}, {"id": 6, "rec": 2, "cnt": 6}]})");
  EXPECT_EQ(cell(0).first, "date-3.png");
  server.answerNext("sig.sign", R"({"signtime": 30, "signcnt": 31})");
  press("btn_sign");
  EXPECT_EQ(textOf("signCount"), "31");
  EXPECT_EQ(cell(29).first, "date-3.png");
}

// A day of the practice server is one of the game's clock; the thirty-first check-in names a day past the grid.
TEST_F(Checkin, AMonthOfCheckInsFillsTheCalendarDayByDay) {
  for (int day = 5; day <= 30; ++day) {
    if (day > 5) {
      engine::wallClock().advance(24 * 60 * 60);
      tap("CheckinLayer/btn_close");
      open(LayerId::Checkin);
    }
    ASSERT_TRUE(enabled("btn_sign")) << day;
    press("btn_sign");
    if (day < CheckinLayer::days) EXPECT_EQ(cell(day), Cell("date-1.png", true)) << day;
  }
  EXPECT_EQ(textOf("signCount"), "29");
  for (int day : {0, 1}) EXPECT_EQ(cell(day), Cell("date-2.png", false));
  for (int day : {2, 17, 29}) EXPECT_EQ(cell(day), Cell("date-1.png", true));
}

}  // namespace
