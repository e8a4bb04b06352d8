/*
 * Draws one line of an activity and handles its button, with a RowKind from the table below
 * deciding how each type differs. initLayer places the title, heading and count once; refreshLayer
 * later takes a new detail, sets the count and button, and rebuilds the item pictures. A tap goes
 * through handleGet to a price prompt and from there to sendGet, which records the claim before it
 * asks the server. When a later refresh finds that claim granted for this very line, the row plays
 * its rewards. The button state worked out here only mirrors the detail and the player's holdings.
 */
#include "screens/shop/activity/activity_item_layer.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <sstream>

#include "client/bag/bag.h"
#include "client/bag/bag_requests.h"
#include "client/client.h"
#include "client/items/info_popups.h"
#include "client/player/offers.h"
#include "client/player/player_queries.h"
#include "client/soul/soul_queries.h"
#include "core/bridge/idle_hooks.h"
#include "core/config/activities.h"
#include "core/config/catalogue.h"
#include "core/constants/player_vars.h"
#include "core/constants/resources.h"
#include "core/item_ids.h"
#include "core/item_names.h"
#include "core/node_builders.h"
#include "core/node_geometry.h"
#include "core/sprite_looks.h"
#include "core/words.h"
#include "platform/engine/scene/director.h"
#include "screens/shop/activity/activity_kinds.h"
#include "ui/prompt/prompts.h"
#include "ui/router/route_table.h"
#include "ui/text/color_words.h"
#include "widgets/icons.h"
#include "widgets/item_cells.h"
#include "widgets/pieces.h"
#include "widgets/rewards.h"

