/*
 * Sends the commands for amulets and glyphs: a function packs its arguments under the keys of the
 * command and passes them to send, without handling the reply. Three functions also use the shared
 * amulet state. Raising a glyph records which positions were offered, isSendAmuGetEqu looks at the
 * worn list before asking, and forgetSameGlyphs empties the list of candidates.
 */
#include "client/amulet/amulet_requests.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <string>
#include <string_view>
#include <utility>

#include "client/amulet/amulet.h"
#include "client/client.h"
#include "client/player/player_queries.h"
#include "client/request.h"
#include "core/constants/commands/inventory.h"
#include "core/constants/keys/common.h"
#include "core/constants/keys/inventory.h"

void AmuletRequests::sendAmuGetBag(int page) { send(cmd::amuGetBag, {{key::page, page}}); }

void AmuletRequests::sendAmuSort(int page) { send(cmd::amuSort, {{key::page, page}}); }

void AmuletRequests::sendAmuBuyAmuletPage() { send(cmd::amuBuyAmuletBag); }

void AmuletRequests::sendAmuGetEqu() { send(cmd::amuGetEqu); }

void AmuletRequests::sendAmuEquip(int pos, int set) { send(cmd::amuEquip, {{key::pos, pos}, {key::idx, set}}); }

void AmuletRequests::sendAmuUnequip(int pos, int set) { send(cmd::amuUnequip, {{key::pos, pos}, {key::idx, set}}); }

void AmuletRequests::sendAmuUpGradeInfo() { send(cmd::amuUpgradeInfo); }

void AmuletRequests::sendAmuGlyphBagNum() { send(cmd::amuGlyphsBagNum); }

void AmuletRequests::sendAmuUpgrade(int pos, bool useCharms) {
  send(cmd::amuUpgrade, {{key::pos, pos}, {key::use, useCharms}});
}

void AmuletRequests::sendAmuDisen(int pos) { send(cmd::amuDisen, {{key::pos, pos}}); }

// Here "pos" is the amulet and "pos2" the hole.
void AmuletRequests::sendAmuSlot(int pos, int hole) { send(cmd::amuSlot, {{key::pos, pos}, {key::pos2, hole}}); }

// The amulet is named by its set, not by a bag position; "pos1" is the glyph and "pos2" the hole.
void AmuletRequests::sendAmuEmbed(int set, int glyphPos, int hole) {
  send(cmd::amuEmbed, {{key::idx, set}, {key::pos1, glyphPos}, {key::pos2, hole}});
}

void AmuletRequests::sendAmuUnembed(int set, int glyphPos, int hole) {
  send(cmd::amuUnembed, {{key::idx, set}, {key::pos1, glyphPos}, {key::pos2, hole}});
}

void AmuletRequests::sendAmuGetBag1(int page) { send(cmd::amuGetBag1, {{key::page, page}}); }

void AmuletRequests::sendAmuSort1(int page) { send(cmd::amuSort1, {{key::page, page}}); }

void AmuletRequests::sendAmuBuyGlyphPage() { send(cmd::amuBuyGlyphsBag); }

void AmuletRequests::sendAmuSameGlyphs(int pos, int attribute) {
  send(cmd::amuSameGlyphs, {{key::pos, pos}, {key::attr, attribute}});
}

void AmuletRequests::sendAmuUpGradeGlyphs(int pos1, int idx, int pos2, std::vector<int> food) {
  // The text has to be built before the list is moved away on the next line. Positions 4, 7 and 9
  // become "4,7,9"; an empty list gives an empty text.
  const std::string foodPositions = fmt::format("{}", fmt::join(food, ","));
  // A later raise replaces these positions, so they describe the last request only.
  model().amulet.glyphsFedAsked = std::move(food);
  send(cmd::amuUpgradeGlyphs, {{key::idx, idx}, {key::pos1, pos1}, {key::pos2, pos2}, {key::poses, foodPositions}});
}

void AmuletRequests::sendAmuDeleteGlyphs(int pos) { send(cmd::amuDelGlyphs, {{key::pos, pos}}); }

void AmuletRequests::isSendAmuGetEqu() {
  // An empty list counts as not known, so with nothing worn each call asks again while isOpenArch
  // holds.
  if (model().amulet.amuletWorn.empty() && Utility::isOpenArch()) sendAmuGetEqu();
}

void forgetSameGlyphs() { model().amulet.sameGlyphs.clear(); }
