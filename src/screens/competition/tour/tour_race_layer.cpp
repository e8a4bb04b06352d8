/*
 * Lists tournament matches, a row each, with both sides, the result, the winnings and buttons for
 * the replay and the reward. TourMyRaceLayer takes its matches from client().tour by kind_ and
 * hands each row the match, the kind and the tournament type. A row draws itself once in
 * initLayer(); after that only refreshTourReward changes it, by disabling the reward button.
 * preload() reads the pictures of both kinds of list ahead.
 */
#include "screens/competition/tour/tour_race_layer.h"

#include <fmt/format.h>

#include <array>

#include "client/battle/battle_requests.h"
#include "client/client.h"
#include "client/player/system_buff.h"
#include "client/tour/tour.h"
#include "client/tutorial/tutorial_openers.h"
#include "core/checked.h"
#include "core/config/tour.h"
#include "core/constants/events/competition.h"
#include "core/constants/player_vars.h"
#include "core/node_geometry.h"
#include "core/resource_paths.h"
#include "core/sprite_looks.h"
#include "core/words.h"
#include "screens/competition/tour/tour_bet_layer.h"
#include "screens/competition/tour/tour_kind.h"
#include "ui/figure/figure_paths.h"
#include "ui/list/list_over.h"
#include "ui/list/scroll_layer.h"
#include "ui/router/fight_handoff.h"
#include "ui/router/preload_list.h"
#include "ui/router/route_table.h"
#include "widgets/empty_list.h"
#include "widgets/icons.h"
#include "widgets/item_pictures.h"
#include "widgets/pieces.h"

namespace {

constexpr int ownMatches = 1;
constexpr int serverTabServers = 1;
// The two server kinds are sent with the replay request, while teamReplayKind is only compared, to
// choose the tournament that is remembered.
constexpr int serverReplayKind = 15, serverTeamReplayKind = 25, teamReplayKind = 24;
constexpr float portraitScale = 0.35f;

}  // namespace

// The number of matches halves from round to round while the index into g_tour_iCoupon goes up by
// one: 8 matches read entry 1, 2 matches entry 3, and the final entry 4.
int getWinCoupon(int matches) {
  int place = 0;
  switch (matches) {
    case 8: place = 1; break;
    case 4: place = 2; break;
    case 2: place = 3; break;
    case 1: place = 4; break;
    default: break;
  }
  const int* coupons = findAt(g_tour_iCoupon, place);
  return coupons ? *coupons : 0;
}

// The matches may be known from an earlier answer, and their players' portraits with them.
void TourMyRaceLayer::preload(PreloadList& list) {
  list.addLayout(routeTable().layoutOf(LayoutId::TourRaceRow));
  list.addLayout(routeTable().layoutOf(LayoutId::TourRaceRowWithRewards));
  list.addImages({"world-vs/k-12.png", "world-vs/s-lost.png"});
  // The picture that team rows put on "icon_voucher".
  list.addFiles({specialPicture(90016)});
  std::vector<std::string> portraits;
  // Being static, this is not told which kind of list will open, so it covers both.
  for (const auto* matches : {&client().tour.myTourMatches, &client().tour.serverTourMatches}) {
    for (const TourMatch& match : *matches) {
      for (const int look : {match.icon1, match.icon2}) Utility::preLoadCurCoatImages(portraits, look, look);
    }
  }
  list.addImages(portraits);
}

bool TourMyRaceLayer::init() {
  if (!initLayerWithMapFile(routeTable().layoutOf(LayerId::TourMyRace))) return false;
  onTap("btn_close", &UILayer::handleClose);
  list_ = addListOver<ScrollLayer>(node("layer_scroll_bg"));
  // Has to be set before initLayer(), which passes it to the rows.
  type_ = client().tour.tourType;
  initLayer();
  Utility::checkTeach(*this);
  return true;
}

void TourMyRaceLayer::initLayer() {
  list_->removeAllSubNode(true);
  // Only the list between servers replaces the title; the player's own keeps that of the layout.
  if (kind_ != ownMatches) setText("lab_title", word("btnWord.plist", "btn_tour_liminary"));
  const TourState& tour = client().tour;
  for (const TourMatch& match : kind_ == ownMatches ? tour.myTourMatches : tour.serverTourMatches) {
    createMyRaceItem(match);
  }
  showWordWhileEmpty(*list_, word("tourWord.plist", "my_race_none"));
}

void TourMyRaceLayer::createMyRaceItem(const TourMatch& match) {
  // A row that could not be created is left out, and the others still show.
  if (auto row = createScreen<TourMyRaceItemLayer>(match, kind_, type_)) list_->addSubNode(std::move(row));
}

// Chooses the layout in init() and guards the reward fields in initLayer(), so that these are
// filled only in a row loaded with them.
bool TourMyRaceItemLayer::withRewards() const { return kind_ == ownMatches && client().systemBuff.tour; }

