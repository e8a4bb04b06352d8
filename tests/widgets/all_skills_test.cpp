#include <string>
#include <vector>

#include "core/words.h"
#include "platform/engine/drawable/label.h"
#include "screens/growth/pet/pet_layer.h"
#include "tests/support/game/by_hand.h"
#include "ui/screen/ui_layer.h"

namespace {

class AllSkills : public ByHand {};

// The rows come over several frames; the list is shown with all of them, in the order of their numbers.
TEST_F(AllSkills, TheListIsShownWithARowForEverySkillThatHasAName) {
  std::vector<std::string> named;
  for (int skill = 31; skill <= 106; ++skill) {
    if (std::string name = numberedWord("petskillWord.plist", "skill_name", skill); !name.empty())
      named.push_back(name);
  }
  ASSERT_GT(named.size(), 20u);
  open(LayerId::PetAllSkillContent);
  std::vector<std::string> rows;
  for (const UILayer* row : sandbox::allShown<UILayer>(shown<PetAllSkillContent>())) {
    if (const auto* name = row->layoutName() == "world_mybet_bg_item.map" ? row->find<Label>("lab_name") : nullptr)
      rows.push_back(name->text());
  }
  EXPECT_EQ(rows, named);
}

}  // namespace
