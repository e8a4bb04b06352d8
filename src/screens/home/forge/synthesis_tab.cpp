/*
 * Draws the forge's synthesis page and sends the request its button stands for. The recipe, worked
 * out anew from the selected item wherever it is needed, decides what the slots show, which price
 * is due and which request goes out. The picks live in `choice_` as bag positions: `startOver`
 * fills them, `drop` replaces one, and the drawing, tap and sending code reads them. The events
 * for a craft's end and for a purchase lead back to `chooseAgain`, which picks and draws afresh.
 */
#include "screens/home/forge/synthesis_tab.h"

#include <fmt/format.h>

#include <array>
#include <string>

#include "client/bag/bag.h"
#include "client/client.h"
#include "client/forge/evolution_requests.h"
#include "client/forge/forge_requests.h"
#include "client/forge/gems.h"
#include "client/forge/prices.h"
#include "client/items/item_rules.h"
#include "client/player/offers.h"
#include "client/player/system_buff.h"
#include "client/player/wallet.h"
#include "core/config/equipment.h"
#include "core/constants/events/inventory.h"
#include "core/item_names.h"
#include "core/node_geometry.h"
#include "core/resource_paths.h"
#include "core/sprite_looks.h"
#include "screens/home/forge/forge_level_help_layer.h"
#include "screens/home/forge/forge_looks.h"
#include "screens/home/items/item_drag.h"
#include "ui/prompt/prompts.h"
#include "ui/router/router.h"
#include "widgets/icons.h"
#include "widgets/item_cells.h"
#include "widgets/pieces.h"
#include "widgets/rewards.h"

namespace {

// In the order of `SynthesisChoice::materials`, so that one slot number finds both the node and
// the pick.
constexpr std::array<std::string_view, 2> materialSlots{"btn_syn1", "btn_syn2"};
constexpr int first = 0, second = 1;
constexpr std::string_view missingMaterial = "common_12";

// Recipes whose second slot shows a number of evolve stones instead of a second copy.
bool takesStones(Recipe recipe) { return recipe == Recipe::EvolvedPet || recipe == Recipe::EvolvedCoat; }

Owned<Sprite> plainIcon(const EmhItem& item) { return Utility::createItemIcon(item.iKind, item.iItemId); }

/// An evolved pet as it looked before, which is how its materials look.
ItemRef unevolved(const EmhItem& pet) {
  // Changes a clone, so that the pet passed in keeps its own id.
  const auto copy = pet.clone();
  copy->iItemId -= pet.evolvedIdOffset();
  return copy;
}

/// Whether the player would lose more than a spare copy with it.
bool isTrainedPet(const ItemRef& item) {
  // An item of another kind gives no pet here, so coats, gems and stones never count as trained.
  const auto pet = itemAs<EmhPet>(item);
  return pet && (pet->haveSkill() || pet->iEnergy >= 1);
}

std::string actionWord(Recipe recipe) {
  switch (recipe) {
    case Recipe::Evolution: return word("btnWord.plist", "btn_evo");
    case Recipe::EvolvedCoat: return word("btnWord.plist", "btn_upgrade");
    default: return word("bagWord.plist", "btn_syn");
  }
}

/// The progress that the next level takes; nothing for an item that gathers none.
std::optional<int> progressNeeded(const EmhItem& item) {
  // The level is the index into the tables, and at the top level no table is read. A coat has
  // progress under whichever recipe applies, a pet only under the plain one.
  const int level = item.iUpLevel;
  if (item.iKind == ItemKind::Coat && level < g_equ_iMaxLvCoat) return valueAt(g_equ_viCoatCraftMax, level, 1);
  if (recipeOf(item) == Recipe::Pet && level < g_equ_iMaxLvPet) return valueAt(g_equ_viPetCraftMax, level, 1);
  return std::nullopt;
}

void sendSynthesis(const EmhItem& item, const EmhItem& one, const EmhItem& other) {
  // Only the pet and its copy are named in this request; `other`, the stones, goes unused.
  if (recipeOf(item) == Recipe::EvolvedPet) return EvolutionRequests::sendPetEvolveUpgrade(item.iPos, one.iPos);
  // The same switch decides in `drawProgress` whether the progress bar can show.
  const auto send = client().systemBuff.craft ? ForgeRequests::sendEquCraftNew : ForgeRequests::sendEquCraft1;
  send(item.iPos, one.iPos, other.iPos);
}

}  // namespace

