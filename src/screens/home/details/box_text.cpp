/*
 * Chooses the wording of a box by its type: a description stored under its own id, a list of its
 * contents, or a text filled in with the box's parameters. `hasOwnDescription` is asked first, so
 * the switch sees only the types that it leaves over. A type that neither of them names gets the
 * list with counts.
 */
#include "screens/home/details/box_text.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "client/items/item.h"
#include "core/item_names.h"
#include "core/words.h"

namespace {

constexpr std::string_view descriptions = "itemDescription.plist";

// The types whose text is put together.
constexpr int oneOfItsContents = 1;
constexpr int gradedEquipment = 11, gradedCoat = 12, gradedPet = 13, gradedOther = 14;
constexpr int transformation = 20;

// Type 14 normally has the graded text of the switch; the two excepted ids are caught here before
// they get there.
bool hasOwnDescription(const EmhBox& box) {
  constexpr std::array types{0, 3, 4, 5, 6, 7, 8, 9, 17, 19};
  constexpr std::array exceptions{40916, 40926};
  return std::ranges::count(types, box.iType) > 0 ||
         (box.iType == gradedOther && std::ranges::count(exceptions, box.iItemId) > 0);
}

std::string listContents(std::string_view headingKey, const EmhBox& box, bool withCounts) {
  std::vector<std::string> lines;
  for (const BoxItem& content : box.vBoxItemList) {
    std::string name = Utility::getItemName(content.id);
    if (name.empty()) name = Utility::getBoxName(content.id);
    // Five of a content named X read "X*5" when counts are wanted. A content without any name
    // leaves an empty line, not a bare "*5".
    lines.push_back(withCounts && !name.empty() ? fmt::format("{}*{}", name, content.num) : name);
  }
  return fmt::format("{}\n{}", word(descriptions, headingKey), fmt::join(lines, "\n"));
}

std::string transformationText(const EmhBox& box) {
  const std::string heading = word(descriptions, "boxdesc3");
  if (box.vBoxItemList.empty()) return heading;
  return heading + numberedWord("henshinCoatName.plist", "", itemId::ofCoatLook(box.vBoxItemList[0].id));
}

}  // namespace

std::string boxText(const EmhBox& box) {
  if (hasOwnDescription(box)) return numberedWord(descriptions, "", box.iItemId);
  switch (box.iType) {
    case oneOfItsContents: return listContents("boxdesc1", box, false);
    // In the four graded texts `iParam2` is passed first and `iParam1` last. The latter goes in as
    // a plain number here, but as a coat's or a pet's name in the next two.
    case gradedEquipment: return word(descriptions, "40901", box.iParam2, box.iParam1);
    case gradedCoat: return word(descriptions, "40902", box.iParam2, Utility::getCoatName(std::to_string(box.iParam1)));
    case gradedPet:
      return word(descriptions, "40903", box.iParam2, box.iParam3, numberedWord("petName.plist", "", box.iParam1));
    case gradedOther: return word(descriptions, "40900", box.iParam2, box.iParam1);
    case transformation: return transformationText(box);
    default: return listContents("boxdesc2", box, true);
  }
}
