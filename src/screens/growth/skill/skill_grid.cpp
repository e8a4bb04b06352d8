#include "screens/growth/skill/skill_grid.h"

#include <fmt/format.h>

#include "client/client.h"
#include "client/skill/skill.h"
#include "core/node_geometry.h"
#include "core/skill_groups.h"
#include "core/sprite_looks.h"
#include "widgets/icons.h"
#include "widgets/pieces.h"

void SkillGrid::build(UILayer& screen) {
  for (const auto& skillIds : skillsOfMasters) {
    for (const int skillId : skillIds) {
      Node* cell = screen.node(fmt::format("skill_icon{}", cells_.size()));
      Sprite* icon = Utility::addChildInCenterPos(cell, Utility::createSkillIcon(skillId));
      Sprite* cover = Utility::addChildInCenterPos(cell, piece::image("skill/ji-13.png"));
      cells_.push_back({cell, skillId, icon, cover});
    }
    const std::size_t master = marks_.size();
    const Marks& marks = marks_.emplace_back(Marks{.plain = screen.node(fmt::format("skill_set{}", master)),
                                                   .mastered = screen.node(fmt::format("flag_master{}", master)),
                                                   // "skill.map", the skills before defiance, has no flags for it
                                                   .defied = screen.find(fmt::format("flag_defy{}", master))});
    screen.setVisible(marks.mastered, false);
    screen.setVisible(marks.defied, false);
  }
}

void SkillGrid::refresh() {
  const SkillInfo& skills = client().skill;
  for (const Cell& cell : cells_) {
    const bool learned = skills.hasLearned(cell.skillId);
    cell.cover->setVisible(!learned);
    learned ? Utility::setSpriteNormalTexture(cell.icon) : Utility::setSpriteGrayTexture(cell.icon);
  }
  for (std::size_t master = 0; master < marks_.size(); ++master) {
    const Marks& marks = marks_[master];
    marks.plain->setVisible(!skills.mastered[master] && !skills.defied[master]);
    marks.mastered->setVisible(skills.mastered[master]);
    if (marks.defied) marks.defied->setVisible(skills.defied[master]);
  }
}
