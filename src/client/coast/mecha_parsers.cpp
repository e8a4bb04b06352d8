/*
 * Turns server replies about mechas into the client's structs. The get functions build a fresh
 * value from a full object, while the update functions write a partial reply into a mecha that the
 * caller already holds. updateGrowth serves both ways, and readPartProgress reads the part fields
 * that full and upgrade replies share.
 */
#include "client/coast/mecha_parsers.h"

#include "client/battle/battle_parsers.h"
#include "client/player/attribute_parsers.h"
#include "core/constants/keys/adventure.h"
#include "core/constants/keys/common.h"

namespace {

/// A part's progress, without what it is.
DefCoastMechaEqu readPartProgress(const Reply& part) {
  return {.id = part.integer(key::id),
          .lv = part.integer(key::lv),
          .exp = part.integer(key::exp),
          .upexp = part.integer(key::upExp),
          .val = part.integer(key::val)};
}

DefCoastMechaEqu readPart(const Reply& part) {
  DefCoastMechaEqu read = readPartProgress(part);
  read.name = part.text(key::name);
  read.attr = part.integer(key::attr);
  return read;
}

// Works key by key, so a key missing from the reply leaves that field as it was.
void updateGrowth(const Reply& mecha, DefCoastMechaInfo& info) {
  mecha.update(key::mid, info.mid);
  mecha.update(key::lv, info.lv);
  mecha.update(key::exp, info.exp);
  mecha.update(key::upExp, info.upexp);
  mecha.update(key::cid, info.cid);
  mecha.update(key::wid, info.wid);
  NetPort::updateAttributes(mecha, info);
}

}  // namespace

DefCoastMechaMain NetPort::getLeagueMechaFromObj(const Reply& mecha) {
  return {.uname = mecha.text(key::uName),
          .uid = mecha.integer(key::uid),
          .mname = mecha.text(key::mName),
          .mid = mecha.integer(key::mid),
          .cid = mecha.integer(key::cid),
          .lv = mecha.integer(key::lv),
          .exp = mecha.integer(key::exp),
          .upexp = mecha.integer(key::upExp),
          .durable = mecha.integer(key::durable)};
}

DefCoastShopMecha NetPort::getShopMechaFromObj(const Reply& mecha) {
  return {.id = mecha.integer(key::id),
          .name = mecha.text(key::name),
          .cid = mecha.integer(key::cid),
          .desc = mecha.text(key::desc),
          .hon = mecha.integer(key::hon),
          .buy = mecha.flag(key::buy),
          .skills = readSkillSlots(mecha, BattleHero::noSkill)};
}

DefCoastMechaInfo NetPort::getMechaInfoFromObj(const Reply& mecha) {
  DefCoastMechaInfo info;
  updateGrowth(mecha, info);
  info.uid = mecha.integer(key::uid);
  info.uname = mecha.text(key::uName);
  info.name = mecha.text(key::name);
  info.durable = mecha.integer(key::durable);
  info.skills = readSkillSlots(mecha, BattleHero::noSkill);
  info.equs = mecha.list(key::pSkill, readPart);
  return info;
}

void NetPort::updateTrainedMecha(const Reply& mecha, DefCoastMechaInfo& info) {
  updateGrowth(mecha, info);
  // sk0 stands for the whole set: without it the old skills stay, even if other slots were sent.
  if (mecha.has(key::sk0)) info.skills = readSkillSlots(mecha, 0);
}

void NetPort::updateUpgradedMecha(const Reply& mecha, DefCoastMechaInfo& info) {
  Attributes& attributes = info;
  // Clears the attribute part alone, not the rest of the mecha. An attribute that the reply omits
  // therefore ends at its default, not at its old value.
  attributes = {};
  updateAttributes(mecha, attributes);
  info.mid = mecha.integer(key::mid);
  // Here the key holds one object, not a list. It replaces all the parts with a single one, whose
  // name and attr stay at their defaults.
  if (const Reply part = mecha.object(key::pSkill)) info.equs = {readPartProgress(part)};
}
