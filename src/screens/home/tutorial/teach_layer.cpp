#include "screens/home/tutorial/teach_layer.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "client/atlas/atlas.h"
#include "client/atlas/progress.h"
#include "client/bag/bag.h"
#include "client/client.h"
#include "client/features/feature.h"
#include "client/player/player.h"
#include "client/player/player_requests.h"
#include "client/player/system_buff.h"
#include "client/session/session.h"
#include "client/tutorial/tutorial.h"
#include "client/tutorial/tutorial_flow.h"
#include "core/bridge/idle_hooks.h"
#include "core/constants/events/battle.h"
#include "core/constants/events/session.h"
#include "core/constants/player_vars.h"
#include "core/event_bus.h"
#include "core/store/flags.h"
#include "platform/engine/drawable/label.h"
#include "platform/engine/scene/director.h"
#include "screens/home/tutorial/teach_pointer.h"
#include "screens/home/tutorial/teach_steps.h"
#include "screens/shop/helper/helper_articles.h"
#include "ui/router/router.h"
#include "widgets/rewards.h"

namespace {

constexpr int lastHelpType = 22;
constexpr int energyQuestion = 1;
constexpr int tutorialPresent = 10001;

/// A step over the home screen that opens one of its features.
struct HomeEntryStep {
  std::string_view file;
  Feature feature;
  bool closes = true;
  bool letsNextGuideOpen = false;
};
constexpr HomeEntryStep homeEntrySteps[] = {
    {"teach1_04_2.map", Feature::Bag},
    {"teach2_01_2.map", Feature::Atlas, false, true},
    {"teach4_01_2.map", Feature::Forge},
    {"teach5_01.map", Feature::MainTask},
    {"teach_helper.map", Feature::Helper, true, true},
};

/// A step that the player ends with a move of their own, which the server is told of.
struct ReportedStep {
  std::string_view file;
  int progress;
  std::string_view analytics;
};
constexpr ReportedStep reportedSteps[] = {
    {"teach1_05_2.map", 1, "teach_complete_loadEqu"},
    {"teach3_03_2.map", 3, "teach_complete_loadSkill"},
};

template <class Step, std::size_t count>
const Step* findStep(const Step (&steps)[count], std::string_view file) {
  const auto found = std::ranges::find(steps, file, &Step::file);
  return found == std::end(steps) ? nullptr : found;
}

/// The node of the screen below that a step's hand points at; where the step acts on that screen, it taps it.
struct PointedStep {
  std::string_view file;
  std::string_view node;
};
constexpr PointedStep pointedSteps[] = {
    {"teach1_04_2.map", "btn_functions"},   // the menu, which holds the bag
    {"teach1_05.map", "bag_1"},             // the bag's first item
    {"teach1_05_2.map", "bag_1"},           // which goes on
    {"teach2_01_2.map", "btn_atlas"},       // the status bar's Battle
    {"teach2_02_2.map", "level0"},          // the first chapter
    {"teach2_03_2.map", "btn_level1"},      // its first stage
    {"teach3_02.map", "btn_functions"},     // unfolds the menu
    {"teach3_02_2.map", "btn_skill2"},      // the menu's Skills
    {"teach3_03_2.map", "skill_icon4"},     // the first skill that the newcomer knows
    {"teach4_01_2.map", "btn_forge"},       // the forge building
    {"teach4_02_2_1.map", "btn_equIcon1"},  // the first body slot of the worn set
    {"teach4_02_4.map", "btn_reinforce"},   // reinforces what that slot holds
    {"teach5_01.map", "btn_maintask"},      // the status bar's Quest
    {"teach5_02.map", "btn_task"},          // the quest panel's Go
    {"teach_helper.map", "btn_helper"},     // the status bar's Helper
    {"teach_energy.map", "faq1"},           // the helper's question on energy
    {"teach_team_atlas_02.map", "boss0"},   // the first boss, whose rooms open after chapter 1
};

/// Nodes of the screen below that a step speaks of, which its guide and word leave in view.
struct DescribedStep {
  std::string_view file;
  std::array<std::string_view, 6> nodes;
};
constexpr DescribedStep describedSteps[] = {
    {"teach2_02.map", {"level0"}},  // the chapters' flags, of which the newcomer has the first
    {"teach3_03_2.map", {"skill_equ0", "skill_equ1", "skill_equ2", "skill_equ3", "skill_equ4", "skill_equ5"}},
    {"teach_energy.map", {"faq1"}},  // the question that the step opens
};

UILayer* below(const Node& overlay) { return dynamic_cast<UILayer*>(overlay.parent()); }

std::vector<std::string> stepPictures(std::string_view file) {
  PreloadList list;
  list.addLayout(file);
  return list.imageFiles();
}

}  // namespace

void TeachLayer::preload(PreloadList& list, const RouteArgument& argument) {
  const int* given = argument.get<int>();
  const int chapter = given ? *given : client().tutorial.teachStatus;
  list.addLayout(chapter == teach::hint ? getHelpTechMapFile()
                                        : teach::stepFile(chapter, client().tutorial.teachIndex));
}