namespace {

using Kind = RowKind;

// Entries are positional, so their values must follow the field order of RowKind, and what is left
// out at the end keeps its default. Type 1 stops after its enabling rule and so gets no signs,
// plain labels, every item animated and a spacing of 126.
constexpr std::array rowKinds{
    Kind{1, "actChargeTitle", Kind::Title::Price, "getTitle1", {}, Kind::Enabling::Claimable},
    Kind{3,
         {},
         Kind::Title::None,
         "getTitle2",
         "btn_buy",
         Kind::Enabling::Affordable,
         Kind::Signs::BeforeReward,
         false,
         Kind::Labels::Plain,
         Kind::Animates::Last},
    Kind{4,
         {},
         Kind::Title::None,
         "getTitle3",
         "btn_exchange",
         Kind::Enabling::Claimable,
         Kind::Signs::BeforeReward,
         true,
         Kind::Labels::Exchange,
         Kind::Animates::Last},
    Kind{5, "actChargeCountTitle", Kind::Title::Money, "getTitle1", {}, Kind::Enabling::Claimable},
    Kind{6,
         {},
         Kind::Title::None,
         "getTitle1",
         {},
         Kind::Enabling::Claimable,
         Kind::Signs::BeforeReward,
         true,
         Kind::Labels::Collection,
         Kind::Animates::Last},
    Kind{7,
         {},
         Kind::Title::None,
         "getTitle1",
         {},
         Kind::Enabling::GoalReached,
         Kind::Signs::BeforeReward,
         true,
         Kind::Labels::Goal,
         Kind::Animates::Last,
         false,
         160},
    Kind{10, "actChargeDiamondTitle", Kind::Title::Money, "getTitle1", {}, Kind::Enabling::Claimable},
    Kind{12,
         {},
         Kind::Title::None,
         "getTitle5",
         "btn_reserve",
         Kind::Enabling::Reservable,
         Kind::Signs::AfterPrice,
         false,
         Kind::Labels::Plain,
         Kind::Animates::Nothing,
         true},
    Kind{13,
         {},
         Kind::Title::None,
         "getTitle2",
         "btn_panic_buy",
         Kind::Enabling::InStock,
         Kind::Signs::AfterPrice,
         false,
         Kind::Labels::Plain,
         Kind::Animates::Goods},
};

constexpr Color headingColor = engine::color::black;
constexpr Color progressColor{251, 13, 27};
constexpr Color itemLabelColor{43, 12, 2};
constexpr int headingSize = 20, itemLabelSize = 18;
constexpr float headingWidth = 170;
constexpr Point headingAt{640, -40};  // from the row's upper left corner
constexpr Point titleAt{35, -18};
constexpr float labelBelow = 75;
/// The equals sign of an exchange stands this much nearer its materials.
constexpr float exchangeEqualsShift = 4;
/// The product that is priced as the first.
constexpr int sameAsFirstProduct = 9;

constexpr std::string_view activityWords = "activityWord.plist";
std::string activityWord(std::string_view key) { return Utility::getWordWithFile(activityWords, key); }

bool isSoul(int id) { return id == 95000 || id == 96000 || id == 97000; }

/// What the player holds of a price's currency; none for one that the row does not check.
std::optional<int> holding(int currency) {
  // Reads the client at each call, so a redraw sees the current amounts.
  const auto var = [](std::string_view name) { return client().getMyIntVar(name); };
  switch (currency) {
    case itemId::diamond: return var(var::diamond);
    case itemId::gold: return var(var::gold);
    case itemId::coupon: return var(var::coupon);
    case itemId::energy: return var(var::hp);
    // Held at zero: 300 against 350 gives 0, not -50.
    case itemId::reputationCoin: return std::max(var(var::repu) - var(var::repuBuy), 0);
    case itemId::refineStone: return var(var::refine);
    case itemId::warriorStone: return var(var::warrior);
    case itemId::spirit: return var(var::spirit);
    case itemId::holyWater: return var(var::holyWater);
    case itemId::blueEnergy: return var(var::blueEng);
    case itemId::redEnergy: return var(var::redEng);
    default: break;
  }
  // Six consecutive ids map to six variables by their offset: unknownCurio + 2 reads "curio2".
  if (currency >= itemId::unknownCurio && currency <= itemId::unknownCurio + 5)
    return var(fmt::format("curio{}", currency - itemId::unknownCurio));
  // No value is not the same as zero: enabled() lets such a price pass instead of blocking the
  // button.
  return std::nullopt;
}

/// The price of a product as the top-up screens write it; none for a product that they do not sell.
std::optional<std::string> priceOf(int product) {
  if (product == sameAsFirstProduct) product = 0;
  // The range is checked while the number is still signed; a negative one cast to size_t would
  // become a huge index.
  if (product < 0 || product >= static_cast<int>(s_fPrice.size())) return std::nullopt;
  std::ostringstream text;
  text << s_fPrice[static_cast<std::size_t>(product)].price;
  return text.str();
}

// A positive nid takes precedence over the id for the name; the icon and the touch still go by the
// item itself.
std::string itemName(const ActivityItem& item) { return Utility::getItemName(item.nid >= 1 ? item.nid : item.id); }

}  // namespace

// The pointer leads into a constant table, so it stays valid for as long as the program runs.
const RowKind* rowKindOf(int type) {
  for (const RowKind& kind : rowKinds)
    if (kind.type == type) return &kind;
  return nullptr;
}

// A box opens as a box only when it also has an icon number of at least 1; otherwise it shows the
// plain item card. The handler copies the id, because the row's detail may be replaced while the
// picture can still be touched.
void addTouchableItem(UILayer& screen, Node& frame, const ActivityItem& item, Owned<Sprite> icon) {
  Utility::addChildInCenterPos(&frame, std::move(icon));
  const bool box = Utility::getItemType(item.id) == ItemKind::Box && item.icon >= 1;
  screen.addTouchRect(&frame).setCallFunc(
      [box, id = item.id] { box ? ActivityItemLayer::handleBox(id) : ActivityItemLayer::showItemInfo(id); });
}

// A box already in the bag's list opens at once. Otherwise only the request goes out and nothing
// opens here; ActivityLayer opens the last box of that list when checkBoxInfo arrives.
void ActivityItemLayer::handleBox(int boxId) {
  if (ItemRef box = client().bag.getBoxItemById(boxId)) {
    Utility::createItemInfoLayer(engine::director().runningScene(), std::move(box));
    return;
  }
  BagRequests::sendItemGetBox(boxId);
}

