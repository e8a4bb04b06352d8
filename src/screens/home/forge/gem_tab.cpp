/*
 * Shows the gem slots of the selected piece and sends the requests that open, fill, empty and
 * upgrade them. draw() first puts every row back to a blank state, then turns on what each slot
 * needs by the state in its record: closed, open or holding a gem. A gem picked in the popup or
 * dropped on a socket only goes into chosen_; the request leaves when the row's action button is
 * tapped. The tap handlers ask for piece() again and do nothing without one. One success event
 * serves several requests, and crafting_ tells whether it answers a quick synthesis.
 */
#include "screens/home/forge/gem_tab.h"

#include <fmt/format.h>

#include <utility>

#include "client/bag/bag.h"
#include "client/bag/stock.h"
#include "client/client.h"
#include "client/forge/forge_requests.h"
#include "client/forge/gems.h"
#include "client/forge/materials.h"
#include "client/forge/prices.h"
#include "client/player/offers.h"
#include "client/player/player_queries.h"
#include "client/player/system_buff.h"
#include "core/constants/events/inventory.h"
#include "core/item_names.h"
#include "core/node_geometry.h"
#include "core/resource_paths.h"
#include "core/sprite_looks.h"
#include "core/state/app_flags.h"
#include "core/store/flags.h"
#include "screens/home/forge/forge_choose_gem_layer.h"
#include "screens/home/forge/forge_gem_quick_syn_confirm_layer.h"
#include "screens/home/forge/forge_looks.h"
#include "screens/home/items/item_drag.h"
#include "ui/prompt/prompts.h"
#include "ui/router/router.h"
#include "ui/screen/help_button.h"
#include "widgets/attribute_labels.h"
#include "widgets/icons.h"
#include "widgets/pieces.h"

namespace {

// The nodes of a row, before its number.
constexpr std::string_view socket = "icon_gem", attributeHolder = "layer_gem_name", caption = "lab_btnword_gem";
constexpr std::string_view chooseButton = "btn_sel_gem", actionButton = "btn_gem", quickButton = "btn_gem_quick_syn";

// Rows count from 0, so lastRow is rowCount - 1 and the two must change together.
constexpr int rowCount = 3, lastRow = 2;
constexpr int lastRowPieces = 4;
// clearRow() finds the picture that putInSocket() added by this tag, so a redraw replaces it and
// does not stack another on top.
constexpr int socketContentTag = 100;

// What a slot record holds when it is no gem.
constexpr int closedSlot = 0, openSlot = 1;

// Goes into the request where the opener's bag position would stand, when the player pays the
// price instead of using an opener.
constexpr int buyTheOpener = -1;
constexpr int gemsPerSynthesis = 2;

bool hasFifthSlot(const EmhEquipment& equipment) {
  return client().systemBuff.openGemFuse && equipment.iType != EmhEquipment::weaponType;
}

}  // namespace

// A weapon's rows and records have the same numbers. Any other piece shows record 0 in the middle
// row, row 1, and its fifth slot, if it has one, is record 1 in row 2. That slot therefore goes on
// the wire as 2, not as 5 or 3.
std::vector<GemTab::Slot> GemTab::slotsOf(const EmhEquipment& equipment) {
  if (equipment.iType == EmhEquipment::weaponType) return {{0, 0}, {1, 1}, {2, 2}};
  std::vector<Slot> slots{{.row = 1, .record = 0}};
  if (hasFifthSlot(equipment)) slots.push_back({.row = lastRow, .record = 1, .isFifth = true});
  return slots;
}

// The row number is appended to the name: "icon_gem" and row 2 give "icon_gem2".
Node* GemTab::nodeOf(std::string_view name, int row) const { return screen.node(fmt::format("{}{}", name, row)); }

void GemTab::bind() {
  screen.onTap("btn_gem_help", [this] { doBtnGemHelp(); });
  screen.listen(event::gemSucceed, [this] { eventGem_Succeed(); });
}

// chosen_ is kept by record and not by piece, so without this a gem chosen for one piece would
// appear in the same record of the next.
void GemTab::startOver() {
  chosen_ = {};
  crafting_.reset();
}

