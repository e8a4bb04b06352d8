/*
 * Shows the player's arena title and honour, and lets him page through the titles with their
 * thresholds and bonuses. The standing is filled at once from the client's state, which also picks
 * the first page; the title pages wait for the answer to the request sent at the start. Paging
 * only changes page_ and draws that page again from the stored titles, without another request.
 */
#include "screens/competition/arena/arena_appellation_layer.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>

#include "client/arena/arena_new.h"
#include "client/arena/arena_requests.h"
#include "client/arena/honour.h"
#include "client/client.h"
#include "client/tutorial/tutorial_openers.h"
#include "core/checked.h"
#include "core/constants/events/competition.h"
#include "core/constants/player_vars.h"
#include "core/sprite_looks.h"
#include "core/words.h"
#include "platform/engine/drawable/label.h"
#include "screens/competition/arena/arena_looks.h"
#include "ui/router/route_table.h"
#include "widgets/number_texts.h"
#include "widgets/pieces.h"
#include "widgets/text_rows.h"

namespace {

constexpr Color titleColor{252, 174, 43};
constexpr float lineStep = 35;

std::string arenaWord(std::string_view key) { return Utility::getWordWithFile("arenaWord.plist", key); }

/// The four bonuses of a title, as its lines show them.
std::string bonusText(const ArenaTitle& title, int line) {
  switch (line) {
    case 0: return fmt::format("{}%", title.hp);
    // The hit bonus is a plain number; the other three are percentages.
    case 1: return std::to_string(title.hit);
    case 2: return fmt::format("{}%", title.exp);
    default: return fmt::format("{}%", title.gold);
  }
}

}  // namespace

bool ArenaAppellationLayer::init() {
  ArenaRequests::sendArenaNewGetTitle();
  if (!initLayerWithMapFile(routeTable().layoutOf(LayerId::ArenaAppellation))) return false;
  showStanding();
  onTap("btn_close", &UILayer::handleClose, "skill_close.wav");
  onTap("btn_up", &ArenaAppellationLayer::handleUp);
  onTap("btn_down", &ArenaAppellationLayer::handleDown);
  listen(event::refreshNewGetTitle, &ArenaAppellationLayer::refresh_getTitleInfo);
  Utility::checkTeach(*this);
  return true;
}

void ArenaAppellationLayer::showStanding() {
  const int honour = client().getMyIntVar(var::honour);
  const int best = client().getMyIntVar(var::maxHonour);
  // The title follows the best honour ever reached, not the present one, so a loss of honour
  // doesn't lower it. The bar below uses the present honour.
  const int title = Utility::getHonourRank1(best);
  Utility::resetSpriteTexture(node<Sprite>("sp_junxian"), arenaLook::titleBadge(title));

  // Past the top threshold the page is the top title's; with no thresholds at all it is the first page.
  const int thresholds = static_cast<int>(client().arenaNew.titleHonour.size());
  const bool atTop = title >= thresholds;
  setVisible("lab_title_higt", atTop);
  // Below the top, the page with the title's own index describes the next title: title 3 opens
  // page 3, which names title 4. With 10 thresholds, title 10 opens page 9.
  page_ = std::max(atTop ? thresholds - 1 : title, 0);

  setText("lab_title", Utility::getHonourRank(title));
  for (std::string_view name : {"lab_title", "lab_new_hon", "lab_old_hon"}) node<Label>(name)->setColor(titleColor);
  setText("lab_new_hon", honour);
  setText("lab_old_hon", best);
  const int won = client().getMyIntVar(var::arenaWinCnt), fought = client().getMyIntVar(var::arenaTotalCnt);
  setText("lab_winTotal", fmt::format("{}/{}", won, fought));
  setText("lab_win", Utility::ceratePercentage(won, fought));
  setText("lab_num", Utility::getHonourValue());
  piece::fillBar(node<Sprite>("sp_titleValue"), arenaLook::honourShare(honour, Utility::getHonourTarget()));
}

void ArenaAppellationLayer::refresh_getTitleInfo() {
  const ArenaNewInfo& arena = client().arenaNew;
  // Until this first runs the count is 0, which keeps both paging buttons idle.
  pageCount_ = static_cast<int>(arena.titles.size());
  setText("label_pagenum", fmt::format("{}/{}", page_ + 1, pageCount_));
  Node* content = node("bg_content");
  content->removeAllChildren();
  // Cleared before the lookup, so a page without a title stays blank and doesn't keep the last
  // page's text.
  setText("lab_next_hon", "");
  setText("lab_next_title", "");
  const ArenaTitle* title = findAt(arena.titles, page_);
  if (!title) return;

  if (const int* threshold = findAt(arena.titleHonour, page_)) {
    setText("lab_next_hon", *threshold);
    node<Label>("lab_next_hon")->setColor(titleColor);
  }
  setText("lab_next_title", fillMarks(arenaWord("title_hon6"), Utility::getHonourRank(page_ + 1)));
  const int width = static_cast<int>(content->size().width);
  for (int line = 0; line < 4; ++line) {
    const std::string text =
        fmt::format("{} +{}", arenaWord(fmt::format("title_content{}", line + 1)), bonusText(*title, line));
    Owned<Layer> row =
        Utility::createVipContentBg(arenaWord(line < 2 ? "title_name1" : "title_name2"), text, width, false);
    // Rows hang down from the top of the content in steps of 35, so the fourth sits 105 below the
    // first.
    row->setPosition({0, content->size().height - lineStep * static_cast<float>(line)});
    content->addChild(std::move(row));
  }
}

void ArenaAppellationLayer::handleUp() {
  if (pageCount_ < 1) return;
  // Adding the count before subtracting keeps the remainder from going negative: page 0 of 5 goes
  // to 4. The check above also prevents a division by zero.
  page_ = (page_ + pageCount_ - 1) % pageCount_;
  refresh_getTitleInfo();
}

void ArenaAppellationLayer::handleDown() {
  if (pageCount_ < 1) return;
  // Wraps at the end: page 4 of 5 goes back to 0.
  page_ = (page_ + 1) % pageCount_;
  refresh_getTitleInfo();
}
