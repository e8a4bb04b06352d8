/*
 * Shows the tree as it stands in client().tree and sends the player's taps to the server through
 * TreeRequests. The answers come back as events, and their handlers read client().tree again, so
 * the layer keeps no copy of the tree. A watering makes the parts of one new stage appear with
 * animations, while a plain refresh shows or hides the parts at once. A wish makes its reward
 * icons fly and redraws the reward slots a little later. Other players' wishes are not announced
 * by an event: run looks for new ones on a timer and adds them one at a time.
 */
#include "screens/shop/tree/wishing_tree_layer.h"

#include <fmt/format.h>

#include <array>
#include <optional>

#include "app/global_event.h"
#include "client/client.h"
#include "client/player/offers.h"
#include "client/player/vip.h"
#include "client/tree/tree.h"
#include "client/tree/tree_requests.h"
#include "client/tutorial/tutorial_openers.h"
#include "core/constants/events/activities.h"
#include "core/constants/resources.h"
#include "core/item_ids.h"
#include "core/item_names.h"
#include "core/node_geometry.h"
#include "core/random.h"
#include "core/words.h"
#include "platform/engine/action/actions.h"
#include "platform/engine/drawable/clip_node.h"
#include "platform/engine/drawable/label.h"
#include "ui/figure/action_sprite.h"
#include "ui/list/list_over.h"
#include "ui/prompt/prompts.h"
#include "ui/router/route_table.h"
#include "ui/router/router.h"
#include "ui/screen/help_button.h"
#include "ui/screen/touch_rect.h"
#include "ui/text/color_words.h"
#include "widgets/icons.h"
#include "widgets/pieces.h"
#include "widgets/ticking_labels.h"

namespace {

constexpr std::string_view treeWords = "wishingTreeWord.plist";
constexpr float marqueeSeconds = 20;
constexpr float noticeEvery = 3;
// The slots are redrawn this long after the reward icons set off, so until then they keep their
// former look.
constexpr float rewardsRedrawnAfter = 1.15f;
constexpr Color countdownColor{218, 183, 92};
constexpr int countdownTag = 1;
// The slot number is added to this tag, so the touch areas of slots 1 and 2 have the tags 201 and
// 202.
constexpr int iconTouchTag = 200;
constexpr int flightZ = 10;

// How the parts of a stage appear.
constexpr float growthWait = 1.85f;
// Counted from the moment the part's sprite starts to play, not from the watering; the same goes
// for lanternShownAfter.
constexpr float leafShownAfter = 0.7f;
constexpr float lanternShownAfter = 2;
constexpr float fadeSeconds = 2;
// Counted from the watering itself. The bottle sprites start after growthWait, so a bottle's own
// picture follows 0.96 seconds behind its sprite.
constexpr float bottlesShownAfter = 2.81f;
// The highest stage in the growth table. event_tree_water starts no growth above it, so a group
// added for a later stage needs this raised too.
constexpr int lastGrowingStage = 4;

/// How the nodes of a group after its first come out.
enum class Appear { Fade, FadeAtOnce, Leaf, Bottles, FadesAndLanterns, Lantern };

/// The tree's parts: groups of layout nodes named by a prefix and a number from 0, shown from a stage on.
struct GrowthGroup {
  std::string_view prefix;
  // Counts node 0 as well: "tree_2_" with 4 nodes means tree_2_0 to tree_2_3.
  int nodes;
  int stage;
  Appear appear;
  std::string_view leaf = {};
  /// Node 3 of a group of leaves may have a file of its own.
  std::string_view thirdLeaf = {};
};

// Node 0 of a group is shown without an animation and carries the sprites of the others, so a
// group of 4 nodes has three that appear in the way named here.
constexpr std::array<GrowthGroup, 9> growth{{
    {"tree_2_", 4, 1, Appear::Fade},
    {"tree_3_", 4, 2, Appear::Leaf, "ui-xys-yezi2.act", "ui-xys-yezi1.act"},
    {"tree_6_", 2, 2, Appear::Fade},
    {"tree_7_", 3, 3, Appear::Leaf, "ui-xys-yezi3.act"},
    {"tree_8_", 4, 3, Appear::Leaf, "ui-xys-yezi.act"},
    {"tree_9_", 3, 4, Appear::FadeAtOnce},
    {"tree_10_", 13, 4, Appear::Bottles},
    {"tree_11_", 7, 4, Appear::FadesAndLanterns},
    {"tree_12_", 5, 4, Appear::Lantern},
}};

constexpr std::string_view bottle = "ui-xys-pingzi.act";
constexpr std::string_view lantern = "ui-xys-deng.act";
/// The ways that the two rewards of a wish fly.
constexpr std::array<std::string_view, 2> rewardPaths{"ui-xys-lujing1.act", "ui-xys-lujing2.act"};

std::string treeWord(std::string_view key) { return word(treeWords, key); }

bool hasReward(const ActivityItem& reward) { return reward.id != 0; }

/// A wish's reward that waits to be collected; the second waits only for a VIP player.
bool rewardWaiting(const TreeInfo& tree) {
  return (hasReward(tree.item1) && !tree.item1.received) ||
         (hasReward(tree.item2) && !tree.item2.received && Utility::getVipLevel() >= 1);
}

// The seconds hold notRunning while a countdown is off. Where both countdowns are asked about,
// watering is asked first and wins.
bool isWatering(const TreeInfo& tree) { return tree.waterTime.seconds != TreeInfo::notRunning; }
bool isWishing(const TreeInfo& tree) { return tree.wishTime.seconds != TreeInfo::notRunning; }

/// A sprite that takes a part's place and turn, and for some files its scale.
void placeOver(Node& first, Node& part, ActionSprite& sprite, bool takesScale) {
  // The sprite becomes a child of the group's first node, so the middle of the part goes through
  // world coordinates into that node's own.
  sprite.setPosition(first.toLocal(part.toWorld(part.size().centre())));
  sprite.setRotation(part.rotation());
  if (auto* picture = dynamic_cast<Sprite*>(&part); picture && picture->flipX()) sprite.setScaleX(-1);
  // setScale overwrites the mirroring set just above, so the sign is carried over: a flipped part
  // with a scale of 0.5 gives the sprite -0.5 across.
  if (takesScale) sprite.setScale(part.scaleX() * (sprite.scaleX() < 0 ? -1 : 1), part.scaleY());
}

}  // namespace

