/*
 * Shows the glyph at position_ and, ten to a page, the glyphs that can be fed to it. Opening the
 * screen empties the shared list of food and asks for a new one; an event then redraws the page.
 * Taps change chosen_, while shownExp_ keeps the sum that the label promises. chosen_ holds bag
 * positions and not places on the page, so a choice outlasts a turn of the page.
 */
#include "screens/home/bag/glyph_compose_layer.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <utility>

#include "client/amulet/amulet_requests.h"
#include "client/client.h"
#include "client/tutorial/tutorial_openers.h"
#include "core/checked.h"
#include "core/config/system.h"
#include "core/constants/events/inventory.h"
#include "core/constants/resources.h"
#include "core/node_builders.h"
#include "core/node_geometry.h"
#include "core/resource_paths.h"
#include "core/words.h"
#include "platform/engine/action/actions.h"
#include "platform/engine/drawable/glyph_label.h"
#include "ui/router/route_table.h"
#include "widgets/item_cells.h"

namespace {

constexpr int placeCount = 10;
constexpr int captionTag = 1, captionSize = 20;
/// Stands for the equipment set and the hole of a glyph that is in no amulet.
constexpr int inTheBag = -1;

const std::vector<Glyph>& food() { return client().amulet.sameGlyphs; }

// Rounds up, so that a part-filled page counts: 23 glyphs give (23 + 9) / 10 = 3 pages, 20 give 2,
// and none gives 0.
int foodPages() { return (static_cast<int>(food().size()) + placeCount - 1) / placeCount; }

int goldOf(const std::set<int>& chosen) {
  int gold = 0;
  for (const Glyph& glyph : food()) {
    // The price goes by level: at a rate of 100, chosen glyphs of levels 2 and 3 cost 500
    // together.
    if (chosen.contains(glyph.pos)) gold = safeAdd(gold, safeMultiply(glyph.lv, g_sys_iGlyphGold));
  }
  return std::max(gold, 0);
}

std::string placeName(std::string_view name, int place) { return fmt::format("{}{}", name, place + 1); }

}  // namespace

bool GlyphComposeLayer::init() {
  if (!initLayerWithMapFile(routeTable().layoutOf(LayerId::GlyphCompose))) return false;
  onTap("btn_close", &GlyphComposeLayer::handleClose, "skill_close.wav");
  onTap("btn_all_select", &GlyphComposeLayer::handleBtnAllSelect);
  onTap("btn_compose", &GlyphComposeLayer::handleBtnCompose);
  for (int place = 0; place < placeCount; ++place) {
    Node* button = node(placeName("btn_select", place));
    onTap(button, [this, place] { handleBtnSelect(place); });
    auto caption = Utility::createWord("", font::plain, captionSize, engine::color::black);
    caption->setPosition(button->size().at(anchor::centre));
    // drawPlace finds the caption again by this tag to switch its word.
    button->addChild(std::move(caption), 1, captionTag);
  }

  // What an earlier visit left must not be fed to this glyph.
  forgetSameGlyphs();
  pager_.bind(*this, {.previous = "btn_up",
                      .next = "btn_down",
                      .label = "lab_page",
                      .wraps = false,
                      .pageCount = foodPages,
                      .onTurn = [this] { refresh(); }});
  listen(event::bagAmuletSameGlyph, &GlyphComposeLayer::refresh);
  listen(event::bagAmuletUpgradeGlyphs, &GlyphComposeLayer::event_upgradeglyphs);

  // Has to come before refresh(), which writes the label from shownExp_.
  reSetExp();
  refresh();
  if (const auto raised = glyph()) AmuletRequests::sendAmuSameGlyphs(raised->pos, raised->attr);
  Utility::checkTeach(*this);
  return true;
}

void GlyphComposeLayer::handleClose() {
  UILayer::handleClose();
  fire(event::bagGlyphGetBag1, AmuletBagKind::Glyphs);
}

Found<Glyph> GlyphComposeLayer::glyph() const { return client().amulet.getGlyphByPos(position_); }

// Places count from 0 within the page: with page() at 2, place 3 is index 23 of the food.
const Glyph* GlyphComposeLayer::foodAt(int place) const { return findAt(food(), pager_.page() * placeCount + place); }

