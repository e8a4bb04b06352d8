/*
 * Lets the player engrave one random attribute of the piece with a number of crystals, or clear an
 * engraving. The taps set up in bind change attribute_ and crystals_, which doBtnEngrave reads.
 * Each draw resets both and gives the one action button the handler that suits the piece. The
 * handlers ask for piece() again instead of relying on what was drawn.
 */
#include "screens/home/forge/engrave_tab.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>

#include "client/bag/bag.h"
#include "client/bag/stock.h"
#include "client/forge/forge_requests.h"
#include "client/forge/prices.h"
#include "client/player/offers.h"
#include "core/config/equipment.h"
#include "core/constants/events/inventory.h"
#include "core/node_geometry.h"
#include "core/resource_paths.h"
#include "core/sprite_looks.h"
#include "screens/home/forge/forge_looks.h"
#include "ui/prompt/prompts.h"
#include "widgets/attribute_labels.h"
#include "widgets/pieces.h"

namespace {

constexpr std::string_view actionButton = "btn_lock_doit";
constexpr int textTag = 100, markTag = 101;
constexpr float textX = 50;
// Percentage points of success: 4 crystals show 20%.
constexpr int percentPerCrystal = 5;

bool isEngraved(const EmhEquipment& equipment) { return equipment.getEngraveAttIndex() >= 0; }

int ownedCrystals() { return Utility::getItemCount({.id = itemId::engraveCrystal}); }

}  // namespace

void EngraveTab::bind() {
  for (int index = 0; index < forgeLook::attributeRows; ++index) {
    // Rows count from 0 in the code but from 1 in the layout's names.
    screen.onTap(fmt::format("lock_att{}_ex", index + 1), [this, index] { doLockPosition(index); });
  }
  // No check is needed here, as setCrystals brings any count into range: -1 becomes 0.
  screen.onTap("btn_lock_sub", [this] { setCrystals(crystals_ - 1); });
  screen.onTap("btn_lock_add", [this] { setCrystals(safeAdd(crystals_, 1)); });
  screen.onTap("btn_lock_max", [this] { setCrystals(g_equ_iCryMaxCount); });
  screen.listen(event::engraveSucceed, [this] { forgeLook::playSuccess(*targetSlot()); });
}

void EngraveTab::draw() {
  const Piece shown = piece();
  drawTarget();
  for (int index = 0; index < forgeLook::attributeRows; ++index) drawRow(index, shown);
  // Clears the choice, which was made for whatever was drawn before.
  chooseAttribute(std::nullopt);
  setCrystals(0);
  forgeLook::writeBeside(*screen.node("lock_gems"), std::to_string(ownedCrystals()));

  const bool engraved = shown && isEngraved(*shown);
  screen.setVisible("layer_lock_btns", !engraved);
  screen.setText("lab_btn_lock_word", forgeWord(engraved ? "forge_7" : "forge_6"));
  setUsable(actionButton, shown != nullptr);
  if (engraved) {
    screen.onTap(
        actionButton, [this] { doBtnClear(); }, "forge_zhaichu_qingchu.wav");
  } else {
    screen.onTap(
        actionButton, [this] { doBtnEngrave(); }, "forge_mingke.wav");
  }
}

void EngraveTab::drawRow(int index, const Piece& shown) {
  Sprite* row = screen.node<Sprite>(fmt::format("lock_att{}", index + 1));
  // The row's sprite is kept between draws, so the label and mark of the last one are removed by
  // tag; otherwise they would pile up.
  row->removeChildByTag(textTag);
  row->removeChildByTag(markTag);
  // Null without a piece, or when it has fewer attributes than there are rows. Such a row stays
  // plain and empty.
  const AttributeValue* attribute = shown ? findAt(shown->vRandomAtt, index) : nullptr;
  const bool choosable = attribute && !isEngraved(*shown);
  Utility::resetSpriteTexture(
      row, Utility::getImagePath(choosable ? "ui-zhuzao/zhu-zidi1-b.png" : "ui-zhuzao/zhu-zidi1.png"));
  if (!attribute) return;

  const bool rare = index == forgeLook::rareAttribute;
  row->addChild(Utility::createAttLab(*attribute, anchor::left, forgeLook::attributeSize, rare), 0, textTag)
      ->setPosition(textX, row->height() / 2);
  if (index == shown->getEngraveAttIndex()) {
    Utility::addChildByAnchorPos(row, piece::image(engravedMark), {0.4f, 0.6f})->setTag(markTag);
  }
}

void EngraveTab::chooseAttribute(std::optional<int> index) {
  attribute_ = index;
  for (int row = 0; row < forgeLook::attributeRows; ++row) {
    // An empty choice equals no row number, so it hides every highlight.
    screen.setVisible(fmt::format("lock_att_hl{}", row + 1), row == index);
  }
}

void EngraveTab::setCrystals(int count) {
  // The limit is not the number owned: the player may choose more, and doBtnEngrave offers to buy
  // the rest.
  crystals_ = std::max(0, std::min(count, g_equ_iCryMaxCount));
  forgeLook::writeBeside(*screen.node("lock_use_gem"), std::to_string(crystals_));
  const int chance = safeMultiply(crystals_, percentPerCrystal);
  screen.setText("lock_probability", fmt::format("{} {}%", word("publicWord.plist", "probability"), chance));
}

void EngraveTab::doLockPosition(int index) {
  const Piece current = piece();
  if (current && !isEngraved(*current) && findAt(current->vRandomAtt, index)) chooseAttribute(index);
}

void EngraveTab::doBtnEngrave() {
  const Piece current = piece();
  if (!current) return;
  if (crystals_ == 0) return Utility::showWarningWithKey("lock_no_use");
  // Must come before attribute_ is read below.
  if (!attribute_) return Utility::showInfo("lock", 0);

  const Callback engrave =
      onItem([attributeId = current->getAttIdByAttIndex(*attribute_), crystals = crystals_](int position) {
        ForgeRequests::sendEquEngrave1(attributeId, crystals, position);
      });
  const int missing = safeSubtract(crystals_, ownedCrystals());
  // With 8 chosen and 5 owned, 3 are missing and only those are priced. With enough in the bag,
  // the request goes out without a prompt.
  if (missing <= 0) return engrave();
  Utility::confirmPrice("buy_engrave_crystal", engrave, forgePrice::ofCrystals(missing), missing);
}

void EngraveTab::doBtnClear() {
  const Piece current = piece();
  if (!current) return;
  // Tests the piece afresh, since it may have changed after the button was set up.
  if (!isEngraved(*current)) return Utility::showWarningWithKey("clear_not_engrave");
  Utility::confirmPrice("clear_engrave", onItem(ForgeRequests::sendEquClear1), g_equ_iPriceClear);
}