std::string treeRewardText(const ActivityItem& reward) {
  std::string text = Utility::getItemName(reward.nid >= 1 ? reward.nid : reward.id);
  if (reward.qty >= 2) text += fmt::format(" x{}", reward.qty);
  return text;
}

std::string createNoticeContent(const TreeNotice& notice) {
  // A notice with one reward has its own sentence, because "notice2" needs words for both.
  if (!hasReward(notice.item2)) return word(treeWords, "notice1", notice.unm, treeRewardText(notice.item1));
  return word(treeWords, "notice2", notice.unm, treeRewardText(notice.item1), treeRewardText(notice.item2));
}

void WishingTreeLayer::preload(PreloadList& list) {
  for (const std::string_view path : rewardPaths) list.addActionFile(path);
  for (const GrowthGroup& group : growth) {
    for (const std::string_view leaf : {group.leaf, group.thirdLeaf}) {
      // Most groups have no leaf file, and an empty name must not be put on the list.
      if (!leaf.empty()) list.addActionFile(leaf);
    }
  }
  list.addActionFile(bottle);
  list.addActionFile(lantern);
}

bool WishingTreeLayer::init() {
  // The sprites are dropped again at once. They are made so that the flight files are already
  // loaded when the first wish needs them.
  for (const std::string_view path : rewardPaths) ActionSprite::spriteWithActionFile(path);
  if (!initPanel(routeTable().layoutOf(LayerId::WishingTree))) return false;

  for (const char* hidden : {"layer_price", "lab_name1", "lab_name2"}) setVisible(hidden, false);
  // The tree starts bare, and event_refresh_tree brings out the parts it has reached. Parts are
  // looked up with find because the layout may lack some of them.
  for (const GrowthGroup& group : growth)
    for (int part = 0; part < group.nodes; ++part)
      if (Node* found = find(fmt::format("{}{}", group.prefix, part))) found->setVisible(false);

  onTap("btn_help", &WishingTreeLayer::handleHelp);
  onTap("btn_water", &WishingTreeLayer::handleWaterWish);
  for (int slot = 1; slot <= 2; ++slot) {
    const std::string button = fmt::format("btn_get{}", slot);
    // The slot is captured by value, as the callback outlives the loop.
    onTap(button, [this, slot] { handleGet(slot); });
    // The buttons and the touch areas on the icons start switched off; showRewardSlot switches
    // them on once the rewards are known.
    setEnabled(button, false);
    addTouchRect(node(fmt::format("icon_reward{}", slot)), {.tag = iconTouchTag + slot}).setIsEnabled(false, false);
  }

  startTipMarquee();
  notices_ = addListOver(node("layer_notice_bg"));

  // The listeners are in place before the request below goes out, so its answer finds them.
  listen(event::refreshTree, &WishingTreeLayer::event_refresh_tree);
  listen(event::treeWater, &WishingTreeLayer::event_tree_water);
  listen(event::refreshTreeInfo, &WishingTreeLayer::event_refresh_tree_info);
  listen(event::refreshTreeReward, &WishingTreeLayer::event_refresh_tree_reward);
  listen(event::treeWish, &WishingTreeLayer::event_tree_wish);

  client().tree.needInit ? TreeRequests::sendTreeInit() : TreeRequests::sendTreeGetInfo();

  auto* countdown = piece::put(*node("lab_time"), piece::text("00:00:00", piece::textSize, countdownColor), {0, 0.5f},
                               {node("lab_time")->width() + 6, node("lab_time")->height() / 2});
  countdown->setTag(countdownTag);
  // The function is asked which countdown to show and reads client().tree afresh, so the label
  // passes from watering to wishing without being set up again. With neither running it gets an
  // empty Countdown.
  ticking::countdown(*countdown, [] {
    const TreeInfo& tree = client().tree;
    if (isWatering(tree)) return tree.waterTime;
    if (isWishing(tree)) return tree.wishTime;
    return Countdown{};
  });
  noticesShown_ = 0;
  everyFrame("run", [this](float dt) { run(dt); });
  Utility::checkTeach(*this);
  return true;
}

