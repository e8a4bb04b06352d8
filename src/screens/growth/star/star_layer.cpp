/*
 * Shows a wheel of star signs, the group that the chosen sign belongs to, and the fire that lights
 * its next star. curType_ picks the sign, and refreshStarInfo takes curProp_ from it, which in
 * turn picks the group; a turn of the wheel therefore ends by calling refreshStarInfo. handleFire
 * checks the cost and sends the request, and the fireStar event either reports a failure or plays
 * an animation that ends in a full redraw through refreshFireStar. groupWillComplete_ and
 * justFired_ carry what the tap expected of the fire to that last redraw.
 */
#include "screens/growth/star/star_layer.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "app/global_event.h"
#include "client/client.h"
#include "client/player/vip.h"
#include "client/player/wallet.h"
#include "client/star/star.h"
#include "client/star/star_requests.h"
#include "client/tutorial/tutorial_openers.h"
#include "core/checked.h"
#include "core/config/growth.h"
#include "core/constants/events/growth.h"
#include "core/constants/events/session.h"
#include "core/constants/resources.h"
#include "core/localized_files.h"
#include "core/node_builders.h"
#include "core/node_geometry.h"
#include "core/resource_paths.h"
#include "core/screen.h"
#include "core/sounds.h"
#include "core/sprite_looks.h"
#include "core/words.h"
#include "platform/engine/action/actions.h"
#include "screens/growth/star/star_wheel.h"
#include "ui/figure/action_sprite.h"
#include "ui/prompt/frames.h"
#include "ui/prompt/prompts.h"
#include "ui/router/route_table.h"
#include "ui/router/router.h"
#include "ui/screen/help_button.h"
#include "widgets/attribute_labels.h"
#include "widgets/badges.h"
#include "widgets/pieces.h"

namespace {

constexpr int groupSize = 3;
constexpr std::string_view holeEffect = "ui-xz-heidong.act", selectionRing = "ui-xz-xuanzhe.act";
constexpr std::string_view fireEffect = "ui-xz-xingxing.act", failEffect = "ui-xz-shibai.act",
                           scoreEffect = "ui-xz-fenshu.act", flashEffect = "ui-xz-xingxingshan.act";
constexpr std::string_view litStar = "ui-xz-xingxing2.act";

// The files count from 1 and the group's stars from 0: k = 0 gives ui-xz-nl1.act.
std::string groupEffect(std::size_t k) { return fmt::format("ui-xz-nl{}.act", k + 1); }
// The path stars that are redrawn and slid along. pathStarHomes_ is also read at index 6, one past
// them, as the place that star 0 leaves for.
constexpr int pathLength = 6;
constexpr int holeZ = 3;
// These effects and labels hang on a parent shared with other nodes, so a redraw finds the old
// ones by tag: the base plus the index, such as 102 for the effect of the third star.
constexpr int groupEffectTag = 100, groupBonusTag = 1000, flashZ = 10;
constexpr float currentScale = 1.0f, otherScale = 0.7f;
constexpr int countSize = 20, infoSize = 18, nextSize = 20, groupSize20 = 20, flagSize = 30, gainSize = 40;
constexpr Color arrivedColor{77, 247, 1}, waitingColor{166, 166, 166}, nextColor{255, 255, 0};
constexpr Color green{0, 255, 0};
constexpr float pathPause = 1.0f, pathMove = 0.5f;
constexpr int attributeTypes = 3;
/// A sign's looks: 0 the large one under the pointer, 1 to 3 its stages, 4 greyed in a group.
constexpr int signLooks = 5, stages = 3;
constexpr int elements = 4, rankMarks = 5;

std::string starWord(std::string_view key) { return word("starWord.plist", key); }

std::string signName(int type) { return starWord(fmt::format("star{}", type)); }

std::string signImage(int type, int look) {
  // Types count from 0 and image files from 1, so type 0 at look 1 is xing/1-1.png. preload builds
  // the same names by hand, and the two must agree.
  return Utility::getImagePath(fmt::format("xing/{}-{}.png", safeAdd(type, 1), look));
}

std::string elementImage(int prop) {
  return Utility::findLocalizationFile(Utility::getImagePath(fmt::format("xing/shuxing-{}.png", prop)),
                                       folder::localization);
}

void setLook(Node* target, const std::string& path) {
  Utility::resetSpriteTexture(dynamic_cast<Sprite*>(target), path);
}

Owned<ActionSprite> effect(std::string_view file, PlayMode mode) {
  // The animation is started before the sprite has a parent. The caller owns the sprite until it
  // hands it to a node.
  auto sprite = ActionSprite::spriteWithActionFile(file);
  sprite->playAni(mode);
  return sprite;
}

/// The node's point at a fraction of its size, in `space`.
Point pointIn(const Node& space, const Node& target, Point fraction) {
  // The way through world coordinates lets the two nodes lie in different branches of the tree.
  // Fraction {0.5, 0.5} of a 40 by 20 target is its own point {20, 10}, which is then expressed in
  // `space`.
  return space.toLocal(target.toWorld({target.width() * fraction.x, target.height() * fraction.y}));
}

}  // namespace