void ActivityItemLayer::showItemInfo(int itemId) {
  Utility::preShowItemInfo(itemId, engine::director().runningScene());
}

// The detail is not known yet at this point, so only what depends on the kind is set; initLayer
// must follow before the row shows anything of its activity.
bool ActivityItemLayer::init() {
  if (!initPanel(routeTable().layoutOf(LayoutId::ActivityRow))) return false;
  onTap("btn_get", &ActivityItemLayer::handleGet);
  if (!kind_.buttonWord.empty()) setText("lab_btn_get", word("btnWord.plist", kind_.buttonWord));
  return true;
}

// Meant to run once for a row: the title, heading and count label are added to the row and not
// cleared, so a second call would lay new ones over them. Later changes go through refreshLayer.
void ActivityItemLayer::initLayer(const ActivityDetail& detail, int activityId) {
  detail_ = detail;
  activityId_ = activityId;
  buildTitle();
  piece::put(*this,
             Utility::createWord(activityWord(kind_.heading), {headingWidth, 0}, engine::TextAlign::centre, font::plain,
                                 headingSize, headingColor),
             anchor::top, headingAt);
  // The count hangs under the heading by the text size plus 6: -40 - 26 puts it at -66. It starts
  // empty and is filled by refreshState, which therefore has to come after this.
  progress_ = piece::put(*this, piece::text("", headingSize, progressColor), anchor::top,
                         headingAt - Point{0, headingSize + 6.f});
  refreshState();
  showItems();
}

// The title keeps the price or amount it was built with; only the count, button and items follow
// the new detail. The detail is stored first because claimGranted compares the claim with its
// detid.
void ActivityItemLayer::refreshLayer(const ActivityDetail& detail) {
  detail_ = detail;
  refreshState();
  showItems();
  if (!claimGranted()) return;
  const std::size_t count = detail_.items.size();
  switch (kind_.animates) {
    case RowKind::Animates::Every: return animate(0, count);
    // Guards the empty list, where 0 - 1 in an unsigned type would wrap to a huge index.
    case RowKind::Animates::Last: return animate(count == 0 ? 0 : count - 1, count);
    // Item 0 is the price in these rows, so the goods start at 1; a list with the price alone
    // plays nothing.
    case RowKind::Animates::Goods: return animate(1, count);
    case RowKind::Animates::Nothing: return;
  }
}

void ActivityItemLayer::buildTitle() {
  std::string text;
  switch (kind_.title) {
    case RowKind::Title::None: return;
    // A product that the top-up screens do not sell leaves the title without a price.
    case RowKind::Title::Price: text = word(activityWords, kind_.titleKey, priceOf(detail_.iapid).value_or("")); break;
    case RowKind::Title::Money: text = word(activityWords, kind_.titleKey, detail_.money); break;
  }
  piece::put(*this, Utility::createDiffColorWord(text, font::plain, headingSize, anchor::topLeft), anchor::topLeft,
             titleAt);
}

// Answers from the last detail alone, except for Affordable, which also reads the player's
// holdings. With cnt 3 and max 3 nothing is left, and every rule but Reservable turns the button
// off.
bool ActivityItemLayer::enabled() const {
  const bool left = detail_.cnt < detail_.max;
  switch (kind_.enabling) {
    case RowKind::Enabling::Claimable: return detail_.rec && left;
    case RowKind::Enabling::InStock: return left;
    // The limit plays no part here: a full count does not disable the button as long as rec is
    // set.
    case RowKind::Enabling::Reservable: return detail_.rec;
    case RowKind::Enabling::GoalReached: {
      // The first item is the goal: qty 10 with bagqty 9 keeps the button off, 10 with 10 turns it
      // on. A line without items is never reached.
      const ActivityItem* goal = detail_.items.empty() ? nullptr : &detail_.items.front();
      return goal && goal->qty <= goal->bagqty && left;
    }
    case RowKind::Enabling::Affordable:
      if (!left) return false;
      // The last item is the goods, so all before it are prices. Writing index + 1 < size rather
      // than index < size - 1 keeps an empty list from wrapping round.
      for (std::size_t index = 0; index + 1 < detail_.items.size(); ++index) {
        const ActivityItem& price = detail_.items[index];
        // A currency that holding() does not know counts as exactly enough, so it cannot disable
        // the button.
        if (holding(price.id).value_or(price.qty) < price.qty) return false;
      }
      return true;
  }
  return false;
}

