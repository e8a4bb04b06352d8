/*
 * Builds the tomb's entrance through a chain of requests. init asks for the state of the run; its
 * arrival lights and locks the two tombs and asks for the first find; that arrival has the
 * amulet's picture read, shows the find and asks for the notices. Meanwhile a frame tick moves the
 * notices from the client's list into the ticker one at a time. Entering a tomb is checked against
 * the same run data, so the locks and the warnings agree.
 */
#include "screens/adventure/tomb/arch_main_layer.h"

#include <array>

#include "client/amulet/amulet.h"
#include "client/amulet/amulet_requests.h"
#include "client/arch/arch.h"
#include "client/arch/arch_requests.h"
#include "client/client.h"
#include "client/items/info_popups.h"
#include "client/player/player_queries.h"
#include "client/tutorial/tutorial_openers.h"
#include "core/constants/events/adventure.h"
#include "core/item_names.h"
#include "core/lists.h"
#include "core/node_geometry.h"
#include "core/resource_paths.h"
#include "core/screen.h"
#include "core/text.h"
#include "core/words.h"
#include "platform/engine/action/actions.h"
#include "platform/engine/drawable/particles.h"
#include "screens/adventure/head_bar.h"
#include "screens/adventure/tomb/tomb_looks.h"
#include "ui/figure/action_sprite.h"
#include "ui/list/list_over.h"
#include "ui/prompt/prompts.h"
#include "ui/router/route_table.h"
#include "ui/router/router.h"
#include "ui/screen/help_button.h"
#include "widgets/chat_lines.h"
#include "widgets/icons.h"
#include "widgets/role_head_layer.h"

namespace {

constexpr float noticeEveryMs = 2000;
constexpr int noticeFontSize = 20;
constexpr int amuletCardZ = 1000;
/// Stands in for the finder's name until the rest is filled, so that an "@" in the name is not taken for a mark.
constexpr std::string_view finderMark = "%%%%%%";
constexpr std::string_view sparks = "UI-texiao/ui-tomb-lizi.plist";

void playGlow(Node* container, std::string_view file) {
  container->addChild(ActionSprite::spriteWithActionFile(file))->playAni(PlayMode::Loop);
}

}  // namespace

void ArchMainLayer::preload(PreloadList& list) {
  list.addFiles({Particles::pictureFile(Utility::getParticlePath(sparks))});
  for (const std::string_view glow : {"ui-tomb-guang1.act", "ui-tomb-guang2.act"}) list.addActionFile(glow);
  RoleHeadLayer::preload(list);
}

bool ArchMainLayer::init() {
  if (!initLayerWithMapFile(routeTable().layoutOf(SceneId::ArchMain))) return false;
  onTap("btn_close", &ArchMainLayer::handleClose);
  onTap("btn_enter1", [this] { handleEnter(1); });
  onTap("btn_enter2", [this] { handleEnter(2); });
  onTap("btn_check", [this] { openPopupOn(*this, LayerId::ArchCheck, PopupOpenStyle::Pop); });
  onTap("btn_help", &UILayer::handleHelp);
  onTap("reward_icon_cover", &ArchMainLayer::handleShowAmulet);
  setVisible("btn_enter1", true);
  setVisible("btn_enter2", true);

  if (RoleHeadLayer* bar = addHeadBar(*this, "AtlasLayer")) {
    bar->setMerIsVisible(false);
    bar->setTaskVisible(false);
  }

  listen(event::eventKeyArchInited, &ArchMainLayer::eventInitDataGot);
  listen(event::eventKeyArchFirstGot, &ArchMainLayer::eventFirstDataGot);
  // Sent once both listeners are in place, as the answer starts the whole chain.
  ArchRequests::sendArchInit();
  // The refining data is asked for only while the client holds none.
  if (client().amulet.amuletRefines.empty()) AmuletRequests::sendAmuUpGradeInfo();

  Node* scrollBg = node("scroll_bg");
  scrollBg->setVisible(false);
  // The list hangs on the parent of the background rather than on the background itself, so that
  // hiding the latter does not hide the list.
  notices_ = addListOver(scrollBg, {.parent = scrollBg->parent()});

  Node* lights = node("light_container3");
  lights->parent()->addChild(Particles::create(Utility::getParticlePath(sparks)))->setPosition(lights->position());
  setVisible("reward_icon_cover", true);
  everyFrame("notices", [this](float seconds) { tickNotices(seconds); });
  Utility::checkTeach(*this);
  return true;
}