void StarLayer::preload(PreloadList& list) {
  std::vector<std::string> images{"xing/xing_1.png", "xing/xing_2.png", "xing/lv_star.png"};
  std::vector<std::string> files;
  for (int type = 0; type < starWheel::signs; ++type) {
    for (int look = 0; look < signLooks; ++look) images.push_back(fmt::format("xing/{}-{}.png", type + 1, look));
  }
  for (int prop = 1; prop <= elements; ++prop) {
    images.push_back(fmt::format("xing/x_{}.png", prop));
    // elementImage has already resolved the full, localized path, so it joins the files; the
    // entries of `images` are still short names.
    files.push_back(elementImage(prop));
  }
  for (int mark = 0; mark < rankMarks; ++mark) images.push_back(fmt::format("xing/ji-{}.png", mark));
  list.addImages(images);
  list.addFiles(files);
  list.addImages({std::string(Utility::panelFrame)});  // behind the browsing panel
  // The hole, the ring around the chosen sign, and the stars of a group as it shows.
  for (const std::string_view file : {holeEffect, selectionRing, litStar}) list.addActionFile(file);
  // What a fire, a failure and a score play.
  for (const std::string_view file : {fireEffect, failEffect, scoreEffect, flashEffect}) list.addActionFile(file);
  for (std::size_t k = 0; k < groupSize; ++k) list.addActionFile(groupEffect(k));
}

bool StarLayer::init() {
  if (!initLayerWithMapFile(routeTable().layoutOf(LayerId::Star))) return false;
  starArea_ = node("star_area");
  onTap("btn_close", &StarLayer::handleClose);
  onTap("btn_help", &UILayer::handleHelp);
  Node* backdrop = node("bg");
  // Stretches the backdrop to the screen's height: one 640 high on a screen of 960 is scaled by
  // 1.5.
  backdrop->setScaleY(static_cast<float>(Utility::getScreenHeight()) / backdrop->height());

  // Comes before the buttons and the first drawing, because both use the node arrays that it
  // fills.
  bindNodes();
  setVisible("flag_choose", Utility::getVipLevel() >= g_star_iReqVipLevelHalf);
  // reachOf and onTouchBegan use browse_ without asking whether it exists, so it has to be made
  // before the layer takes touches.
  browse_.emplace(
      *this, *node("btn_browse"),
      BrowsePanel::Options{.size = {280, static_cast<float>(Utility::getScreenHeight() - 100)}, .offset = 300});
  Node* hole = node("black_hole");
  piece::put(*hole->parent(), effect(holeEffect, PlayMode::Loop), anchor::centre,
             Utility::getPositionInDesNode(hole->parent(), hole, anchor::centre), holeZ);
  bindButtons();

  // Until the signs arrive the screen shows stand-by looks: the sign at curType_, the others at
  // stage 1, and no prices. refreshStarInfo replaces them once the event comes.
  refreshCurStarFlag();
  initStars();
  refreshStarsCount();
  refreshCurDia();
  refreshPrices();
  StarRequests::sendStarInit();
  listen(event::refreshStars, &StarLayer::refreshStarsCount);
  listen(event::refreshRoleInfo, &StarLayer::refreshCurDia);
  listen(event::refreshStarInfo, &StarLayer::refreshStarInfo);
  listen(event::fireStar, &StarLayer::refreshFireStarResult);
  Utility::checkTeach(*this);
  return true;
}