void ActivityItemLayer::refreshState() {
  const int limit = kind_.countsReservations ? detail_.need : detail_.max;
  if (progress_) progress_->setText(fmt::format("({}/{})", detail_.cnt, limit));
  setEnabled("btn_get", enabled());
}

// Rebuilds the strip from nothing on every refresh, with the items centred as a group. Three items
// at spacing 126 in a strip 600 wide start at 300 - 126 = 174 and go on at 300 and 426.
void ActivityItemLayer::showItems() {
  Node* strip = node("item_bg");
  // The touch areas of the pictures end with them.
  strip->removeAllChildren();
  // Signed on purpose: with no items, count - 1 is -1 and the loop is simply skipped.
  const auto count = static_cast<int>(detail_.items.size());
  const auto firstX = static_cast<int>(strip->width() / 2 - static_cast<float>(kind_.spacing * (count - 1)) / 2);
  for (int index = 0; index < count; ++index) {
    addItem(*strip, static_cast<std::size_t>(index),
            {static_cast<float>(firstX + index * kind_.spacing), strip->height() / 2});
  }
}

std::vector<std::string> ActivityItemLayer::pictures() {
  return {std::string(rewardCell), std::string(itemCell), std::string(equalsSign), std::string(plusSign),
          std::string(piece::badgePicture)};
}

// addItem draws a level on souls that serve as materials, so the plate is listed as soon as a soul
// appears, whatever the kind of row.
void ActivityItemLayer::preload(PreloadList& list, const ActivityDetail& detail) {
  for (const ActivityItem& item : detail.items) {
    Utility::preloadActivityItemIcon(list, item);
    if (isSoul(item.id)) list.addImages({std::string(soulLevelPlate)});
  }
}

void ActivityItemLayer::addItem(Node& strip, std::size_t index, Point centre) {
  const ActivityItem& item = detail_.items[index];
  const std::size_t count = detail_.items.size();
  const bool last = index + 1 == count;
  // Materials are all the items before the reward in an exchange or collection; only these are
  // greyed when short and carry a soul level.
  const bool material =
      !last && (kind_.labels == RowKind::Labels::Exchange || kind_.labels == RowKind::Labels::Collection);
  const bool goal = index == 0 && kind_.labels == RowKind::Labels::Goal;

  Sprite* frame =
      piece::put(strip, piece::image(last && kind_.rewardFrame ? rewardCell : itemCell), anchor::centre, centre);
  Owned<Sprite> icon = goal ? Utility::createExpendIcon(item.id) : Utility::createActivityItemIcon(item);
  // Has to happen before the icon is moved into its frame on the next line, after which this
  // pointer is empty. An item with an attr other than 0 keeps its colours even when the player has
  // too few.
  if (material && item.bagqty < item.qty && item.attr == 0 && icon) Utility::setSpriteGrayTexture(icon.get());
  addTouchableItem(*this, *frame, item, std::move(icon));
  if (material && isSoul(item.id)) Utility::createSoulLevel(frame, item.lv, 0);

  // The label wraps 10 short of the spacing, at 116 for 126 or 150 for 160, so neighbouring names
  // do not run into each other.
  piece::put(strip,
             Utility::createWord(labelOf(index), {static_cast<float>(kind_.spacing - 10), 0}, engine::TextAlign::centre,
                                 font::plain, itemLabelSize, itemLabelColor),
             anchor::centre, centre - Point{0, labelBelow});

  std::string_view sign;
  // The sign belongs to the gap on the right of this item, so the last item has none. With four
  // items, BeforeReward gives plus, plus, equals, and AfterPrice gives equals, plus, plus.
  switch (kind_.signs) {
    case RowKind::Signs::None: break;
    case RowKind::Signs::BeforeReward:
      if (count >= 2 && index + 2 == count)
        sign = equalsSign;
      else if (count > 2 && index + 2 < count)
        sign = plusSign;
      break;
    case RowKind::Signs::AfterPrice:
      if (index == 0 && count >= 2)
        sign = equalsSign;
      else if (index >= 1 && index + 1 < count)
        sign = plusSign;
      break;
  }
  if (sign.empty()) return;
  const bool exchangeEquals = kind_.labels == RowKind::Labels::Exchange && index + 2 == count;
  // Half a spacing leads to the middle of the gap: 63 to the right of the centre, or 59 for the
  // equals sign of an exchange.
  const float x = centre.x + static_cast<float>(kind_.spacing) / 2 - (exchangeEquals ? exchangeEqualsShift : 0);
  piece::put(strip, piece::image(sign), anchor::centre, {x, centre.y});
}

