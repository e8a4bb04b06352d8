#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/engine_names.h"
#include "platform/engine/action/action.h"
#include "platform/engine/drawable/sprite.h"
#include "platform/engine/resource/plist.h"
#include "ui/figure/action_file.h"
#include "ui/figure/figure_look.h"

/// The numbers are those of scripts.
enum class PlayMode {
  Stored = -1,  ///< as the sprite's `ActionSpriteArg` says
  Once = 0,
  OnceThenHide = 1,
  Loop = 2,  ///< never ends, so it neither calls back nor removes itself
  Times = 3,
};

/// Which action file to play, and how.
struct ActionSpriteArg {
  std::string sFileName;
  PlayMode iPlayMode = PlayMode::Once;
  int iTimes = 1;
  int iTag = Node::noTag;
  bool isRemoveAtEnd = true;
  /// Seconds from the end of the animation to the end call-back.
  float fDelay = 0;
};

/// A jointed figure or an effect, from an ".act" file: part sprites, each with an animation of its own. It has no size
/// itself. A figure takes any look by swapping the pictures of its tagged parts.
class ActionSprite : public Sprite {
 public:
  /// As the sprite's user data, this keeps a replay from resetting the parts' colours and opacities.
  static constexpr int keepsPartColors = 100;

  /// Never null: a missing file is reported, and gives a sprite that shows nothing and ends as soon as it is played.
  /// `loadResources` first loads the sheets that the file names.
  static Owned<ActionSprite> spriteWithActionFile(std::string_view file, bool loadResources = true);
  static Owned<ActionSprite> spriteWithArg(const ActionSpriteArg& arg);
  /// The picture files that a sprite of the file would read for its parts, for a loader to read ahead: those that a
  /// loaded sheet holds are left out, so load the file's sheets first.
  static std::vector<std::string> pictureFiles(std::string_view file);

  explicit ActionSprite(ActionSpriteArg arg);

  const std::string& fileName() const { return arg_.sFileName; }
  /// Whether the file could be read.
  bool loaded() const { return file_->plist().isDictionary(); }

  // Playing

  void playAni(PlayMode mode, int times = 1, bool removeAtEnd = true);
  void playAniDelay(float seconds, PlayMode mode, bool hideUntilStart);
  void stopAni();

  /// Called at the end of every play, before the sprite hides or removes itself, and only while `owner` lives.
  void setPlayAniEndingCallFunC(const engine::Object& owner, std::function<void()> callback);
  /// Another file plays in this sprite's place when it ends. Replaces the end call-back.
  void setNextAction(std::string file, PlayMode mode, int times, int tag);

  /// The animation of the file's part at `index`, which any node can run; empty outside the list.
  Action getActionDataWithIndex(int index) const;

  // Looks. A part that the look has no picture for is hidden.

  /// An evolved coat prefers the pictures of ten times its id.
  void changeCoat(int coatId, bool loadSheet = true, int coatLevel = noLook, bool evolved = false);
  /// Also adds the weapon's effect, if it has one.
  void changeWeapon(int coatType, int coatId, int weaponId);
  /// The picture that a weapon is worn as, for a loader to read ahead; empty for bare hands, which are the coat's.
  static std::string weaponPicture(int weaponId);
  void changePet(int petId, bool loadSheet = true);
  int coatId() const { return coatId_; }
  int coatLevel() const { return coatLevel_; }

 private:
  /// The user data of a part that the look has no picture for.
  struct Unpictured {};

  struct Part {
    Handle<Sprite> sprite;  // null for a part that makes none
    const ActionFile::Part* read;
    std::size_t index;
  };

  void readAActionSprite(const ActionFile::Part& read, std::size_t index);
  void initSpritePro(Sprite& sprite, const ActionFile::Start& start) const;
  Action readActionData(const Part& part) const { return file_->animation(part.index); }

  void initData(const Part& part) const;
  static Action rewindPart(std::size_t index);
  void playPart(const Part& part, PlayMode mode, int times);
  void endPlay(bool hide, bool remove);
  void createNextAct(const ActionSpriteArg& next);

  void changeParts(int coatType, int coatId, int tag, int weaponId, bool evolved);

  ActionSpriteArg arg_;
  std::shared_ptr<const ActionFile> file_;
  std::vector<Part> parts_;
  std::function<void()> onEnd_;
  int coatId_ = noLook;
  int coatLevel_ = noLook;
};