void StarLayer::bindNodes() {
  for (std::size_t i = 0; i < signNodes_.size(); ++i) {
    // The layout numbers the signs and their element icons from 0, and the other rows below from
    // 1. A sign's index here is also its type.
    signNodes_[i] = node(fmt::format("star_pos{}", i));
    elementIcons_[i] = node(fmt::format("prop{}", i));
  }
  for (std::size_t k = 0; k < groupStars_.size(); ++k) {
    groupStars_[k] = node(fmt::format("star{}", k + 1));
    groupStarBgs_[k] = node(fmt::format("star_bg{}", k + 1));
  }
  for (std::size_t j = 0; j < groupRankMarks_.size(); ++j) groupRankMarks_[j] = node(fmt::format("star_lv{}", j + 1));
  for (std::size_t k = 0; k < groupAttrNodes_.size(); ++k)
    groupAttrNodes_[k] = node(fmt::format("att_conver{}", k + 1));
  for (std::size_t k = 0; k < pathStars_.size(); ++k) {
    pathStars_[k] = node(fmt::format("fire_star{}", k + 1));
    // Taken before any animation runs, since fireStarAction moves these stars and
    // refreshCurStarFireStarInfo needs the places to put them back.
    pathStarHomes_[k] = pathStars_[k]->position();
  }
  for (std::size_t k = 0; k < pathLines_.size(); ++k) pathLines_[k] = node(fmt::format("fire_line{}", k + 1));
  wheel_ = node("star_center");
}

void StarLayer::bindButtons() {
  halfPrice_.bindBox(*this, "flag_choose", Choice::tickBox(), [this](bool) { refreshPrices(); });
  setTouchRectWithOffset("flag_choose", 10);
  onTap("btn_hole", &StarLayer::handleDecompose);
  onTap("btn_hole1", &StarLayer::handleDecompose);
  onTap("btn_fire", &StarLayer::handleFire);
  onTap("btn_browse", &StarLayer::handleBrowse);
  Utility::checkTeachHelp(*this, static_cast<int>(HelpType::Star));
  for (std::size_t k = 0; k < groupStars_.size(); ++k) {
    onTap(groupStars_[k], [this, k] {
      // The group is looked up at the tap, because it changes with the chosen sign. A group may
      // hold fewer stars than there are nodes, hence the check on k.
      const StarPropsInfo* group = currentGroup();
      if (group && k < group->stars.size()) setDesStarType(group->stars[k].type);
    });
  }
}

// Null until the server's signs are there, so callers check it. They look it up anew in each
// method instead of keeping the pointer.
const StarInfo* StarLayer::currentSign() const { return findBy(client().star.stars, &StarInfo::type, curType_); }

// Follows curProp_, which refreshStarInfo sets from the current sign; change the sign without that
// call and the group shown stays the old one.
const StarPropsInfo* StarLayer::currentGroup() const {
  return findBy(client().star.props, &StarPropsInfo::prop, curProp_);
}

void StarLayer::initStars() {
  for (std::size_t i = 0; i < signNodes_.size(); ++i) {
    setLook(signNodes_[i], signImage(static_cast<int>(i), 1));
    // cmp_equal compares the unsigned index with the signed type by value, so a negative type
    // can't match an index.
    signNodes_[i]->setScale(std::cmp_equal(i, curType_) ? currentScale : otherScale);
    elementIcons_[i]->setVisible(false);
    elementIcons_[i]->setScale(otherScale);
  }
}

void StarLayer::refreshStarsCount() {
  for (int kind = 1; kind <= 4; ++kind) {
    Utility::refreshNodeWithString(node(fmt::format("icon{}", kind)), std::to_string(Utility::getStarsWithType(kind)),
                                   0, engine::color::white, countSize);
  }
}

void StarLayer::refreshCurDia() {
  Utility::refreshNodeWithString(node("dia_icon"), std::to_string(Utility::getCurDia()), 0, engine::color::white,
                                 countSize);
}

void StarLayer::refreshCurStarFlag() {
  Node* flag = node("cur_star");
  setLook(flag, signImage(curType_, 0));
  flag->removeAllChildren();
  piece::put(*flag, Utility::createWord(signName(curType_), "Helvetica", flagSize, engine::color::white),
             anchor::bottom, {flag->width() / 2, flag->height()});
}

// Until the signs have come there is no price to show.
void StarLayer::refreshPrices() {
  Node* stars = node("icon_stuff1");
  Node* diamonds = node("icon_stuff2");
  const StarInfo* sign = currentSign();
  stars->setVisible(sign != nullptr);
  diamonds->setVisible(sign != nullptr && halfPrice_.ticked());
  if (!sign) return;
  setLook(stars, Utility::getImagePath(fmt::format("xing/x_{}.png", sign->prop)));
  // Half of an odd price rounds down: 15 becomes 7. handleFire uses the same expression, so the
  // price shown is the price checked.
  Utility::refreshNodeWithString(stars, std::to_string(halfPrice_.ticked() ? sign->dust / 2 : sign->dust), 0,
                                 engine::color::white, countSize);
  if (halfPrice_.ticked()) {
    Utility::refreshNodeWithString(diamonds, std::to_string(sign->dia), 0, engine::color::white, countSize);
  }
}