bool SynthesisTab::accepts(const EmhItem& item) const { return Utility::isSynthesisItem(item); }

// The tap handlers look up the pick when tapped, so binding them once is enough however often the
// choice changes. Tapping a slot without a pick does nothing.
void SynthesisTab::bind() {
  for (const int slot : {first, second}) {
    screen.onTap(materialSlots[slot], [this, slot] {
      if (const auto position = choice_.materials[slot]) showDetails(*position);
    });
  }
  screen.onTap("btn_clicksyn", [this] { doBtnClickSyn(); });
  screen.onTap("btn_syn_help", [this] { doBtnSynHelp(); });
  screen.onTap("btn_evoattr", [this] { doBtnCoatEvoAttr(); });
  fusion_.bind();

  screen.listen(event::craftSucceed, [this] {
    chooseAgain();
    forgeLook::playSuccess(*targetSlot());
  });
  screen.listen(event::craftFail, [this] { chooseAgain(); });
  screen.listen(event::forgeBuyItem, [this] { eventBuyItem_Succeed(); });
}

void SynthesisTab::startOver() {
  const ItemRef current = item();
  choice_ = current ? SynthesisChoice::defaultChooseSyn(*current) : SynthesisChoice();
}

// `startOver` only replaces the picks, so the screen would go on showing the old ones without the
// draw.
void SynthesisTab::chooseAgain() {
  startOver();
  draw();
}

void SynthesisTab::drop(const EmhItem& material, const Node& target) {
  const ItemRef current = item();
  for (const int slot : {first, second}) {
    // `place` can change the choice, so it is asked last, and only for the slot whose node is the
    // target. A material that doesn't fit causes no redraw.
    if (current && &target == screen.node(materialSlots[slot]) && choice_.place(*current, slot, material)) draw();
  }
}

void SynthesisTab::draw() {
  const ItemRef shown = item();
  // With nothing selected, the plain coat recipe stands in: the button gets its default word and
  // the evolved attributes stay hidden.
  const Recipe recipe = shown ? recipeOf(*shown) : Recipe::Coat;
  drawTarget();
  // Pictures and captions of the last item go first, because the steps below only add to the slots
  // or show what they need.
  for (const auto slot : materialSlots) screen.node(slot)->removeAllChildren();
  screen.setVisible("syn_count", false);
  screen.setVisible("lab_syn2", false);
  // "forge_new.map", the forge without the fusion of gems, has no gold price beside the evolution's.
  screen.setVisible(screen.find("sp_gold_bg"), false);
  screen.setText("lab_clicksyn", actionWord(recipe));
  setUsable("btn_clicksyn", shown != nullptr);
  showEvolvedAttributesButton(recipe == Recipe::EvolvedCoat);
  fusion_.draw();
  // Has to follow the hiding of "sp_gold_bg" above, since an evolution shows it again.
  drawPrice(shown);
  drawProgress(shown);
  if (!shown) return;

  drawStock(*shown);
  drawFirstMaterial(*shown);
  drawSecondMaterial(*shown);
  // Comes last because it works on the children that the two calls above have just added.
  for (const int slot : {first, second}) {
    if (!choice_.materials[slot]) Utility::setSpriteChildrenGrayTexture(screen.node(materialSlots[slot]), false);
  }
}

// Coins are counted for an evolution, and candidates for an item that has not evolved. For an
// evolved one nothing is drawn, and "syn_count" stays hidden as `draw` left it.
void SynthesisTab::drawStock(const EmhItem& shown) {
  constexpr float gemScale = 1.3f, figureScale = 0.7f, coinGap = -90;
  Node& stock = *screen.node("syn_count");
  const Recipe recipe = recipeOf(shown);
  if (recipe == Recipe::Evolution) {
    forgeLook::showStock(stock, Utility::getRepuCoin(), Utility::createItemIconEx(itemId::reputationCoin), 1, coinGap);
  } else if (shown.iEvolveLevel <= 0) {
    forgeLook::showStock(stock, choice_.candidates, plainIcon(shown),
                         recipe == Recipe::PrimaryGem ? gemScale : figureScale);
  }
}

