/*
 * Shows an amulet at its present and next level, with the costs and the charms, and asks for the
 * upgrade. `init` sends for the number of free glyph cells, and the refine button stays off until
 * the answer shows that there is room. The amulet and its refine row are looked up from
 * `position_` at each use, so the layer holds no copy that could grow old. `usesCharm_` is the one
 * choice it remembers; `placeCharm` sets it anew after each successful upgrade.
 */
#include "screens/home/bag/amulet_refine_layer.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>

#include "client/amulet/amulet_requests.h"
#include "client/client.h"
#include "client/tutorial/tutorial_openers.h"
#include "core/checked.h"
#include "core/config/system.h"
#include "core/constants/events/inventory.h"
#include "core/constants/player_vars.h"
#include "core/item_names.h"
#include "core/node_geometry.h"
#include "core/sounds.h"
#include "core/words.h"
#include "ui/figure/action_sprite.h"
#include "ui/prompt/prompts.h"
#include "ui/router/global_scene.h"
#include "ui/router/route_table.h"
#include "widgets/attribute_labels.h"
#include "widgets/badges.h"
#include "widgets/icons.h"
#include "widgets/info_content_layer.h"
#include "widgets/item_cells.h"

namespace {

constexpr int charmItem = 10055;
constexpr int firstLevelWithCharms = 10;
constexpr int energyAttribute = 21;
constexpr int decorationTag = 100;
constexpr Color levelColor{252, 180, 0};
constexpr int levelSize = 20;

/// `AmuletRefine::type`.
enum Failure { LosesLevels = 2, Breaks = 3 };

// Multiplies in 64 bits so that large values don't overflow, then drops the fraction: 10 percent
// of 57 is 5.
int percentOf(int value, int percent) { return clampToInt(std::int64_t{value} * percent / 100); }

bool isAtTop(const Amulet& amulet) { return amulet.lv >= g_sys_amuletMaxLevel; }

// Holds from level 10 up to one below the top level, where there is nothing left to refine.
bool takesCharms(const Amulet& amulet) { return amulet.lv >= firstLevelWithCharms && !isAtTop(amulet); }

std::string bagWord(std::string_view key) { return word("bagWord.plist", key); }

// The order of the tests matters: the top level hides any risk, and a step that breaks the amulet
// has its own warning only without a charm. With one it shares the note of the steps that lose
// levels.
std::string noteOn(const Amulet& amulet, const AmuletRefine& step, bool usesCharm) {
  if (isAtTop(amulet)) return bagWord("label_maxLevel");
  if (step.type == Breaks && !usesCharm) return bagWord("label_upgradeinfo1");
  return step.type == LosesLevels || step.type == Breaks ? bagWord("label_upgradeinfo") : "";
}

// Each line shows the value and the gain from `step`: a value of 240 with a rate of 5 percent
// reads " +240 (+12)". The energy line comes last, and its gain is taken as it is, not as a
// percentage.
Owned<InfoContentLayer> attributeList(const Amulet& amulet, const AmuletRefine& step) {
  constexpr int listWidth = 240, lineWidth = 310;
  auto list = InfoContentLayer::layerWithWidth(listWidth);
  const auto addLine = [&list](int attribute, int value, int gain) {
    list->addNode(Utility::createCustomLayer(numberedWord("attWord.plist", "label_", attribute),
                                             fmt::format(" +{} (+{})", value, gain), anchor::topLeft, lineWidth));
    list->addEnter(1);
  };
  for (const AmuletAtt& attribute : amulet.attrs)
    addLine(attribute.attr, attribute.val, percentOf(attribute.val, step.attr));
  addLine(energyAttribute, amulet.eneadd, step.ene);
  return list;
}

}  // namespace

