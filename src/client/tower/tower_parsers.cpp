/*
 * Copies floor, record and both attempt counts from a reply into the stored tower; the other tower
 * fields stay as they are.
 */
#include "client/tower/tower_parsers.h"

#include "client/client.h"
#include "client/tower/tower.h"
#include "core/constants/keys/adventure.h"

void NetPort::updateTowerInfo(const Reply& info) {
  TowerInfo& tower = model().tower;
  info.update(key::floor, tower.floor);
  info.update(key::record, tower.record);
  info.update(key::fCount, tower.fcount);
  info.update(key::bCount, tower.bcount);
}
