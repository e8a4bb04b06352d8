/*
 * Turns a `Notification` into a layer on a scene and passes on the player's answer.
 * `showNotification` picks the scene, drops repeats and makes room; then `init` builds either a
 * banner, which closes itself at the end of an action sequence, or a box, whose buttons all end in
 * `answer`. The layer keeps the notification because the handlers read its callbacks at the tap,
 * and because open messages are compared by it.
 */
#include "ui/prompt/notification_layer.h"

#include <algorithm>
#include <vector>

#include "core/constants/resources.h"
#include "core/node_geometry.h"
#include "core/resource_paths.h"
#include "core/sounds.h"
#include "core/words.h"
#include "platform/engine/action/actions.h"
#include "platform/engine/drawable/color_layer.h"
#include "platform/engine/drawable/label.h"
#include "platform/engine/scene/director.h"
#include "ui/prompt/frames.h"

namespace {

constexpr int notificationZ = 10;
constexpr int touchPriority = -1;
constexpr int textSize = 20;
constexpr int buttonTextSize = 30;
constexpr Color boxTextColor{90, 50, 0};
constexpr float buttonTop = 70;
/// Refusals and pushes can come by the thousand; beyond these of one kind the oldest gives way.
constexpr std::size_t mostPlainMessages = 3;
constexpr std::string_view closeIcon = "public/icon_close.png";

/// A banner, or a box that only tells something: one more like it says nothing new.
bool isPlain(const Notification& notification) {
  return notification.type == NotificationType::Info ||
         (notification.type == NotificationType::Warning && !notification.onConfirm);
}

/// Those of that kind, oldest first.
std::vector<NotificationLayer*> plainMessagesOn(const Scene& scene, NotificationType type) {
  std::vector<NotificationLayer*> shown;
  for (Node* child : scene.children()) {
    auto* message = dynamic_cast<NotificationLayer*>(child);
    if (message && message->notification().type == type && isPlain(message->notification())) {
      shown.push_back(message);
    }
  }
  return shown;
}

Owned<Node> createButton(const std::string& caption, std::string_view usualKey) {
  const std::string text = caption.empty() ? word("btnWord.plist", usualKey) : caption;
  return Utility::createNotifyButton(text, font::plain, buttonTextSize);
}

}  // namespace

Node* showNotification(Notification notification, Scene* scene) {
  if (!scene) scene = engine::director().incomingScene();
  if (!scene) return nullptr;
  if (isPlain(notification)) {
    const std::vector<NotificationLayer*> open = plainMessagesOn(*scene, notification.type);
    const auto same = std::ranges::find(open, notification.message,
                                        [](const NotificationLayer* shown) { return shown->notification().message; });
    // The search for a repeat comes before the limit, so a message that is open already pushes
    // nothing out. With three plain warnings open, a fourth with new words removes the oldest;
    // banners are counted apart.
    if (same != open.end()) return *same;
    if (open.size() >= mostPlainMessages) open.front()->removeFromParent();
  }
  return scene->addChild(createScreen<NotificationLayer>(std::move(notification)), notificationZ);
}

std::vector<std::string> NotificationLayer::pictures() {
  std::vector<std::string> pictures = Utility::notifyPictures();
  pictures.emplace_back(closeIcon);
  return pictures;
}

bool NotificationLayer::init() {
  listenToTouches(touchPriority);
  // Text wraps at 400 on a layer 500 or wider, and at the width less 100 below that: 380 on 480.
  // The builders then size their background by the finished label.
  const Size column{std::min(width(), 500.f) - 100, 0};
  auto text = Label::create(notification_.message, font::plain, textSize, column, engine::TextAlign::centre);
  if (notification_.type == NotificationType::Info) {
    buildBanner(std::move(text));
  } else {
    buildBox(std::move(text));
  }
  return true;
}

void NotificationLayer::buildBanner(Owned<Label> text) {
  setSwallowTouches(false);
  // Measured before the label is moved into the banner. A text of 300 by 20 gives a strip of 350
  // by 60.
  const Size strip{text->width() + 50, std::max(text->height() + 10, 60.f)};
  Layer* banner = addChild(Utility::createNotifyInfoBgLayer(strip), 1);
  Utility::addChildInCenterPos(banner, std::move(text));
  // The strip starts just above the top edge, so moving down by its own height brings it fully
  // into view. It closes after 0.5 + 2 + 0.5 = 3 seconds, when the reversed move has taken it out
  // again.
  banner->setPosition((width() - strip.width) / 2, height());

  const Action slideIn = act::moveBy(0.5f, {0, -strip.height});
  banner->runAction(act::sequence(slideIn, act::delay(2), slideIn.reversed(), act::call([this] { handleClose(); })));
}

void NotificationLayer::buildBox(Owned<Label> text) {
  Utility::playSoundEffect("notify.wav");
  addChild(ColorLayer::create({0, 0, 0, 128}), 0);

  // The extra height leaves room for the buttons below the text. A text of 100 by 40 gets the
  // minimum width, so the panel is 200 by 250.
  const Size panel{std::max(text->width() + 50, 200.f), text->height() + 210};
  Layer* box = addChild(Utility::createNotifyBgLayer(panel), 1);
  box->setPosition(size().centre() - panel.centre());
  text->setColor(boxTextColor);
  Utility::addChildByAnchorPos(box, std::move(text), anchor::centre, {0, 5});
  addButtons(*box);

  box->setScale(0);
  box->runAction(act::ease(
      Ease::backOut, act::sequence(act::scaleTo(0.25f, 1.1f), act::scaleTo(0.05f, 0.9f), act::scaleTo(0.05f, 1))));
}

void NotificationLayer::addButtons(Node& box) {
  const bool twoButtons = notification_.type == NotificationType::Choice;
  const float middle = box.width() / 2;
  // A single button sits in the middle; two stand 100 to either side of it, at 50 and 250 in a box
  // 300 wide.
  const float spread = twoButtons ? 100 : 0;

  addButton(box, "btn_confirm", createButton(notification_.confirmWord, "btn_confirm_notify"), anchor::top,
            {middle - spread, buttonTop}, [this] { answer(notification_.onConfirm, notification_.closeOnConfirm); });
  if (twoButtons) {
    addButton(box, "btn_cancel", createButton(notification_.cancelWord, "btn_cancel_notify"), anchor::top,
              {middle + spread, buttonTop}, [this] { answer(notification_.onCancel, true); });
  }
  // Only boxes come here, so this means Confirm and Choice.
  if (notification_.type != NotificationType::Warning) {
    auto icon = Sprite::createOrEmpty(Utility::getImagePath(closeIcon));
    icon->setScale(0.9f);
    addButton(box, "btn_close", std::move(icon), anchor::topRight, {box.width(), box.height() + 10},
              [this] { answer(notification_.onClose, true); });
  }
}

void NotificationLayer::addButton(Node& box, std::string_view name, Owned<Node> button, Point anchor, Point position,
                                  TapHandler handler) {
  button->setAnchor(anchor);
  button->setPosition(position);
  Node* added = box.addChild(std::move(button));
  nameNode(name, added);
  addTouchRect(added, {.effect = TapEffect::Darken}).setCallFunc(std::move(handler));
}

void NotificationLayer::answer(const Callback& callback, bool closes) {
  // Without a callback the box closes at once, even if `closes` is false.
  if (!callback) return handleClose();
  // The callback is copied into an action instead of being called inside the tap handler. It runs
  // before the layer closes, so the box is still open while it works.
  runAction(act::call([this, callback, closes] {
    callback();
    if (closes) handleClose();
  }));
}
