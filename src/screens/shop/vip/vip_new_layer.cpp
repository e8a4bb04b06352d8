/*
 * Shows the player's progress to the next VIP level and, one page per level, that level's
 * privileges and gift box. The privilege rows are numbered entries of vipWord.plist, filled with
 * the numbers of vipPrivilegeValues. The gift comes from the activity of type 8, which is asked
 * for on opening and drawn when its events arrive or the page turns. Pages count from 0 and levels
 * from 1; shownLevel converts. A box's contents open at once if the bag has them, else after a
 * request that askedBox_ remembers.
 */
#include "screens/shop/vip/vip_new_layer.h"

#include <fmt/format.h>

#include <algorithm>

#include "client/activity/activity.h"
#include "client/activity/activity_requests.h"
#include "client/bag/bag.h"
#include "client/bag/bag_requests.h"
#include "client/client.h"
#include "client/items/info_popups.h"
#include "client/player/system_buff.h"
#include "client/player/vip.h"
#include "client/tutorial/tutorial_openers.h"
#include "core/checked.h"
#include "core/config/system.h"
#include "core/constants/events/activities.h"
#include "core/constants/events/inventory.h"
#include "core/constants/player_vars.h"
#include "core/item_ids.h"
#include "core/item_names.h"
#include "core/node_geometry.h"
#include "core/words.h"
#include "screens/shop/vip/vip_values.h"
#include "ui/list/list_over.h"
#include "ui/router/route_table.h"
#include "ui/router/router.h"
#include "widgets/badges.h"
#include "widgets/icons.h"
#include "widgets/pieces.h"
#include "widgets/text_rows.h"
#include "widgets/vip_offer.h"

namespace {

constexpr int vipActivity = 8;
constexpr int topLevel = 10;
/// The threshold of a level is read from the list at this place at most.
constexpr int lastThreshold = 9;

std::string vipWord(std::string_view key) { return Utility::getWordWithFile("vipWord.plist", key); }
std::string titleKey(int level, int index) { return fmt::format("vip{}_title{}", level, index); }
/// The lists of levels and of their privileges end at the first title that the words lack.
bool hasTitle(int level, int index) {
  const auto title = findWord("vipWord.plist", titleKey(level, index));
  return title && !title->empty();
}

int pageCount() {
  // A gap ends the count: first titles for levels 1, 2 and 4 make two pages. With no titles there
  // is still one page.
  int levels = 0;
  while (hasTitle(levels + 1, 1)) ++levels;
  return std::max(levels, 1);
}

/// Privileges that this game does not offer now.
bool skipped(int level, int index) {
  const bool wizard = client().systemBuff.wizard;
  // Privileges are known here by their number in vipWord.plist, so renumbering the texts means
  // changing these pairs too. The three that need `wizard` are the places where vipPrivilegeValues
  // has the totem feeds.
  return (level == 4 && index == 8) || (level == 7 && index == 4 && !client().systemBuff.openPetEvolve) ||
         (level == 6 && index == 4 && !client().systemBuff.arch) ||
         (!wizard && ((level == 2 && index == 5) || (level == 5 && index == 7) || (level == 8 && index == 4)));
}

std::string replaceFirstMark(std::string text, int value) {
  // A text without '@' comes back unchanged, whatever the value.
  if (const auto mark = text.find('@'); mark != std::string::npos) text.replace(mark, 1, std::to_string(value));
  return text;
}

/// The box that a level's gift is: the first offer whose second reward names that level.
const ActivityDetail* giftOfLevel(const ActivityBaseInfo& activity, int level) {
  // The size check must come before the look at the second reward. The pointer leads into
  // `activity` and lasts no longer than it does.
  for (const ActivityDetail& detail : activity.details)
    if (detail.items.size() >= 2 && detail.items[1].bagqty == level) return &detail;
  return nullptr;
}

}  // namespace

bool VIPNewLayer::init() {
  if (!initLayerWithMapFile(routeTable().layoutOf(LayerId::Vip))) return false;
  coverFather();
  onTap("btn_close", &VIPNewLayer::handleClose);
  onTap("btn_charge", &VIPNewLayer::handleCharge);
  onTap("btn_back", &VIPNewLayer::handleCharge);

  const int level = Utility::getVipLevel();
  const std::string current = level > 0 ? fmt::format(" VIP{}", level) : vipWord("no_vip");
  Utility::refreshNodeWithString(node("lab_cur_level"), current, 0, engine::color::white, piece::textSize);
  list_ = addListOver(node("scroll_bg"));

  pages_.bind(*this, {.previous = "btn_up", .next = "btn_down", .pageCount = pageCount, .onTurn = [this] {
                        refreshVipContent();
                        refreshVipBox();
                      }});
  // Opens on the level after the player's: at level 3, page 3 shows level 4. Levels 9 and 10 both
  // open page 9, which shows level 10.
  pages_.setPage(std::min(level, lastThreshold));
  // Place 0 holds level 1. refreshVipContent reads these numbers, so they must be filled in before
  // the call below.
  for (int shown = 1; shown <= pages_.pageCount(); ++shown) values_.push_back(vipPrivilegeValues(shown));

  if (const auto activity = client().activity.getActivityBaseInfoByType(vipActivity)) {
    activityId_ = activity->id;
    ActivityRequests::sendActivityGetInfo8(activityId_);
  } else {
    // Without the activity there is no id to ask by; activityId_ stays at -1 until refreshVipBox
    // finds the activity.
    ActivityRequests::sendActivityInit8(0);
  }
  listen(event::checkBoxInfo, &VIPNewLayer::event_check_boxinfo);
  listen(event::initActivityContent, &VIPNewLayer::refreshVipBox);
  listen(event::refreshActivityContent, &VIPNewLayer::refreshVipBox);

  refreshVipProgress();
  refreshVipContent();
  setVisible("lab_vip_warning", false);
  Utility::checkTeach(*this);
  return true;
}

