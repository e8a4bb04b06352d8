/*
 * Finds amulets and glyphs in the client's model by position, and opens their details with buttons
 * that send requests. A popup can stay open while the bag changes, so each button keeps a copy of
 * the thing and looks it up again before it acts. `actOn` makes that check, and `askFirst` and
 * `openWorkshop` are built on it.
 */
#include "screens/home/bag/amulet_actions.h"

#include <functional>
#include <utility>

#include "client/amulet/amulet_requests.h"
#include "client/bag/positions.h"
#include "client/client.h"
#include "client/items/info_popups.h"
#include "client/player/offers.h"
#include "core/screen.h"
#include "ui/prompt/prompts.h"
#include "ui/router/router.h"

namespace {

constexpr int popupZ = 1000;
constexpr int anyBagPosition = -1;

/// A call-back that acts on the amulet's or glyph's position, provided that it is still there.
template <class Thing>
Callback actOn(Node& screen, const Thing& thing, std::function<void(int position)> action) {
  return {screen, [thing, action = std::move(action)] {
            // The type of `thing` picks the overload of `lookUpAgain`. If the thing has gone, the
            // press does nothing.
            if (lookUpAgain(thing)) action(thing.pos);
          }};
}

// Checks twice: once when the button is pressed and again when the player confirms, as the bag may
// change in between. `key` is kept as a view, so its text must outlive the popup, as a literal
// does.
template <class Thing>
Callback askFirst(Node& screen, const Thing& thing, std::string_view key, std::function<void(int position)> action) {
  const Callback onConfirm = actOn(screen, thing, std::move(action));
  return actOn(screen, thing, [key, onConfirm](int) { Utility::confirmPrice(key, onConfirm, 0); });
}

template <class Thing>
Callback openWorkshop(Node& screen, const Thing& thing, LayerId id) {
  return actOn(screen, thing, [&screen, id](int position) { openPopupOn(screen, id, PopupOpenStyle::Dim, position); });
}

InfoPopup* addCentred(Node& screen, Owned<InfoPopup> popup) {
  if (!popup) return nullptr;
  // Works in the screen's own coordinates: with the middle at (480, 320) and the popup's own
  // centre at (150, 100), it goes to (330, 220).
  popup->setPosition(screen.toLocal(Utility::getScreenRect().centre()) - popup->getRect().centre());
  return screen.addChild(std::move(popup), popupZ);
}

}  // namespace

Found<Amulet> lookUpAgain(const Amulet& amulet) {
  const auto current = client().amulet.getAmuletByPos(amulet.pos);
  // Another id at the same position counts as gone. Otherwise the answer is the model's present
  // record, not the caller's older copy.
  return current && current->id == amulet.id ? current : std::nullopt;
}

Found<Glyph> lookUpAgain(const Glyph& glyph) {
  const auto current = client().amulet.getGlyphByPos(glyph.pos);
  return current && current->id == glyph.id ? current : std::nullopt;
}

void showAmuletInfoLayer(Node& screen, int position, int set) {
  const auto amulet = client().amulet.getAmuletByPos(position);
  const bool worn = position::isWorn(position);
  InfoPopup* popup = amulet ? addCentred(screen, Utility::createAmuletInfoLayer(*amulet, worn)) : nullptr;
  if (!popup) return;

  // `worn` is settled when the popup opens. Taking off names no target cell and ignores `from`;
  // putting on needs it.
  const auto putOnOrTakeOff = [worn, set](int from) {
    worn ? AmuletRequests::sendAmuUnequip(anyBagPosition, set) : AmuletRequests::sendAmuEquip(from, set);
  };
  // A popup exists only if the amulet was found, so `*amulet` holds a value from here on.
  popup->setBtnLeftCallFunc(actOn(screen, *amulet, putOnOrTakeOff), true);
  popup->setBtnRightCallFunc(openWorkshop(screen, *amulet, LayerId::AmuletRefine), true);
  popup->setBtnResolve(askFirst(screen, *amulet, "disen_amulet", AmuletRequests::sendAmuDisen));
}

void showGlyphInfoLayer(Node& screen, int position) {
  const auto glyph = client().amulet.getGlyphByPos(position);
  InfoPopup* popup = glyph ? addCentred(screen, Utility::createGlyphInfoLayer(*glyph)) : nullptr;
  if (!popup) return;
  popup->setBtnLeftCallFunc(openWorkshop(screen, *glyph, LayerId::GlyphCompose), true);
  popup->setBtnRightCallFunc(askFirst(screen, *glyph, "confirm_del_glyph", AmuletRequests::sendAmuDeleteGlyphs), true);
}
