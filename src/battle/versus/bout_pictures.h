#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "battle/record/battle_resources.h"
#include "client/battle/battle.h"
#include "platform/engine/render/texture.h"
#include "ui/router/preload_list.h"

/// What any fight's fighters draw beside their clips: the skip button's two looks, the numbers that float up over them,
/// and the pets' shadows and the wizards' totems that stand beside them.
void preloadFighterMarks(PreloadList& list, const BattleInfo& battle);

/// What a bout of a team fight shows, and its card, read while the bout before it plays: the record's files a share a
/// frame, then the pictures by the decoder threads. They are held until this goes, so that clearing the bout before,
/// which lets go of what is no longer in use, leaves them in.
class BoutPictures {
 public:
  BoutPictures(const BattleInfo& bout, int background);
  BoutPictures(const BoutPictures&) = delete;
  BoutPictures& operator=(const BoutPictures&) = delete;

  /// Does a frame's share of the work; true once every picture is in.
  bool advance();
  /// What the bout's clips need, once `advance` has answered true.
  const BattleResources& resources() const { return reading_.resources(); }

 private:
  struct Held {
    std::vector<engine::TexturePtr> pictures;
    std::size_t unread = 0;
  };

  void listPictures();
  void askForPictures();

  BattleInfo bout_;
  BattleResourceReading reading_;
  bool filesRead_ = false;
  std::size_t partsListed_ = 0;
  PreloadList pictures_;
  bool asked_ = false;
  /// Shared with the decoder threads' answers, which may come after this has gone.
  std::shared_ptr<Held> held_ = std::make_shared<Held>();
};