void StarLayer::refreshStarInfo() {
  const StarInfo* sign = currentSign();
  if (!sign) return;
  // Has to precede refreshFireStar, which finds the group through curProp_.
  curProp_ = sign->prop;
  const std::vector<StarInfo>& signs = client().star.stars;
  // The whole wheel is dressed once, on the first call that finds the current sign. An earlier
  // call returns above and leaves the flag set. Afterwards refreshCurStarInfo keeps the chosen
  // sign's look up to date.
  if (std::exchange(firstRefresh_, false)) {
    for (const StarInfo& each : signs) {
      const auto i = static_cast<std::size_t>(each.type);
      // The type comes from the server and serves as an index, so a sign without a node is passed
      // over.
      if (each.type < 0 || i >= signNodes_.size()) continue;
      setLook(signNodes_[i], signImage(each.type, each.stage));
      setLook(elementIcons_[i], elementImage(each.prop));
      elementIcons_[i]->setVisible(true);
    }
  }
  for (std::size_t i = 0; i < signNodes_.size(); ++i) {
    const bool current = std::cmp_equal(i, curType_);
    signNodes_[i]->setScale(current ? currentScale : otherScale);
    if (!current) continue;
    auto selection = ActionSprite::spriteWithActionFile(selectionRing);
    // The ring's own child with tag 0 is given the sign's picture, so that the animation plays
    // with the chosen sign inside it.
    if (auto* look = selection->childByTag<Sprite>(0)) {
      Utility::resetSpriteTexture(look, signImage(sign->type, sign->stage));
    }
    selection->playAni(PlayMode::Once);
    Utility::addChildInCenterPos(signNodes_[i], std::move(selection));
  }
  refreshFireStar(false);
  refreshCurStarFlag();
}

// The common redraw: endsFire is true when fireStarAction's animation has run out and false when
// refreshStarInfo calls. The flag matters to the group alone; the other parts are drawn the same
// way.
void StarLayer::refreshFireStar(bool endsFire) {
  refreshStarGroup(endsFire);
  refreshPrices();
  refreshCurStarInfo();
  refreshCurStarFireStarInfo();
  // Lifts the lock that fireStarAction put on the button for the length of its animation.
  setEnabled("btn_fire", true);
}

void StarLayer::refreshCurStarInfo() {
  const StarInfo* sign = currentSign();
  if (!sign) return;
  setLook(signNodes_[static_cast<std::size_t>(curType_)], signImage(sign->type, sign->stage));

  Node* info = node("info_bg");
  info->removeAllChildren();
  // Only the height of the fraction counts; each caption starts at the left edge. The label is
  // returned so that the value can be hung to its right.
  const auto line = [&](std::string_view key, Point fraction) {
    return piece::put(*info, Utility::createWord(starWord(key), "Helvetica", infoSize, engine::color::white),
                      anchor::left, {0, info->height() * fraction.y});
  };
  Utility::refreshNodeWithString(line("progress", anchor::left), fmt::format("{}/{}", sign->lv, sign->max), 10, green,
                                 infoSize);
  Utility::refreshNodeWithString(line("add_att", {0, 0.15f}),
                                 Utility::getAttStringWithType(sign->attr, sign->val, true), 10, green, infoSize);
  Label* stage = line("stage", {0, 0.85f});
  float x = stage->width() + 10;
  // A mark a stage, and no more marks than there are stages whatever the server says.
  for (int mark = 0; mark < std::min(sign->stage, stages); ++mark) {
    Sprite* star = piece::put(*stage, piece::image("xing/lv_star.png"), anchor::left, {x, stage->height() / 2});
    x += star->width();
  }

  setVisible("flag_next_line", true);
  std::string next = Utility::getAttStringWithType(sign->attr, sign->nextval, true);
  switch (sign->state) {
    case StarProgress::Growing: next += fmt::format("{}{}%", starWord("fire_star_tip"), sign->odds); break;
    case StarProgress::StageComplete: next += word("starWord.plist", "fire_star_tip2", sign->max); break;
    case StarProgress::Complete: next += starWord("fire_star_tip3"); break;
  }
  Node* nextInfo = node("flag_next_info");
  Label* text = Utility::refreshNodeWithString(nextInfo, next, 10, nextColor, nextSize);
  float width = text->width();
  // The extra percentage stands in green behind the odds, and only while the sign can still grow.
  // Its width is added so that the underline reaches below it too.
  if (sign->state == StarProgress::Growing && sign->lose != 0) {
    Label* earned =
        piece::put(*nextInfo, Utility::createWord(fmt::format("+{}%", sign->lose), "Helvetica", nextSize, green),
                   anchor::left, {text->x() + text->width(), text->y()});
    Utility::addChildInCenterPos(earned, effect(failEffect, PlayMode::Once));
    width += earned->width();
  }
  Node* underline = node("flag_next_line2");
  // A text 180 wide over a line of 120 scales the line by 1.5. The check keeps an empty line from
  // dividing by zero.
  if (underline->width() > 0) underline->setScaleX(width / underline->width());
  // The level aimed at stops at the maximum: 4 of 10 shows 5, and 10 of 10 still shows 10.
  Utility::addChildInCenterPos(nextInfo, Utility::createWord(std::to_string(std::min(safeAdd(sign->lv, 1), sign->max)),
                                                             "Helvetica", nextSize, engine::color::white));
}

