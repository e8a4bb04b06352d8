/*
 * Holds the common opening of the tournament's popups, with the rank and rule popups built on it.
 * Each init calls build first and stops if it fails, because the layout's nodes exist only
 * afterwards. The rank popup then asks the server for the scores and fills its list when the
 * answer event arrives, while the rule popup writes its text at once from the configuration.
 */
#include "screens/adventure/chaltour/chaltour_popup.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "client/chaltour/chaltour.h"
#include "client/chaltour/chaltour_requests.h"
#include "client/client.h"
#include "client/tutorial/tutorial_openers.h"
#include "core/bridge/middle.h"
#include "core/checked.h"
#include "core/config/adventure.h"
#include "core/constants/events/adventure.h"
#include "core/constants/resources.h"
#include "core/localized_files.h"
#include "core/node_builders.h"
#include "core/resource_paths.h"
#include "core/words.h"
#include "platform/engine/drawable/color_layer.h"
#include "ui/list/list_over.h"
#include "ui/list/scroll_layer.h"
#include "ui/router/route_table.h"
#include "widgets/badges.h"
#include "widgets/icons.h"
#include "widgets/pieces.h"
#include "widgets/rank_rows.h"

namespace {

// Pairs a popup with the analytics event that its opening reports.
struct PopupInfo {
  LayerId id;
  std::string_view analytics;
};

constexpr PopupInfo popups[] = {
    {LayerId::ChalTourBox, "click_chal_box"},
    {LayerId::ChalTourBuff, "click_chal_buff"},
    {LayerId::ChalTourRank, "click_chal_rank"},
    {LayerId::ChalTourRule, "click_chal_tour_rule"},
};

constexpr Color4 backdropColor{0, 0, 0, 128};
// Below zero, so that the shade is drawn behind the popup's own nodes.
constexpr int backdropZ = -2;
constexpr int textSize = 20;
constexpr Color ownColor{250, 201, 78};

// Used by both the preload and the rows, so the picture loaded ahead is the one that is shown.
std::string scorePicture() { return Utility::findLocalizationFile("jifen.png", folder::localization); }

/// A player's line: the rank, the head, the name, the level and the score.
Owned<Node> createScoreInfo(const ChalTop16User& entry, float width) {
  return Utility::createRankRow({.rank = entry.rank,
                                 .head = Utility::createCoatHeadIcon(itemId::ofCoatLook(entry.icon)),
                                 .name = entry.name,
                                 .level = entry.level,
                                 .valueIcon = scorePicture(),
                                 .value = entry.score},
                                width);
}

}  // namespace

void ChalTourRankLayer::preload(PreloadList& list) {
  Utility::preloadRankRows(list);
  list.addFiles({scorePicture()});
}

bool ChalTourPopup::build(LayerId id) {
  // A popup missing from the table still opens, only without an event. The event is sent before
  // the layout loads, so it does not depend on that succeeding.
  const auto* info = std::ranges::find(popups, id, &PopupInfo::id);
  if (info != std::end(popups)) Middle::setFlurryEvent(info->analytics);
  if (!initLayerWithMapFile(routeTable().layoutOf(id))) return false;
  // toLocal turns the origin into the popup's own coordinates, so the shade does not shift with
  // the popup's position.
  addChild(ColorLayer::create(backdropColor), backdropZ)->setPosition(toLocal({}));
  // handleClose is virtual, so a popup that overrides it gets its own version called.
  onTap("btn_close", &UILayer::handleClose);
  return true;
}

bool ChalTourRankLayer::init() {
  if (!build(LayerId::ChalTourRank)) return false;
  // Listens before it asks, so the answer cannot come unheard.
  listen(event::refreshChalTourRank, &ChalTourRankLayer::event_refresh_rank);
  ChaltourRequests::sendChaltourGetScore();
  Utility::checkTeach(*this);
  return true;
}

void ChalTourRankLayer::event_refresh_rank() {
  Node* place = node("layer_ranklist");
  // Each answer refills the list kept in rankList_, so rows do not pile up when the event comes
  // again.
  auto* list = refillListOver(rankList_, place);
  const ChalTop16Rank& rank = client().chaltour.chalTop16Rank;
  for (const ChalTop16User& entry : rank.scores) list->addSubNode(createScoreInfo(entry, place->width()));
  Utility::refreshLabWithNum(node("lab_passcount"), rank.winCount, ownColor);
  Utility::refreshLabWithNum(node("lab_score"), rank.score, ownColor);
}

bool ChalTourRuleLayer::init() {
  if (!build(LayerId::ChalTourRule)) return false;
  setText("lab_title", word("fight16Word.plist", "rule_title"));
  Node* place = node("layer_scroll_bg");
  auto* list = addListOver(place);
  // The rules quote the five win counts; a count that the server did not send reads 0.
  const auto wins = [](int box) {
    // findAt gives null past the end of the counts, which keeps a short list from being read out
    // of range.
    const int* count = findAt(g_chaltour_vWinCount, box);
    return count ? *count : 0;
  };
  // The order of the values has to match the places in the rule's text: the required level first,
  // then the win counts from the first box to the fifth.
  const std::string text =
      word("fight16Word.plist", "rule", g_chaltour_iReqLevel, wins(0), wins(1), wins(2), wins(3), wins(4));
  // The width is fixed and the height left at 0, so the text wraps to the list's width and grows
  // downwards as one scrolling node.
  list->addSubNode(Utility::createWord(text, {place->width(), 0}, engine::TextAlign::left, font::plain, textSize,
                                       engine::color::white));
  Utility::checkTeach(*this);
  return true;
}
