/*
 * Merges fighting values into a record that the caller owns, one key to a field. A RoleAttributes
 * may be passed, but its str, agi and sta are not touched here.
 */
#include "client/player/attribute_parsers.h"

#include "core/constants/keys/common.h"

void NetPort::updateAttributes(const Reply& values, Attributes& attributes) {
  values.update(key::hp, attributes.hp);
  values.update(key::sp, attributes.sp);
  values.update(key::spe, attributes.spe);
  values.update(key::max, attributes.max);
  values.update(key::min, attributes.min);
  values.update(key::def, attributes.def);
  values.update(key::hit, attributes.hit);
  values.update(key::dod, attributes.dod);
  values.update(key::cri, attributes.cri);
  values.update(key::bre, attributes.bre);
  values.update(key::tou, attributes.tou);
}
