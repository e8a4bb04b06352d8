/*
 * Lists the transformation acts, shows the chosen one's description and cost, and dresses the hero
 * in the costume while a countdown runs. Data arrives by request and event: init asks for the
 * list, the list's answer asks for the first act's details, and those bring the cost and the
 * figure. The event handlers first gather the pictures that an answer needs, and the show methods
 * draw once these have been read. Creating and cancelling both go through playBubble, which blocks
 * the buttons until the matching coat method turns them on again. The acts and the current costume
 * are read from client().henshin at each use.
 */
#include "screens/growth/henshin/henshin_bubble_layer.h"

#include <fmt/format.h>

#include <string>

#include "client/bag/worn.h"
#include "client/client.h"
#include "client/henshin/henshin.h"
#include "client/henshin/henshin_requests.h"
#include "client/player/variables.h"
#include "client/tutorial/tutorial_openers.h"
#include "core/constants/commands/growth.h"
#include "core/constants/events/growth.h"
#include "core/constants/player_vars.h"
#include "core/item_ids.h"
#include "core/item_names.h"
#include "core/node_builders.h"
#include "core/node_geometry.h"
#include "core/resource_paths.h"
#include "core/words.h"
#include "platform/engine/action/actions.h"
#include "ui/figure/figures.h"
#include "ui/list/list_over.h"
#include "ui/prompt/alert_btn_model.h"
#include "ui/prompt/prompts.h"
#include "ui/router/route_table.h"
#include "ui/router/router.h"
#include "ui/screen/help_button.h"
#include "widgets/attribute_labels.h"
#include "widgets/gold_layer.h"
#include "widgets/icons.h"
#include "widgets/item_pictures.h"
#include "widgets/pieces.h"

