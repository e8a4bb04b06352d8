/*
 * Keeps one shown set in step across one or more bars of buttons. A tap passes through the
 * handler, which stores the set, redraws the bars and then tells the screen. The active set is a
 * separate matter: it is asked for at each redraw and only places the mark. `bind` has to come
 * before the other calls that redraw, since it supplies the screen they draw on.
 */
#include "widgets/set_switch.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "client/bag/worn.h"
#include "client/client.h"
#include "client/player/wallet.h"
#include "core/config/equipment.h"
#include "core/node_geometry.h"
#include "core/resource_paths.h"
#include "platform/engine/drawable/sprite.h"

namespace {

constexpr int activeMarkTag = 1;
constexpr std::string_view chosenButton = "public/pop_button3.png", plainButton = "public/pop_button3_1.png";
constexpr std::string_view activeMark = "public/pop_button3_2.png";

std::string buttonName(const SetSwitch::Bar& bar, int set) { return fmt::format("{}{}", bar.buttons, set); }

void drawMark(Node& button, bool active) {
  // Taking the old mark off first lets every redraw call this without piling up marks.
  button.removeChildByTag(activeMarkTag);
  if (!active) return;
  auto mark = Sprite::createOrEmpty(Utility::getImagePath(activeMark));
  Utility::addChildInCenterPos(&button, std::move(mark))->setTag(activeMarkTag);
}

// Sets count from 0 and their pictures from 1: set 0 takes "soul/1.png".
std::string setNumber(int set) { return fmt::format("soul/{}.png", set + 1); }

}  // namespace

int SetSwitch::activeSet() { return Utility::getCurSet(); }

Owned<Sprite> SetSwitch::plate(int set, bool active) {
  Owned<Sprite> plate = Sprite::createOrEmpty(Utility::getImagePath(chosenButton));
  Utility::addChildInCenterPos(plate.get(), Sprite::createOrEmpty(Utility::getImagePath(setNumber(set))));
  drawMark(*plate, active);
  return plate;
}

void SetSwitch::preload(PreloadList& list) {
  list.addImages({std::string(chosenButton), std::string(plainButton), std::string(activeMark)});
}

void SetSwitch::preloadPlates(PreloadList& list) {
  list.addImages({std::string(chosenButton), std::string(activeMark)});
  for (int set = 0; set < setCount; ++set) list.addImages({setNumber(set)});
}

void SetSwitch::bind(UILayer& screen, Bar bar, std::function<void()> onSwitch) {
  screen_ = &screen;
  onSwitch_ = std::move(onSwitch);
  // Set before `addBar`, which already draws by it.
  shownSet_ = activeSet();
  addBar(bar);
}

void SetSwitch::addBar(Bar bar) {
  bars_.push_back(bar);
  // The deque keeps its elements in place as it grows, so a bar added later does not move a
  // `Choice` already bound. The handler holds `this`.
  choices_.emplace_back().bind(*screen_, Choice::numbered(bar.buttons, 0, setCount),
                               Choice::pictures(chosenButton, plainButton), [this](int set) { handleSwitchEqu(set); });
  refreshSwitchEqu();
}

void SetSwitch::showSet(int set) {
  shownSet_ = set;
  refreshSwitchEqu();
}

void SetSwitch::setHidden(bool hidden) {
  hidden_ = hidden;
  refreshSwitchEqu();
}

void SetSwitch::handleSwitchEqu(int set) {
  // A tap on the shown set ends here, so the screen does not rebuild for nothing.
  if (set == shownSet_) return;
  showSet(set);
  // Runs after the change, so `shownSet()` already answers the new set inside it. It is called
  // unchecked and must not be empty.
  onSwitch_();
}

void SetSwitch::refreshSwitchEqu() {
  const int reputation = Utility::getCurRep();
  for (std::size_t each = 0; each < bars_.size(); ++each) {
    const Bar& bar = bars_[each];
    choices_[each].choose(shownSet_);
    // Each bar's layout must have a button for all the sets, as the node is used without a check.
    for (int set = 0; set < setCount; ++set) drawMark(*screen_->node(buttonName(bar, set)), set == activeSet());
    // Below the first threshold the whole bar is hidden; between the two it shows with its last
    // button, set 2, disabled.
    screen_->setVisible(bar.holder, !hidden_ && reputation >= g_equ_iQuickChange2Repu);
    screen_->setEnabled(buttonName(bar, setCount - 1), reputation >= g_equ_iQuickChange3Repu);
  }
}