bool AmuletRefineLayer::init() {
  if (!initLayerWithMapFile(routeTable().layoutOf(LayerId::AmuletRefine))) return false;
  onTap("btn_close", &AmuletRefineLayer::handleClose, "skill_close.wav");
  onTap("btn_refine", &AmuletRefineLayer::handleBtnRefine);
  onTap("btn_add", &AmuletRefineLayer::handleBtnAdd);
  onTap("btn_delete", &AmuletRefineLayer::handleBtnDelete);
  // Refining stays off until `event_glyphsbagnum` has compared the free cells with the glyphs in
  // the amulet.
  setEnabled("btn_refine", false);
  setVisible("layer_add", false);
  listen(event::bagAmuletGlyphsBagNum, &AmuletRefineLayer::event_glyphsbagnum);
  listen(event::bagAmuletUpRefine, &AmuletRefineLayer::event_upgradeOk);
  // Sent after the listeners are in place, so that the answer finds them.
  AmuletRequests::sendAmuGlyphBagNum();
  Utility::checkTeach(*this);
  return true;
}

void AmuletRefineLayer::onCleanUp() { Utility::dropUnusedPictures(); }

Found<Amulet> AmuletRefineLayer::amulet() const { return client().amulet.getAmuletByPos(position_); }

// Empty if the amulet has gone or its level has no row. A row therefore proves that the amulet was
// found, which `placeCharm` and `handleBtnRefine` rely on.
Found<AmuletRefine> AmuletRefineLayer::step() const {
  const auto refined = amulet();
  return refined ? client().amulet.getAmuletRefineByLv(refined->lv) : std::nullopt;
}

void AmuletRefineLayer::event_glyphsbagnum(int freeGlyphCells) {
  const auto refined = amulet();
  if (!refined) return;
  // The charm comes before the drawing, which shows it and words its note by it.
  placeCharm();
  refresh();

  // An amulet that breaks gives its glyphs back, so there must be room for them.
  const auto glyphs = std::ranges::count_if(refined->holes, [](const Glyph& hole) { return hole.id > Glyph::empty; });
  // Locked and empty holes don't count: with two glyphs set, two free cells are enough.
  const bool haveRoom = freeGlyphCells >= glyphs;
  // Must follow `refresh`, which writes its own note to the same label.
  if (!haveRoom) setText("lab_word", bagWord("label_upgradeinfo1") + bagWord("label_upgradeinfo2"));
  setEnabled("btn_refine", haveRoom);
}

void AmuletRefineLayer::event_upgradeOk(int loss) {
  // A loss of 1 or more is a failure: the player is told the number, and the notification is given
  // `handleClose` to call. Below 1 the upgrade worked, and the layer stays open for the next
  // level.
  if (loss >= 1) {
    return Utility::showNotifyCallFun(word("bagWord.plist", "label_refine_fail", loss), NotificationType::Warning,
                                      {*this, &AmuletRefineLayer::handleClose});
  }
  placeCharm();
  refresh();
  if (step()) celebrate();
}

bool AmuletRefineLayer::placeCharm() {
  const auto row = step();
  // The charms are all or nothing: with `least` at 5, a player who holds 4 lays none in. Each call
  // decides afresh, so it can also take the charm out again.
  usesCharm_ = row && takesCharms(*amulet()) && client().amulet.glyphLeast >= row->least;
  return usesCharm_;
}

void AmuletRefineLayer::handleBtnAdd() {
  // The warning is for an amulet that has a refine row but can't take the charm. If the amulet has
  // gone, nothing is said.
  if (!placeCharm() && step()) Utility::showInfo(word("warningWord.plist", "refine_no1"));
  refresh();
}

void AmuletRefineLayer::handleBtnDelete() {
  usesCharm_ = false;
  refresh();
}

void AmuletRefineLayer::handleBtnRefine() {
  const auto refined = amulet();
  const auto row = step();
  if (!row || isAtTop(*refined)) return;
  // The price is the row's, scaled by the amulet's own ratio: 50 at a ratio of 120 is 60.
  // `drawCosts` uses the same sum, so the label and this check agree.
  if (client().getMyIntVar(var::refine) < percentOf(row->refine, refined->ratio)) {
    return Utility::showWarningWithKey("refine_no");
  }
  // Only an amulet that could use a charm and has none laid in needs the extra question.
  if (!takesCharms(*refined) || usesCharm_) return sendAmuUpgrade();
  Utility::showConfirmCallFun(bagWord("label_upgradeinfo1"), {*this, &AmuletRefineLayer::sendAmuUpgrade});
}

