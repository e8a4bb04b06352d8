/*
 * Builds the grid of all the masters' skills on a screen's layout nodes and keeps its icons,
 * covers and marks in step with the client's skill data. Building has two stages: the nodes are
 * found at once, the sprites are made in a later one. The data may come before or after that
 * second stage, so two flags record which half is there, and whichever comes last draws what is
 * learned.
 */
#include "screens/growth/skill/skill_grid.h"

#include <fmt/format.h>

#include "client/client.h"
#include "client/skill/skill.h"
#include "core/node_geometry.h"
#include "core/skill_groups.h"
#include "core/sprite_looks.h"
#include "ui/screen/staged_build.h"
#include "widgets/icons.h"
#include "widgets/pieces.h"

namespace {

constexpr std::string_view coverPicture = "skill/ji-13.png";

}  // namespace

void SkillGrid::build(UILayer& screen) {
  for (const auto& skillIds : skillsOfMasters) {
    for (const int skillId : skillIds) {
      // Cells are numbered straight through the masters, and the size before the push is the next
      // number: with four skills to a master, the first skill of master 2 sits on skill_icon8.
      cells_.push_back({screen.node(fmt::format("skill_icon{}", cells_.size())), skillId, nullptr, nullptr});
    }
    const std::size_t master = marks_.size();
    const Marks& marks = marks_.emplace_back(Marks{.plain = screen.node(fmt::format("skill_set{}", master)),
                                                   .mastered = screen.node(fmt::format("flag_master{}", master)),
                                                   // "skill.map", the skills before defiance, has no flags for it
                                                   .defied = screen.find(fmt::format("flag_defy{}", master))});
    screen.setVisible(marks.mastered, false);
    screen.setVisible(marks.defied, false);
  }
  // Each icon's picture is read as it is made, which for all of them takes a frame of its own.
  staged::buildLater(screen, [this] { addIcons(); });
}

void SkillGrid::preload(PreloadList& list) {
  std::vector<std::string> icons;
  for (const auto& skillIds : skillsOfMasters) {
    for (const int skillId : skillIds) icons.push_back(Utility::skillIconFile(skillId));
  }
  list.addFiles(icons);
  list.addImages({std::string(coverPicture)});
}

// Fills in the sprites that build left null, so showLearned may run only after this.
void SkillGrid::addIcons() {
  for (Cell& cell : cells_) {
    cell.icon = Utility::addChildInCenterPos(cell.node, Utility::createSkillIcon(cell.skillId));
    cell.cover = Utility::addChildInCenterPos(cell.node, piece::image(coverPicture));
  }
  iconsIn_ = true;
  if (learnedKnown_) showLearned();
}

void SkillGrid::refresh() {
  learnedKnown_ = true;
  if (iconsIn_) showLearned();
  const SkillInfo& skills = client().skill;
  // The marks' nodes exist since build, so unlike the icons they never wait. If a master is both
  // mastered and defied, both flags show and the plain mark is hidden.
  for (std::size_t master = 0; master < marks_.size(); ++master) {
    const Marks& marks = marks_[master];
    marks.plain->setVisible(!skills.mastered[master] && !skills.defied[master]);
    marks.mastered->setVisible(skills.mastered[master]);
    if (marks.defied) marks.defied->setVisible(skills.defied[master]);
  }
}

void SkillGrid::showLearned() const {
  const SkillInfo& skills = client().skill;
  for (const Cell& cell : cells_) {
    const bool learned = skills.hasLearned(cell.skillId);
    cell.cover->setVisible(!learned);
    learned ? Utility::setSpriteNormalTexture(cell.icon) : Utility::setSpriteGrayTexture(cell.icon);
  }
}