void StarLayer::setStarAni(Node* star, bool lit) {
  // Clearing first keeps looping effects from piling up when a lit star is lit again.
  star->removeAllChildren();
  setLook(star, Utility::getImagePath(lit ? "xing/xing_2.png" : "xing/xing_1.png"));
  if (lit) Utility::addChildInCenterPos(star, effect(litStar, PlayMode::Loop));
}

void StarLayer::refreshCurStarFireStarInfo() {
  const StarInfo* sign = currentSign();
  if (!sign) return;
  for (int k = 0; k < pathLength; ++k) {
    // Everything is put back before the level decides what to hide, because a fire has moved the
    // stars and an earlier level may have hidden some. Stopping the actions also drops a redraw
    // that fireStarAction still had pending.
    pathStars_[k]->stopAllActions();
    pathStars_[k]->setPosition(pathStarHomes_[k]);
    setStarAni(pathStars_[k], false);
    pathStars_[k]->setVisible(true);
    pathLines_[k]->setVisible(true);
  }
  const auto hide = [](auto& nodes, std::initializer_list<int> which) {
    for (const int k : which) nodes[static_cast<std::size_t>(k)]->setVisible(false);
  };
  // Star 1 stands for the level reached and star 2 for the next one. At level 0 nothing lies
  // behind, so stars 0 and 1 are hidden; at level 1 star 1 is lit and star 0 hidden; from level 2
  // on both are lit.
  if (sign->lv == 0) {
    hide(pathStars_, {0, 1});
    hide(pathLines_, {0, 1, 2});
  } else if (sign->lv == 1) {
    setStarAni(pathStars_[1], true);
    hide(pathStars_, {0});
    hide(pathLines_, {0, 1});
  } else {
    setStarAni(pathStars_[0], true);
    setStarAni(pathStars_[1], true);
    if (sign->lv == sign->max) setStarAni(pathStars_[2], true);
    // At the sign's last level no stars lie ahead, so the rest of the path is hidden. A total of 0
    // is taken as not given and hides nothing.
    if (sign->total != 0 && sign->total <= sign->lv) {
      hide(pathStars_, {3, 4, 5});
      hide(pathLines_, {3, 4, 5});
    }
  }
}

void StarLayer::refreshStarGroup(bool endsFire) {
  // Only the redraw that ends a successful fire's animation may show its stars as arrived and celebrate them.
  if (!endsFire) groupWillComplete_ = justFired_ = false;
  setLook(node("flag_prop"), elementImage(curProp_));
  const StarPropsInfo* group = currentGroup();
  if (!group) {
    groupWillComplete_ = false;
    return;
  }
  // Starts true, and refreshGroupStar clears it for a star that is still missing; nothing sets it
  // back.
  bool complete = true;
  for (std::size_t k = 0; k < groupStars_.size(); ++k) refreshGroupStar(k, *group, complete);

  for (std::size_t j = 0; j < groupRankMarks_.size(); ++j) {
    setLook(groupRankMarks_[j], Utility::getImagePath(fmt::format(
                                    "xing/ji-{}.png", starWheel::rankMarkOf(group->idx, static_cast<int>(j)))));
  }
  refreshGroupAttributes(*group);

  // Both are needed: a complete group that is merely looked at isn't celebrated, nor is a fire
  // that leaves a star missing.
  if (complete && justFired_) {
    justFired_ = false;
    Node* bonus = node("att_bg");
    Utility::addChildByAnchorPos(bonus, effect(scoreEffect, PlayMode::Once), anchor::right, {});
  }
  groupWillComplete_ = false;
}

