/*
 * Builds dressed heroes and pets, stands them in their holders, and lists what they draw so that a
 * loader can read it first. The makers load sheets, make a sprite from an action file and dress
 * it; `stand` then swaps it for the holder's child with the same tag and starts its loop.
 * `ComingFigure` joins the two halves: it collects the list, waits for the pictures, and shows the
 * figure unless another was asked for meanwhile.
 */
#include "ui/figure/figures.h"

#include "core/checked.h"
#include "core/node_geometry.h"
#include "core/random.h"
#include "core/resource_paths.h"
#include "platform/engine/action/actions.h"
#include "ui/figure/figure_paths.h"

namespace {

constexpr Point shadowPosition{8, -15};
constexpr int shadowZ = -10;
constexpr int introPoses = 4;

constexpr int lowMount = 4;  // the only one whose saddle is at half its height
constexpr std::string_view speedGlow = "xiulian/x-12.png";
constexpr std::string_view seatedRider = "sit.act";

// The picture's number is one above the mount's: mount 4 is drawn by "xiulian/mounts5.png".
std::string mountPicture(int mount) { return fmt::format("xiulian/mounts{}.png", safeAdd(mount, 1)); }

void addShadow(Node& figure) {
  if (auto* shadow = figure.addChild(Sprite::create(Utility::getImagePath(figureShadow)), shadowZ)) {
    shadow->setPosition(shadowPosition);
  }
}

ActionSprite* stand(Node* holder, Owned<ActionSprite> figure, const FigurePlace& place) {
  if (holder) holder->removeChildByTag(place.tag);
  if (!figure) return nullptr;
  // Mirroring is a negative scale across only, so a mirrored figure at 0.8 gets -0.8 by 0.8 and
  // stays upright.
  figure->setScale(place.mirrored ? -place.scale : place.scale, place.scale);
  figure->setZ(place.z);
  figure->setTag(place.tag);
  figure->playAni(PlayMode::Loop);
  return Utility::addChildByAnchorPos(holder, std::move(figure), place.at, place.offset);
}

/// The pictures of a look's parts, but for its weapons.
std::vector<std::string> partPictures(int coatId) {
  std::vector<std::string> pictures;
  for (int tag = partTag::firstCoatPart; tag <= partTag::lastCoatPart; ++tag) {
    // Weapon tags sit in the middle of the range, and their pictures go by a weapon id that is not
    // known here, so the 0 passed below is never used. Ten names result, the right hand's twice
    // because both hands show it.
    if (tag != partTag::weapon && tag != partTag::secondWeapon)
      pictures.push_back(Utility::getImageNameWithPartsTag(tag, coatId, 0));
  }
  return pictures;
}

std::string vsPose(int pose) { return fmt::format("guochang-{}.act", pose); }

}  // namespace

ActionSprite* showFigure(Node* holder, const CoatFigure& figure, const FigurePlace& place) {
  return stand(holder, makeFigure(figure), place);
}

Owned<ActionSprite> makeFigure(const CoatFigure& figure) {
  if (figure.coatId < 0) return nullptr;
  return Utility::getWaitActSpriteWithCoat(figure.coatType, figure.coatId, figure.shadow, figure.evolved);
}

ActionSprite* showFigure(Node* holder, Owned<ActionSprite> figure, const FigurePlace& place) {
  return stand(holder, std::move(figure), place);
}

void ComingFigure::show(Node* holder, const CoatFigure& figure, const FigurePlace& place) {
  // The first function is called before this returns, but the second may run much later, so it
  // holds copies of the figure and the place, not references.
  show(
      holder, [figure](PreloadList& list) { preloadFigure(list, figure); },
      [holder, figure, place] { showFigure(holder, figure, place); });
}

void ComingFigure::show(Node* holder, const std::function<void(PreloadList&)>& preload, std::function<void()> show) {
  // A null holder leaves the count alone, so a request made earlier still stands.
  if (!holder) return;
  PreloadList pictures;
  preload(pictures);
  // Each request takes the next number and its callback keeps it. If a second request comes before
  // the first one's pictures are in, the first finds its 1 against a count of 2 and shows nothing,
  // whichever read ends sooner. The callback reads the count through a bare `this`, so this object
  // must outlive any callback that can still run.
  whenPicturesIn(pictures.filesWithSheets(), holder->guard([this, asked = ++asked_, show = std::move(show)] {
    if (asked == asked_) show();
  }));
}