void GemTab::draw() {
  const Piece shown = piece();
  drawTarget();
  drawOpeners(shown);
  dressLastRow(shown && hasFifthSlot(*shown));
  const std::vector<Slot> slots = shown ? slotsOf(*shown) : std::vector<Slot>();
  // Without a piece all three sockets stay visible but empty. With one, only the rows that have a
  // slot do: armour without a fifth slot shows row 1 alone.
  for (int row = 0; row < rowCount; ++row) clearRow(row, !shown || findBy(slots, &Slot::row, row));

  for (const Slot slot : slots) {
    const GemSlot& content = shown->gem[slot.record];
    // A record's iId doubles as the slot's state, and a row that passes none of these tests stays
    // as clearRow() left it.
    if (content.iId == closedSlot) drawClosed(slot);
    if (content.iId == openSlot) drawOpen(slot);
    if (content.holdsGem()) drawFilled(slot, content);
  }
}

// Turns everything in the row off, so the draw methods only have to turn on what their state
// needs. A button skipped here would stay usable with the handler of the slot's earlier state. The
// caption set here is the one that a closed slot keeps.
void GemTab::clearRow(int row, bool shown) {
  nodeOf(socket, row)->setVisible(shown);
  nodeOf(socket, row)->removeChildByTag(socketContentTag);
  nodeOf(attributeHolder, row)->removeAllChildren();
  nodeOf(chooseButton, row)->setVisible(false);
  screen.setEnabled(nodeOf(socket, row), false, false);
  screen.setEnabled(nodeOf(actionButton, row), false);
  screen.setEnabled(nodeOf(quickButton, row), false);
  screen.setText(nodeOf(caption, row), forgeWord("forge_3"));
}

// An opener id of 0 means that there is nothing to count, and its holder stays hidden. A holder
// missing from the screen is skipped.
void GemTab::drawOpeners(const Piece& shown) {
  const auto drawStock = [](Node* holder, int openerId) {
    if (!holder) return;
    holder->setVisible(false);
    if (openerId == 0) return;
    forgeLook::showStock(*holder, Utility::getItemCount({.id = openerId}),
                         Utility::createItemIcon(ItemKind::Prop, openerId), 0.8f);
  };
  drawStock(screen.node("slot_tune_count"), shown ? Utility::getStuffId(shown->iLevel, StuffUse::Slot) : 0);
  drawStock(screen.node("slot5_tune_count"), shown && hasFifthSlot(*shown) ? itemId::fifthSlotOpener : 0);
}

void GemTab::drawClosed(Slot slot) {
  putInSocket(slot.row, piece::image(GemTab::emptySocket));
  // The fifth slot takes another opener and has a condition of its own, so its tap goes a separate
  // way.
  offer(nodeOf(actionButton, slot.row), [this, slot] { slot.isFifth ? doBtnSlot5() : doBtnSlot(); });
}

// The socket and the choose button both lead to the gem popup. The action button becomes usable
// only once a gem is chosen for this record.
void GemTab::drawOpen(Slot slot) {
  screen.setText(nodeOf(caption, slot.row), word("btnWord.plist", "btn_embed"));
  nodeOf(chooseButton, slot.row)->setVisible(true);
  for (const auto name : {socket, chooseButton}) offer(nodeOf(name, slot.row), [this, slot] { doBtnChooseGem(slot); });

  const ChosenGem& gem = chosen_.records()[slot.record];
  // An id of 0 means no choice yet, and leaving here keeps the action button disabled.
  if (gem.id == 0) return;
  putInSocket(slot.row, Utility::createItemIcon(ItemKind::Prop, gem.id, gem.level));
  offer(
      nodeOf(actionButton, slot.row), [this, slot] { doBtnEmbed(slot); }, hammerSound);
}

void GemTab::drawFilled(Slot slot, const GemSlot& gem) {
  // The slot is full, so a choice left for it has served. If it stayed, it would show up again as
  // chosen as soon as the gem is removed and the slot is open.
  chosen_.clear(slot.record);
  putInSocket(slot.row, forgeLook::gemIcon(gem.iId, gem.iLevel));
  Utility::addChildByAnchorPos(nodeOf(attributeHolder, slot.row),
                               Utility::createGemAttLab(gem.iAtt, gem.iVal, anchor::left, piece::textSize),
                               anchor::left);
  screen.setText(nodeOf(caption, slot.row), forgeWord("forge_5"));
  offer(nodeOf(actionButton, slot.row), [this, slot] { doBtnRemove(slot); });
  offer(nodeOf(quickButton, slot.row), [this, slot] { doBtnGemQuickSyn(slot); });
}