void StarLayer::refreshGroupStar(std::size_t k, const StarPropsInfo& group, bool& complete) {
  Node* star = groupStars_[k];
  Node* ground = groupStarBgs_[k];
  ground->removeAllChildren();
  // The effect hangs on the star's parent, so clearing the star wouldn't remove it. This runs
  // before the early return, so a smaller group leaves no effect of the previous one behind.
  star->parent()->removeChildByTag(groupEffectTag + static_cast<int>(k));
  star->setVisible(k < group.stars.size());
  ground->setVisible(k < group.stars.size());
  if (k >= group.stars.size()) return;
  const StarPropsStarInfo& member = group.stars[k];
  const StarInfo* sign = findBy(client().star.stars, &StarInfo::type, member.type);
  // A member whose sign isn't in the list counts as level 0, and is drawn at stage 1 below.
  const int level = sign ? sign->lv : 0;
  auto caption = Utility::createWord(fmt::format("{} {}/{}", signName(member.type), level, member.lv), "Helvetica",
                                     groupSize20, member.arrive ? arrivedColor : waitingColor);
  // Undoes the ground's stretch for the text: on a ground scaled by 2 the caption is scaled by 0.5
  // and keeps its shape.
  if (ground->scaleX() > 1) caption->setScaleX(1 / ground->scaleX());
  Utility::addChildInCenterPos(ground, std::move(caption));

  // In the redraw after a completing fire, groupWillComplete_ makes a star count as arrived even
  // if its own mark still says otherwise.
  if (!member.arrive && !groupWillComplete_) {
    setLook(star, signImage(member.type, 4));
    complete = false;
    return;
  }
  setLook(star, signImage(member.type, sign ? sign->stage : 1));
  static constexpr std::array<Point, groupSize> effectAt{{{0.5f, 0}, {1.0f, 0.8f}, {0, 0.8f}}};
  piece::put(*star->parent(), effect(groupEffect(k), PlayMode::Loop), anchor::centre,
             pointIn(*star->parent(), *star, effectAt[k]), star->z())
      ->setTag(groupEffectTag + static_cast<int>(k));
}

void StarLayer::refreshGroupAttributes(const StarPropsInfo& group) {
  for (std::size_t k = 0; k < groupAttrNodes_.size(); ++k) {
    Node* place = groupAttrNodes_[k];
    place->removeAllChildren();
    place->setVisible(false);
    const int tag = groupBonusTag + static_cast<int>(k);
    // Must run for every place, also for those the group has no bonus for, or the previous group's
    // label would remain.
    place->parent()->removeChildByTag(tag);
    if (k >= group.attrs.size()) continue;
    const StarPropsAttAdd& bonus = group.attrs[k];
    // Equal values leave nothing to compare, so one green label replaces the pair. It hangs on the
    // parent because the place itself is hidden, and its children with it. Otherwise val1 stands
    // in white to the left of the place and val2 in green to the right.
    if (bonus.val1 == bonus.val2) {
      piece::put(*place->parent(),
                 Utility::createWord(Utility::getAttStringWithType(bonus.attr, bonus.val1, true), "Helvetica",
                                     groupSize20, green),
                 anchor::left, pointIn(*place->parent(), *place, anchor::left) + Point{-50, 0}, place->z())
          ->setTag(tag);
      continue;
    }
    place->setVisible(true);
    piece::put(*place,
               Utility::createWord(Utility::getAttStringWithType(bonus.attr, bonus.val1, true), "Helvetica",
                                   groupSize20, engine::color::white),
               anchor::right, Point{-5, place->height() / 2});
    piece::put(*place,
               Utility::createWord(Utility::getAttStringWithType(bonus.attr, bonus.val2, false), "Helvetica",
                                   groupSize20, green),
               anchor::left, Point{place->width(), place->height() / 2});
  }
}

void StarLayer::handleDecompose() { openPopupInsteadOf(*this, LayerId::Decompose); }

