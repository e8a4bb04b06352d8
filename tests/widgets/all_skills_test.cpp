#include <string>
#include <vector>

#include "core/lists.h"
#include "core/resource_paths.h"
#include "core/words.h"
#include "platform/engine/drawable/label.h"
#include "platform/engine/drawable/sprite.h"
#include "platform/engine/render/texture.h"
#include "screens/growth/coat/coat_evo_attr_layer.h"
#include "screens/growth/pet/pet_layer.h"
#include "tests/support/game/by_hand.h"
#include "ui/router/preload_list.h"
#include "ui/router/route_table.h"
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

// Every icon of every row, and the rows' own pictures, are read by the loader in the frame that opens the list, not by
// the frames that build the rows.
TEST_F(AllSkills, TheLoaderReadsAheadEveryPictureOfTheList) {
  for (const LayerId id : {LayerId::PetAllSkillContent, LayerId::CoatEvoAllSkillContent}) {
    SCOPED_TRACE(static_cast<int>(id));
    open(id);
    PreloadList list;
    list.addLayout(routeTable().layoutOf(id));
    routeTable().find(id)->readAhead(list, {});
    std::vector<std::string> read = list.imageFiles();
    for (const std::string& image : list.images()) read.push_back(Utility::getImagePath(image));

    std::vector<std::string> shownPictures, unread;
    for (const Sprite* sprite : sandbox::allShown<Sprite>(shown<AllSkillsLayer>())) {
      if (sprite->texture()) Utility::addValueToVector(shownPictures, sprite->texture()->name());
    }
    for (const std::string& picture : shownPictures) {
      if (!Utility::contains(read, picture)) unread.push_back(picture);
    }
    EXPECT_THAT(shownPictures, testing::SizeIs(testing::Gt(40u)));
    EXPECT_THAT(unread, testing::IsEmpty());
    shown<AllSkillsLayer>()->handleClose();
    frames(1);
  }
}

}  // namespace