void ArchMainLayer::handleHelp() { openHelp(*this, HelpType::Arch); }

void ArchMainLayer::handleClose() { openScene(SceneId::Home); }

/// The tomb of a run that is under way glows alone, and the other is locked.
void ArchMainLayer::eventInitDataGot() {
  Node* first = node("light_container1");
  Node* second = node("light_container2");
  // The event may come more than once; without the clearing a second glow would lie on the first.
  first->removeAllChildren();
  second->removeAllChildren();
  // With 0 no run is under way: both tombs glow and no lock shows. With 1 only the first glows and
  // "lock2" shows; with 2 it is the other way round.
  const int tomb = client().arch.archInfo.diff;
  if (tomb != 2) playGlow(first, "ui-tomb-guang2.act");
  if (tomb != 1) playGlow(second, "ui-tomb-guang1.act");
  setVisible("lock1", tomb == 2);
  setVisible("lock2", tomb == 1);
  ArchRequests::sendArchGetFirst();
}

// The amulet that the answer names is shown once a decoder thread has read its picture.
void ArchMainLayer::eventFirstDataGot() {
  const Amulet& first = client().arch.archInfo.first;
  // An id of 0 means that there is no find, so no picture is asked for. The reading may end after
  // the layer has closed, hence the guard.
  whenPicturesRead(first.id != 0 ? std::vector{Utility::amuletIconFile(first)} : std::vector<std::string>{},
                   guard([this] { showFirst(); }));
}

// Clears everything before it fills anything, so it can run again for a new find and leaves no
// trace of the old one when there is none.
void ArchMainLayer::showFirst() {
  const ArchInfo& info = client().arch.archInfo;
  Node* owner = node("reward_owner_container");
  Node* icon = node("reward_icon_container");
  owner->removeAllChildren();
  icon->removeAllChildren();
  for (std::string_view label : {"lab_reward_name", "lab_reward_level", "lab_reward_owner_name"}) setText(label, "");
  for (std::string_view hidden : {"check_visible1", "check_visible2", "check_visible3", "light_effect"}) {
    setVisible(hidden, false);
  }

  if (info.first.id != 0) {
    constexpr float turnSeconds = 10, bobSeconds = 2, bob = 10;
    for (std::string_view shown : {"check_visible1", "check_visible2", "check_visible3", "light_effect"}) {
      setVisible(shown, true);
    }
    Node* glow = node("light_effect");
    // A second endless turn on top of the first would spin the glow faster, so the old one is
    // stopped.
    glow->stopAllActions();
    glow->runAction(act::forever(act::rotateBy(turnSeconds, 360)));
    setText("lab_reward_name", Utility::getItemName(info.first.id));
    Utility::addChildInCenterPos(icon, Utility::createAmuletIcon(info.first));
    icon->stopAllActions();
    // Down by 10 in two seconds and up by 10 in the next two, so each round of four seconds ends
    // where it began.
    icon->runAction(act::forever(act::sequence(act::moveBy(bobSeconds, {0, -bob}), act::moveBy(bobSeconds, {0, bob}))));
  }
  // A level of 7 reads "+7"; a level of 0 leaves the label blank.
  setText("lab_reward_level", info.first.lv != 0 ? fmt::format("+{}", info.first.lv) : "");
  if (info.firstIcon != 0) {
    constexpr float portraitScale = 0.3f;
    // The portrait may be missing, in which case the holder stays empty and there is nothing to
    // scale.
    if (Sprite* head = Utility::addChildInCenterPos(owner, Utility::createCoatHeadIconWithDesCoatId(info.firstIcon))) {
      head->setScale(portraitScale);
    }
  }
  setText("lab_reward_owner_name", info.firstName);
  // The last link of the chain; tickNotices picks up the notices from the client's list.
  ArchRequests::sendArchGetNotice();
}

