/*
 * Shows what a player has gained, as a picture with its amount that floats up over the running
 * scene or stays on a screen. The many ways in turn their input into a `Gain` and a `GainShow` and
 * end in one `showGetItem`, which picks the picture, adds the digits once its size is known and
 * runs the timed rise. Batches are spread out by index alone: each call starts its own wait, and
 * nothing is queued.
 */
#include "widgets/rewards.h"

#include <fmt/format.h>

#include "client/bag/bag.h"
#include "client/client.h"
#include "client/player/player.h"
#include "core/checked.h"
#include "core/resource_paths.h"
#include "core/screen.h"
#include "core/words.h"
#include "platform/engine/action/actions.h"
#include "platform/engine/scene/director.h"
#include "platform/engine/scene/scene.h"
#include "ui/router/router.h"
#include "widgets/icons.h"
#include "widgets/pieces.h"

RewardType starOfGrade(int grade) {
  // Grade 1 is `Star1` itself and grade 4 the third value after it, so the four stars must stay
  // consecutive in the enum.
  return static_cast<RewardType>(safeAdd(grade, static_cast<int>(RewardType::Star1) - 1));
}

namespace Utility {
namespace {

constexpr float secondsApart = 0.75f, hopSeconds = 0.15f, fadeSeconds = 2;
constexpr int gainZ = 10;

Owned<Sprite> pictureOf(const Gain& gain) {
  if (gain.type == RewardType::Text) return piece::text(gain.text);
  if (gain.type != RewardType::Item) return piece::pictureIfAny(rewardPicture(gain.type));
  // A box is drawn by its `boxIcon`, the other kinds by their id.
  const ItemKind kind = gain.kind == ItemKind::None ? getItemType(gain.id) : gain.kind;
  return createItemIcon(kind, kind == ItemKind::Box ? gain.boxIcon : gain.id);
}

// Stands in for a missing picture, so that the amount still shows. It has no width, which leaves
// the digits centred alone, and the height of the count digits.
Owned<Sprite> blankPicture() {
  auto blank = Sprite::create();
  blank->setSize({0, 42});
  return blank;
}

/// The picture grows by the digits, so that the two are centred together.
GlyphLabel* append(Sprite& picture, Owned<GlyphLabel> digits) {
  // The digits must be placed before the picture is widened, as they start at its old right edge.
  // A picture 60 wide with digits 90 wide becomes 150, and a second call goes on from there.
  GlyphLabel* added = piece::put(picture, std::move(digits), anchor::left, picture.size().at(anchor::right));
  picture.setSize({picture.width() + added->width(), picture.height()});
  return added;
}

constexpr std::string_view criticalDigitsPicture = "criticalNumber.png";

Owned<GlyphLabel> criticalDigits(int multiplier) {
  // This strip starts at ".", two characters before "0", and not at "0" as the count digits do.
  auto digits = GlyphLabel::create(fmt::format(":{}", multiplier), getOthersPath(criticalDigitsPicture), {56, 78}, '.');
  digits->setScale(0.8f);
  return digits;
}

Action hop(float scale) { return act::spawn(act::moveBy(hopSeconds, {0, 5}), act::scaleTo(hopSeconds, scale)); }

Action floatUp(float wait) {
  // After the wait the picture swells and shrinks back in 0.3 seconds, then rises and fades for 2
  // and removes itself. The moves add up to 5 + 5 + 40 = 50.
  return act::sequence(act::delay(wait), act::show(), hop(1.5f), hop(1),
                       act::spawn(act::moveBy(fadeSeconds, {0, 40}), act::fadeTo(fadeSeconds, 0)), act::removeSelf());
}

}  // namespace

void showGetItem(const Gain& gain, const GainShow& show) {
  Scene* scene = engine::director().runningScene();
  if (gain.amount < 1 || !scene) return;

  auto picture = pictureOf(gain);
  if (!picture) picture = blankPicture();
  // Index 2 with a delay of 1 waits 2 * 0.75 + 1 = 2.5 seconds.
  const float wait = static_cast<float>(show.index) * secondsApart + show.delay;
  // The digits get a fade of their own, which starts after one hop, while the picture's starts
  // after two.
  const Action fade = act::sequence(act::delay(wait + hopSeconds), act::fadeTo(fadeSeconds, 0));
  // The digits are placed by the picture's size, so they wait for it. The amount and multiplier
  // are captured as copies because `gain` and `show` may be gone by then.
  picture->whenPictureIn([fade, amount = gain.amount, multiplier = show.multiplier](Sprite& shown) {
    append(shown, piece::countDigits(fmt::format(":{}", amount)))->runAction(fade);
    if (multiplier >= 2) append(shown, criticalDigits(multiplier))->runAction(fade);
  });

  // Hidden until `floatUp` shows it, or the later gains of a batch would stand there while they
  // wait.
  picture->setVisible(false);
  picture->setPosition(show.at == Point() ? getScreenSize().centre() : show.at);
  scene->addChild(std::move(picture), gainZ)->runAction(floatUp(wait));
}

std::vector<std::string> gainPictures() {
  std::vector<std::string> pictures{getImagePath(piece::countDigitsPicture), getOthersPath(criticalDigitsPicture)};
  // Walks the enum by number, so a type placed after `RedEnergy` isn't reached. Types without a
  // picture give an empty path and are left out.
  for (int type = 0; type <= static_cast<int>(RewardType::RedEnergy); ++type) {
    if (std::string picture = rewardPicture(static_cast<RewardType>(type)); !picture.empty()) {
      pictures.push_back(std::move(picture));
    }
  }
  return pictures;
}

void showGetItem(RewardType type, int amount, int index, float delay, int multiplier) {
  showGetItem({.type = type, .amount = amount}, {.index = index, .delay = delay, .multiplier = multiplier});
}

void showGetItem(RewardType type, int amount, Point at) { showGetItem({.type = type, .amount = amount}, {.at = at}); }

void showGains(std::initializer_list<Gain> gains) {
  int shown = 0;
  for (const Gain& gain : gains) {
    // Only a gain that shows takes an index: amounts of 5, 0 and 3 get 0, none and 1.
    if (gain.amount > 0) showGetItem(gain, {.index = shown++});
  }
}

void showGetActivityItem(const ActivityItem& item, int index, int multiplier) {
  // Activities count reputation coins among the items.
  const RewardType type = item.id == itemId::reputationCoin ? RewardType::Item : rewardTypeOf(item.id);
  showGetItem({.type = type, .amount = item.qty, .id = item.id, .boxIcon = item.icon >= 1 ? item.icon : -1},
              {.index = index, .delay = index >= 1 ? 1.0f : 0.0f, .multiplier = multiplier});
}

void showOpenBoxItem() { showOpenBoxItem(client().bag.openedBoxItems); }

void showOpenBoxItem(const std::vector<BoxItem>& items) {
  int index = 0;
  for (const BoxItem& item : items) {
    // Here each item takes an index, even one whose amount is below 1, unlike in `showGains`.
    showGetItem({.type = rewardTypeOf(item.id), .amount = item.num, .id = item.id, .boxIcon = item.icon},
                {.index = index++});
  }
}

void showTeachRewards() {
  // The two texts need an amount of 1, since `showGetItem` drops anything below it.
  const Gain presents[] = {
      {.amount = 10, .id = 10001},
      {.amount = 20, .id = 10004},
      {.type = RewardType::Text, .amount = 1, .text = word("teachWord.plist", "teach_getitem0")},
      {.type = RewardType::Text, .amount = 1, .text = word("teachWord.plist", "teach_getitem1")},
  };
  int index = 0;
  for (const Gain& present : presents) showGetItem(present, {.index = index++});
}

Owned<Sprite> createGetItem(const Gain& gain, CountPlace place) {
  // Relies on the enum's order: a type after `Star` gives null, even one that could float up. An
  // amount below 1 still returns the picture, without digits.
  auto picture = gain.type <= RewardType::Star ? pictureOf(gain) : nullptr;
  if (!picture || gain.amount < 1) return picture;

  // To the right, the digits widen the picture, so it is centred together with them. Below, they
  // hang outside its size, and the caller has to leave room for them.
  picture->whenPictureIn([amount = gain.amount, place](Sprite& shown) {
    auto digits = piece::countDigits(std::to_string(amount));
    if (place == CountPlace::Right) {
      append(shown, std::move(digits));
    } else {
      piece::put(shown, std::move(digits), anchor::top, shown.size().at(anchor::bottom));
    }
  });
  return picture;
}

void showLevelUp(Node* parent) {
  // The list of rewards is what tells that a notice is waiting. It isn't emptied here.
  if (client().player.levelUpRewards.empty()) return;
  if (parent) return openPopupOn(*parent, LayerId::LevelUp, PopupOpenStyle::Pop);
  openPopup(LayerId::LevelUp, PopupOpenStyle::Pop);
}

}  // namespace Utility
