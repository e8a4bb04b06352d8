/*
 * Shows five reward boxes, each with a button to collect it and a picture that tells what it
 * holds. Init wires the slots with their buttons off and asks the server for the boxes; the
 * refresh event then sets each button, caption and glow from the client's state. Pressing a
 * picture opens the contents at once if the bag knows them, and otherwise requests them and opens
 * them when their event arrives.
 */
#include "screens/adventure/chaltour/chaltour_box_layer.h"

#include <fmt/format.h>

#include <string>

#include "client/bag/bag.h"
#include "client/bag/bag_requests.h"
#include "client/chaltour/chaltour.h"
#include "client/chaltour/chaltour_requests.h"
#include "client/client.h"
#include "client/items/info_popups.h"
#include "client/tutorial/tutorial_openers.h"
#include "core/checked.h"
#include "core/config/adventure.h"
#include "core/constants/events/adventure.h"
#include "core/constants/events/inventory.h"
#include "core/words.h"
#include "ui/figure/action_sprite.h"
#include "widgets/pieces.h"

namespace {

constexpr int slots = 5;
// The states of a box's `rec`. Any other value leaves the slot's button and caption as they were.
constexpr int ahead = 1, ready = 2, collected = 3;

std::string ofSlot(std::string_view stem, int slot) { return fmt::format("{}{}", stem, slot); }

}  // namespace

bool ChalTourBoxLayer::init() {
  if (!build(LayerId::ChalTourBox)) return false;
  for (int slot = 0; slot < slots; ++slot) {
    // Stays off until a refresh reports the box as ready.
    setEnabled(ofSlot("btn_get", slot), false);
    onTap(ofSlot("btn_get", slot), [this, slot] { receiveBox(slot); });
    onTap(ofSlot("btn_box", slot), [this, slot] { checkBox(slot); });
    // A box for which the server sent no win count says nothing of it.
    const int* wins = findAt(g_chaltour_vWinCount, slot);
    setText(ofSlot("lab_limit", slot), wins ? word("fight16Word.plist", "getbox_limit2", *wins) : "");
  }
  // The listeners are in place before the request goes out, so its answer finds them.
  listen(event::refreshChalTourBox, &ChalTourBoxLayer::event_refresh_box);
  listen(event::checkBoxInfo, &ChalTourBoxLayer::event_check_boxinfo);
  ChaltourRequests::sendChaltourGetBox();
  Utility::checkTeach(*this);
  return true;
}

// A slot is drawn by the box's number, of the first five in the list.
void ChalTourBoxLayer::event_refresh_box() {
  const std::vector<ChalTop16Box>& boxes = client().chaltour.boxes;
  for (std::size_t i = 0; i < boxes.size() && i < slots; ++i) {
    const ChalTop16Box& box = boxes[i];
    // Types count from 1 and slots from 0, so type 3 is drawn in slot 2. A type outside 1 to 5 has
    // no slot and is skipped.
    if (box.type < 1 || box.type > slots) continue;
    const int slot = box.type - 1;
    Node* picture = node(ofSlot("btn_box", slot));
    // Takes away the glow of an earlier refresh, which would otherwise pile up, or stay on a box
    // that has since been collected.
    picture->removeAllChildren();
    const std::string button = ofSlot("btn_get", slot), caption = ofSlot("lab_getword", slot);
    switch (box.rec) {
      case ahead:
      case ready: {
        setEnabled(button, box.rec == ready);
        setText(caption, word("btnWord.plist", "btn_get"));
        // A box still ahead shares the caption with a ready one, but gets no glow.
        if (box.rec != ready) break;
        Owned<ActionSprite> glow = ActionSprite::spriteWithActionFile(readyGlow);
        glow->playAni(PlayMode::Loop);
        piece::put(*picture, std::move(glow), anchor::centre, picture->size().centre());
        break;
      }
      case collected:
        setEnabled(button, false);
        setText(caption, word("btnWord.plist", "btn_get2"));
        break;
      default: break;
    }
  }
}

// The server knows which box is due, whichever is pressed.
void ChalTourBoxLayer::receiveBox(int /*slot*/) { ChaltourRequests::sendChaltourRecBox(); }

void ChalTourBoxLayer::checkBox(int position) {
  // Until the list has arrived there is no box at any position, and the press does nothing.
  const ChalTop16Box* box = findAt(client().chaltour.boxes, position);
  if (!box) return;
  if (ItemRef contents = client().bag.getBoxItemById(box->id)) {
    Utility::createItemInfoLayer(this, std::move(contents));
  } else {
    // Nothing opens yet: event_check_boxinfo shows the contents once they are fetched.
    BagRequests::sendItemGetBox(box->id);
  }
}

void ChalTourBoxLayer::event_check_boxinfo() {
  const ItemList& fetched = client().bag.boxItems;
  // Shows the last entry of the fetched list; an empty list opens nothing.
  if (!fetched.empty()) Utility::createItemInfoLayer(this, fetched.back());
}