void WishingTreeLayer::handleHelp() { openRules(*this, treeWord("help")); }

void WishingTreeLayer::startTipMarquee() {
  Node* tip = node("layer_tip");
  ClipNode* clip = tip->addChild(ClipNode::create(tip->size()));
  // The text starts just beyond the right edge of the clip and moves by its own width plus the
  // clip's, until its end has left on the left. With a clip of 200 and a text of 300 it goes from
  // 200 to -300, then jumps back. The time is fixed, so a longer text moves faster.
  Label* text = piece::put(*clip, piece::text(treeWord("tip1")), {0, 0.5f}, {tip->width(), tip->height() / 2});
  const Point start = text->position();
  text->runAction(act::forever(
      act::sequence(act::moveBy(marqueeSeconds, {-(text->width() + tip->width()), 0}), act::place(start))));
}

// Watering and wishing

void WishingTreeLayer::handleWaterWish() {
  // One button serves both phases: it waters while the watering countdown runs, wishes while the
  // wishing countdown runs, and does nothing when neither does.
  const TreeInfo& tree = client().tree;
  if (isWatering(tree)) return TreeRequests::sendTreeWater();
  if (!isWishing(tree)) return;
  // A paid wish goes to the server, which judges the diamonds.
  if (!rewardWaiting(tree)) return TreeRequests::sendTreeWish();
  // While a reward is still waiting, the wish is sent only from the callback of this question.
  Utility::confirmPrice("wish", Callback::unowned(&TreeRequests::sendTreeWish), 0);
}

void WishingTreeLayer::handleGet(int reward) {
  // The second reward needs VIP level 1. Below that nothing is sent, and the player gets the
  // prompt for "wish_vip_reward" instead.
  if (reward == 1 || Utility::getVipLevel() >= 1) return TreeRequests::sendTreeRec(reward);
  GlobalEvent::handleNotEnougDia("wish_vip_reward");
}

void WishingTreeLayer::event_refresh_tree_info() {
  const TreeInfo& tree = client().tree;
  // When neither countdown runs, the labels keep their last words.
  if (isWatering(tree)) {
    setText("lab_time", treeWord("waterTime"));
    setText("lab_count", fmt::format("{} {}/{}", treeWord("waterCount"), tree.waterCount, tree.waterLimit));
    setText("lab_water", word("btnWord.plist", "btn_water"));
    setVisible("layer_price", false);
  } else if (isWishing(tree)) {
    setText("lab_time", treeWord("resetTime"));
    setText("lab_count", fmt::format("{} {}/{}", treeWord("wishCount"), tree.wishCount, tree.wishLimit));
    // The first wish is the one made while the count is still 0; from a count of 1 on, the button
    // changes its caption and the price is shown.
    const bool free = tree.wishCount == 0;
    setText("lab_water", word("btnWord.plist", free ? "btn_free_wish" : "btn_wish"));
    setVisible("layer_price", !free);
    if (!free) setText("lab_price", tree.price);
  }
}

