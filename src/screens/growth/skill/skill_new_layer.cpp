/*
 * Adds the team's tab to the skill screen: a row of slots for each set, and two tab buttons that
 * slide the containers between two places. Team skills lie in one flat list, where a slot's number
 * is its set times the slots in a row plus its place in the row; node names and requests use the
 * same number. Drops and refreshes cover the team's rows here and leave the hero's row to the base
 * class.
 */
#include "screens/growth/skill/skill_new_layer.h"

#include <fmt/format.h>

#include <array>
#include <utility>

#include "client/client.h"
#include "client/mercenary/hiring_requests.h"
#include "client/mercenary/mercenary.h"
#include "client/player/player_queries.h"
#include "client/player/wallet.h"
#include "core/checked.h"
#include "core/config/equipment.h"
#include "core/constants/events/growth.h"
#include "core/constants/events/inventory.h"
#include "core/resource_paths.h"
#include "core/sprite_looks.h"
#include "core/state/app_flags.h"
#include "core/words.h"
#include "platform/engine/action/actions.h"
#include "ui/screen/help_button.h"

namespace {

/// How far each container rises for the team's tab.
constexpr std::array<std::pair<std::string_view, float>, 3> containers{
    {{"layer_all_skill", 70}, {"layer_skill", -190}, {"layer_team_skill", 280}}};
constexpr float slideSeconds = 0.3f;

int teamSkillAt(int teamSlot) { return valueAt(client().mercenary.teamInfo.skills, teamSlot, 0); }

std::string lockOf(int set) { return fmt::format("team_skill_lock{}", set); }

}  // namespace

bool SkillNewLayer::init() {
  if (!build()) return false;
  // Rows are added in the order of the sets, because the other methods use the set as the index
  // into teamRows_.
  for (int set = 0; set < SkillInfo::setCount; ++set) bindTeamRow(set);
  // Reputation decides only whether these two backgrounds show; the slots of all the rows are
  // bound whatever it is.
  setVisible("layer_team_skill_bg1", Utility::getCurRep() >= g_equ_iQuickChange2Repu);
  setVisible("layer_team_skill_bg2", Utility::getCurRep() >= g_equ_iQuickChange3Repu);
  bindTabs();

  listen(event::refreshEquedTeamSkill, &SkillNewLayer::event_refreshEquedTeamSkill);
  listen(event::bagAmuletGetEqu, &SkillNewLayer::event_refreshEquedTeamSkill);
  HiringRequests::sendTeamSkillInfo();
  checkTutorial();
  return true;
}

void SkillNewLayer::bindTeamRow(int set) {
  // With six slots to a row, set 1 starts at 6 and its nodes are team_skill6 to team_skill11.
  const int firstSlot = set * SkillRow::slotCount;
  // Adding the next row may move this one in memory, so the reference is used only within this
  // call, and the callbacks capture numbers instead.
  const SkillRow& row =
      teamRows_.emplace_back(*this, "team_skill", firstSlot, fmt::format("btn_team_amulet_bg{}", set));
  for (int slot = 0; slot < SkillRow::slotCount; ++slot) {
    const int teamSlot = firstSlot + slot;
    const auto takeOff = [this, teamSlot](int /*skillId*/, Node& target) {
      // A drop on a slot of any team row sends nothing. Elsewhere the skill is taken off by its
      // slot's number, so the id is not needed, unlike in the hero's row.
      if (!teamSlotOf(target)) HiringRequests::sendTeamUnequipSkill(teamSlot);
    };
    bindSlot(row.slots()[slot], std::bind_front(teamSkillAt, teamSlot), takeOff);
  }
  // Each row belongs to one set for good, so its amulet does not follow the set switch.
  bindAmulet(row, [set] { return set; });
  onTap(lockOf(set), showSkillLockWarning);
}

void SkillNewLayer::bindTabs() {
  // The home places are read before any slide has moved the containers; all later goals are
  // counted from them.
  for (const auto& [name, rise] : containers) sliders_.push_back({node(name), node(name)->position(), rise});

  // The looks keep views of the file names, which last because the callers pass string literals.
  const auto pictures = [](std::string_view chosen, std::string_view other) {
    const auto show = [](std::string_view picture) {
      return [picture](Node* tab) {
        Utility::resetSpriteTexture(dynamic_cast<Sprite*>(tab), Utility::getImagePath(picture));
      };
    };
    return PressLook{show(chosen), show(other)};
  };
  addTab("btn_tab0", pictures("skill/niu1.png", "skill/niu2.png"), [this] { handleSwitchTab(Tab::Hero); });
  addTab("btn_tab1", pictures("skill/niu3.png", "skill/niu4.png"), [this] { handleSwitchTab(Tab::Team); });
  selectedInTouchGroup("btn_tab0");
  for (const char* tab : {"btn_tab0", "btn_tab1"}) setEnabled(tab, !Utility::isCheckTeach(), false);
}

void SkillNewLayer::handleSwitchTab(Tab tab) {
  if (tab == tab_) return;
  tab_ = tab;
  const bool team = tab == Tab::Team;
  for (const Slider& slider : sliders_) {
    // Counted from home and not from where the container is, so a switch in the middle of a slide
    // still ends in the right place. With a home y of 100 and a rise of -190 it goes to -90 for
    // the team and back to 100 for the hero.
    const Point goal = slider.home + Point{0, team ? slider.rise : 0};
    slider.node->stopAllActions();
    slider.node->runAction(act::moveTo(slideSeconds, goal));
  }
}

void SkillNewLayer::event_refresh() {
  SkillLayer::event_refresh();
  for (int set = 0; set < SkillInfo::setCount; ++set) {
    setVisible(lockOf(set), false);  // a row's last slot is locked without a mark
    teamRows_[set].setLastSlotOpen(isSixthSlotOpen());
  }
}

void SkillNewLayer::event_refreshEquedTeamSkill() {
  for (int set = 0; set < SkillInfo::setCount; ++set) {
    SkillRow::SkillIds skillIds{};
    // Cuts the row out of the flat list: slot 3 of set 2 is team slot 15.
    for (int slot = 0; slot < SkillRow::slotCount; ++slot)
      skillIds[slot] = teamSkillAt(set * SkillRow::slotCount + slot);
    teamRows_[set].show(skillIds, amuletSkillOf(set));
  }
}

// Turns a node back into its team number: place 3 in the row of set 1 gives 9. A node outside the
// team's rows, such as a slot of the hero, gives nothing.
std::optional<int> SkillNewLayer::teamSlotOf(const Node& node) const {
  for (int set = 0; set < SkillInfo::setCount; ++set) {
    if (const std::optional<int> slot = teamRows_[set].slotOf(node)) return set * SkillRow::slotCount + *slot;
  }
  return std::nullopt;
}

void SkillNewLayer::dropFromGrid(int skillId, Node& target) {
  const std::optional<int> teamSlot = teamSlotOf(target);
  // The base class asks for the hero's slot if the target is one, and otherwise does nothing.
  if (!teamSlot) return SkillLayer::dropFromGrid(skillId, target);
  celebrateDrop(target);
  HiringRequests::sendTeamEquipSkill(skillId, *teamSlot);
}

void SkillNewLayer::handleHelp() {
  if (tab_ == Tab::Hero) return SkillLayer::handleHelp();
  openRules(*this, word("skillWord.plist", "help_team_skill"));
}
