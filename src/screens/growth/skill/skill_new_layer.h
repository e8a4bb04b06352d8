#pragma once

#include <optional>
#include <vector>

#include "screens/growth/skill/skill_layer.h"

/// The skill screen with a second tab, on which each of the three sets has a row of slots for team fights.
class SkillNewLayer : public SkillLayer {
 public:
  bool init() override;
  void handleHelp() override;

 protected:
  void dropFromGrid(int skillId, Node& target) override;
  void event_refresh() override;

 private:
  enum class Tab { Hero, Team };

  /// A container that has another place on the team's tab.
  struct Slider {
    Node* node;
    Point home;
    float rise;
  };

  void bindTeamRow(int set);
  void bindTabs();
  void handleSwitchTab(Tab tab);
  void event_refreshEquedTeamSkill();
  /// Team slots are numbered through all the rows.
  std::optional<int> teamSlotOf(const Node& node) const;

  std::vector<SkillRow> teamRows_;
  std::vector<Slider> sliders_;
  Tab tab_ = Tab::Hero;
};