// The tree's growth

void WishingTreeLayer::event_refresh_tree() {
  // The number of waterings is the stage. At 3 the groups of stages 1 to 3 show and those of stage
  // 4 are hidden; above 4 the whole tree shows.
  const int stage = client().tree.waterCount;
  for (const GrowthGroup& group : growth)
    for (int part = 0; part < group.nodes; ++part)
      if (Node* found = find(fmt::format("{}{}", group.prefix, part))) found->setVisible(stage >= group.stage);
}

void WishingTreeLayer::event_tree_water() {
  Node* kettle = node("layer_kettle");
  Utility::addChildInCenterPos(kettle, ActionSprite::spriteWithActionFile("ui-xys-jiaoshui.act"))
      ->playAni(PlayMode::OnceThenHide, 1, true);
  // The count must already include this watering when the event arrives, as it names the stage
  // that now appears.
  const int stage = client().tree.waterCount;
  if (stage >= 1 && stage <= lastGrowingStage) grow(stage);
}

// "wish.map" may leave parts out; a missing one is passed over.
void WishingTreeLayer::grow(int stage) {
  for (const GrowthGroup& group : growth) {
    if (group.stage != stage) continue;
    Node* first = find(fmt::format("{}0", group.prefix));
    // The first node has to be visible before the rest, because their sprites are its children.
    if (first) first->setVisible(true);
    for (int index = 1; index < group.nodes; ++index) {
      Node* part = find(fmt::format("{}{}", group.prefix, index));
      if (!part) continue;
      // Drawn anew for each part, so the leaves and lanterns of a group need not open together.
      const float randomWait = growthWait + Utility::getRandom(2);
      const auto fade = [part](float wait) {
        // The part is made visible but fully transparent, because fadeIn changes the opacity and
        // would not bring back a hidden node.
        part->setVisible(true);
        part->setOpacity(0);
        part->runAction(act::sequence(act::delay(wait), act::fadeIn(fadeSeconds)));
      };
      const auto showAfter = [part](float seconds) {
        part->setVisible(false);
        part->runAction(act::sequence(act::delay(seconds), act::show()));
      };
      const auto addSprite = [first, part](std::string_view file, bool takesScale) -> ActionSprite* {
        // Without the group's first node there is nothing to hang the sprite on. The part is then
        // still shown by showAfter, just without its animation.
        if (!first) return nullptr;
        ActionSprite* sprite = first->addChild(ActionSprite::spriteWithActionFile(file));
        placeOver(*first, *part, *sprite, takesScale);
        return sprite;
      };
      const auto leaf = [&](std::string_view file, bool takesScale) {
        if (ActionSprite* sprite = addSprite(file, takesScale)) {
          sprite->playAniDelay(randomWait, PlayMode::OnceThenHide, true);
        }
        // The sprite hides itself when it has played, and the part's own picture takes its place.
        // With a wait of 2.5 seconds the sprite starts at 2.5 and the part shows at 3.2.
        showAfter(randomWait + leafShownAfter);
      };
      const auto lanternAt = [&] {
        if (ActionSprite* sprite = addSprite(lantern, true)) {
          sprite->playAniDelay(randomWait, PlayMode::OnceThenHide, true);
        }
        showAfter(randomWait + lanternShownAfter);
      };

      switch (group.appear) {
        case Appear::Fade: fade(growthWait); break;
        case Appear::FadeAtOnce: fade(0); break;
        case Appear::Leaf:
          // The test for the scale looks at the group's usual leaf, not at the file chosen for
          // node 3, so it holds for the whole of "tree_8_" and for no other group.
          leaf(index == 3 && !group.thirdLeaf.empty() ? group.thirdLeaf : group.leaf, group.leaf == "ui-xys-yezi.act");
          break;
        case Appear::Bottles:
          showAfter(bottlesShownAfter);
          // Every bottle appears at the same moment, but only the even ones, 2 to 12, get a
          // sprite.
          if (index % 2 == 0) {
            if (ActionSprite* sprite = addSprite(bottle, true)) sprite->playAniDelay(growthWait, PlayMode::Once, true);
          }
          break;
        // Nodes 1 and 3 fade in; nodes 2, 4, 5 and 6 are lanterns.
        case Appear::FadesAndLanterns: index == 1 || index == 3 ? fade(growthWait) : lanternAt(); break;
        case Appear::Lantern: lanternAt(); break;
      }
    }
  }
}