/// The bar stops at full, however far the points pass the threshold.
void VIPNewLayer::refreshVipProgress() {
  const int level = Utility::getVipLevel();
  const int points = client().getMyIntVar(var::vipScore);
  // Level 3 reads place 3, the points needed for level 4; level 10 reads place 9, as level 9 does.
  const int threshold = valueAt(g_vip_vValue, std::clamp(level, 0, lastThreshold));
  setText("lab_progress", fmt::format("{}/{}", points, threshold));
  // A zero threshold would divide by zero, so the bar is then left alone. 150 points of 200 fill
  // 0.75 of it; without the cast the whole-number division would give 0.
  if (threshold != 0)
    piece::fillBar(node<Sprite>("progress_bar"), std::clamp(static_cast<float>(points) / threshold, 0.F, 1.F));
  if (level >= topLevel) return setText("lab_tip", vipWord("vip_tip2"));
  const int missing = safeSubtract(threshold, points);
  if (missing >= 1) setText("lab_tip", word("vipWord.plist", "vip_tip", missing, level + 1));
}

void VIPNewLayer::refreshVipContent() {
  const int level = shownLevel();
  list_->removeAllSubNode(true);
  setText("lab_next_level", word("vipWord.plist", "next_vip", level));
  for (int index = 1; hasTitle(level, index); ++index) {
    // `index` still counts a skipped privilege, so the rows after it find their own numbers.
    if (skipped(level, index)) continue;
    list_->addSubNode(createVipContent(level, index));
  }
}

Owned<Node> VIPNewLayer::createVipContent(int level, int index) {
  std::string title = vipWord(titleKey(level, index));
  std::string content = vipWord(fmt::format("vip{}_content{}", level, index));
  // A leading star flags the row and is cut from the title; a title that is nothing but a star
  // stays as it is.
  const bool marked = title.size() >= 2 && title.front() == '*';
  if (marked) title.erase(0, 1);
  const std::vector<int>* values = findAt(values_, level - 1);
  // The third privilege of level 2 takes values_[1][2]. Where the list is shorter than the texts,
  // the text stays as written.
  if (const int* value = values ? findAt(*values, index - 1) : nullptr) content = replaceFirstMark(content, *value);
  return Utility::createVipContentBg(title, content, static_cast<int>(list_->width()), marked);
}

void VIPNewLayer::refreshVipBox() {
  Node* holder = node("vip_box_bg");
  // Emptied before the checks, so that a level without a gift does not keep the box of the page
  // before.
  holder->removeAllChildren();
  const auto activity = client().activity.getActivityBaseInfoByType(vipActivity);
  if (!activity) return;
  // handleBuy sends this id, which init may have left at -1.
  activityId_ = activity->id;
  const int level = shownLevel();
  const ActivityDetail* gift = giftOfLevel(*activity, level);
  if (!gift) return;

  auto panel = createVipOffer(
      *gift, {.box = [this](int id) { handleBox(id); }, .buy = [this](int detailId) { handleBuy(detailId); }});
  panel->setPosition({0, holder->height()});
  holder->addChild(std::move(panel));
}

void VIPNewLayer::handleBuy(int detailId) { ActivityRequests::sendActivityReceive8(activityId_, detailId); }

void VIPNewLayer::handleBox(int boxId) {
  if (ItemRef box = client().bag.getBoxItemById(boxId)) {
    Utility::createItemInfoLayer(nullptr, std::move(box));
    return;
  }
  // There is room for one awaited box: asking for another before the answer comes replaces the
  // first, which then opens nothing here.
  askedBox_ = boxId;
  BagRequests::sendItemGetBox(boxId);
}

/// Other screens ask for boxes too: their answers are theirs.
void VIPNewLayer::event_check_boxinfo() {
  const ItemList& boxes = client().bag.boxItems;
  // Only the last box of the list is compared with the awaited one; 0 means that none is awaited.
  if (askedBox_ == 0 || boxes.empty() || boxes.back()->iItemId != askedBox_) return;
  // Cleared so that a later event, with the same box still last, does not open the detail again.
  askedBox_ = 0;
  Utility::createItemInfoLayer(nullptr, boxes.back());
}

/// The top-up takes this screen's place, and its father.
void VIPNewLayer::handleCharge() { openPopupInsteadOf(*this, LayerId::Charge); }
