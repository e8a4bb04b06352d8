/*
 * Turns an item id into its name by finding the id's range and looking up words in that range's
 * file. `getItemName` is the entry: armour and suit names are put together from two words, coats
 * go through `getCoatName`, and other ids are looked up whole. A missing word becomes empty text
 * in `nameIn`, so a half-known name shows just the half that was found.
 */
#include "core/item_names.h"

#include <array>

#include "core/checked.h"
#include "core/item_ids.h"
#include "core/localized_files.h"
#include "core/words.h"

namespace {

constexpr std::string_view equipmentWords = "equipmentName.plist";
constexpr std::string_view suitWords = "suitName.plist";
constexpr std::string_view petWords = "petName.plist";
constexpr std::string_view itemWords = "itemName.plist";
constexpr std::string_view coatWords = "coatName.plist";

std::string nameIn(std::string_view file, std::string_view key) { return findWord(file, key).value_or(""); }
std::string nameIn(std::string_view file, int id) { return nameIn(file, std::to_string(id)); }
std::string partName(int part) { return nameIn(equipmentWords, "part" + std::to_string(part)); }

/// Plain armour is named for its band of ten levels and its part; part 7 has a band word of its own.
std::string plainArmourName(int id) {
  // Ids 1 to 10 make band 10, 11 to 20 band 20. Id 27 is part 7 of band 30, so its words are
  // "30-2" and "part7".
  const int band = ((id - 1) / 10 + 1) * 10;
  const int part = id % 10;
  return nameIn(equipmentWords, std::to_string(band) + (part == 7 ? "-2" : "-1")) + partName(part);
}

std::string suitPieceName(int id) {
  constexpr std::array partOfPiece{3, 4, 5, 7, 8, 9, 0};
  int suit = 0;
  int piece = id % 10 - 1;
  if (id <= 699) {
    suit = (id - 200) / 10;
    // Id 451 gives 25 and steps back to 24, so its word, "25", follows on from the "24" of id 431.
    if (suit > 24) --suit;  // The ids from 441 belong to no suit.
  } else if (id >= 711 && id <= 999) {
    suit = (id - 710) / 10 + 1000;
  } else {
    piece = 0;
  }
  // A suit id ending in 0, 8 or 9 gives a piece outside the seven entries; the suit's word then
  // stands alone.
  const int* part = findAt(partOfPiece, piece);
  return nameIn(suitWords, suit + 1) + (part ? partName(*part) : "");
}

}  // namespace

std::string Utility::getItemName(int id, bool evolved) {
  if (id <= 0) return {};
  if (id <= 200) return plainArmourName(id);
  // Ids 441 to 447 skip the suits and are looked up whole by the next test.
  if (id <= 1000 && (id < 441 || id > 447)) return suitPieceName(id);
  if (id < itemId::firstProp) return nameIn(equipmentWords, id);
  if (id >= itemId::firstCoat && id < itemId::firstPet) return getCoatName(std::to_string(id), evolved);
  if (id >= itemId::firstPet && id < itemId::firstBox) return nameIn(petWords, id);
  return nameIn(itemWords, id);
}

std::string Utility::getCoatName(std::string_view key, bool evolved) {
  std::string name = altArtMode() ? nameIn(coatWords, std::string(key) + "_c") : "";
  if (name.empty()) name = nameIn(coatWords, key);
  return evolved ? nameIn(coatWords, "evo") + name : name;
}

std::string Utility::getBoxName(int nameId) { return nameIn(itemWords, nameId); }

std::vector<std::string> Utility::itemNameFiles() {
  return {std::string(equipmentWords), std::string(suitWords), std::string(petWords), std::string(itemWords),
          std::string(coatWords)};
}
