/*
 * Sends the request that rolls the selected piece's random attributes anew and lists them before
 * and after. draw() fills only the old list and leaves the new one empty. A tap keeps the piece in
 * before_ and sends the request, and the success event then fills both lists, from before_ and
 * from the current piece.
 */
#include "screens/home/forge/reset_tab.h"

#include <cmath>

#include "app/global_event.h"
#include "client/forge/forge_requests.h"
#include "core/constants/events/inventory.h"
#include "core/sounds.h"
#include "screens/home/forge/forge_looks.h"
#include "screens/home/forge/stone_price.h"
#include "widgets/attribute_labels.h"
#include "widgets/pieces.h"

namespace {

constexpr std::string_view oldList = "layer_reset_old", newList = "layer_reset_new";
constexpr float nameWidth = 120;
constexpr Point priceShift{-15, 0};
constexpr float firstRowY = 10, rowGap = 8;

/// This tab's name wraps, and grows upwards.
void wrapName(Label& name) {
  name.setBox({nameWidth, 0});
  name.setAlign(engine::TextAlign::centre);
  name.setAnchor(anchor::bottom);
  name.setY(0);
}

}  // namespace

void ResetTab::bind() {
  screen.onTap(
      "btn_reset", [this] { doBtnReset(); }, hammerSound);
  screen.listen(event::resetSucceed, [this] { eventReset_Succeed(); });
}

void ResetTab::draw() {
  const Piece shown = piece();
  if (Label* name = drawTarget()) wrapName(*name);
  refreshResetInfo(oldList, shown);
  // There is no result to show until the success event, and a result for an earlier selection must
  // go.
  refreshResetInfo(newList, nullptr);
  setUsable("btn_reset", shown != nullptr);

  Node& price = *screen.node("lab_price1");
  Node& stock = *screen.node("reset_tune_count");
  price.removeAllChildren();
  stock.setVisible(false);
  if (!shown) return;
  screen.setText(&price, "");
  StonePrice(shown->iLevel, StuffUse::Reset).draw(price, price.size().at(anchor::left) + priceShift, stock);
}

void ResetTab::refreshResetInfo(std::string_view holderName, const Piece& shown) {
  Node& holder = *screen.node(holderName);
  holder.removeAllChildren();
  if (!shown) return;

  float y = firstRowY;
  for (int index = 0; const AttributeValue& attribute : shown->vRandomAtt) {
    // The row at this index is drawn as rare, going by its place in the list and not by its value.
    const bool rare = index++ == forgeLook::rareAttribute;
    Layer* row = holder.addChild(Utility::createAttLab(attribute, anchor::topLeft, forgeLook::attributeSize, rare));
    row->setPosition(0, y);
    // Rows run downwards from firstRowY: after a first row 20 high, the next starts at 10 - 20 - 8
    // = -18. Truncating keeps the positions whole.
    y = std::trunc(y - row->height() - rowGap);
    // Only a row whose attribute is the engraved one goes on to get the mark.
    if (attribute.iAtt != shown->iEngraveAtt) continue;
    piece::put(*row, piece::image(engravedMark), anchor::right, {-2, -row->height() / 2})->setScale(0.5f);
  }
}

void ResetTab::doBtnReset() {
  const Piece current = piece();
  if (!current) return;
  // Checked before before_ is touched, so a reset that cannot be paid leaves the kept piece as it
  // was.
  if (!StonePrice(current->iLevel, StuffUse::Reset).affordable()) return GlobalEvent::handleNotEnoughGold();
  before_ = current;
  ForgeRequests::sendEquReset1(current->iPos);
  forgeLook::playSparks(*screen.node("reset_arrow"));
}

void ResetTab::eventReset_Succeed() {
  Utility::playSoundEffect(successSound);
  forgeLook::playSuccess(*targetSlot());
  // piece() gives the new attributes by now, so the old ones can only come from before_.
  refreshResetInfo(oldList, before_);
  refreshResetInfo(newList, piece());
}