namespace {

// Sent with requests that concern no single act, and stored in secondsLeft_ when no time is left.
constexpr int none = -1;
constexpr float cellGap = 8;
constexpr float glowSeconds = 0.8f, bubbleSeconds = 1.5f;
constexpr int nameSize = 18, descriptionSize = 20;
constexpr Color nameColor{243, 205, 158}, descriptionColor{251, 226, 0};
constexpr float nameScrollSpeed = 20, nameScrollPause = 1;

/// The bonuses that are a share of the hero's own value.
bool isPercentage(int type) { return type == 4 || type == 5 || type == 10 || type == 11; }

// Three bonuses give the first two on one line and the third below; exactly two give a line each.
std::string bonusText() {
  const auto& bonuses = client().henshin.attrs;
  std::string text;
  for (std::size_t k = 0; k < bonuses.size(); ++k) {
    const HenshinCoatAttr& bonus = bonuses[k];
    text += fmt::format("{} +{}{}", word("attWord.plist", fmt::format("label_{}", bonus.type)), bonus.value,
                        isPercentage(bonus.type) ? "%" : "");
    // Leaving before the separator is added keeps the text free of trailing blanks or an empty
    // last line.
    if (k + 1 == bonuses.size()) break;
    // Two to a line; two alone stand one above the other.
    const bool lineEnds = k % 2 == 1 || bonuses.size() == 2;
    text += lineEnds ? "\n" : "   ";
  }
  return text;
}

// Expects 0 or more. 3725 seconds read 01:02:05, and the hours run on past a day, so 90000 seconds
// read 25:00:00.
std::string clockText(int seconds) {
  return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

int ownCoat() { return PlayerVariables::getMyIntVar(var::icon, false); }

std::string ownCoatName() { return Utility::getCoatName(std::to_string(itemId::ofCoatLook(ownCoat()))); }

int costItemOf(const HenshinActInfo& act, bool itemCost) { return itemCost ? act.itemid : act.usetype; }
// The item pays if the act names one and either there is no usetype to fall back on or the player
// holds enough. With needqty 5 and a valid usetype, holding 5 pays with the item and holding 4
// falls back to usetype.
bool paysWithItem(const HenshinActInfo& act) {
  return act.itemid >= 0 && (act.usetype < 0 || act.userqty >= act.needqty);
}

std::string costPicture(int item) {
  const std::string special = specialPicture(item);
  return special.empty() ? itemPicture(Utility::getItemType(item), item) : special;
}

// An icon below 1 means that no costume is on, and the current coat stands in for it.
int henshinCoat() {
  const int given = client().henshin.icon;
  return given < 1 ? Utility::getCurCoatId() : given;
}

}  // namespace

void HenshinBubbleLayer::preload(PreloadList& list) {
  list.addActionFile("ui-haidi-paopao2.act");
  list.addActionFile("ui-haidi-paopao3.act");
  list.addImages({"haidi/hengxian.png", "haidi/xiaoguo.png", "haidi/kongkuang.png", "public/ka-di.png"});
  preloadFigure(list, {.coatId = ownCoat()});
  GoldLayer::preload(list);
}

bool HenshinBubbleLayer::init() {
  if (!initLayerWithMapFile(routeTable().layoutOf(SceneId::Henshin))) return false;
  // The sea rises behind the panel, larger than the window.
  Node* sea = node("map_bg");
  constexpr float seaScale = 1.4f, seaRise = 0.2f, seaDrop = 36;
  // A sea 1000 high moves up by 1000 * 0.2 - 36 = 164.
  sea->setPosition(sea->position() + Point{0, sea->size().height * seaRise - seaDrop});
  sea->setScale(seaScale);
  onTap("btn_close", &HenshinBubbleLayer::handleClose);
  onTap("btn_create", &HenshinBubbleLayer::handleCreate);
  onTap("btn_cancel", &HenshinBubbleLayer::handleCancel);
  onTap("btn_help", &UILayer::handleHelp);
  // Both buttons stay off until an answer has been drawn, because only then is it known whether a
  // costume is on.
  setEnabled("btn_create", false);
  setEnabled("btn_cancel", false);

  actList_ = addListOver(node("scroll_act_list"));
  infoList_ = addListOver(node("scroll_info"));
  setText("lab_henshin_attr", "");
  setText("lab_henshin_name", "");
  goldBar_ = Utility::createGoldLayer(this);

  // The listeners are in place before the first request goes out below, so its answer can't be
  // missed.
  listen(event::phanGetList, &HenshinBubbleLayer::event_getActList);
  listen(event::phanInit, &HenshinBubbleLayer::event_henshinInit);
  listen(event::phanCreate, &HenshinBubbleLayer::event_henshinCreate);
  listen(event::phanCancel, &HenshinBubbleLayer::event_henshinCancel);
  HenshinRequests::sendHenshin(cmd::phanGetList, none);
  // The countdown goes by the screen's own seconds, and waits while the game is away.
  every("henshin_time", 1, [this] { onTimeRun(); });

  Node* role = node("role_area");
  constexpr int frontZ = 100;
  Utility::addChildInCenterPos(role, ActionSprite::spriteWithActionFile("ui-haidi-paopao2.act"))->setZ(frontZ);
  Utility::addChildInCenterPos(role, ActionSprite::spriteWithActionFile("ui-haidi-paopao3.act"));
  // The result of the cast is used untested, so at this point role_area may hold nothing but
  // ActionSprites. The loop therefore runs before anything else is put in the node.
  for (Node* effect : role->children()) dynamic_cast<ActionSprite*>(effect)->playAni(PlayMode::Loop);
  Utility::checkTeach(*this);
  return true;
}

// The acts that the answer names may show pictures never read: the list shows once a decoder thread has read them.
void HenshinBubbleLayer::event_getActList() {
  PreloadList pictures;
  for (const HenshinActInfo& act : client().henshin.acts) {
    // Acts of type 0 have a picture file of their own; the others show a coat's head in a frame
    // that preload has already listed.
    if (act.type == 0) pictures.addImages({fmt::format("haidi/actIcon{}.png", act.icon)});
  }
  whenPicturesRead(pictures.imageFiles(), guard([this] { showActList(); }));
  const auto& acts = client().henshin.acts;
  // This request does not wait for the pictures, so the first act's details may come in before the
  // list is drawn.
  if (!acts.empty()) HenshinRequests::sendHenshin(cmd::phanInit, acts.front().id);
}

void HenshinBubbleLayer::showActList() {
  actList_->removeAllSubNode(true);
  const auto& acts = client().henshin.acts;
  if (acts.empty()) return;
  for (std::size_t i = 0; i < acts.size(); ++i) {
    Node* cell = actList_->addSubNode(createActIcon(acts[i]));
    // The line sits just above its cell, in the gap to the one before, so the first cell has none.
    if (i > 0)
      piece::put(*cell, piece::image("haidi/hengxian.png"), anchor::centre,
                 {cell->size().width / 2, cell->size().height + cellGap});
    // The cell remembers an index, not the act itself, because a new answer may replace the list;
    // onBtnAct checks the index again.
    actList_->addTouchCallFunc(cell, [this, i] { onBtnAct(static_cast<int>(i)); });
  }
  Node* first = actList_->getSubNodeByIndex(0);
  auto glow = piece::image("haidi/xiaoguo.png");
  glow->runAction(act::forever(act::sequence(act::fadeIn(glowSeconds), act::fadeOut(glowSeconds))));
  actGlow_ = Utility::addChildInCenterPos(first, std::move(glow));
  // Keeps the chosen id in step with the glow, which starts on the first cell each time the list
  // is built.
  chosenAct_ = acts.front().id;
}

Owned<Node> HenshinBubbleLayer::createActIcon(const HenshinActInfo& act) const {
  Owned<Sprite> cell;
  if (act.type == 0) {
    cell = piece::image(fmt::format("haidi/actIcon{}.png", act.icon));
  } else {
    cell = piece::image("haidi/kongkuang.png");
    auto head = Utility::createCoatHeadIconWithDesCoatId(act.icon);
    // The head ends up 10 shorter than the frame: a frame of 90 and a head of 100 give a scale of
    // 0.8. At z -1 it lies behind the frame.
    head->setScale((cell->size().height - 10) / head->size().height);
    Utility::addChildInCenterPos(cell.get(), std::move(head))->setZ(-1);
  }
  auto name = Utility::createWord(act.name, "Helvetica", nameSize, nameColor);
  // Truncation lets a name that is less than one unit too wide count as fitting, and such a name
  // is centred and stands still.
  const float overflow = std::trunc(name->size().width - cell->size().width);
  if (overflow <= 0) {
    Utility::addChildByAnchorPos(cell.get(), std::move(name), {0.5f, 0.14f});
  } else {
    // A long name slides to its end and back.
    Label* sliding = piece::put(*cell, std::move(name), anchor::left, {0, cell->size().height * 0.14f});
    // A name 40 too wide slides for 2 seconds each way and rests for 1 second at both ends.
    const float seconds = overflow / nameScrollSpeed;
    sliding->runAction(act::forever(act::sequence(act::delay(nameScrollPause), act::moveBy(seconds, {-overflow, 0}),
                                                  act::delay(nameScrollPause), act::moveBy(seconds, {overflow, 0}))));
  }
  return cell;
}

void HenshinBubbleLayer::onBtnAct(int index) {
  auto& acts = client().henshin.acts;
  // The list may have become shorter since the cell was built.
  if (index < 0 || index >= static_cast<int>(acts.size())) return;
  const HenshinActInfo& act = acts[static_cast<std::size_t>(index)];
  chosenAct_ = act.id;
  // The one glow moves from cell to cell, which also keeps its fading going.
  if (Node* cell = actList_->getSubNodeByIndex(index); actGlow_ && cell) {
    actGlow_->reparent(*cell);
    actGlow_->setPosition(cell->size().centre());
  }
  // An empty description means that the details have not come yet: they are asked for, and
  // event_henshinInit draws them. Otherwise the act is chosen locally first, because
  // showHenshinInfo draws the one that client().henshin.id names.
  if (act.desc.empty()) return HenshinRequests::sendHenshin(cmd::phanInit, act.id);
  chooseHenshinAct(act.id);
  showHenshinInfo();
}

/// The acts are looked up by id, and one that the list has lost draws nothing.
void HenshinBubbleLayer::showHenshinInfo() {
  const HenshinActInfo* act = NetPort::getHenshinActInfo(client().henshin.id);
  if (!act) return;
  infoList_->removeAllSubNode(true);
  infoList_->addSubNode(Utility::createWord(act->desc, {infoList_->size().width, 0}, engine::TextAlign::left,
                                            "Helvetica", descriptionSize, descriptionColor));
  showUseIcon(*act);
}

void HenshinBubbleLayer::showUseIcon(const HenshinActInfo& act) {
  const bool itemCost = paysWithItem(act);
  // The amount and the icon must follow the same choice of payment, so itemCost decides both.
  const int amount = itemCost ? act.needqty : act.usevalue;
  Node* holder = node("img_usetype");
  holder->removeAllChildren();
  if (act.type == 0) {
    const int costItem = costItemOf(act, itemCost);
    Owned<Sprite> icon = Utility::createItemIconEx(costItem);
    // The second call is the fallback for an item that createItemIconEx gives no icon for.
    if (!icon) icon = Utility::createItemIcon(Utility::getItemType(costItem), costItem);
    Utility::addChildInCenterPos(holder, std::move(icon));
    goldBar_->setOtherIcon(itemCost ? act.itemid : GoldLayer::noOtherIcon);
  } else {
    Sprite* card = Utility::addChildInCenterPos(holder, piece::image("public/ka-di.png"));
    auto head = Utility::createCoatHeadIconWithDesCoatId(act.icon);
    head->setScale((holder->size().height + 4) / head->size().height);
    Utility::addChildInCenterPos(card, std::move(head));
    goldBar_->refreshOtherIcon(Utility::createCoatHeadIconWithDesCoatId(act.icon));
  }
  setText("lab_usevalue", word("forgeWord.plist", "forge_times", amount));
  // Acts of another type show the count even when the item does not pay, as their head icon is in
  // the gold bar either way.
  if (itemCost || act.type != 0) goldBar_->refreshOtherCount(act.userqty);
}

// The cost and the costume that the answer names are shown once a decoder thread has read their pictures.
void HenshinBubbleLayer::event_henshinInit() {
  PreloadList pictures;
  // Makes the same choice as showInit, so the figure read ahead is the one that gets drawn.
  preloadFigure(pictures, {.coatId = client().henshin.icon < 1 ? ownCoat() : henshinCoat()});
  const HenshinActInfo* act = NetPort::getHenshinActInfo(client().henshin.id);
  if (act && act->type == 0) pictures.addFiles({costPicture(costItemOf(*act, paysWithItem(*act)))});
  whenPicturesRead(pictures.imageFiles(), guard([this] { showInit(); }));
}

void HenshinBubbleLayer::showInit() {
  showHenshinInfo();
  // Without a costume only creating is offered; with one, createHenshinCoat sets the figure,
  // texts, clock and buttons.
  if (client().henshin.icon < 1) {
    showOwnCoat();
    setEnabled("btn_create", true);
    setEnabled("btn_cancel", false);
  } else {
    createHenshinCoat();
  }
}

void HenshinBubbleLayer::showCoat(int coat) { showFigure(node("role_area"), CoatFigure{.coatId = coat}); }

void HenshinBubbleLayer::showOwnCoat() {
  showCoat(ownCoat());
  setText("lab_henshin_name", ownCoatName());
}

void HenshinBubbleLayer::createHenshinCoat() {
  const int coat = henshinCoat();
  showCoat(coat);
  setText("lab_henshin_name", word("henshinCoatName.plist", std::to_string(itemId::ofCoatLook(coat))));
  setText("lab_henshin_attr", bonusText());
  // With 2 seconds left, 2 shows at once, the next two ticks show 1 and 0, and the third finds -1
  // and takes the costume off. A negative icontime starts no countdown at all.
  secondsLeft_ = client().henshin.icontime;
  counting_ = secondsLeft_ >= 0;
  showHenshinTime();
  setEnabled("btn_create", true);
  setEnabled("btn_cancel", true);
}

// Reached after the server's answer to a cancel and also when the countdown runs out, in which
// case no request is sent. Clearing counting_ keeps onTimeRun from coming back here every second.
void HenshinBubbleLayer::cancelHenshinCoat() {
  secondsLeft_ = none;
  counting_ = false;
  setText("lab_henshin_time", clockText(0));
  showOwnCoat();
  setEnabled("btn_create", true);
  setEnabled("btn_cancel", false);
  setText("lab_henshin_attr", "");
}

/// Shows the seconds left, and counts one off.
void HenshinBubbleLayer::showHenshinTime() {
  if (secondsLeft_ < 0) return;
  setText("lab_henshin_time", clockText(secondsLeft_));
  --secondsLeft_;
}

/// Zero shows for a second before the hero's own coat comes back.
void HenshinBubbleLayer::onTimeRun() {
  if (!counting_) return;
  if (secondsLeft_ < 0) return cancelHenshinCoat();
  showHenshinTime();
}

void HenshinBubbleLayer::handleCreate() {
  // chosenAct_ is -1 until a list has been shown, and nothing is sent before that.
  if (chosenAct_ >= 0) HenshinRequests::sendHenshin(cmd::phanCreate, chosenAct_);
}

void HenshinBubbleLayer::handleCancel() {
  Utility::showNotifyCallFun(word("henshinWord.plist", "alert_confirm_cancel"), NotificationType::Confirm,
                             {*this, [] { HenshinRequests::sendHenshin(cmd::phanCancel, none); }});
}

void HenshinBubbleLayer::event_henshinCreate() {
  // The payment may have changed what the player holds, so the cost is redrawn at once while the
  // costume waits for the bubble.
  if (const HenshinActInfo* act = NetPort::getHenshinActInfo(client().henshin.id)) showUseIcon(*act);
  playBubble(&HenshinBubbleLayer::createHenshinCoat);
}

void HenshinBubbleLayer::event_henshinCancel() { playBubble(&HenshinBubbleLayer::cancelHenshinCoat); }

void HenshinBubbleLayer::playBubble(void (HenshinBubbleLayer::*then)()) {
  // With both buttons off, no second create or cancel can start from here during the delay.
  // Whatever is passed as then has to turn them on again, as both coat methods do.
  setEnabled("btn_create", false);
  setEnabled("btn_cancel", false);
  // The bubble is made on first use, then hidden and shown again, so repeated changes add no
  // further nodes.
  if (bubble_) {
    bubble_->setVisible(true);
  } else {
    bubble_ = AlertBtnModel::create("ui-haidi-paopao.act", *node("role_area"), ActSuperType::Burst);
  }
  runAction(act::sequence(act::delay(bubbleSeconds), act::call([this, then] {
                            bubble_->setVisible(false);
                            (this->*then)();
                          })));
}

void HenshinBubbleLayer::handleHelp() { openHelp(*this, HelpType::HenshinBubble); }

void HenshinBubbleLayer::handleClose() {
  // Asks for the current act's information on the way out; a negative id means there is none to
  // ask about.
  if (const int current = client().henshin.id; current >= 0) HenshinRequests::sendHenshin(cmd::phanGetInfo, current);
  openScene(SceneId::Home);
}
