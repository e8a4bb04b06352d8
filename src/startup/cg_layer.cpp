/*
 * Plays the opening scene: a scripted animation with subtitles over it, one line after another.
 * Each subtitle's action ends by calling showSubtitle for the next line, and the first line
 * without a word ends the scene. A tap anywhere ends it sooner, and both ways meet in enterGame.
 */
#include "startup/cg_layer.h"

#include <fmt/format.h>

#include <array>

#include "app/global_event.h"
#include "core/checked.h"
#include "core/constants/resources.h"
#include "core/localized_files.h"
#include "core/node_builders.h"
#include "core/screen.h"
#include "core/sounds.h"
#include "core/store/settings.h"
#include "core/words.h"
#include "platform/engine/action/actions.h"
#include "ui/router/route_table.h"
#include "ui/script/node_script.h"

namespace {

/// How long each line takes, its two fades included: they follow the music.
constexpr std::array fWordDelay{5.15f, 2.15f, 2.8f, 3.7f, 7.4f, 4.3f, 7.0f};
// Used for lines past the end of the table, from the eighth on.
constexpr float laterLineSeconds = 1.5f;
constexpr float fadeSeconds = 0.5f;
constexpr int titleLine = 8;

constexpr int skipTag = 100;
constexpr float margin = 30;
constexpr int subtitleSize = 30;
constexpr std::string_view script = "fightScript/cg.plist";

std::string skipHint() { return Utility::findLocalizationFile("skip.png", folder::localization); }

}  // namespace

void CGLayer::preload(PreloadList& list) {
  Utility::preloadScript(list, script);
  list.addFiles({skipHint()});
}

bool CGLayer::init() {
  if (!initLayerWithMapFile(routeTable().layoutOf(SceneId::Opening))) return false;
  // The stage lies below the screen's other children, so the subtitles and the skip hint stay on
  // top.
  Node* stage = addChild(make<Node>(), -1);
  stage->setPosition(toLocal(Utility::getScreenSize().centre()));
  Utility::addChildFromScript(*stage, script);
  addSkipping();
  showSubtitle(1);
  return true;
}

void CGLayer::addSkipping() {
  const Size window = Utility::getScreenSize();
  addTouchRect(Rect{toLocal({}), window}, this, {.tag = skipTag}).setCallFunc([this] { enterGame(); });
  Sprite* hint = addChild(Sprite::createOrEmpty(skipHint()));
  hint->setAnchor(anchor::topRight);
  hint->setPosition(toLocal({window.width - margin, window.height - margin}));
}

void CGLayer::showSubtitle(int line) {
  const std::string text = findWord("cgWord.plist", fmt::format("cg{}", line)).value_or("");
  if (text.empty()) return enterGame();
  // The music starts together with the first line, which keeps the table of delays in step with
  // it.
  if (line == 1) Utility::playSoundBg("cg.mp3", 0.5f, false);

  const Size window = Utility::getScreenSize();
  Label* subtitle = addChild(Utility::createWord(text, {window.width - 100, 0}, engine::TextAlign::centre, font::plain,
                                                 subtitleSize, engine::color::white));
  subtitle->setAnchor(anchor::bottom);
  subtitle->setPosition(toLocal(line == titleLine ? window.centre() : Point{window.width / 2, margin}));
  subtitle->setOpacity(0);
  const float hold = valueAt(fWordDelay, line - 1, laterLineSeconds) - 2 * fadeSeconds;
  subtitle->runAction(act::sequence(act::fadeIn(fadeSeconds), act::delay(hold), act::fadeOut(fadeSeconds), act::hide(),
                                    act::call([this, line] { showSubtitle(line + 1); })));
}

void CGLayer::enterGame() {
  // A tap does not stop the subtitles, so their last call can still come here after it. The flag
  // lets only the first call through, and the start-up step below runs once.
  if (std::exchange(entered_, true)) return;
  removeTouchRect(skipTag);
  DataBase::saveIsPlayCg();
  GlobalEvent::initSDK();
}
