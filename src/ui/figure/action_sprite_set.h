#pragma once

#include <vector>

#include "ui/figure/action_sprite.h"
#include "ui/figure/figure_look.h"

/// Action sprites that play one after another as one figure, in one look.
class ActionSpriteSet : public Sprite {
 public:
  /// A member's `entry` is a script entry, whose properties and actions it gets.
  static Owned<ActionSpriteSet> actionSpriteSetWithArg(const ActionSpriteArg& arg, const engine::Plist& entry = {});

  /// Members are made only when their turn comes.
  void addActionSprite(ActionSpriteArg arg, engine::Plist entry = {});
  /// The look's sheets must be loaded already.
  void setCoat(const FigureLook& look);
  void playAni();

  /// The member whose turn it is; null once that has removed itself.
  ActionSprite* current() const { return current_.get(); }

 private:
  struct Member {
    ActionSpriteArg arg;
    engine::Plist entry;
  };

  void startMember(const Member& member, Point position, int tag);
  void dress(ActionSprite& sprite) const;
  void playActionSpriteEnd();

  std::vector<Member> waiting_;
  Handle<ActionSprite> current_;
  FigureLook look_;
};

/// A fighter's place in the battle. The sets that scripts build under it wear its look.
class ActionRole : public Sprite {
 public:
  FigureLook look;
};
