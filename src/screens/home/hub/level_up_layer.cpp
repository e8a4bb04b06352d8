/*
 * Presents the first entry of the player's levelUpRewards: the level in digits, then a centred row
 * of framed icons for a new skill, a new master and a reward, whichever the entry has. Both
 * preload and init derive the layout from that same front entry, so what was loaded ahead is what
 * opens. The entry stays queued while the layer is up. Confirming drops it, closes the layer and
 * asks for the next one, in that order.
 */
#include "screens/home/hub/level_up_layer.h"

#include <fmt/format.h>

#include "client/client.h"
#include "client/player/player.h"
#include "client/player/player_marks.h"
#include "client/player/player_queries.h"
#include "client/player/unlocks.h"
#include "client/tutorial/tutorial_flow.h"
#include "core/checked.h"
#include "core/constants/events/session.h"
#include "core/constants/resources.h"
#include "core/item_names.h"
#include "core/localized_files.h"
#include "core/node_builders.h"
#include "core/node_geometry.h"
#include "core/resource_paths.h"
#include "core/sounds.h"
#include "core/words.h"
#include "platform/engine/base/service.h"
#include "screens/home/hub/effects.h"
#include "ui/router/route_table.h"
#include "widgets/icons.h"
#include "widgets/pieces.h"
#include "widgets/rewards.h"

namespace {

// Marks learn and master as absent. Zero is a real value for both, so they must be compared with
// this and not tested for truth.
constexpr int nothing = -1;
constexpr Size digitCell{54, 48};
constexpr Color captionColor{46, 0, 2};
// Distances between the centres of neighbouring icons. A single icon also takes the first, where
// it has no effect.
constexpr float spacingOfTwo = 140, spacingOfThree = 105;
constexpr std::string_view digitsPicture = "level up/l-zi.png", skillFrame = "skill/ji-9.png",
                           itemFrame = "ui-zhuzao/zhu-3di1.png", rewardEffect = "ui-huiguihaoli.act";

// Shared by all instances through the service. No code resets the handle after init sets it, so
// the test there relies on it turning false once the layer is gone.
struct NoticeOnShow {
  Handle<LevelUpLayer> layer;
};

bool hasReward(const LevelupInfo& info) { return info.reward.id >= 1; }

// A reward outranks the other gains: with learn 7 and a reward the result is levelup3.map, with
// learn 7 alone levelup2.map, and with no gain at all the route table's layout.
std::string layoutFor(const LevelupInfo& info) {
  if (hasReward(info)) return "levelup3.map";
  if (info.learn != nothing || info.master != nothing) return "levelup2.map";
  return routeTable().layoutOf(LayerId::LevelUp);
}

// The content is centred inside the frame, while the caption, as wide as the frame, has its bottom
// edge on the frame's top and so stands above it.
Owned<Sprite> framed(std::string_view framePicture, Owned<Sprite> content, std::string_view caption) {
  auto frame = piece::image(framePicture);
  Utility::addChildInCenterPos(frame.get(), std::move(content));
  auto label = Utility::createWord(caption, {frame->width(), 0}, engine::TextAlign::centre, font::plain,
                                   piece::textSize, captionColor);
  piece::put(*frame, std::move(label), anchor::bottom, frame->size().at(anchor::top));
  return frame;
}

// The pictures are numbered from 1 and info.master from 0, so callers add one first: master 0 is
// skillSet1.png.
std::string masterPicture(int number) {
  return Utility::findLocalizationFile(fmt::format("skillSet{}.png", number), folder::localization);
}

}  // namespace

void LevelUpLayer::preload(PreloadList& list) {
  list.addImages({std::string(digitsPicture), std::string(skillFrame), std::string(itemFrame)});
  // front() on an empty queue is undefined, so this return has to come before it.
  if (client().player.levelUpRewards.empty()) return;
  const LevelupInfo& info = client().player.levelUpRewards.front();
  list.addLayout(layoutFor(info));
  if (info.master != nothing) list.addFiles({masterPicture(safeAdd(info.master, 1))});
  if (hasReward(info)) list.addActionFile(rewardEffect);
}