void SynthesisTab::drawFirstMaterial(const EmhItem& shown) {
  Node* slot = screen.node(materialSlots[first]);
  const Recipe recipe = recipeOf(shown);
  // An evolution spends no copies, and for a fused gem only the second slot is drawn.
  if (recipe == Recipe::Evolution || gems::isFused(shown.iItemId)) return;

  const ItemRef material = choice_.material(first);
  // The actual pick is drawn for evolve recipes only. Without one, a pet's slot shows the
  // unevolved form, and a coat's the plain icon with its evolve level.
  if (takesStones(recipe) && material) return Utility::createItemIconInBag(slot, material);
  if (recipe == Recipe::EvolvedPet) return Utility::createItemIconInBag(slot, unevolved(shown));
  Sprite* icon = Utility::addChildInCenterPos(slot, plainIcon(shown));
  if (recipe == Recipe::EvolvedCoat) Utility::refreshItemIconWithUpgradeNum(icon, shown.iEvolveLevel, 0, {10, 10});
}

void SynthesisTab::drawSecondMaterial(const EmhItem& shown) {
  Node* slot = screen.node(materialSlots[second]);
  const Recipe recipe = recipeOf(shown);
  if (recipe == Recipe::Evolution) return;
  if (!takesStones(recipe)) {
    Utility::addChildInCenterPos(slot, plainIcon(shown));
    return;
  }
  // The evolve level is also the number of stones. At level 3 with 5 stones in the bag, the
  // caption ends in "5/3".
  const int needed = shown.iEvolveLevel;
  Utility::addChildInCenterPos(slot, Utility::createItemIcon(ItemKind::Prop, itemId::evolveStone, 0, needed));
  Node* caption = screen.node("lab_syn2");
  screen.setVisible(caption, true);
  screen.setText(caption,
                 fmt::format("{} {}/{}", Utility::getItemName(itemId::evolveStone), choice_.evolveStones, needed));
}

void SynthesisTab::drawPrice(const ItemRef& shown) {
  const bool evolves = shown && recipeOf(*shown) == Recipe::Evolution;
  Sprite* price = screen.node<Sprite>("lab_price3");
  Utility::resetSpriteTexture(price,
                              Utility::getImagePath(evolves ? "public/icon_reward-2.png" : "home_ui/small-coin.png"));
  // The amount hangs on the coin's picture as a child. Removing it before the test for an item
  // keeps an old price from staying behind when nothing is selected.
  price->removeAllChildren();
  if (!shown) return;
  forgeLook::writeBeside(*price, std::to_string(evolves ? g_coatevo_iRepuCoin : forgePrice::ofSynthesis()));
  // "forge_new.map", as in `refresh`.
  if (evolves || takesStones(recipeOf(*shown))) screen.setVisible(screen.find("sp_gold_bg"), evolves);
}

void SynthesisTab::drawProgress(const ItemRef& shown) {
  const auto needed = shown && client().systemBuff.craft ? progressNeeded(*shown) : std::nullopt;
  screen.setVisible("layer_craft", needed.has_value());
  if (!needed) return;

  // With 30 gathered of 120, the label reads "30/120", and the bar is filled from the same two
  // numbers.
  screen.setText("lab_craft", fmt::format("{}/{}", shown->iCraft3, *needed));
  piece::fillBar(screen.node<Sprite>("bar_craft"), fillRatio(shown->iCraft3, *needed));
}

// Hides the button's parent, and with it whatever else the parent holds.
void SynthesisTab::showEvolvedAttributesButton(bool shown) { screen.node("btn_evoattr")->parent()->setVisible(shown); }

void SynthesisTab::doBtnClickSyn() {
  const ItemRef current = item();
  if (!current) return;
  const Recipe recipe = recipeOf(*current);
  // Both coat cases leave before `complete` is asked, as they have conditions of their own. After
  // that, a missing copy of a primary gem leads to an offer to buy one, and other missing
  // materials to a warning.
  if (recipe == Recipe::Evolution) return evolveCoat();
  if (recipe == Recipe::EvolvedCoat) return upgradeCoat(*current);
  if (choice_.complete()) return combine(*current);
  recipe == Recipe::PrimaryGem ? buyGem(current->iItemId) : Utility::showWarningWithKey(missingMaterial);
}

