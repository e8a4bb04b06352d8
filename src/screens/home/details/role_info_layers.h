#pragma once

#include "client/battle/battle_hero.h"
#include "client/player/player.h"
#include "screens/home/details/info_card.h"

/// Another player, with their rank, league and arena record, as they were when it opened.
class RoleInfoLayer : public InfoCard {
 public:
  using Argument = UserDetail;

  explicit RoleInfoLayer(UserDetail user) : user_(std::move(user)) {}
  bool init() override;

 private:
  void initLayer(const UserDetail& user);

  const UserDetail user_;
};

/// Any fighter, with its pet and skills, as it was when it opened.
class PreloadList;

class RoleInfo2Layer : public InfoCard {
 public:
  using Argument = BattleHero;

  explicit RoleInfo2Layer(BattleHero hero) : hero_(std::move(hero)) {}
  /// The pictures of the figures of the hero that the battle shows, which its loader reads.
  static void preload(PreloadList& list);
  /// The sheets of the pet's action file, whose frames its parts show before the pet's own, which would else be read
  /// from files of their own as it is built.
  static void loadSheets();
  bool init() override;

 private:
  const BattleHero hero_;
};

/// The same as a panel of the tournament's sign-up view, which fills it again and again.
class RoleInfo3Layer : public UILayer {
 public:
  bool init() override;
  void initLayer(const BattleHero& hero);
  /// The player as of now, with the skills that the tournament last reported.
  void initLayerWithMyAtts();
};