// Writes either an amount, as "Name x3", or what is held against what is needed, as "Name(2/5)".
// The cases that break out of the switch are materials and take the second form.
std::string ActivityItemLayer::labelOf(std::size_t index) const {
  const ActivityItem& item = detail_.items[index];
  const bool last = index + 1 == detail_.items.size();
  const std::string plain = fmt::format("{} x{}", itemName(item), item.qty);
  switch (kind_.labels) {
    case RowKind::Labels::Plain: return plain;
    case RowKind::Labels::Goal:
      // The goal is named by an activity word made from its id, not by the item's own name.
      if (index == 0)
        return fmt::format("{}({}/{})", activityWord(fmt::format("expend{}", item.id)), item.bagqty, item.qty);
      return plain;
    case RowKind::Labels::Exchange:
      if (last || Utility::isMoney(item.id)) return plain;
      break;
    case RowKind::Labels::Collection:
      if (last) return plain;
      break;
  }
  const std::string name = isSoul(item.id) ? Utility::getSoulName_OpenBox(item.id, item.attr) : itemName(item);
  return fmt::format("{}({}/{})", name, item.bagqty, item.qty);
}

// Nothing is sent here: sendGet is handed to the prompt as its callback, together with the
// button's present text, which may be the layout's own or the kind's.
void ActivityItemLayer::handleGet() {
  const std::string button = node<Label>("lab_btn_get")->text();
  Utility::confirmPrice("activity_buy", {*this, &ActivityItemLayer::sendGet}, button);
}

// A type without a claim function sends nothing and leaves no claim behind.
void ActivityItemLayer::sendGet() {
  const DescribedKind* kind = describedKind(kind_.type);
  if (!kind || !kind->claim) return;
  // Recorded before the request, so that the claim is already there for claimGranted to match when
  // the answer refreshes the row.
  recordActivityClaim({.activityId = activityId_, .detid = detail_.detid});
  kind->claim(activityId_, detail_.detid);
  Middle::setFlurryEvent("click_activity_get", "act_id", activityId_, "det_id", detail_.detid);
}

// Both ids must match; the detid alone would let a line of another activity with the same number
// play this claim.
bool ActivityItemLayer::claimGranted() const {
  const std::optional<ActivityClaim>& claim = client().activity.myClaim;
  return claim && claim->granted && claim->activityId == activityId_ && claim->detid == detail_.detid;
}

// Covers from up to but not including to, cut off at the end of the list. The second argument
// counts from 0 whatever the start: 1 to 3 plays items 1 and 2 as 0 and 1.
void ActivityItemLayer::animate(std::size_t from, std::size_t to) const {
  for (std::size_t index = from; index < to && index < detail_.items.size(); ++index)
    Utility::showGetActivityItem(detail_.items[index], static_cast<int>(index - from));
}
