#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "battle/record/record_decoder.h"
#include "client/battle/battle_hero.h"
#include "core/engine_names.h"
#include "ui/figure/action_sprite_set.h"

class TeamStatus;

/// One side's fighter and pet. Their nodes hang on the battle's root and are laid out by a clip. Nothing is played
/// here: each `play...` puts clips on the timeline, `time` seconds into its last step, and a clip without a file is
/// left out.
class EmhBattleRole : public engine::Object {
 public:
  /// The digit strips of the numbers that float up from a fighter, by their paths from the resources' root.
  static std::vector<std::string> numberPictures();

  /// Builds the side's nodes, with nobody in them yet. `status` must outlive the fighter.
  EmhBattleRole(Side side, Node& battleRoot, TeamStatus& status);

  /// Builds them again on a root that was emptied. What is on the timeline stays valid.
  void buildNodes();
  /// Puts a hero in the fighter's place, with its pet and its totem. It shows from its next clip on.
  void initData(const BattleHero& hero);
  void setTargetRole(EmhBattleRole& target) { target_ = &target; }

  void clearAllBuffAni();
  /// Keeps the shadows on the ground and the floating numbers over the figure, wherever clips have moved them.
  void updateShadows();

  /// Any cue that is about this fighter.
  void play(const Cue& cue);
  void playStartFight();
  void playFpChange(int value, float time);

 private:
  /// The z orders of this fighter, its pet, and those of the other side.
  struct Stacking {
    int ownHead, ownPet, otherHead, otherPet;
  };
  static constexpr Stacking attacking{7, 4, 5, 3}, petAttacking{7, 6, 5, 4}, petBlocking{5, 4, 7, 6};

  void showPet(const BattleHero& hero);
  void showTotem(int totemId);
  int coatType() const { return figure_ ? figure_->look.iCoatType : noLook; }

  void queue(const Node* node, std::string_view clipFile, float time) const;
  void queueCall(const Node* node, std::function<void()> call, float time) const;
  void queueStacking(const Node* node, Stacking order, float time);
  void restack(Stacking order);

  void playAnimation(int skill, float time);
  void playEffect(int skill, float time);
  void playKillAnimation(int kill, float time);
  void playHitAnimation(int skill, float time);
  void playSSHitAnimation(int kill, float time);
  void playPetClip(std::string_view clipFile, Stacking order, float time);
  void playBuffAppear(int buff, float time);
  void playBuffTrigger(int buff, float time);
  void playBarChange(void (TeamStatus::*change)(int), int value, float time);
  void playValueChange(const std::string& text, ValueKind kind, float time);

  Side side_;
  TeamStatus& status_;
  Handle<EmhBattleRole> target_;
  int petType_ = noLook;
  /// The tag of the next floating number.
  int valueTag_ = 0;

  Handle<Node> root_;
  Handle<Node> roleHead_;
  Handle<ActionRole> figure_;
  Handle<Node> shadow_;
  Handle<Node> petNode_;
  Handle<ActionRole> petFigure_;
  Handle<Node> petShadow_;
  Handle<Node> values_;
};
