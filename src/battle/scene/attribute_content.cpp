/*
 * Builds the column that describes a fighter: name lines for coat and pet, the values, and grids
 * of skill icons. Everything is appended to one InfoContentLayer from top to bottom, so the order
 * of the calls in createAttContent is the layout. The helpers add either whole nodes or nodes side
 * by side, and in the second case addEnter has to end the row. The preload function shares its
 * frame names and mark paths with the drawing code, so that both refer to the same files.
 */
#include "battle/scene/attribute_content.h"

#include <fmt/format.h>

#include "client/client.h"
#include "client/player/system_buff.h"
#include "core/constants/resources.h"
#include "core/item_names.h"
#include "core/localized_files.h"
#include "core/node_geometry.h"
#include "core/resource_paths.h"
#include "core/words.h"
#include "platform/engine/render/texture_cache.h"
#include "ui/router/preload_list.h"
#include "widgets/attribute_labels.h"
#include "widgets/icons.h"
#include "widgets/info_content_layer.h"

namespace {

constexpr int fontSize = 13;
constexpr int rowHeight = 18;
constexpr Color4 lineColor{166, 113, 63, 255};
// Ids from here up are named according to CoatNaming; lower ones get their ordinary name whatever
// the naming.
constexpr int firstTransformationCoat = 21000;
constexpr float iconScale = 0.5f;

/// The numbers of the words "label_<n>".
enum class Attribute {
  Speed = 4,
  Defence = 8,
  Break = 9,
  Critical = 14,
  Dodge = 15,
  Hit = 16,
  Toughness = 17,
  Attack = 18,
  SkillDefiance = 19,
};

using Icons = std::vector<Owned<Sprite>>;

Owned<Layer> createAtt(Attribute attribute, std::string_view value) {
  // Attack, for example, looks up "label_18", so the enumerators' values must match the keys of
  // the word file.
  const std::string label = word("attWord.plist", fmt::format("label_{}", static_cast<int>(attribute)));
  return Utility::createCustomLayer("#ffffff", label, "#e3c958 ", value, fontSize);
}

Owned<Layer> createNameLine(std::string_view name, int level) {
  // Level 0 shows the bare name, while level 5 appends "  +5".
  return Utility::createCustomLayer("#f9910a", name, "#fede33", level == 0 ? "" : fmt::format("  +{}", level),
                                    fontSize);
}

// The evolved flag matters only for ordinary names. From 21000 up, Wearer shows the fighter's own
// name and Transformation looks the id up in a word file of its own.
std::string coatName(const BattleHero& hero, CoatNaming naming) {
  if (hero.iCoatId < firstTransformationCoat || naming == CoatNaming::Plain) {
    return Utility::getCoatName(std::to_string(hero.iCoatId), hero.iCoatEvoLevel > 0);
  }
  return naming == CoatNaming::Wearer ? hero.sName : numberedWord("henshinCoatName.plist", "", hero.iCoatId);
}

void addRule(InfoContentLayer& content, int gapsBefore) {
  for (int gap = 0; gap < gapsBefore; ++gap) content.addEnter();
  content.addLine(lineColor, 1);
  content.addEnter();
}

constexpr std::string_view skillFrame = "fight-UI/kuang-jineng.png", coatSkillFrame = "fight-UI/kuang-jineng2.png";

/// The mark of a master whose skills the fighter defies, counted from 0.
std::string defianceMark(std::size_t master) {
  return Utility::findLocalizationFile(Utility::getWordPath(fmt::format("skillSet{}.png", master + 1)),
                                       folder::localization);
}

void addSkillDefiance(InfoContentLayer& content, const BattleHero& hero) {
  constexpr float markStep = 40, markY = -12;
  // The label is made with an empty value, so its width is where the first mark goes.
  auto row = createAtt(Attribute::SkillDefiance, "");
  float x = row->width();
  for (std::size_t master = 0; master < hero.skillDefyList.size(); ++master) {
    // A master who isn't defied takes no room. If only masters 0 and 2 are defied, their marks
    // stand 40 apart, next to each other.
    if (!hero.skillDefyList[master]) continue;
    if (const auto path = defianceMark(master); engine::textureCache().exists(path)) {
      Sprite* mark = row->addChild(Sprite::createOrEmpty(path));
      mark->setAnchor(anchor::left);
      mark->setScale(iconScale);
      mark->setPosition(x, markY);
    }
    // Advances even when the picture wasn't found, which leaves a gap of one step in the row.
    x += markStep;
  }
  // The row is moved into the content here, so the marks have to be added before.
  content.addNode(std::move(row));
  addRule(content, 2);
}

void addValues(InfoContentLayer& content, const BattleHero& hero) {
  constexpr int columnGap = 10;
  const auto addBeside = [&](Attribute attribute, int value) {
    content.addNodeByHorizontal(createAtt(attribute, std::to_string(value)), columnGap);
  };
  content.addNode(createAtt(Attribute::Attack, fmt::format("{} ~ {}", hero.iMinAttack, hero.iMaxAttack)));
  content.addNode(createAtt(Attribute::Speed, std::to_string(hero.iSpeed)));
  addBeside(Attribute::Hit, hero.iHit);
  addBeside(Attribute::Dodge, hero.iDodge);
  // Values placed side by side don't end their row, so each pair needs this step down before the
  // next one.
  content.addEnter(rowHeight);
  addBeside(Attribute::Break, hero.iBreakDef);
  addBeside(Attribute::Defence, hero.iDefend);
  content.addEnter(rowHeight);
  addBeside(Attribute::Critical, hero.iCritical);
  addBeside(Attribute::Toughness, hero.iToughness);
  content.addEnter();  // the gaps before the rule make up the rest of the row
}

// The order here is the order of the frames: own skills, pet skills, the two of an evolved pet,
// then the amulet's. Null icons may go in, because addGrid drops them.
Icons skillIcons(const BattleHero& hero) {
  Icons icons;
  for (int skill : hero.vSkillList) icons.push_back(Utility::createSkillIcon(skill));
  for (int slot = 0; slot < std::ssize(hero.petSkills); ++slot) {
    icons.push_back(Utility::createPetSkillIconForBattle(hero.petSkills[slot], hero.iPetId, slot));
  }
  if (hero.iPetEvoLevel > 0) {
    icons.push_back(Utility::createPetEvolveSkillIcon(hero.iPetEvoSkill0));
    icons.push_back(Utility::createPetEvolveSkillIcon(hero.iPetEvoSkill1));
  }
  if (hero.iAmuletSkill > 0) icons.push_back(Utility::createSkillIcon(hero.iAmuletSkill));
  return icons;
}

Icons coatSkillIcons(const BattleHero& hero) {
  Icons icons;
  for (int skill : hero.vCoatEvoSkillList) icons.push_back(Utility::createCoatEvolveSkillIcon(skill));
  return icons;
}

/// Rows of four frames, filled with the icons that could be made.
void addGrid(InfoContentLayer& content, std::string_view framePicture, std::size_t frameCount, Icons icons) {
  constexpr int columns = 4, gap = 4;
  // Dropping the nulls first closes the holes, so the icons fill the frames from the front. The
  // resize then pads with nulls or cuts the surplus: 14 icons with one null leave 13, and 12
  // frames show the first 12.
  std::erase(icons, nullptr);
  icons.resize(frameCount);
  for (std::size_t index = 0; index < frameCount; ++index) {
    auto frame = Sprite::createOrEmpty(Utility::getImagePath(framePicture));
    const int frameHeight = static_cast<int>(frame->height());
    frame->setAnchor(anchor::topLeft);
    // Places beyond the last icon hold null, hence the test before scaling; their frames are still
    // drawn.
    if (Sprite* icon = Utility::addChildInCenterPos(frame.get(), std::move(icons[index]))) icon->setScale(iconScale);
    content.addNodeByHorizontal(std::move(frame), gap);
    // Ends the row after indexes 3, 7 and 11. With 12 frames the gap of 4 follows the first two
    // rows but not the last, so no extra space hangs below the grid.
    if (index % columns == columns - 1) content.addEnter(frameHeight + (index + 1 < frameCount ? gap : 0));
  }
}

}  // namespace