bool TeachLayer::init() {
  opening_ = client().tutorial.overlaysOpened;
  setTeaching(true);
  stepFile_ = chapter_ == teach::hint ? getHelpTechMapFile() : teach::stepFile(chapter_, client().tutorial.teachIndex);
  if (stepFile_.empty() || !initLayerWithMapFile(stepFile_)) {
    // No overlay came of this opening, and none is up.
    setTeaching(false);
    return false;
  }
  if (stepFile_ == g_sTeachMap[teach::equip][0]) Middle::setFlurryTimedEvent("teach");
  setNextStep();
  readNextStepAhead();
  listen(event::refreshTeach, &TeachLayer::handleNextStep);
  return true;
}

void TeachLayer::onCleanUp() { overlayGone(opening_); }

void TeachLayer::resetTeachIndex() { setTeachStep(0); }
void TeachLayer::setTeachIndex(int index) { setTeachStep(index); }
std::string_view TeachLayer::getHelpTechMapFile() { return teach::hintFile(client().tutorial.teachHelpType); }

void TeachLayer::refreshWord() {
  // Over the main task panel the step lies on the panel itself.
  if (chapter_ == teach::mainTask && client().tutorial.teachIndex == 2) setPosition({0, 0});
}

void TeachLayer::onEnter() {
  UILayer::onEnter();
  pointAt(*this, pointedNode(), describedNodes());
  everyFrame("pointer", [this](float) { pointAt(*this, pointedNode(), describedNodes()); });
}

std::span<const std::string_view> TeachLayer::describedNodes() const {
  const DescribedStep* step = findStep(describedSteps, stepFile_);
  if (!step) return {};
  const auto named = std::ranges::find(step->nodes, std::string_view());
  return {step->nodes.begin(), named};
}

std::string_view TeachLayer::pointedNode() const {
  const PointedStep* step = findStep(pointedSteps, stepFile_);
  return step ? step->node : std::string_view();
}

TouchReach TeachLayer::reachOf(const Touch& touch) const {
  return passThrough_ ? TouchReach{} : UILayer::reachOf(touch);
}

void TeachLayer::onTouchBegan(const Touch& touch) {
  if (!passThrough_) UILayer::onTouchBegan(touch);
}

void TeachLayer::setNextStep() {
  passThrough_ = false;
  if (Node* flag = find("btn_flag")) return onTap(flag, &TeachLayer::handleNextStep);  // "teach_helper.map"

  if (stepFile_ == "teach1_05.map") {
    // The first item of the bag is the one to put on.
    const ItemRef first = client().bag.getItemByPos(0);
    Label* label = node<Label>("lab_word");
    if (first && label) {
      std::string text = label->text();
      if (const auto mark = text.find('@'); mark != std::string::npos) {
        text.replace(mark, 1, first->sName);
      }
      label->setText(text);
    }
  } else if (stepFile_ == "teach1_05_2.map" || stepFile_ == "teach3_03_2.map") {
    passThrough_ = true;
    return;
  }

  const Size screen = engine::director().winSize();
  const Point origin = toLocal(engine::director().visibleRect().origin);
  addTouchRect(Rect{origin, screen}, this, {.tag = Node::noTag}).setCallFunc([this] { handleNextStep(); });
}

void TeachLayer::readNextStepAhead() const {
  if (chapter_ == teach::hint) return;
  const std::string_view next = teach::stepFile(chapter_, client().tutorial.teachIndex + 1);
  if (!next.empty()) whenPicturesRead(stepPictures(next), [] {});
}

void TeachLayer::handleNextStep() {
  if (stepComing_) {
    movesOnWhenShown_ = true;
    return;
  }
  // The index moves on first: the step's own action may open the next overlay, which must find the next step.
  nextTeachStep();
  const Handle<TeachLayer> self(this);
  const std::string shown = stepFile_;
  if (runStep(shown) == After::Ends || !self) return;

  const std::string_view next = teach::stepFile(chapter_, client().tutorial.teachIndex);
  if (next.empty()) return;
  // Read ahead as the step before was shown, unless the player was quicker.
  stepComing_ = true;
  whenPicturesRead(stepPictures(next), guard([this, file = std::string(next)] { showStep(file); }));
}

void TeachLayer::showStep(std::string_view file) {
  stepComing_ = false;
  const bool movesOn = std::exchange(movesOnWhenShown_, false);
  stepFile_ = file;
  if (!resetMapFile(stepFile_)) return;
  setNextStep();
  readNextStepAhead();
  if (movesOn) handleNextStep();
}

void TeachLayer::tapBelow(std::string_view name) {
  if (UILayer* screen = screenBelowNaming(*this, name)) screen->tap(name);
}