void preloadFigure(PreloadList& list, const CoatFigure& figure) {
  if (figure.coatId < 0) return;
  list.addActionFile(Utility::getWaitActionPath(figure.coatType));
  std::vector<std::string> sheets;
  Utility::preLoadCurCoatImages(sheets, figure.coatType, figure.coatId);
  list.addSheets(sheets);
  std::vector<std::string> pictures = partPictures(figure.coatId);
  if (figure.shadow) pictures.emplace_back(figureShadow);
  list.addImages(pictures);
}

void preloadVsFigure(PreloadList& list, int coatType, int coatId) {
  if (coatId < 0) return;
  list.addSheets(Utility::coatSheets(coatType, coatId));
  // The pose is drawn by chance only when the figure is made, so the files of all four are listed.
  for (int pose = 1; pose <= introPoses; ++pose) list.addActionFile(vsPose(pose));
  list.addImages(partPictures(coatId));
}

ActionSprite* showFigure(Node* holder, const PetFigure& figure, const FigurePlace& place) {
  // The null figure still goes through `stand`, which removes the old one before it looks at the
  // new.
  if (figure.petId < 0) return stand(holder, nullptr, place);
  return stand(holder, Utility::getPetWaitActWithCoat(figure.petType, figure.petId, figure.shadow), place);
}

void preloadRiskUser(PreloadList& list, int mount) {
  list.addImages({mountPicture(mount), std::string(speedGlow)});
  list.addActionFile(seatedRider);
}

void addSpeedGlow(Node& holder, Point position) {
  auto* glow = holder.addChild(Sprite::createOrEmpty(Utility::getImagePath(speedGlow)), 1, speedGlowTag);
  glow->setScale(2.5f);
  glow->setPosition(position);
  // One second down to about half opacity and one second back up make a pulse of two seconds.
  glow->runAction(act::forever(act::sequence(act::fadeTo(1, 128), act::fadeTo(1, 255))));
}

namespace Utility {

Owned<ActionSprite> getWaitActSpriteWithCoat(int coatType, int coatId, bool withShadow, bool evolved) {
  auto figure = ActionSprite::spriteWithActionFile(getWaitActionPath(coatType), false);
  figure->changeCoat(coatId, true, noLook, evolved);
  if (withShadow) addShadow(*figure);
  return figure;
}

Owned<ActionSprite> getVsActSpriteWithCoat(int coatType, int coatId, bool evolved) {
  // `vsPose` only names a file, where `getWaitActionPath` also loads a sheet, so both sheets are
  // loaded here before the sprite is made.
  loadCoatImages(coatType, coatId);
  auto figure = ActionSprite::spriteWithActionFile(vsPose(getIntRandom(1, introPoses)), false);
  figure->changeCoat(coatId, false, noLook, evolved);
  return figure;
}

Owned<ActionSprite> getPetWaitActWithCoat(int petType, int petId, bool withShadow) {
  auto figure = ActionSprite::spriteWithActionFile(getPetWaitActionPath(petType), false);
  figure->changePet(petId);
  if (withShadow) addShadow(*figure);
  return figure;
}

Owned<Sprite> createRiskUser(int coatId, int mount, bool boosted) {
  auto mountSprite = Sprite::create(getImagePath(mountPicture(mount)));
  if (!mountSprite) return nullptr;
  mountSprite->setScale(0.4f);

  loadCoatImages(1, coatId);
  const Point saddle{0.5f, mount == lowMount ? 0.5f : 0.7f};
  auto* rider = addChildByAnchorPos(mountSprite.get(), ActionSprite::spriteWithActionFile(seatedRider, false), saddle);
  rider->changeCoat(coatId, false);
  // The glow hangs on the mount, not on the rider, so its place is given in the mount's space: the
  // 70 above the rider shrinks with the mount's scale of 0.4 to 28 outside it.
  if (boosted) addSpeedGlow(*mountSprite, rider->position() + Point{0, 70});

  const Action rise = act::moveBy(1, {0, 2});
  // The delay is drawn once, when the action is made, and repeats with every round, so mounts with
  // different draws bob out of step. The rise and its reverse cancel out, which keeps the mount
  // from creeping upwards.
  mountSprite->runAction(act::forever(act::sequence(act::delay(getRandom(1)), rise, rise.reversed())));
  return mountSprite;
}

}  // namespace Utility