// Refusals are settled here, in the order state, stars, diamonds, and no request is sent for them.
// Diamonds are asked for only with the half price ticked.
void StarLayer::handleFire() {
  const StarInfo* sign = currentSign();
  if (!sign) return;
  if (sign->state == StarProgress::StageComplete)
    return Utility::showWarning(word("warningWord.plist", "cant_fire1", sign->max));
  if (sign->state == StarProgress::Complete) return Utility::showWarningWithKey("cant_fire2");
  const int cost = halfPrice_.ticked() ? sign->dust / 2 : sign->dust;
  if (Utility::getStarsWithType(sign->prop) < cost) return Utility::showWarningWithKey("no_star");
  if (halfPrice_.ticked() && Utility::getCurDia() < sign->dia) return GlobalEvent::handleNotEnougDia();

  // A fire that lights the group's last missing star completes it.
  bool completes = false;
  if (const StarPropsInfo* group = currentGroup()) {
    const auto arrived = std::ranges::count_if(group->stars, &StarPropsStarInfo::arrive);
    const auto next = std::ranges::find_if(
        group->stars, [&](const StarPropsStarInfo& star) { return !star.arrive && star.type == sign->type; });
    // With two others arrived and a required level of 5, a sign at level 4 gives 1 and completes
    // the group; at level 3 it gives 2 and doesn't.
    completes = arrived >= 2 && next != group->stars.end() && next->lv - sign->lv < 2;
  }
  groupWillComplete_ = completes;
  justFired_ = true;
  // Kept from before the request, because the animation shows this gain after the answer, when the
  // sign's nextval may already be the following one.
  firedNextVal_ = sign->nextval;
  StarRequests::sendStarAdd(sign->type, halfPrice_.ticked());
}

void StarLayer::refreshFireStarResult(bool lit) {
  if (!lit) {
    // A failed fire must not leave its expectation behind for a later redraw. Only the sign's
    // details are drawn again, as its odds may have changed; the path and the group stay as they
    // are.
    groupWillComplete_ = justFired_ = false;
    Utility::playSoundEffect("fire_star_fail.wav");
    Utility::showInfoWithKey("fire_fail");
    return refreshCurStarInfo();
  }
  Utility::playSoundEffect("fire_star_succeed.wav");
  fireStarAction();
}

void StarLayer::fireStarAction() {
  // Stays disabled until refreshFireStar runs, so that no second fire starts while the path is
  // moving.
  setEnabled("btn_fire", false);
  Node* third = pathStars_[2];
  third->removeAllChildren();
  Utility::addChildInCenterPos(third, effect(fireEffect, PlayMode::Once));

  const StarInfo* sign = currentSign();
  const auto ends = [this] { refreshFireStar(true); };
  if (sign && sign->state == StarProgress::Growing) {
    for (std::size_t k = 0; k < pathLength; ++k) {
      Node* star = pathStars_[k];
      star->stopAllActions();
      // The path slides by one place: star 2 ends where star 1 stood, and star 0 leaves for home
      // 6. The redraw then puts all of them home with the new level's lights, so the slide appears
      // to go on without a jump.
      const Point goal = k == 0 ? pathStarHomes_[6] : pathStarHomes_[k - 1];
      // One star alone carries the callback, so the redraw happens once, after 1.0 s of pause and
      // 0.5 s of movement.
      if (k == 1) {
        star->runAction(act::sequence(act::delay(pathPause), act::moveTo(pathMove, goal), act::call(ends)));
      } else {
        star->runAction(act::sequence(act::delay(pathPause), act::moveTo(pathMove, goal)));
      }
    }
  } else {
    // Nothing slides for a finished stage or sign; star 0 merely carries the pause and the closing
    // redraw.
    pathStars_[0]->stopAllActions();
    pathStars_[0]->runAction(act::sequence(act::delay(pathPause), act::call(ends)));
  }

  auto trail = ActionSprite::spriteWithActionFile("ui-xz-xingxinglujing.act");
  auto flash = effect(flashEffect, PlayMode::Loop);
  // The flash takes the place of the trail's child with tag 0, which is hidden.
  if (Sprite* head = trail->childByTag<Sprite>(0)) {
    flash->setPosition(head->position());
    head->setVisible(false);
  }
  trail->playAni(PlayMode::Once);
  if (firedNextVal_ > 0 && sign) {
    Utility::addChildInCenterPos(
        flash.get(), Utility::createWord(Utility::getAttStringWithType(sign->attr, firedNextVal_, false), "Helvetica",
                                         gainSize, engine::color::black));
  }
  // Ownership of the trail passes to the layer, so the returned pointer is what the flash is added
  // to; from then on the flash belongs to the trail.
  ActionSprite* shown =
      piece::put(*this, std::move(trail), anchor::centre, pointIn(*this, *third, anchor::centre), flashZ);
  shown->addChild(std::move(flash), flashZ);
}

