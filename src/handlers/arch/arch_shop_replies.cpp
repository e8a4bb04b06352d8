/*
 * Stores the replies about the arch check, shop and curios in model().arch and tells listeners
 * through events. addArchShopReplies binds the handlers through addArchRow, so their refusals
 * share one fallback. The curio list has to arrive before a reveal can change an entry, since
 * reveals address curios by index.
 */
#include "client/arch/arch.h"
#include "client/client.h"
#include "client/items/item_parsers.h"
#include "core/checked.h"
#include "core/constants/commands/adventure.h"
#include "core/constants/events/adventure.h"
#include "core/constants/keys/adventure.h"
#include "core/constants/keys/common.h"
#include "core/event_bus.h"
#include "handlers/arch/arch_rows.h"
#include "net/reply_table.h"

namespace {

ArchShopCurioUpData readCurio(const Reply& entry) {
  return {.curio = entry.integer(key::curio),
          .reveal1 = entry.integer(key::reveal1),
          .reveal2 = entry.integer(key::reveal2),
          .gold = entry.integer(key::gold)};
}

void dealArchCheck(const Reply& reply) {
  ArchState& arch = model().arch;
  arch.archCheckResult = reply.integer(key::result);
  arch.archCheckType = reply.integer(key::type);
  arch.archCheckNum = reply.integer(key::num);
  fire(event::eventKeyArchCheckResultGot);
}

void dealArchShop(const Reply& reply) {
  // Lists are kept by type, so a reply for one type leaves the others as they were.
  model().arch.archShop[reply.integer(key::type)] = reply.list(key::list, NetPort::getArchShopDataFromObj);
  fire(event::eventKeyArchShopGot);
}

void dealArchBuy() { showArchInfo("exchange_success"); }

/// The terms come once. After that the server sends only what the player holds.
void dealArchGetCurioReveal(const Reply& reply) {
  const ReplyArray list = reply.array(key::list);
  if (!list) return;

  auto& curios = model().arch.archCurios;
  if (curios.empty()) {
    curios = list.list(readCurio);
  } else {
    // Entries are matched by position and the shorter list sets the bound: with 4 curios held and
    // 3 sent, indexes 0 to 2 are updated and the last keeps its reveal2.
    for (int index = 0; index < list.count() && index < std::ssize(curios); ++index) {
      curios[index].reveal2 = list.object(index).integer(key::reveal2);
    }
  }
  fire(event::eventKeyArchShopGot);
}

// The success notice comes before the lookup, so it is shown even when no curio has that index;
// the event is then left out. Otherwise the cost is taken off locally: reveal2 of 30 with reveal1
// of 10 leaves 20.
void dealArchCurioReveal(const Reply& reply) {
  showArchInfo("curio_up_usccess");
  const int index = reply.integer(key::index);
  ArchShopCurioUpData* curio = findAt(model().arch.archCurios, index);
  if (!curio) return;
  curio->reveal2 = safeSubtract(curio->reveal2, curio->reveal1);
  fire(event::eventKeyArchCurioReveal, index);
}

}  // namespace

void addArchShopReplies(ReplyTable& table) {
  addArchRow(table, cmd::archCheck, dealArchCheck).firesOnFailure(event::eventKeyArchCheckFail);
  addArchRow(table, cmd::archGetShop, dealArchShop);
  addArchRow(table, cmd::archBuy, dealArchBuy).warns({{8, "use_fullbag"}});
  addArchRow(table, cmd::archGetCurioReveal, dealArchGetCurioReveal);
  addArchRow(table, cmd::archCurioReveal, dealArchCurioReveal);
}
