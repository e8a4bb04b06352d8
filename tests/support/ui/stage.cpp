/*
 * Drives the running scene for tests: it touches, types and steps frames through `driver`, then
 * reads back what is on screen. A touch first lets a scene change finish and only then turns its
 * target into a point, so a name is looked up in the scene that has arrived. Waits for a condition
 * go through `waitUntil`. Message boxes and banners are both `NotificationLayer` children of the
 * running scene, told apart by their type alone.
 */
#include "tests/support/ui/stage.h"

#include <fmt/ranges.h>

#include <algorithm>

#include "platform/engine/base/service.h"
#include "platform/engine/drawable/sprite.h"
#include "platform/engine/resource/files.h"
#include "platform/http/client.h"
#include "sandbox/paths.h"
#include "ui/prompt/notification_layer.h"
#include "ui/prompt/waiting_layer.h"

namespace {

// Only direct children of the scene are looked at, and the last match wins, so of two open boxes
// the later child is found. `Info` marks a banner; any other type counts as a box. Null when there
// is none.
NotificationLayer* newestPrompt(bool banner) {
  NotificationLayer* newest = nullptr;
  for (Node* child : engine::director().runningScene()->children()) {
    auto* prompt = dynamic_cast<NotificationLayer*>(child);
    if (prompt && (prompt->notification().type == NotificationType::Info) == banner) newest = prompt;
  }
  return newest;
}

std::string messageOf(const NotificationLayer* prompt) { return prompt ? prompt->notification().message : ""; }

}  // namespace

std::optional<Point> Stage::Target::resolve() const {
  if (const auto* point = std::get_if<Point>(&place_)) return *point;
  const auto* name = std::get_if<std::string>(&place_);
  const Node* node = name ? nodeNamed(*name) : std::get<const Node*>(place_);
  if (node) return sandbox::aimAt(*node);
  // `nodeNamed` has already failed the test for a name that is not shown, so only a null node is
  // reported here.
  if (!name) ADD_FAILURE() << "the node to touch is null";
  return std::nullopt;
}

void Stage::setUpDevice() {
  engine::files::setResourceFolder(sandbox::packFolder());
  folder.mount();
  sandbox::javaSide();
  sandbox::Driver::startVirtualClock();
}

Stage::Stage() {
  setUpDevice();
  driver.waitFor(http::busy, "the web requests");
  engine::director().replaceScene(engine::make<Scene>());
  frames(1);
}

// Screens may still write records while they close, so they go before the folder does.
Stage::~Stage() { engine::shutDownServices(); }

void Stage::tap(const Target& target) {
  driver.finishSceneChange();
  if (const auto point = target.resolve()) driver.tap(*point);
}

void Stage::drag(const Target& from, const Target& to) {
  driver.finishSceneChange();
  // Both ends are resolved before either is tested, so one run reports both when both are missing.
  if (const auto start = from.resolve(), end = to.resolve(); start && end) driver.drag(*start, *end);
}

void Stage::type(std::string_view text) { EXPECT_TRUE(driver.type(text)) << "nothing is waiting for text"; }

bool Stage::waitUntil(const std::function<bool()>& condition, double seconds, std::source_location caller) {
  if (driver.waitUntil(condition, seconds)) return true;
  // The failure is laid at the line of the test that waited, which is why the other waits hand
  // `caller` on.
  ADD_FAILURE_AT(caller.file_name(), static_cast<int>(caller.line()))
      << "still waiting after " << seconds << " s; on screen:\n"
      << sandbox::describeTree();
  return false;
}

std::int64_t Stage::waitForNextSecond(std::source_location caller) {
  const std::int64_t next = clockSecond() + 1;
  waitUntilSecond(next, caller);
  return next;
}

void Stage::waitUntilSecond(std::int64_t second, std::source_location caller) {
  // At 12.3, waiting for second 15 leaves 2.7 s, and the spare second makes the limit 3.7 s. For a
  // second already past, the negative rest is held at 0.
  const double seconds = static_cast<double>(second) - engine::wallClock().preciseNow();
  waitUntil([second] { return clockSecond() >= second; }, std::max(seconds, 0.0) + 1, caller);
}

namespace {

bool anyPictureComing(const Node& node) {
  if (const auto* sprite = dynamic_cast<const Sprite*>(&node); sprite && sprite->pictureComing()) return true;
  return std::ranges::any_of(node.children(), [](const Node* child) { return anyPictureComing(*child); });
}

}  // namespace

bool Stage::waitForPictures(Node* root, std::source_location caller) {
  // A null `root` is looked up anew at each check, so the wait follows a scene that is replaced
  // meanwhile.
  return waitUntil([root] { return !anyPictureComing(root ? *root : scene()); }, sandbox::Driver::defaultPatience,
                   caller);
}

Node* Stage::nodeNamed(std::string_view name) {
  Node* node = sandbox::named(name);
  if (!node) ADD_FAILURE() << "no node named " << name << " is shown; on screen:\n" << sandbox::describeTree();
  return node;
}

std::string Stage::textOf(std::string_view name) {
  Node* node = nodeNamed(name);
  return node ? fmt::to_string(fmt::join(texts(node), "")) : "";
}

void Stage::shot(const std::string& path) { EXPECT_TRUE(driver.screenshot(path)) << path; }

std::string Stage::shownWarning() { return messageOf(newestPrompt(false)); }

std::string Stage::shownBanner() { return messageOf(newestPrompt(true)); }

void Stage::confirm() { answerPrompt("btn_confirm"); }

void Stage::dismiss() {
  const NotificationLayer* box = newestPrompt(false);
  answerPrompt(box && box->find("btn_close") ? "btn_close" : "btn_confirm");
}

void Stage::answerPrompt(std::string_view button) {
  constexpr double openingSeconds = 0.4;
  // The box is chosen before the wait and held by a handle, as it may close while the frames run:
  // the handle is then empty and the test fails instead of touching a node that is gone.
  const Handle<NotificationLayer> box = newestPrompt(false);
  wait(openingSeconds);
  ASSERT_TRUE(box) << "no message box is open; on screen:\n" << sandbox::describeTree();
  tap(box->find(button));
  frames(1);
}

void Stage::clearPrompts() {
  for (Node* child : scene().children()) {
    if (dynamic_cast<NotificationLayer*>(child)) child->removeFromParent();
  }
}

bool Stage::isWaiting() { return WaitingLayer::current() != nullptr; }