void AmuletRefineLayer::sendAmuUpgrade() {
  // The amulet may have gone while the question was open.
  if (!amulet()) return;
  Node* arrow = node("reinforce_arrow");
  // Clears the last animation, so that repeated upgrades don't pile them up.
  arrow->removeAllChildren();
  Utility::addChildInCenterPos(arrow, ActionSprite::spriteWithActionFile("ui-qhjt.act"))
      ->playAni(PlayMode::OnceThenHide);
  AmuletRequests::sendAmuUpgrade(position_, usesCharm_);
}

void AmuletRefineLayer::refresh() {
  const auto refined = amulet();
  if (!refined) return;
  drawCharm(*refined);
  drawColumn(*refined, Column::Current);
  drawColumn(*refined, Column::Next);
  if (const auto row = step()) drawCosts(*refined, *row);
}

void AmuletRefineLayer::drawCharm(const Amulet& amulet) {
  const auto row = step();
  setVisible("layer_add", row && takesCharms(amulet));
  setVisible("btn_delete", usesCharm_);
  setText("lab_add_num",
          fmt::format("{} {}/{}", Utility::getItemName(charmItem), client().amulet.glyphLeast, row ? row->least : 0));

  Node* cell = node("btn_add_bg");
  // The tag marks the one icon added here, so the cell's other children stay.
  cell->removeChildByTag(decorationTag);
  if (!usesCharm_) return;
  Node* icon = Utility::addChildInCenterPos(cell, Utility::createItemIcon(ItemKind::Prop, charmItem));
  if (icon) icon->setTag(decorationTag);
}

// Draws one side of the comparison. An amulet at level 4 has level 4 in the nodes ending in 1 and
// level 5 in those ending in 2. Both sides list the amulet's present values, but with the gains of
// their own level's row.
void AmuletRefineLayer::drawColumn(const Amulet& amulet, Column column) {
  const int ahead = static_cast<int>(column);
  const auto part = [&](std::string_view name) { return node(fmt::format("{}{}", name, ahead + 1)); };
  const int level = safeAdd(amulet.lv, ahead);
  const auto row = client().amulet.getAmuletRefineByLv(level);
  // At the top level the next column has no level to show: its list is cleared, its label hidden
  // and its icon drawn without an amulet.
  const bool exists = row && level <= g_sys_amuletMaxLevel;

  Node* holder = part("scroll_bg");
  holder->removeAllChildren();
  part("lab_lv")->setVisible(exists);
  Utility::createAmuletIconBag(part("icon_bg"), exists ? &amulet : nullptr, level);
  if (!exists) return;
  Utility::refreshNodeWithString(part("lab_lv"), std::to_string(level), 2, levelColor, levelSize);
  if (!amulet.attrs.empty()) holder->addChild(attributeList(amulet, *row))->setY(holder->height());
}

void AmuletRefineLayer::drawCosts(const Amulet& amulet, const AmuletRefine& step) {
  setText("lab_gold", percentOf(step.gold, amulet.ratio));
  setText("lab_refine", percentOf(step.refine, amulet.ratio));
  setText("lab_word", noteOn(amulet, step, usesCharm_));
}

void AmuletRefineLayer::celebrate() {
  Node* cell = node("icon_bg1");
  // Takes away a flash left from the level before.
  cell->removeChildByTag(decorationTag);
  auto flash = ActionSprite::spriteWithActionFile("ui-jinengcao-xuanzhong.act");
  flash->setZ(1);
  flash->setTag(decorationTag);
  Utility::addChildInCenterPos(cell, std::move(flash))->playAni(PlayMode::OnceThenHide);
  Utility::playSoundEffect("skill_touch_end.wav");
}
