#pragma once

#include <functional>

#include "ui/figure/action_sprite.h"
#include "ui/router/preload_list.h"

/// A waiting hero. Most screens show every coat on skeleton 1, with its shadow.
struct CoatFigure {
  int coatId = noLook;
  int coatType = 1;
  bool shadow = true;
  bool evolved = false;
};

/// A waiting pet.
struct PetFigure {
  int petId = noLook;
  int petType = 1;
  bool shadow = true;
};

/// Where a figure stands in its holder.
struct FigurePlace {
  /// The tag of a figure in its holder, unless the screen has a use for another.
  static constexpr int usualTag = 100;

  /// Fractions of the holder's size.
  Point at = anchor::centre;
  Point offset;
  float scale = 1;
  /// Facing left.
  bool mirrored = false;
  int z = 0;
  int tag = usualTag;
};

/// Shows a dressed figure, looping its waiting animation, in place of the holder's child with the same tag:
///
///     showFigure(holder, CoatFigure{.coatId = master.icon}, {.at = {0.6f, 0.2f}, .mirrored = true});
///
/// A look below 0 only takes the old figure away. That, or a null holder, answers null.
ActionSprite* showFigure(Node* holder, const CoatFigure& figure, const FigurePlace& place = {});
ActionSprite* showFigure(Node* holder, const PetFigure& figure, const FigurePlace& place = {});
/// The same in two steps, for a screen that makes its figures in one frame and shows them in another: the dressed
/// figure, null for a look below 0, and then its showing, which also starts its animation.
Owned<ActionSprite> makeFigure(const CoatFigure& figure);
ActionSprite* showFigure(Node* holder, Owned<ActionSprite> figure, const FigurePlace& place = {});

/// The picture under a figure that has a shadow.
inline constexpr std::string_view figureShadow = "shadow.png";

/// A figure in a place that a reply may redraw with a look that nothing has read yet: it stands in its holder once its
/// pictures are read off the main thread, what stood there staying until then; of two asked for in turn, the later has
/// the last word. It is a member of its screen.
class ComingFigure {
 public:
  void show(Node* holder, const CoatFigure& figure, const FigurePlace& place = {});
  /// Any figure: `preload` lists what `show` draws.
  void show(Node* holder, const std::function<void(PreloadList&)>& preload, std::function<void()> show);

 private:
  unsigned asked_ = 0;
};

/// What a figure of that look draws, for a loader to read ahead: its skeleton's pictures, those of its parts that no
/// sheet holds, and its shadow (an evolved look's own parts are not among them).
void preloadFigure(PreloadList& list, const CoatFigure& figure);

/// What the card before a battle draws of a hero in that look, in any of its poses.
void preloadVsFigure(PreloadList& list, int coatType, int coatId);

/// What a runner on that mount draws, for a loader to read ahead: the mount, the seated rider's skeleton and the
/// glow of one sped up (the rider's coat is a sheet, which is read off the main thread as it is loaded).
void preloadRiskUser(PreloadList& list, int mount);

/// The pulsing mark of a runner who is sped up.
inline constexpr int speedGlowTag = 100;
void addSpeedGlow(Node& holder, Point position);

// Dressed figures that are not yet playing.
namespace Utility {

Owned<ActionSprite> getWaitActSpriteWithCoat(int coatType, int coatId, bool withShadow, bool evolved = false);
/// In one of the four poses of the card before a battle.
Owned<ActionSprite> getVsActSpriteWithCoat(int coatType, int coatId, bool evolved = false);
Owned<ActionSprite> getPetWaitActWithCoat(int petType, int petId, bool withShadow);

/// A bobbing mount with the hero on it, and a glow when `boosted`. Null when the mount has no picture.
Owned<Sprite> createRiskUser(int coatId, int mount, bool boosted);

}  // namespace Utility
