/*
 * Draws the worn amulet of one set and its glyph holes, and turns taps and drops on them into
 * requests. `bind` ties the panel to its screen's nodes, and `refreshAmuletEqu` chooses the set
 * and draws it. Nothing is changed locally: the handlers read the client's model afresh, send a
 * request, and leave the drawing to the next refresh.
 */
#include "screens/home/bag/amulet_panel.h"

#include <fmt/format.h>

#include <utility>

#include "client/amulet/amulet_requests.h"
#include "client/bag/bag.h"
#include "client/client.h"
#include "client/player/offers.h"
#include "core/config/system.h"
#include "screens/home/bag/amulet_actions.h"
#include "ui/prompt/prompts.h"
#include "widgets/icons.h"
#include "widgets/item_cells.h"

namespace {

constexpr Point glyphInHole{0.5f, 0.4f};
constexpr int noGlyphPosition = -1;

// A hole's id tells its state: below `Glyph::empty` it is locked, equal to it open but empty,
// above it filled.
bool isLocked(const Glyph& hole) { return hole.id < Glyph::empty; }

std::string holeCaption(const Glyph* hole) {
  if (!hole || isLocked(*hole)) return word("btnWord.plist", "btn_open");
  return hole->id == Glyph::empty ? word("btnWord.plist", "btn_embed") : word("forgeWord.plist", "forge_5");
}

// Runs after the player has agreed to the price, so the amulet and the lock are checked once more.
// The request carries the hole's own number from the record, not the index in the array.
void handleOpenGlyph(const Amulet& asked, std::size_t hole) {
  const auto amulet = lookUpAgain(asked);
  if (amulet && isLocked(amulet->holes[hole])) AmuletRequests::sendAmuSlot(amulet->pos, amulet->holes[hole].hole);
}

}  // namespace

void AmuletPanel::bind(DragScreen& screen, std::function<std::optional<int>(const Node&)> amuletCell) {
  screen_ = &screen;
  amuletCell_ = std::move(amuletCell);
  slot_ = screen.node("btn_amuicon");
  // `set_` is read at the tap, so the handler follows later changes of set. Set 0 is worn at
  // position -1, set 1 at -2.
  screen.onTap(slot_, [this] { showAmuletInfoLayer(*screen_, wornAmuletPosition(set_), set_); });
  screen.onDrag(slot_, [this] { return pickUpAmulet(*slot_, wornAmuletPosition(set_)); });

  for (std::size_t hole = 0; hole < holes_.size(); ++hole) {
    // The map counts its nodes from 1: hole 0 has "btn_glyph1", hole 3 "btn_glyph4".
    const auto part = [&](std::string_view name) { return screen.node(fmt::format("{}{}", name, hole + 1)); };
    holes_[hole] = {part("btn_glyph"), part("icon_glyph"), part("icon_bg_glyph"), part("ttf_glyph")};
    screen.onTap(holes_[hole].button, [this, hole] { setBtnOpenGlyph(hole); });
  }
}

Found<Amulet> AmuletPanel::wornAmulet() const { return client().amulet.getAmuletByPos(wornAmuletPosition(set_)); }

void AmuletPanel::refreshAmuletEqu(int set) {
  // The set is kept even if the panel is not bound; only the drawing is skipped.
  set_ = set;
  if (!screen_) return;
  const auto amulet = wornAmulet();
  Utility::createAmuletIconBag(slot_, amulet ? &*amulet : nullptr);
  for (std::size_t hole = 0; hole < holes_.size(); ++hole) {
    drawHole(holes_[hole], amulet ? &amulet->holes[hole] : nullptr);
  }
}

void AmuletPanel::drawHole(const Hole& hole, const Glyph* glyph) {
  const bool filled = glyph && glyph->id > Glyph::empty;
  // The button opens a locked hole or empties a filled one. It is off for an empty hole, which is
  // filled by dragging, and without an amulet.
  screen_->setEnabled(hole.button, glyph && glyph->id != Glyph::empty);
  screen_->setVisible(hole.lock, !glyph || isLocked(*glyph));
  screen_->setText(hole.caption, holeCaption(glyph));
  Utility::createGlyphIconBag(hole.cell, filled ? glyph : nullptr, glyphInHole);
}

void AmuletPanel::setBtnOpenGlyph(std::size_t hole) {
  const auto amulet = wornAmulet();
  if (!amulet) return;
  const Glyph& glyph = amulet->holes[hole];
  if (isLocked(glyph)) {
    // The question keeps a copy of the amulet, so a yes that comes after the amulet was changed
    // for another opens nothing.
    const Callback open{*screen_, [asked = *amulet, hole] { handleOpenGlyph(asked, hole); }};
    Utility::confirmPrice("open_amuletSlot", open, g_sys_openAmuletSlot_diamond);
  } else if (glyph.id != Glyph::empty) {
    AmuletRequests::sendAmuUnembed(set_, noGlyphPosition, glyph.hole);
  }
}

// Looks the amulet up when the drag starts and again at the drop, so one that has moved meanwhile
// is not sent. An empty position starts no drag.
std::optional<Cargo> AmuletPanel::pickUpAmulet(Node& cell, int position) {
  const auto amulet = client().amulet.getAmuletByPos(position);
  if (!amulet) return std::nullopt;
  return Cargo{.icon = Utility::createAmuletIcon(*amulet),
               .lifted = cell.childByTag(cellIconTag),
               .onDrop = [this, picked = *amulet](Node& target) {
                 if (lookUpAgain(picked)) placeAmulet(picked, target);
               }};
}

std::optional<Cargo> AmuletPanel::pickUpGlyph(int position) {
  const auto glyph = client().amulet.getGlyphByPos(position);
  if (!glyph) return std::nullopt;
  return Cargo{.icon = Utility::createGlyphIcon(*glyph), .onDrop = [this, picked = *glyph](Node& target) {
                 if (lookUpAgain(picked)) placeGlyph(picked, target);
               }};
}

// A worn amulet can only go to a cell for which `amuletCell_` gives a position, and one from the
// bag only to the slot. Other targets are ignored. Putting on also needs a coat in the set.
void AmuletPanel::placeAmulet(const Amulet& amulet, const Node& target) const {
  if (position::isWorn(amulet.pos)) {
    if (const auto cell = amuletCell_(target)) AmuletRequests::sendAmuUnequip(*cell, set_);
  } else if (&target == slot_) {
    const bool hasCoat = client().bag.getItemByPos(position::coat(set_)) != nullptr;
    hasCoat ? AmuletRequests::sendAmuEquip(amulet.pos, set_) : Utility::showInfoWithKey("no_coat");
  }
}

void AmuletPanel::placeGlyph(const Glyph& glyph, const Node& target) const {
  const auto amulet = wornAmulet();
  if (!amulet) return;
  for (std::size_t hole = 0; hole < holes_.size(); ++hole) {
    // Only an open, empty hole takes the glyph; a drop on a locked or filled one sends nothing.
    if (holes_[hole].cell == &target && amulet->holes[hole].id == Glyph::empty) {
      AmuletRequests::sendAmuEmbed(set_, glyph.pos, amulet->holes[hole].hole);
    }
  }
}
