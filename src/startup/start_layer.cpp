#include "startup/start_layer.h"

#include <fmt/format.h>

#include "app/global_event.h"
#include "core/bridge/middle.h"
#include "core/constants/events/session.h"
#include "core/constants/resources.h"
#include "core/event_bus.h"
#include "core/files.h"
#include "core/localized_files.h"
#include "core/node_geometry.h"
#include "core/resource_paths.h"
#include "core/store/data_base.h"
#include "core/store/flags.h"
#include "core/store/sealed_text.h"
#include "core/store/settings.h"
#include "platform/engine/action/actions.h"
#include "platform/engine/drawable/sprite.h"
#include "platform/engine/text/font.h"
#include "startup/loading_bar.h"
#include "ui/prompt/notification_layer.h"
#include "ui/prompt/pop_menu_layer.h"
#include "ui/prompt/waiting_layer.h"
#include "ui/router/global_scene.h"
#include "ui/router/load_scene.h"
#include "ui/router/preload_list.h"
#include "ui/screen/create_screen.h"
#include "widgets/rewards.h"

namespace {

constexpr float logoFadeSeconds = 1;
constexpr int longerLogo = 2;
constexpr float pollSeconds = 0.1f;
constexpr float barHeight = 50;

/// Empty when there is no logo of that number.
std::string findLogo(int number) {
  const std::string png = Utility::getImagePath(fmt::format("logo/logo{}.png", number));
  const std::string jpg = Utility::getImagePath(fmt::format("logo/logo{}.jpg", number));
  for (const std::string& path : {png, jpg, Utility::findLocalizationFile(png, folder::localization),
                                  Utility::findLocalizationFile(jpg, folder::localization)}) {
    if (Utility::isExistFile(path)) return path;
  }
  return {};
}

/// What the start screen shows before any loader has run: the logos, the unpacking bar, the spinner of the sign-in that
/// follows, and the messages, banners, menus and gains that may come over any screen.
std::vector<std::string> startPictures() {
  PreloadList pictures;
  std::vector<std::string> files;
  for (int number = 1;; ++number) {
    std::string logo = findLogo(number);
    if (logo.empty()) break;
    files.push_back(std::move(logo));
  }
  pictures.addFiles(files);
  pictures.addImages(loadingBarPictures());
  pictures.addActionFile(WaitingLayer::actionFile);
  pictures.addImages(NotificationLayer::pictures());
  pictures.addImages(PopMenuLayer::pictures());
  pictures.addFiles(Utility::gainPictures());
  return pictures.imageFiles();
}

}  // namespace

Owned<Scene> StartLayer::scene() { return Utility::createScene(createScreen<StartLayer>()); }

bool StartLayer::init() {
  LoadScene::startScreenShown(true);
  // The store is opened after the logos, the sign-in that follows opens the stored account, and the loading scenes
  // after it write their tips.
  DataBase::parseAhead();
  prepareSealing();
  engine::Font::openAhead({std::string(font::plain), std::string(font::bold)});
  subscribe(*this, event::uncompObbComplete, &StartLayer::uncompObbComplete);
  subscribe(*this, event::updateUncompObbPercentage, [this](int percent) { showUnpacked(percent); });
  // The first screen of all finds nothing read: its pictures come off the main thread, and the first logo fades in
  // once they are in.
  whenPicturesRead(startPictures(), guard([this] { showLogo(1); }));
  return true;
}

void StartLayer::onCleanUp() {
  updater_.reset();
  LoadScene::startScreenShown(false);
}

void StartLayer::showLogo(int number) {
  const std::string path = findLogo(number);
  if (path.empty()) return checkExpansionFile();

  std::vector<Action> steps{act::fadeIn(logoFadeSeconds)};
  // The last logo stays, as the background of all that follows.
  if (!findLogo(number + 1).empty()) {
    steps.insert(steps.end(), {act::delay(number == longerLogo ? 2 : 1), act::fadeOut(logoFadeSeconds), act::hide()});
  }
  steps.push_back(act::call([this, number] { showLogo(number + 1); }));

  Sprite* logo = Utility::addChildInCenterPos(this, Sprite::createOrEmpty(path));
  logo->setOpacity(0);
  logo->runAction(act::sequence(std::move(steps)));
}

void StartLayer::checkExpansionFile() {
  if (DataBase::readObbVersion() == Middle::getBundShortleVersion()) return verUpdate();

  progressBar_ = addLoadingBar(*this, {width() / 2, barHeight});
  progressBar_->parent()->setVisible(false);
  progressBar_->every("run", pollSeconds, [this] { showUnpacked(Middle::getUncompObbPercentage()); });
  Middle::enterUncompObb();
}

void StartLayer::showUnpacked(int percent) {
  if (!progressBar_ || percent <= 0) return;
  progressBar_->parent()->setVisible(true);
  progressBar_->setPercentage(static_cast<float>(percent));
}

void StartLayer::uncompObbComplete(bool succeeded) {
  if (succeeded) DataBase::saveObbVersion(Middle::getBundShortleVersion());
  if (!progressBar_) return;
  progressBar_->parent()->removeFromParent();
  verUpdate();
}

void StartLayer::verUpdate() {
  updater_.emplace(*this, [this] { updateResFileComplete(); });
}

void StartLayer::updateResFileComplete() { runAction(act::call(enterMainGameView)); }

void StartLayer::enterMainGameView() {
  DataBase::readPowerSet();
  // The film has taken the cut-scene's place.
  DataBase::skipCutScene();
  GlobalEvent::initSDK();
}