/// The fifth slot has colours of its own and no quick synthesis, so its one button moves to the row's end.
void GemTab::dressLastRow(bool asFifth) {
  Utility::resetSpriteTexture(dynamic_cast<Sprite*>(nodeOf(socket, lastRow)),
                              Utility::getImagePath(asFifth ? "ui-zhuzao/z-07.png" : "ui-zhuzao/z-01.png"));
  for (int number = 1; number <= lastRowPieces; ++number) {
    Utility::resetSpriteTexture(screen.node<Sprite>(fmt::format("sp_gem2_bg{}", number)),
                                Utility::getImagePath(asFifth ? "ui-zhuzao/z-08.png" : "ui-zhuzao/z-02.png"));
  }
  Node* quick = nodeOf(quickButton, lastRow);
  Node* action = nodeOf(actionButton, lastRow);
  quick->setVisible(!asFifth);
  // Row 0's action button is never moved, so its x is the place to return to when the selection
  // changes from a piece with a fifth slot to one without.
  const float x = asFifth ? quick->x() : nodeOf(actionButton, 0)->x();
  if (action->x() == x) return;
  action->setX(x);
}

// A null picture leaves the socket empty.
void GemTab::putInSocket(int row, Owned<Sprite> picture) {
  if (picture) Utility::addChildInCenterPos(nodeOf(socket, row), std::move(picture))->setTag(socketContentTag);
}

// Undoes the disabling in clearRow(). The handlers passed in hold their own copy of the slot,
// because the list that draw() walks is gone by the time of a tap.
void GemTab::offer(Node* button, TapHandler handler, std::string_view sound) {
  screen.setEnabled(button, true);
  screen.onTap(button, std::move(handler), sound);
}

// Only a socket whose slot is open takes the gem. A drop on a closed or filled one, of something
// that is no gem, or with no piece selected is ignored without a message.
void GemTab::drop(const EmhItem& gem, const Node& target) {
  const Piece current = piece();
  if (!current || !gems::isGem(gem.iItemId)) return;
  for (const Slot slot : slotsOf(*current)) {
    if (&target != nodeOf(socket, slot.row) || current->gem[slot.record].iId != openSlot) continue;
    // The gem's kind matters here only on a piece with a fifth slot: that slot wants a fused gem
    // and the other one a common gem. On other pieces this test is passed over.
    if (hasFifthSlot(*current) && slot.isFifth != gems::isFused(gem.iItemId)) {
      return Utility::showInfo(forgeWord(slot.isFifth ? "forge_choose_fuse" : "forge_choose_comom"));
    }
    // A gem of exactly the highest level still passes.
    if (gem.iUpLevel > Utility::getEmbedGemMaxLevel(current->iLevel)) {
      return Utility::showWarningWithKey("embed_wrong_level2");
    }
    chosen_.place(slot.record, gem);
    return draw();
  }
}

// An opener from the bag comes first, and only without one is the player asked to buy. The tier
// picks both the question and the price: tier 2 asks "buy_slot_tune2". A tier of 0 or less has no
// opener, so the tap does nothing.
void GemTab::doBtnSlot() {
  const Piece current = piece();
  const int tier = current ? Utility::getStuffLevel(current->iLevel, StuffUse::Slot) : 0;
  if (tier <= 0) return;
  if (const auto opener = Utility::getPropPostion({.id = Utility::getStuffId(current->iLevel, StuffUse::Slot)})) {
    return askToUseOpener(*opener);
  }
  const Callback buy = onItem([](int position) { ForgeRequests::sendEquSlot1(position, buyTheOpener); });
  Utility::confirmPrice(fmt::format("buy_slot_tune{}", tier), buy, forgePrice::ofSlotOpener(tier));
}