bool LevelUpLayer::init() {
  Handle<LevelUpLayer>& onShow = engine::service<NoticeOnShow>().layer;
  // Refusing here, before the sound and the layout, keeps a second request silent while a notice
  // is up.
  if (onShow || client().player.levelUpRewards.empty()) return false;
  // A copy, so that a change to the queue during the rest of init cannot leave it dangling.
  const LevelupInfo info = client().player.levelUpRewards.front();

  Utility::playSoundEffect("level_up.wav");
  if (!initLayerWithMapFile(layoutFor(info))) return false;
  // Set only after the layout has loaded: a layer that failed to open must not block the ones
  // after it.
  onShow = this;
  onTap("btn_confirm", &LevelUpLayer::handleConfirm);
  showLevel(info.level);
  showGains(info);
  Utility::checkUnLockFunction(info.level);
  return true;
}

void LevelUpLayer::showLevel(int level) {
  Node* flag = node("flag_lv");
  auto digits = GlyphLabel::create(std::to_string(level), Utility::getImagePath(digitsPicture), digitCell, '0');
  // The number starts at the flag's right edge and grows to the right, so more digits never cover
  // the flag.
  piece::put(*flag, std::move(digits), anchor::left, flag->size().at(anchor::right));
}

void LevelUpLayer::showGains(const LevelupInfo& info) {
  Node* row = node("icon_pos");
  std::vector<Owned<Sprite>> icons;
  if (info.learn != nothing) icons.push_back(createNewSkillIcon(info.learn));
  if (info.master != nothing) icons.push_back(createNewMasterIcon(safeAdd(info.master, 1)));
  if (hasReward(info)) icons.push_back(createItemIcon(info.reward));

  const float spacing = icons.size() == 3 ? spacingOfThree : spacingOfTwo;
  // The first centre lies half the row's length left of the middle. Three icons stand at -105, 0
  // and 105, two at -70 and 70, and one at 0.
  Point place = row->position() + row->size().centre() - Point{spacing * (std::ssize(icons) - 1) / 2, 0};
  int tag = 1;
  for (Owned<Sprite>& icon : icons) {
    // The icons become siblings of the row node, which is why the place was reckoned from the
    // row's position in its parent. Tags run from 1 in the order shown.
    piece::put(*row->parent(), std::move(icon), anchor::centre, place)->setTag(tag++);
    place.x += spacing;
  }

  if (hasReward(info)) addEffect(*node("act_pos"), rewardEffect)->playAni(PlayMode::Times, 1, false);
}

Owned<Sprite> LevelUpLayer::createNewSkillIcon(int skill) {
  return framed(skillFrame, Utility::createSkillIcon(skill), word("publicWord.plist", "new_skill"));
}

Owned<Sprite> LevelUpLayer::createNewMasterIcon(int number) {
  return framed(skillFrame, piece::pictureIfAny(masterPicture(number)), word("publicWord.plist", "new_master"));
}

Owned<Sprite> LevelUpLayer::createItemIcon(const ActivityItem& item) {
  // A nid of at least 1 names the item in place of its id. The quantity appears from two on: 5
  // adds " x5", 1 adds nothing.
  std::string caption = Utility::getItemName(item.nid >= 1 ? item.nid : item.id);
  if (item.qty >= 2) caption += fmt::format(" x{}", item.qty);
  return framed(itemFrame, Utility::createActivityItemIcon(item), caption);
}

void LevelUpLayer::handleConfirm() {
  if (Utility::isCheckTeach()) {
    setStopTeach(false);
    fire(event::checkTeach);
  }
  // The entry must go before the next notice is asked for, or the same level would be at the front
  // again. The close comes first too, because init refuses while another layer is on show.
  dropShownLevelUp();
  handleClose();
  Utility::showLevelUp(nullptr);
}
