#pragma once

#include <string>
#include <string_view>

#include "core/engine_names.h"
#include "core/item_ids.h"
#include "platform/engine/drawable/sprite.h"
#include "ui/router/preload_list.h"

struct ActivityItem;
struct Amulet;
struct EmhItem;
struct Glyph;

// The pictures of whatever the player can own, win or learn. The numbers come from the server, which may know more than
// the resources do: ANY OF THESE BUT THE HEADS MAY ANSWER NULL, which is only logged. `addChild` and
// `addChildInCenterPos` take null.
namespace Utility {

/// A box goes by its icon id. `variant` tells the levels of a gem apart; a `level` above 0 adds a badge.
Owned<Sprite> createItemIcon(ItemKind kind, int id, int variant = 0, int level = 0);
/// Currencies and other rewards that are no items; null for any other id.
Owned<Sprite> createItemIconEx(int id);
Owned<Sprite> getIconSprite(const EmhItem& item);
/// Any reward, currency or item, with its upgrade mark.
Owned<Sprite> createActivityItemIcon(const ActivityItem& item);
/// What that draws where it does not wait for its picture itself, as a soul's flame, for a screen to read ahead.
void preloadActivityItemIcon(PreloadList& list, const ActivityItem& item);

Owned<Sprite> createCoatIcon(int look);
/// For a coat icon that is a frame of the sheet which bears its name.
Owned<Sprite> createCoatIconWithSpriteFrameName(std::string_view path);
/// Never null: a coat that the resources do not know yet, as a rival's may be, has a blank head of the usual size, so
/// that a list of players draws on without its portrait.
Owned<Sprite> createCoatHeadIconWithDesCoatId(int look);
Owned<Sprite> createCoatHeadIcon(int coatItemId);

Owned<Sprite> createSkillIcon(int skill);
std::string skillIconFile(int skill);
std::string amuletIconFile(const Amulet& amulet);
std::string wizardSkillIconFile(int skill);
Owned<Sprite> createPetSkillIcon(int skill, int level = 0);
/// The file of that icon; empty for a number that has none.
std::string petSkillIconFile(int skill, int level = 0);
Owned<Sprite> createPetEvolveSkillIcon(int skill);
/// The file of that icon, as `createPetEvolveSkillIcon` asks for it; empty for a number that has none.
std::string petEvolveSkillIconFile(int skill);
Owned<Sprite> createPetSkillIconForBattle(int slot, int level, int type);
Owned<Sprite> createCoatEvolveSkillIcon(int skill);
std::string coatEvolveSkillIconFile(int skill);
Owned<Sprite> createWizardIcon(int totem);
Owned<Sprite> createWizardSkillIcon(int skill);

Owned<Sprite> createAmuletIcon(const Amulet& amulet);
Owned<Sprite> createGlyphIcon(const Glyph& glyph);
/// The living flame, which has no size.
Owned<Sprite> createSoulIcon(int grade, bool locked);
/// What that draws for every grade, locked or not, for a screen's loader to read ahead.
void preloadSoulIcons(PreloadList& list);
/// A still picture with its name and figures.
Owned<Sprite> createSoulIcon(int grade, int attribute, int level, int exp);

Owned<Sprite> createLandIcon(int pen);
inline constexpr int landKinds = 4;
std::string landIconFile(int pen);
/// Face 0 is a question mark.
Owned<Sprite> createDiceIcon(int face);
Owned<Sprite> createRideIcon(int ride, int level);
/// Adds the icon at the holder's centre, made smaller, once its picture is in, where its larger side is wider than
/// the holder. Null is passed over.
Sprite* addIconWithin(Node* holder, Owned<Sprite> icon);
/// Adds the icon at the holder's centre, scaled to the holder's width once its picture is in. Null is passed over.
Sprite* addIconAcross(Node* holder, Owned<Sprite> icon);

/// What something is paid in: 1 to 7 the kinds of stone, 8 gold, 9 diamonds, 10 energy, 11 reputation coins, 12
/// coupons, 13 refine stones.
Owned<Sprite> createExpendIcon(int type);

}  // namespace Utility