TeachLayer::After TeachLayer::runStep(std::string_view file) {
  // The home screen's features open from it, as its buildings and buttons open them.
  const auto enter = [this](Feature feature) { enterFeature(feature, parent()); };

  if (const HomeEntryStep* step = findStep(homeEntrySteps, file)) {
    // The screen that opens has a guide of its own to show.
    if (step->letsNextGuideOpen) setTeaching(false);
    enter(step->feature);
    if (step->closes) handleClose();
    return After::Ends;
  }
  if (const ReportedStep* step = findStep(reportedSteps, file)) {
    PlayerRequests::sendSystemTeach(step->progress);
    Middle::setFlurryEvent(step->analytics);
    return After::NextStep;
  }

  if (file == "teach1_06.map" || file == "teach3_04.map") {
    setTeachChapter(file == "teach1_06.map" ? teach::firstFight : teach::reinforce);
    closeBoth();
    resetTeachIndex();
    fire(event::checkTeach);
    if (file == "teach3_04.map") {
      Utility::showGetItem({.type = RewardType::Item, .amount = 1, .id = tutorialPresent, .kind = ItemKind::Prop});
    }
    return After::Ends;
  }
  if (file == "teach2_02_2.map") {
    setTeaching(false);
    tapBelow(pointedNode());
    handleClose();
    return After::Ends;
  }
  if (file == "teach2_03_2.map") {
    tapBelow(pointedNode());
    setStopTeach(true);
    handleClose();
    PlayerRequests::sendSystemTeach(2);
    Middle::setFlurryEvent("teach_complete_atlas");
    return After::Ends;
  }
  if (file == "teach2_05.map") {
    setTeaching(false);
    setTeachChapter(teach::skill);
    chooseStage({AtlasState::none, AtlasState::none});
    openScene(SceneId::Home);
    resetTeachIndex();
    return After::Ends;
  }
  if (file == "teach3_02.map") {
    tapBelow(pointedNode());
    return After::NextStep;
  }
  if (file == "teach3_02_2.map") {
    enter(Feature::Skill);
    tapBelow("btn_functions");  // and folds it again
    handleClose();
    return After::Ends;
  }
  if (file == "teach4_02_2_1.map") {
    tapBelow(pointedNode());
    Middle::endFlurryTimedEvent("teach");
    return After::NextStep;
  }
  if (file == "teach4_02_4.map") {
    tapBelow(pointedNode());
    Middle::setFlurryEvent("teach_complete_rein");
    return After::NextStep;
  }
  if (file == "teach4_04.map") {
    closeBoth();
    fire(event::checkTeach);
    return After::Ends;
  }
  if (file == "teach4_05.map") {
    Utility::showTeachRewards();
    PlayerRequests::sendSystemTeach(4);
    setTeachChapter(teach::mainTask);
    resetTeachIndex();
    handleClose();
    if (!client().systemBuff.task) {
      chapter_ = teach::finished;
      finishTeach();
    } else {
      fire(event::checkTeach);
    }
    return After::Ends;
  }
  if (file == "teach4_06.map") {
    handleClose();
    fire(event::checkTeach);
    return After::Ends;
  }
  if (file == "teach5_02.map") {
    tapBelow(pointedNode());
    chapter_ = teach::finished;
    finishTeach();
    handleClose();
    DataBase::saveTeachHelper(client().session.iCurUid, true);
    return After::Ends;
  }
  if (file == "teach_energy.map") {
    openPopup(LayerId::Content, PopupOpenStyle::Pop, readArticle(ArticleKind::Faq, energyQuestion));
    setTeaching(false);
    resetTeachIndex();
    handleClose();
    DataBase::saveTeachHelper(client().session.iCurUid, false);
    promptRegisterAfterTeach();
    return After::Ends;
  }
  if (file == "teach_team_atlas_01.map") {
    setTeaching(false);
    fire(event::finishTeachTeamAtlas);
    return After::Ends;
  }
  if (file == "teach_team_atlas_02.map") {
    tapBelow(pointedNode());
    setTeaching(false);
    resetTeachIndex();
    handleClose();
    DataBase::saveTeachTeamAtlas(client().session.iCurUid, 2);
    return After::Ends;
  }
  if (chapter_ == teach::hint) {
    finishTeachHelp();
    return After::Ends;
  }
  return After::NextStep;
}

void TeachLayer::finishTeach() {
  setTeachChapter(teach::finished);
  resetTeachIndex();
  PlayerRequests::sendSystemTeach(teach::finished);
  DataBase::saveCompleteTeach();
  Middle::setFlurryEvent("teach_complete_baseteach");
}

void TeachLayer::finishTeachHelp() {
  // The next guide starts from its own first step.
  resetTeachIndex();
  UILayer* screen = below(*this);
  const int helpType = client().tutorial.teachHelpType;
  if (screen && helpType >= 0 && helpType <= lastHelpType) screen->handleHelp();
  handleClose();
  setTeaching(false);
}

void TeachLayer::closeBoth() {
  if (UILayer* screen = below(*this)) screen->handleClose();
  handleClose();
}

void TeachLayer::handleClose() {
  overlayGone(opening_);
  UILayer::handleClose();
}