void SynthesisTab::combine(const EmhItem& current) {
  const ItemRef one = choice_.material(first), other = choice_.material(second);
  // `complete` only tells that both positions are set. The items are looked up here, and both are
  // dereferenced below.
  if (!one || !other) return Utility::showWarningWithKey(missingMaterial);
  // An evolved pet needs a prop in the second slot; with anything else the tap ends without a
  // message.
  if (recipeOf(current) == Recipe::EvolvedPet && other->iKind != ItemKind::Prop) return;

  // The bag may change while the question is open, so the three items are looked up again on
  // sending. If one is gone, nothing is sent.
  const Callback send{screen, [held = std::array{HeldItem(current), HeldItem(*one), HeldItem(*other)}] {
                        const std::array now{held[0].get(), held[1].get(), held[2].get()};
                        if (now[0] && now[1] && now[2]) sendSynthesis(*now[0], *now[1], *now[2]);
                      }};
  // One trained pet among the two is enough for the question; otherwise the request goes out at
  // once.
  isTrainedPet(one) || isTrainedPet(other) ? Utility::confirmPrice("pet_craft", send, 0) : send();
}

void SynthesisTab::buyGem(int id) {
  // Indexed by the distance from the blue gem's id, so the order must follow the ids: two above
  // blue asks "buy_gem_red". Only the ids of these three gems may be passed.
  constexpr std::array<std::string_view, 3> questions{"buy_gem_blue", "buy_gem_yellow", "buy_gem_red"};
  Utility::confirmPrice({questions[id - itemId::blueGem], "btn_buy"},
                        {screen, [id] { ForgeRequests::sendItemBuyProp(id); }}, forgePrice::ofGems(id, 1));
}

void SynthesisTab::evolveCoat() {
  const int price = g_coatevo_iRepuCoin;
  // Without a price there is nothing to confirm, so the callback is made and called in one go.
  if (price < 1) return onItem(EvolutionRequests::sendCoatEvolve)();
  // The coins are counted after the player confirms. At a price of 50, 49 coins bring the warning
  // and 50 send the request.
  const Callback pay = onItem([price](int position) {
    Utility::getRepuCoin() < price ? Utility::showWarningWithKey("exchange_repu0")
                                   : EvolutionRequests::sendCoatEvolve(position);
  });
  Utility::confirmPrice("coat_evo", pay, price);
}

void SynthesisTab::upgradeCoat(const EmhItem& coat) {
  const auto copy = choice_.materials[first];
  // Only the first slot's pick is checked, and the stones by number: a coat of evolve level 2 with
  // one stone gets the warning.
  if (!copy || choice_.evolveStones < coat.iEvolveLevel) return Utility::showWarningWithKey(missingMaterial);
  EvolutionRequests::sendCoatUpgrade(coat.iPos, *copy);
}

void SynthesisTab::doBtnCoatEvoAttr() {
  if (const ItemRef coat = item()) openPopupOver(screen, LayerId::CoatEvoAttr, PopupOpenStyle::Plain, coat);
}

void SynthesisTab::doBtnSynHelp() {
  const ItemRef current = item();
  // Coats are also the topic when nothing is selected. The gem test comes last and overrides the
  // others.
  SynthesisTopic topic = SynthesisTopic::Coats;
  if (current && current->iKind == ItemKind::Pet) topic = SynthesisTopic::Pets;
  if (current && gems::isPrimary(current->iItemId)) topic = SynthesisTopic::Gems;
  openPopupOn(screen, LayerId::ForgeLevelHelp, PopupOpenStyle::Pop, topic);
}

void SynthesisTab::eventBuyItem_Succeed() {
  const ItemRef current = item();
  // Shows one of the selected gem, in line with the single gem that `buyGem` prices.
  if (current && gems::isPrimary(current->iItemId)) Utility::showGetItem({.amount = 1, .id = current->iItemId});
  chooseAgain();
}