Owned<Node> createAttContent(const BattleHero& hero, int width, CoatNaming naming) {
  constexpr int skillFrames = 12, coatSkillFrames = 4;
  auto content = InfoContentLayer::layerWithWidth(width - 10);
  // An evolved coat shows its evolution level in place of its ordinary level.
  content->addNode(
      createNameLine(coatName(hero, naming), hero.iCoatEvoLevel > 0 ? hero.iCoatEvoLevel : hero.iCoatLevel));
  content->addNode(createNameLine(numberedWord("petName.plist", "", hero.iPetId), hero.iPetLevel));
  content->addLine(lineColor, 1);
  // preloadAttContent tests the same flag, so the marks are read ahead just when this row is
  // wanted.
  if (client().systemBuff.skres) addSkillDefiance(*content, hero);
  addValues(*content, hero);
  addRule(*content, 3);
  addGrid(*content, skillFrame, skillFrames, skillIcons(hero));
  if (hasCoatSkills(hero)) {
    addRule(*content, 1);
    addGrid(*content, coatSkillFrame, coatSkillFrames, coatSkillIcons(hero));
  }
  // Comes after the last addition, since it closes the content.
  content->completeAdd();
  return content;
}

void preloadAttContent(PreloadList& list) {
  list.addImages({std::string(skillFrame), std::string(coatSkillFrame)});
  if (!client().systemBuff.skres) return;
  std::vector<std::string> marks;
  // No fighter is needed here: a default hero supplies the number of masters, and the marks of all
  // of them are listed, because which ones are defied differs by fighter.
  for (std::size_t master = 0; master < BattleHero{}.skillDefyList.size(); ++master)
    marks.push_back(defianceMark(master));
  list.addFiles(marks);
}