void GlyphComposeLayer::handleBtnSelect(int place) {
  const Glyph* shown = foodAt(place);
  if (!shown) return;
  // insert answers false when the position was already there, so a second tap takes the glyph out
  // again.
  const bool chosen = chosen_.insert(shown->pos).second;
  if (!chosen) chosen_.erase(shown->pos);
  // A gain floats up before it counts, while a withdrawn amount comes off at once: from 80, a
  // glyph of 30 leaves 50.
  chosen ? showGetExp(shown->exp) : addExp(safeSubtract(0, shown->exp));
  refresh();
}

// Covers the food of all pages, not just the places in view.
void GlyphComposeLayer::handleBtnAllSelect() {
  if (food().empty()) return;
  allSelected_ = !allSelected_;
  int addedExp = 0;
  for (const Glyph& each : food()) {
    const bool was = chosen_.contains(each.pos);
    if (allSelected_) {
      chosen_.insert(each.pos);
    } else {
      chosen_.erase(each.pos);
    }
    // Glyphs chosen earlier are in the sum already: with the 10 chosen out of 10, 20 and 30, only
    // 50 is added. When the choice is cleared, reSetExp makes this sum unnecessary.
    if (!was) addedExp = safeAdd(addedExp, each.exp);
  }
  allSelected_ ? showGetExp(addedExp) : reSetExp();
  setText("lab_allSelect", word("bagWord.plist", allSelected_ ? "btn_all_select1" : "btn_all_select"));
  refresh();
}

void GlyphComposeLayer::handleBtnCompose() {
  std::vector<int> chosen;
  for (const Glyph& each : food()) {
    if (chosen_.contains(each.pos)) chosen.push_back(each.pos);
  }
  if (chosen.empty() || !glyph()) return;
  AmuletRequests::sendAmuUpGradeGlyphs(position_, inTheBag, inTheBag, std::move(chosen));
}

void GlyphComposeLayer::event_upgradeglyphs() {
  chosen_.clear();
  refresh();
}

void GlyphComposeLayer::refresh() {
  const auto raised = glyph();
  Utility::createGlyphIconBag(node("icon_bg"), raised ? &*raised : nullptr);
  pager_.refresh();
  for (int place = 0; place < placeCount; ++place) drawPlace(place);
  setText("lab_gold", goldOf(chosen_));
  // Adds nothing, but rewrites the label.
  addExp(0);
}

void GlyphComposeLayer::drawPlace(int place) {
  const Glyph* shown = foodAt(place);
  const bool selected = shown && chosen_.contains(shown->pos);
  Node* button = node(placeName("btn_select", place));
  setEnabled(button, shown != nullptr);
  setText(button->childByTag(captionTag), word("btnWord.plist", selected ? "btn_cancel" : "btn_select"));
  setVisible(placeName("icon_sign", place), selected);
  Utility::createGlyphIconBag(node(placeName("icon_bg", place)), shown);
}

void GlyphComposeLayer::showGetExp(int amount) {
  constexpr Size digitCell{30, 42};
  constexpr int floaterZ = 10;
  if (amount <= 0) return;

  // The strip has its sign after the nine, where a text has its colon.
  auto number =
      GlyphLabel::create(fmt::format(":{}", amount), Utility::getImagePath("public/num-1.png"), digitCell, '0');
  number->setScale(0.5f);
  number->setAnchor(anchor::left);
  // The amount counts after 0.1 s and has faded at 1.1 s, before the floater removes itself at 1.2
  // s. The number hangs below lab_exp, which lets reSetExp cancel an addition that is still
  // waiting.
  number->runAction(act::sequence(act::delay(0.1f), act::call([this, amount] { addExp(amount); }), act::fadeOut(1)));

  Node* floater = node("lab_exp")->addChild(make<Node>(), floaterZ);
  floater->addChild(std::move(number));
  floater->runAction(act::sequence(act::moveBy(0.2f, {0, 10}), act::moveBy(1, {0, 60}), act::removeSelf()));
}

void GlyphComposeLayer::addExp(int amount) {
  shownExp_ = safeAdd(shownExp_, amount);
  const auto raised = glyph();
  setText("lab_exp", raised ? fmt::format("{}/{}", shownExp_, raised->upexp) : "");
}

void GlyphComposeLayer::reSetExp() {
  node("lab_exp")->removeAllChildren();  // amounts that are yet to be added
  const auto raised = glyph();
  // Back to the glyph's own experience, without food. The label keeps its old text until the next
  // addExp.
  shownExp_ = raised ? raised->exp : 0;
}