void ArchMainLayer::tickNotices(float seconds) {
  // Frame times are gathered in milliseconds until a notice is due.
  gatheredMs_ += seconds * 1000;
  if (gatheredMs_ < noticeEveryMs) return;
  // Takes off one period instead of starting from zero, so that the rest counts towards the next:
  // at 2016 the 16 stay, and the pace does not drift with the frame rate.
  gatheredMs_ -= noticeEveryMs;
  // The period is already spent here, so a quiet time does not save up notices to be shown in a
  // burst. noticesShown_ is both the count shown and the index of the next one.
  if (noticesShown_ >= std::ssize(client().arch.archNotices) || !notices_) return;
  notices_->addSubNode(
      Utility::createOneChat(noticeText(noticesShown_), static_cast<int>(notices_->width()), noticeFontSize));
  // Scrolls to the end after the line is added, so that the newest notice is in view.
  notices_->resetScrollLayerPos(ScrollEnd::End);
  ++noticesShown_;
}

std::string ArchMainLayer::noticeText(int index) {
  // An index outside the list gives an empty line.
  const ArchRoomNotice* notice = findAt(client().arch.archNotices, index);
  if (!notice) return {};
  std::string text = Utility::replaceString(numberedWord("archWord.plist", "notice_", notice->type), "@", finderMark);
  // The quality's colour goes before the name and the notice's colour after it, so that only the
  // item is tinted and the rest of the line returns to the usual colour.
  const std::string item =
      fmt::format("{}{}{}", tomb::qualityColour(notice->qua), Utility::getItemName(notice->id), tomb::noticeColour);
  // The order of the values follows the wording of each type: type 1 names the item before the
  // level, type 2 the level before the item, and type 3 has no level. Other types get the finder's
  // name alone.
  switch (notice->type) {
    case 1: text = fillMarks(text, item, notice->lv); break;
    case 2: text = fillMarks(text, notice->lv, item); break;
    case 3: text = fillMarks(text, item); break;
    default: break;
  }
  // The name goes in last, when no more marks are to be filled.
  return Utility::replaceString(text, finderMark, notice->unm);
}

/// A run that is under way keeps the player to its tomb.
void ArchMainLayer::handleEnter(int tomb) {
  const ArchState& arch = client().arch;
  // Tomb 1 has its own minimum level; any other number takes that of tomb 2.
  const int minLevel = tomb == 1 ? arch.archInfo.lv1 : arch.archInfo.lv2;
  if (Utility::getCurLevel() < minLevel) {
    return Utility::showWarning(word("archWord.plist", "no_enough_level_enter", minLevel));
  }
  // 0 lets the player into either tomb. With a run in tomb 2, a tap on the first tomb is refused
  // with a warning that names 2.
  if (arch.archInfo.diff != 0 && arch.archInfo.diff != tomb) {
    return Utility::showWarning(word("archWord.plist", "warming_has_room_list", arch.archInfo.diff));
  }
  // The choice is made before the scene opens, so that it is in place for the room list.
  enterTomb(tomb);
  openScene(SceneId::ArchRoomList);
}

void ArchMainLayer::handleShowAmulet() {
  const Amulet& amulet = client().arch.archInfo.first;
  if (amulet.id == 0) return;
  Owned<InfoPopup> card = Utility::createAmuletInfoLayer(amulet, false);
  if (!card) return;
  card->hideButtons();
  // The centre of the card's rectangle need not be its origin, so it is taken off the screen's
  // centre: (400, 300) less (150, 200) puts the card at (250, 100).
  card->setPosition(toLocal(Utility::getScreenRect().centre()) - card->getRect().centre());
  // Ownership of the card passes to the layer here; until then an early return simply drops it.
  addChild(std::move(card), amuletCardZ);
}
