#include "sandbox/server/hooks.h"

namespace sandbox {
namespace {

sfs::Object* listedRoom(Exchange& exchange) {
  for (sfs::Value& entry : exchange.keptList("archRooms")) {
    auto* room = entry.get<sfs::Object>();
    if (room && room->getOr("no", 0) == exchange.integer("no")) return room;
  }
  return nullptr;
}

/// The first visit lists the room and uses the oxygen that the answer names; another tells the oxygen as it is.
void enterRoom(Exchange& exchange) {
  const sfs::Value* used = exchange.answer.find("num");
  if (listedRoom(exchange)) {
    if (used) exchange.answer.put("num", exchange.role.kept["archOxygen"]);
    return;
  }
  exchange.keptList("archRooms")
      .push_back(
          sfs::Object{{"no", exchange.integer("no")}, {"type", exchange.answer.getOr("type", 0)}, {"status", 0}});
  if (used) exchange.role.kept.put("archOxygen", *used);
}

void finishRoom(Exchange& exchange) {
  if (sfs::Object* room = listedRoom(exchange)) room->put("status", 1);
}

}  // namespace

void addArchHooks(Hooks& hooks) {
  hooks["arch.enter"] = enterRoom;
  hooks["arch.reward2"] = finishRoom;
  hooks["arch.exchange"] = finishRoom;
}

}  // namespace sandbox