bool TourMyRaceItemLayer::init() {
  if (!initLayerWithMapFile(withRewards() ? routeTable().layoutOf(LayoutId::TourRaceRowWithRewards)
                                          : routeTable().layoutOf(LayoutId::TourRaceRow)))
    return false;
  // Lets a touch that begins on a row go on to the list beneath, which needs it to scroll.
  setSwallowTouches(false);
  listen(event::refreshTourReward, &TourMyRaceItemLayer::refreshLayer);
  if (kind_ != ownMatches) setVisible("layer_reward", false);
  initLayer();
  return true;
}

void TourMyRaceItemLayer::initLayer() {
  const TourMatch& match = match_;
  // The round is counted in matches, so 4 fills the words with 8 and 4, the entrants and the
  // winners. Round 0 has words of its own without numbers.
  setText("lab_item_info",
          match.round != 0 ? word("tourWord.plist", "my_bet0", match.season, safeMultiply(match.round, 2), match.round)
                           : word("tourWord.plist", "my_race0"));
  // The player is drawn on the left, whichever side the server put them on.
  const bool playerSecond = match.name1 != client().getMyStrVar(var::nickname);
  // playerSecond only says that name1 is not the player's, so a match between two others is
  // swapped as well. Names, icons and the lost mark must all follow this one flag to stay on the
  // same side.
  const std::array names{playerSecond ? match.name2 : match.name1, playerSecond ? match.name1 : match.name2};
  const std::array icons{playerSecond ? match.icon2 : match.icon1, playerSecond ? match.icon1 : match.icon2};
  for (std::size_t side = 0; side < 2; ++side) {
    setText(fmt::format("lab_name{}", side), names[side]);
    if (icons[side] == 0) continue;
    Owned<Sprite> portrait = Utility::createCoatHeadIconWithDesCoatId(icons[side]);
    // The negative horizontal scale mirrors the portrait on the right.
    portrait->setScale(side == 0 ? portraitScale : -portraitScale, portraitScale);
    Utility::addChildInCenterPos(node(fmt::format("layer_icon{}", side)), std::move(portrait));
  }
  setVisible("btn_check", match.userid1 != 0 && match.userid2 != 0);
  onTap("btn_check", &TourMyRaceItemLayer::handleCheck);

  // Only a result that names a side marks the other lost.
  const bool firstLost = match.winner != 0 && match.winner == match.userid2;
  // Excluding firstLost keeps the mark to one side even if both ids are the same.
  const bool secondLost = match.winner != 0 && !firstLost && match.winner == match.userid1;
  if (firstLost || secondLost) {
    // firstLost speaks of the server's order, lostSide of the drawn one. If userid2 won and the
    // player is second, both flags are true and the side is 1: the right, where name1 was drawn.
    const std::size_t lostSide = (firstLost != playerSecond) ? 0 : 1;
    Utility::resetSpriteTexture(node<Sprite>(fmt::format("layer_bet{}", lostSide)),
                                Utility::getImagePath("world-vs/k-12.png"));
    auto* flag = node(fmt::format("flag_result{}", lostSide));
    flag->removeAllChildren();
    Utility::addChildInCenterPos(flag, piece::image("world-vs/s-lost.png"));
  }

  if (type_ == teamTour) {
    Utility::resetSpriteTexture(node<Sprite>("icon_voucher"), Utility::createItemIconEx(90016).get());
  } else {
    setText("lab_voucher", getWinCoupon(match.round));
  }
  if (!withRewards()) return;
  onTap("btn_reward", &TourMyRaceItemLayer::handleReward);
  // Replaces the figure that getWinCoupon() gave above: a row with rewards shows the amounts that
  // the match itself carries.
  setText("lab_voucher", type_ == teamTour ? match.warrior : match.coupon);
  setText("lab_repu", match.repu);
  const bool won = match.winner != 0 && match.winner == client().getMyIntVar(var::dbId);
  setVisible("btn_reward", won);
  // A win whose three amounts are all 0 keeps its button in sight but disabled.
  if (won) setEnabled("btn_reward", match.repu >= 1 || match.coupon >= 1 || match.warrior >= 1);
}

// The event reaches each row, so the match id picks out the one whose reward was taken.
void TourMyRaceItemLayer::refreshLayer(int rewardId) {
  if (rewardId == match_.id && kind_ == ownMatches) setEnabled("btn_reward", false);
}

// The player's own match takes its replay kind from the type that the list was opened with,
// whereas a match between servers goes by the tab chosen in the model at the time of the tap. The
// scene named to askForFight() differs in the same way.
void TourMyRaceItemLayer::handleCheck() {
  int replayKind = 0;
  if (kind_ == ownMatches) {
    replayKind = tourKind(type_).replayKind;
    rememberTourReplay(replayKind == teamReplayKind ? teamTour : personalTour);
  } else {
    replayKind = client().tour.serverTab == serverTabServers ? serverReplayKind : serverTeamReplayKind;
  }
  askForFight(*this, kind_ == ownMatches ? SceneId::Tour : SceneId::TourServer);
  BattleRequests::sendBattleGetVedio(replayKind, match_.fname, match_.time);
}

void TourMyRaceItemLayer::handleReward() { tourKind(type_).getReward(match_.id); }
