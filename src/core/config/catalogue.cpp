/*
 * Holds the built-in coat, pet and price lists and lets data files replace them. `readCoatPetId`
 * and `readPrice` find the section for this platform or channel, then overwrite only what it
 * lists; what is absent stays as it was. Both first register a return to the built-in values,
 * since the globals outlive a game that is shut down and started again.
 */
#include "core/config/catalogue.h"

#include <initializer_list>

#include "core/bridge/middle.h"
#include "core/constants/resources.h"
#include "core/dictionary.h"
#include "core/localized_files.h"
#include "platform/engine/base/service.h"

namespace {

constexpr std::initializer_list<int> firstCoats = {20046, 20001, 20016, 20006, 20020, 20005, 20008,
                                                   20026, 20009, 20014, 20025, 20029, 20004, 20010};
constexpr std::initializer_list<int> secondCoats = {20002, 20003, 20012, 20019, 20030, 20023, 20047, 20022, 20015,
                                                    20021, 20028, 20024, 20011, 20039, 20036, 20007, 20050, 20080};
constexpr std::initializer_list<int> thirdCoats = {20043, 20017, 20013, 20027, 20018, 20034, 20035,
                                                   20038, 20032, 20041, 20045, 20031, 20040, 20044,
                                                   20033, 20048, 20042, 20037, 20049, 20057, 20081};
constexpr std::initializer_list<int> evolvingCoats = {
    20051, 20052, 20053, 20054, 20055, 20056, 20058, 20059, 20060, 20061, 20062, 20063, 20064, 20065, 20066,
    20067, 20068, 20069, 20070, 20071, 20072, 20073, 20074, 20082, 20087, 20088, 20089, 20090, 20098, 20079,
    20083, 20084, 20085, 20086, 20097, 20201, 20202, 20203, 20204, 20205, 20206, 20207, 20208, 20209, 20210};
constexpr std::initializer_list<int> pets = {30001, 30002, 30003, 30004, 30005, 30006, 30007,
                                             30008, 30009, 30010, 30011, 30012, 30013, 30014};

/// The part of a data file that is meant for this platform, or else for this distribution channel.
engine::Plist readOwnSection(std::string_view file) {
  const auto sections = engine::readPlist(Utility::findResource(folder::language, Utility::getConfigXmlPath(file)));
  if (!sections) return {};
  // Section "9" wins where the file has one; the channel's section is looked at only otherwise,
  // and the two are not merged. The result goes back by value, as `sections` ends with this
  // function.
  const auto& forPlatform = sections[std::to_string(platformNumber)];
  return forPlatform ? forPlatform : sections[Middle::getChannel()];
}

void overrideIds(std::vector<int>& ids, const engine::Plist& listed) {
  // A list that the section lacks leaves `ids` alone, so a second reading without it keeps what
  // the first one put there. A listed one replaces the old ids rather than adding to them.
  if (!listed) return;
  ids.clear();
  for (const auto& id : listed.items()) ids.push_back(id.integer());
}

}  // namespace

// These are copies, so overriding a list leaves the constants intact for `initCoatId` and
// `initPetId` to copy again.
std::vector<int> g_coatid_1 = firstCoats;
std::vector<int> g_coatid_2 = secondCoats;
std::vector<int> g_coatid_3 = thirdCoats;
std::vector<int> g_coatid_4 = evolvingCoats;
std::vector<int> g_petid = pets;

namespace DataBase {

void initCoatId() {
  g_coatid_1 = firstCoats;
  g_coatid_2 = secondCoats;
  g_coatid_3 = thirdCoats;
  g_coatid_4 = evolvingCoats;
}

void initPetId() { g_petid = pets; }

void readCoatPetId() {
  engine::beforeShutDown(initCoatId);
  engine::beforeShutDown(initPetId);
  const auto section = readOwnSection("coatId.xml");
  overrideIds(g_coatid_1, section["coatid_1"]);
  overrideIds(g_coatid_2, section["coatid_2"]);
  overrideIds(g_coatid_3, section["coatid_3"]);
  overrideIds(g_coatid_4, section["coatid_4"]);
  overrideIds(g_petid, section["petid"]);
}

void readPrice() {
  engine::beforeShutDown([] { s_fPrice = builtInProducts; });
  const auto section = readOwnSection("price.xml");
  const auto& listed = section["price"];
  // Stops at the first missing product or after the eighth, so three listed pairs replace indexes
  // 0 to 2 and leave 3 to 7 as they were. In a pair, x is the price and y the diamonds: (1.99,
  // 100) sells 100 diamonds for 1.99.
  for (std::size_t index = 0; index < s_fPrice.size() && listed.item(index); ++index) {
    const auto pair = Utility::pointFromString(listed.item(index).text());
    s_fPrice[index] = {pair.x, pair.y};
  }
}

}  // namespace DataBase
