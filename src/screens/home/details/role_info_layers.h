#pragma once

#include "screens/home/details/info_card.h"

struct BattleHero;
struct UserDetail;

/// Another player, with their rank, league and arena record.
class RoleInfoLayer : public InfoCard {
 public:
  bool init() override;
  void initLayer(const UserDetail& user);
};

/// Any fighter, with its pet and skills.
class RoleInfo2Layer : public InfoCard {
 public:
  bool init() override;
  void initLayer(const BattleHero& hero);
};

/// The same as a panel of the tournament's sign-up view, which fills it again and again.
class RoleInfo3Layer : public UILayer {
 public:
  bool init() override;
  void initLayer(const BattleHero& hero);
  /// The player as of now, with the skills that the tournament last reported.
  void initLayerWithMyAtts();
};
