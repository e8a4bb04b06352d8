/*
 * Fills the cards of a hero's skill and of a totem's skill from numbered words. Both init methods
 * load the layout, fill it from the stored skill, then call checkTeach. The hero's card lists its
 * texts in a scrolling list, one block per part, while the totem's card hangs its texts one below
 * the other.
 */
#include "screens/home/details/skill_info_layers.h"

#include <fmt/format.h>

#include "client/client.h"
#include "client/tutorial/tutorial_openers.h"
#include "client/wizard/wizard.h"
#include "core/config/wizard_tables.h"
#include "core/constants/resources.h"
#include "core/localized_files.h"
#include "core/sprite_looks.h"
#include "core/words.h"
#include "platform/engine/drawable/color_layer.h"
#include "ui/list/paged_scroll_layer.h"
#include "ui/router/route_table.h"
#include "widgets/attribute_labels.h"
#include "widgets/icons.h"

namespace {

constexpr std::string_view skillWords = "skillWord.plist";
constexpr std::string_view totemWords = "totemWord.plist";

/// With as few decimals as it takes: 1500 is "15", 1230 "12.3" and 5 "0.05".
std::string fromHundredths(int value) {
  const int whole = value / 100;
  const int rest = value % 100;
  if (rest <= 0) return std::to_string(whole);
  // The padding keeps small rests apart: 1205 leaves 5 and becomes "12.05", not "12.5". A rest of
  // 30 drops its zero, so 1230 becomes "12.3".
  return rest % 10 == 0 ? fmt::format("{}.{}", whole, rest / 10) : fmt::format("{}.{:02}", whole, rest);
}

/// The emblem of the set of skills that the skill belongs to, in the player's language; empty for a skill of none.
std::string setEmblem(int skill) {
  const int master = Utility::getSkillMasterIndex(skill);
  if (master < 1) return {};
  return Utility::findLocalizationFile(fmt::format("skillSet{}.png", master), folder::localization);
}

}  // namespace

void SkillInfoLayer::preload(PreloadList& list, const RouteArgument& argument) {
  // An argument that holds no int adds nothing to the list.
  if (const int* skill = argument.get<int>()) list.addFiles({setEmblem(*skill)});
}

bool SkillInfoLayer::init() {
  if (!initCard(routeTable().layoutOf(LayerId::SkillInfo))) return false;
  initLayer(skill_);
  Utility::checkTeach(*this);
  return true;
}

void SkillInfoLayer::initLayer(int skill) {
  constexpr int lastSkill = 40, lastPart = 7;
  // A number outside 1 to 40, or a skill without an icon, leaves the card as its layout has it;
  // init still succeeds.
  if (skill < 1 || skill > lastSkill || !showIcon(Utility::createSkillIcon(skill))) return;

  if (const std::string emblem = setEmblem(skill); !emblem.empty()) {
    Utility::resetSpriteTexture(node<Sprite>("flag_skill_set"), emblem);
  }
  setText("lab_name", numberedWord(skillWords, "skill_name", skill));

  ScrollList* list = addChild(PagedScrollLayer::layerWithSize({textWidth, 370}));
  // The card extends downwards from 0, so the list's place is 33 above its bottom edge.
  list->setPosition(28, 33 - height());
  for (int part = 0; part <= lastPart; ++part) list->addSubNode(createSkillDes2(skill, part, part != lastPart));
}

Owned<Layer> SkillInfoLayer::createSkillDes2(int skill, int part, bool withSeparator) {
  const std::string text = numberedWord(skillWords, fmt::format("skill{}_des", skill), part);
  if (text.empty()) return nullptr;

  auto block = Utility::createCustomLayer(numberedWord(skillWords, "skill_des", part), text, anchor::topLeft, 300);
  if (withSeparator) {
    // The block grows before the line is placed, because the line sits at its new lower edge: a
    // height of 60 becomes 66, and the line lies at -66.
    block->setSize({block->width(), block->height() + 6});
    block->addChild(ColorLayer::create({145, 47, 0, 255}, {310, 1}))->setY(-block->height());
  }
  return block;
}

bool WizardSkillInfoLayer::init() {
  if (!initCard(routeTable().layoutOf(LayerId::WizardSkillInfo))) return false;
  initLayer(skill_);
  Utility::checkTeach(*this);
  return true;
}

void WizardSkillInfoLayer::initLayer(const WizardSkillData& skill) {
  constexpr float depth = 230;
  const int id = skill.skillId;
  // This card offers no locking, so the button goes together with everything else in its parent.
  setVisible(node("btn_lock")->parent(), false);
  showIcon(Utility::createWizardSkillIcon(id));
  setText("lab_name", fmt::format("{} Lv:{}", numberedWord(totemWords, "wizard_skill", id), skill.level));

  const std::string effect = numberedWord(totemWords, "wizard_skill_des", id);
  const Label* description =
      addDescription(fillMarks(effect, fromHundredths(skill.firstEffect), skill.secondEffect), depth);
  if (client().wizard.getWizardSkillWithId(id)) return;
  // Shown only while the player lacks the skill. It starts 10 below the description, however many
  // lines that takes: a height of 40 puts it at 230 + 40 + 10 = 280.
  addDescription(word(totemWords, "unlock", numberedWord(totemWords, "wizard_type", id)),
                 depth + description->height() + 10, {95, 142, 255});
}
