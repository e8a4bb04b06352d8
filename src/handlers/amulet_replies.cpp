/*
 * Applies replies about amulets and glyphs to the lists in model().amulet, then fires the events
 * that redraw them. List replies replace a whole list, while the others look up single entries by
 * position and edit, move or remove them. Upgrading is the longest path: it deducts charms, sets
 * the new level and score, reports the outcome, and adds any freed glyphs to the bag. Model
 * changes come before the events that announce them, so listeners read the new state.
 */
#include "handlers/amulet_replies.h"

#include <algorithm>
#include <utility>

#include "client/amulet/amulet.h"
#include "client/amulet/amulet_parsers.h"
#include "client/client.h"
#include "client/lookup.h"
#include "core/checked.h"
#include "core/constants/commands/inventory.h"
#include "core/constants/events/inventory.h"
#include "core/constants/events/session.h"
#include "core/constants/keys/common.h"
#include "core/constants/keys/inventory.h"
#include "core/event_bus.h"
#include "core/words.h"
#include "handlers/bag_updates.h"
#include "net/reply_table.h"
#include "ui/prompt/prompts.h"

namespace NetPort {
namespace {

/// The amulet that the reply is about; null when the player has none at its "pos".
Amulet* getAmulet(const Reply& reply) {
  // The position is used twice: amuletsAt chooses the list by it, and findBy then finds the amulet
  // within that list.
  const int pos = positionIn(reply, key::pos);
  return findBy(model().amulet.amuletsAt(pos), &Amulet::pos, pos);
}

// Appends to the glyph bag and replaces nothing, so it must run only once per reply or the glyphs
// would appear twice.
void addFreedGlyphs(const Reply& reply) {
  for (const Reply& glyph : reply.objects(key::bag)) model().amulet.glyphBag.push_back(createGlyph(glyph));
}

void dealAmuGetBag(const Reply& reply) {
  model().amulet.amuletBag = reply.list(key::list, createAmulet);
  fire(event::bagAmuletGetBag, AmuletBagKind::Amulets);
}

void dealAmuGetEqu(const Reply& reply) {
  model().amulet.amuletWorn = reply.list(key::list, createAmulet);
  fire(event::bagAmuletGetEqu);
}

/// Putting on and taking off are the same swap; the cell or the slot may be empty.
void swapAmulets(int cell, int slot) {
  AmuletState& amulets = model().amulet;
  // The amulet to put on leaves the bag before the other one enters it. In the reverse order both
  // would have the position cell, and the search could take out the wrong one. With cell 4 and
  // slot 101, the worn amulet gets 4 and the one from the bag gets 101. If one place is empty only
  // the other amulet moves; if both are, nothing changes.
  auto putOn = removeBy(amulets.amuletBag, &Amulet::pos, cell);
  if (auto takenOff = removeBy(amulets.amuletWorn, &Amulet::pos, slot)) {
    takenOff->pos = cell;
    amulets.amuletBag.push_back(std::move(*takenOff));
  }
  if (putOn) {
    putOn->pos = slot;
    amulets.amuletWorn.push_back(std::move(*putOn));
  }
}

void updateAmuletPos(const Reply& reply) {
  // A swap needs both positions. If either is missing the lists stay as they are and only the
  // event is fired.
  if (reply.has(key::pos) && reply.has(key::pos1)) swapAmulets(reply.integer(key::pos), reply.integer(key::pos1));
  fire(event::bagAmuletGetEqu);
}

AmuletRefine readRefine(const Reply& row) {
  return {.lv = row.integer(key::lv),
          .attr = row.integer(key::attr),
          .ene = row.integer(key::ene),
          .type = row.integer(key::type),
          .gold = row.integer(key::gold),
          .refine = row.integer(key::refine),
          .least = row.integer(key::least)};
}

void dealAmuUpgradeInfo(const Reply& reply) { model().amulet.amuletRefines = reply.list(key::list, readRefine); }

void dealAmuGlyphBagNum(const Reply& reply) {
  model().amulet.glyphLeast = reply.integer(key::least);
  fire(event::bagAmuletGlyphsBagNum, reply.integer(key::num));
}

void useCharmsFor(int level) {
  AmuletState& amulets = model().amulet;
  if (const auto row = amulets.getAmuletRefineByLv(level)) {
    // The count stops at 0: with 5 left and a row that takes 8, the result is 0 and not -3. A
    // level without a row leaves the count untouched.
    amulets.glyphLeast = std::max(0, safeSubtract(amulets.glyphLeast, row->least));
  }
}

/// Answers the data of "bag_amulet_uprefine". A "num" above 0 tells of a loss: of levels, or of the amulet itself.
int refine(Amulet& amulet, const Reply& reply) {
  // Must come before lv is overwritten, because the charge belongs to the level at which the
  // attempt began.
  useCharmsFor(amulet.lv);
  const int levelBefore = std::exchange(amulet.lv, reply.integer(key::lv));
  amulet.score = reply.integer(key::score);
  const bool rose = amulet.lv > levelBefore;
  const bool fell = amulet.lv < levelBefore;

  const int loss = reply.integer(key::num);
  // The level change and num together decide the outcome. From 5 to 6 with num 0 shows "refine_ok"
  // and returns 0. From 5 to 3 with num 2 warns of 2 and returns refineLostLevels. Staying at 5
  // with num 2 removes the amulet and returns 2.
  if (loss <= 0) {
    Utility::showInfoWithKey(rose ? "refine_ok" : fell ? "refine_fail1" : "refine_fail");
  } else if (fell) {
    Utility::showWarning(word("bagWord.plist", "label_upgradeinfo3", loss));
    return refineLostLevels;
  } else if (!rose) {
    // Do not use amulet after this line, as the reference may be to the element just removed.
    model().amulet.removeBagAmuletByPos(amulet.pos);
  }
  return loss;
}

void dealAmuUpgrade(const Reply& reply) {
  Amulet* amulet = getAmulet(reply);
  // When the amulet is not found no level or score is changed, and the reply's num is passed to
  // the event as it is. The glyphs and events below follow in both cases.
  const int outcome = amulet ? refine(*amulet, reply) : reply.integer(key::num);
  addFreedGlyphs(reply);
  fire(event::bagAmuletUpRefineRefreshBag);
  fire(event::bagAmuletUpRefine, outcome);
  fire(event::bagAmuletResetFine, 0);
  fire(event::refreshRoleInfo);
}

void dealAmuDisen(const Reply& reply) {
  model().amulet.removeBagAmuletByPos(positionIn(reply, key::pos));
  Utility::showInfoWithKey("disen_ok");
  addFreedGlyphs(reply);
  fire(event::bagAmuletGetBag, AmuletBagKind::Amulets);
  fire(event::bagAmuletGetEqu);
  fire(event::bagAmuletResetFine, reply.integer(key::num));
  fire(event::refreshRoleInfo);
}

void dealAmuSlot(const Reply& reply) {
  Amulet* amulet = getAmulet(reply);
  // hole is null both without an amulet and without a hole of that number; the message and the
  // event still follow.
  if (Glyph* hole = amulet ? amulet->findHole(reply.integer(key::pos2)) : nullptr) {
    hole->id = Glyph::empty;
    hole->attr = 0;
  }
  Utility::showInfoWithKey("slot_ok");
  fire(event::bagAmuletGetEqu);
}

void dealAmuEmbed(const Reply& reply) {
  // The reply names two positions: pos is the amulet's and pos1 the glyph's. The glyph leaves the
  // bag only if the amulet was found, so it does not vanish without being placed.
  if (Amulet* amulet = getAmulet(reply)) {
    amulet->score = reply.integer(key::score);
    updateAmuletHole(*amulet, reply.object(key::hole));
    model().amulet.removeBagGlyphByPos(positionIn(reply, key::pos1));
    fire(event::bagGlyphGetBag1, AmuletBagKind::Glyphs);
    fire(event::bagAmuletGetEqu);
  }
  Utility::showInfoWithKey("embed_ok");
}

void dealAmuUnembed(const Reply& reply) {
  Amulet* amulet = getAmulet(reply);
  if (!amulet) return;
  const int holeNumber = reply.integer(key::pos2);
  amulet->score = reply.integer(key::score);
  // If the reply carries no glyph, nothing is added to the bag, but the hole is still emptied
  // below. Otherwise the glyph remembers in its hole field the number of the hole it came from.
  if (const Reply freed = reply.object(key::bag)) {
    model().amulet.glyphBag.emplace_back(createGlyph(freed)).hole = holeNumber;
  }
  if (Glyph* hole = amulet->findHole(holeNumber)) hole->id = Glyph::empty;
  fire(event::bagAmuletUnembed, holeNumber);
  fire(event::bagGlyphGetBag1, AmuletBagKind::Glyphs);
  fire(event::bagAmuletGetEqu);
}

void updateGlyphList(const Reply& reply) {
  model().amulet.glyphBag = reply.list(key::list, createGlyph);
  fire(event::bagGlyphGetBag1, AmuletBagKind::Glyphs);
}

void dealAmuSameGlyphs(const Reply& reply) {
  model().amulet.sameGlyphs = reply.list(key::list, createGlyph);
  fire(event::bagAmuletSameGlyph);
}

void dealAmuUpGradeGlyphs(const Reply& reply) {
  const Reply raised = reply.object(key::bag);
  // Updated ahead of the removals below, which can shift the elements of glyphBag and make this
  // pointer stale.
  if (Glyph* glyph = findBy(model().amulet.glyphBag, &Glyph::pos, positionIn(raised, key::pos)))
    updateGlyph(*glyph, raised);
  AmuletState& amulets = model().amulet;
  // Takes the recorded positions and empties the record in one step, so a later upgrade cannot
  // remove glyphs at these positions again. Each position is cleared from both lists, sameGlyphs
  // and the bag.
  for (const int position : std::exchange(amulets.glyphsFedAsked, {})) {
    removeBy(amulets.sameGlyphs, &Glyph::pos, position);
    amulets.removeBagGlyphByPos(position);
  }
  Utility::showInfoWithKey("craft_suc");
  fire(event::bagAmuletUpgradeGlyphs);
}

void dealAmuDeleteGlyphs(const Reply& reply) {
  model().amulet.removeBagGlyphByPos(positionIn(reply, key::pos));
  fire(event::bagGlyphGetBag1, AmuletBagKind::Glyphs);
}

}  // namespace
}  // namespace NetPort