void GemTab::doBtnSlot5() {
  const Piece current = piece();
  if (!current) return;
  // The common slot, record 0, has to be open first; whether it already holds a gem does not
  // matter. Unlike doBtnSlot(), there is no way to pay instead when the bag has no opener.
  if (current->gem.front().iId <= closedSlot) return Utility::showWarningWithKey("forge_no_open_common");
  const auto opener = Utility::getPropPostion({.id = itemId::fifthSlotOpener});
  opener ? askToUseOpener(*opener) : Utility::showWarningWithKey("forge_no_slot5");
}

void GemTab::askToUseOpener(int openerPosition) {
  const ItemRef opener = client().bag.getItemByPos(openerPosition);
  if (!opener) return;
  // The bag may change while the question is on screen, so the request leaves only if the held
  // opener is still found when the player agrees.
  const Callback open = onItem([held = HeldItem(*opener), openerPosition](int position) {
    if (held.get()) ForgeRequests::sendEquSlot1(position, openerPosition);
  });
  Utility::confirmPrice("equipment_slot", open, Utility::getItemName(opener->iItemId));
}

// The popup is told the slot's gem kind, the level limit and the gems already chosen for the
// piece's slots. Its answer is stored under this slot's record, and the redraw then enables the
// action button.
void GemTab::doBtnChooseGem(Slot slot) {
  const Piece current = piece();
  if (!current) return;
  GemQuestion question{.fused = slot.isFifth,
                       .highestLevel = Utility::getEmbedGemMaxLevel(current->iLevel),
                       .taken = chosen_.records(),
                       .onChoose = {screen, [this, slot](int id, int level) {
                                      chosen_.setChooseGem(slot.record, id, level);
                                      draw();
                                    }}};
  openPopupOn(screen, LayerId::ForgeChooseGem, PopupOpenStyle::Pop, std::move(question));
}

void GemTab::doBtnEmbed(Slot slot) {
  const Piece current = piece();
  // The choice is turned into a bag position only now, and without one nothing is sent.
  const auto gemPosition = chosen_.positionFor(slot.record);
  if (current && gemPosition) ForgeRequests::sendEquEmbed1(current->iPos, *gemPosition, slot.onWire());
}

void GemTab::doBtnRemove(Slot slot) {
  const Piece current = piece();
  if (!current) return;
  const Callback remove = onItem([slot](int position) { ForgeRequests::sendEquRemove1(position, slot.onWire()); });
  const int price = forgePrice::ofRemovingGem(current->gem[slot.record].iLevel);
  // A removal that costs nothing happens at once; any other price is confirmed first.
  price == 0 ? remove() : Utility::confirmPrice("remove_gem", remove, price);
}

// The request is built once as craft and runs either at once, when the player's stored setting
// says so, or after the popup is confirmed. The popup's gem cost is that of two gems with the
// slot's gem id.
void GemTab::doBtnGemQuickSyn(Slot slot) {
  const Piece current = piece();
  if (!current || !current->gem[slot.record].holdsGem()) return;
  const Callback craft = onItem([this, slot](int position) {
    ForgeRequests::sendEquCraftGem(position, slot.onWire());
    // Set only when the request leaves, so a popup that is closed without confirming leaves no
    // mark behind.
    crafting_ = slot;
  });
  if (DataBase::readKeepGemQuickSyn(Utility::getSelfId())) return craft();
  openPopupOn(screen, LayerId::ForgeGemQuickSynConfirm, PopupOpenStyle::Pop,
              QuickSynthesisQuestion{.gemCost = forgePrice::ofGems(current->gem[slot.record].iId, gemsPerSynthesis),
                                     .craftPrice = forgePrice::ofSynthesis(),
                                     .onConfirm = craft});
}

void GemTab::doBtnGemHelp() { openRules(screen, forgeWord("forge_gem_intro")); }

void GemTab::eventGem_Succeed() {
  // Taking the mark and clearing it in one step lets it count for a single event. The next
  // success, such as that of an embedding, plays on the piece's own picture again.
  const auto crafted = std::exchange(crafting_, std::nullopt);
  if (!crafted) return forgeLook::playSuccess(*targetSlot());
  if (piece() && !crafted->isFifth) forgeLook::playSuccess(*nodeOf(socket, crafted->row), 0.5f);
}