// Notices

void WishingTreeLayer::run(float dt) {
  noticeTimer_ += dt;
  if (noticeTimer_ <= noticeEvery) return;
  // At most one notice is added each time the timer runs out, so a long backlog comes in one by
  // one, and the first waits over three seconds after the opening.
  noticeTimer_ = 0;
  const auto& notices = client().tree.notices;
  // noticesShown_ is also the index of the next notice, so new ones have to be added at the end of
  // the list.
  if (notices.size() > noticesShown_) addNotice(notices[noticesShown_++]);
}

void WishingTreeLayer::addNotice(const TreeNotice& notice) {
  const int width = static_cast<int>(node("layer_notice_bg")->width()) - 20;
  notices_->addSubNode(
      Utility::createDiffColorWord(createNoticeContent(notice), font::plain, piece::textSize, anchor::topLeft, width));
  notices_->resetScrollLayerPos(ScrollEnd::End);
}

// Rewards

void WishingTreeLayer::event_refresh_tree_reward() {
  showRewardSlot(1, client().tree.item1);
  showRewardSlot(2, client().tree.item2);
}

void WishingTreeLayer::showRewardSlot(int slot, const ActivityItem& reward) {
  Node* icon = node(fmt::format("icon_reward{}", slot));
  TouchRect* area = getTouch(iconTouchTag + slot);
  // The slot is first put back to its empty state, so that no icon, touch or callback of the
  // reward before it stays when the function returns early.
  area->setIsEnabled(false, false);
  area->setCallFunc({});
  setText(fmt::format("lab_get{}", slot), word("btnWord.plist", reward.received ? "btn_get2" : "btn_get"));
  icon->removeAllChildren();

  const std::string name = fmt::format("lab_name{}", slot);
  const std::string button = fmt::format("btn_get{}", slot);
  if (!hasReward(reward)) {
    setVisible(name, false);
    return setEnabled(button, false);
  }
  Utility::addChildInCenterPos(icon, Utility::createActivityItemIcon(reward));
  if (Utility::getItemType(reward.id) == ItemKind::Box && reward.icon > 0) {
    area->setIsEnabled(true, false);
    // The id is copied into the callback, because the reward belongs to client().tree and may have
    // changed by the time of the tap.
    area->setCallFunc([id = reward.id] { GlobalEvent::showBoxInfo(id); });
  }
  setVisible(name, true);
  setText(name, treeRewardText(reward));
  setEnabled(button, !reward.received);
}

void WishingTreeLayer::event_tree_wish() {
  // The delayed call reads the rewards at that later moment, not those of the event.
  runAction(act::sequence(act::delay(rewardsRedrawnAfter), act::call([this] { event_refresh_tree_reward(); })));
  const TreeInfo& tree = client().tree;
  if (hasReward(tree.item1)) flyReward(tree.item1, rewardPaths[0]);
  if (hasReward(tree.item2)) flyReward(tree.item2, rewardPaths[1]);
}

void WishingTreeLayer::flyReward(const ActivityItem& reward, std::string_view path) {
  Owned<Sprite> made = Utility::createActivityItemIcon(reward);
  if (!made) return;
  Node* start = node("layer_start");
  // The icon becomes a sibling of "layer_start", so the middle of that node is converted to the
  // coordinates of their parent.
  const Point middle = start->parent()->toLocal(start->toWorld(start->size().centre()));
  Sprite* icon = piece::put(*start->parent(), std::move(made), anchor::centre, middle, flightZ);
  auto route = ActionSprite::spriteWithActionFile(path);
  // The file's action moves the icon itself. It must be taken from the route before the route is
  // moved into the icon below. When the flight ends the icon removes itself, and the route and the
  // glow go with it.
  icon->runAction(act::sequence(route->getActionDataWithIndex(0), act::removeSelf()));
  Utility::addChildInCenterPos(icon, std::move(route))->playAni(PlayMode::Once, 1, true);
  auto glow = ActionSprite::spriteWithActionFile("ui-jiangliTX.act");
  glow->setScale(0.5f);
  glow->setAnchor(anchor::centre);
  // Below zero, a child is drawn behind its parent, so the glow lies under the icon.
  glow->setZ(-1);
  ActionSprite* under = Utility::addChildByAnchorPos(icon, std::move(glow), anchor::bottom);
  under->playAni(PlayMode::Once, 1, true);
}