void addAmuletReplies(ReplyTable& table) {
  using namespace NetPort;
  table.add(cmd::amuGetBag, dealAmuGetBag);
  // A sort is answered with the complete list in its new order, so the handler for fetching the
  // bag can store it.
  table.add(cmd::amuSort, dealAmuGetBag);
  table.add(cmd::amuBuyAmuletBag).fires(event::bagAmuletGetBag, AmuletBagKind::Amulets);
  table.add(cmd::amuGetEqu, dealAmuGetEqu);
  table.add(cmd::amuEquip, updateAmuletPos);
  table.add(cmd::amuUnequip, updateAmuletPos).informs({{5, "unamulet_nonull"}}).warns({{8, "use_fullbag"}});

  table.add(cmd::amuUpgradeInfo, dealAmuUpgradeInfo);
  table.add(cmd::amuGlyphsBagNum, dealAmuGlyphBagNum);
  table.add(cmd::amuUpgrade, dealAmuUpgrade).warns({{8, "amulet_full_level"}, {13, "refine_no"}});
  table.add(cmd::amuDisen, dealAmuDisen).warns({{8, "use_fullbag"}});

  table.add(cmd::amuSlot, dealAmuSlot);
  table.add(cmd::amuEmbed, dealAmuEmbed).warns({{26, "amulet_refine_no"}});
  table.add(cmd::amuUnembed, dealAmuUnembed).warns({{8, "use_fullbag"}});

  table.add(cmd::amuGetBag1, updateGlyphList);
  table.add(cmd::amuSort1, updateGlyphList).fires(event::bagAmuletGetEqu);
  table.add(cmd::amuBuyGlyphsBag).fires(event::bagGlyphGetBag1, AmuletBagKind::Glyphs);
  table.add(cmd::amuSameGlyphs, dealAmuSameGlyphs);
  table.add(cmd::amuUpgradeGlyphs, dealAmuUpGradeGlyphs).warns({{8, "glyph_full_level"}});
  table.add(cmd::amuDelGlyphs, dealAmuDeleteGlyphs);
}