void StarLayer::handleBrowse() {
  if (!browse_->isOpen()) browse_->open(browseLines());
}

std::vector<std::string> StarLayer::browseLines() {
  const StarState& sky = client().star;
  std::vector<std::string> lines{starWord("browse1")};
  for (const StarInfo& sign : sky.stars) {
    lines.push_back(signName(sign.type) + " " + Utility::getAttStringWithType(sign.attr, sign.val, true));
  }
  lines.push_back(starWord("browse2"));
  for (int type = 1; type <= attributeTypes; ++type) {
    int sum = 0;
    for (const StarPropsInfo& group : sky.props) {
      for (const StarPropsAttAdd& bonus : group.attrs) {
        // Adds up val1 over all groups, so two groups giving 10 and 15 of one attribute make a
        // line of 25. val2 is left out.
        if (bonus.attr == type) sum = safeAdd(sum, bonus.val1);
      }
    }
    lines.push_back(Utility::getAttStringWithType(type, sum, true));
  }
  return lines;
}

// An open browse panel takes the touch that closes it; a touch on the wheel turns it.
bool StarLayer::onStarArea(const Touch& touch) const {
  const Node* area = starArea_;
  return Rect{{}, area->size()}.contains(area->toLocal(touch.location));
}

// Claims exactly the touches that onTouchBegan handles itself, and leaves the others to the base
// class; the two have to change together.
TouchReach StarLayer::reachOf(const Touch& touch) const {
  if (browse_->isOpen() || onStarArea(touch)) return {.claims = true};
  return UILayer::reachOf(touch);
}

void StarLayer::onTouchBegan(const Touch& touch) {
  if (browse_->isOpen()) {
    // The touch that closes the panel starts no drag, even if it lies on the wheel.
    browse_->close();
  } else if (onStarArea(touch)) {
    dragging_ = true;
    dragMoved_ = false;
  } else {
    UILayer::onTouchBegan(touch);
  }
}

void StarLayer::onTouchMoved(const Touch& touch) {
  if (!dragging_) return UILayer::onTouchMoved(touch);
  const float dx = touch.locationInView().x - touch.previousLocationInView().x;
  if (dx == 0) return;
  dragMoved_ = true;
  // The steps are replaced and not added up: the last sideways move before the release decides how
  // far the wheel turns. A move with no sideways part leaves them as they were.
  dragSteps_ = starWheel::stepsOfMove(dx);
}

void StarLayer::onTouchEnded(const Touch& touch) {
  if (!std::exchange(dragging_, false)) return UILayer::onTouchEnded(touch);
  // A touch that didn't move sideways leaves the wheel and the chosen sign alone.
  if (!std::exchange(dragMoved_, false)) return;
  const float now = wheel_->rotation();
  const int step = starWheel::stepDegrees;
  // Rounds toward zero to a whole step, so that a sign comes to rest under the pointer. If a step
  // were 30 degrees, 2 steps from a wheel at 10 would give 70 and a goal of 60; at -10 they would
  // give 50 and a goal of 30.
  const int goal = static_cast<int>(std::trunc(std::trunc(static_cast<float>(dragSteps_ * step) + now) / step)) * step;
  const float seconds = std::abs(static_cast<float>(dragSteps_ * step) * starWheel::s_fTimeDegree);
  // The new sign counts from now on, while the details follow when the turn has ended.
  curType_ = starWheel::getStarTypeWithRotation(goal);
  dragSteps_ = 0;
  wheel_->stopAllActions();
  wheel_->runAction(
      act::sequence(act::rotateBy(seconds, static_cast<float>(goal) - now), act::call([this] { refreshStarInfo(); })));
}

void StarLayer::setDesStarType(int sign) {
  const float seconds = starWheel::turnSeconds(curType_, sign);
  curType_ = sign;
  // A turn that is cut short never reaches its refreshStarInfo; the one started here calls it
  // instead.
  wheel_->stopAllActions();
  constexpr int turnTag = 1;
  // The angle is absolute, and sign 0 rests at 0: with a step of 30 degrees, sign 3 would rest at
  // -90.
  wheel_->runAction(act::sequence(act::rotateTo(seconds, static_cast<float>(-starWheel::stepDegrees * sign)),
                                  act::call([this] { refreshStarInfo(); })),
                    turnTag);
}

void StarLayer::handleHelp() { openHelp(*this, HelpType::Star); }

void StarLayer::handleClose() { openScene(SceneId::Home); }
