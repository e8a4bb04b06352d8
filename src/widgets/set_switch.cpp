#include "widgets/set_switch.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "client/client.h"
#include "client/player/wallet.h"
#include "core/config/equipment.h"
#include "core/constants/player_vars.h"
#include "core/node_geometry.h"
#include "core/resource_paths.h"
#include "core/sprite_looks.h"

namespace {

constexpr int activeMarkTag = 1;

std::string buttonName(const SetSwitch::Bar& bar, int set) { return fmt::format("{}{}", bar.buttons, set); }

void drawButton(Sprite& button, bool shown, bool active) {
  Utility::resetSpriteTexture(&button,
                              Utility::getImagePath(shown ? "public/pop_button3.png" : "public/pop_button3_1.png"));
  button.removeChildByTag(activeMarkTag);
  if (!active) return;
  auto mark = Sprite::createOrEmpty(Utility::getImagePath("public/pop_button3_2.png"));
  Utility::addChildInCenterPos(&button, std::move(mark))->setTag(activeMarkTag);
}

}  // namespace

int SetSwitch::activeSet() { return std::clamp(client().getMyIntVar(var::equIdx), 0, setCount - 1); }

void SetSwitch::bind(UILayer& screen, Bar bar, std::function<void()> onSwitch) {
  screen_ = &screen;
  onSwitch_ = std::move(onSwitch);
  shownSet_ = activeSet();
  addBar(bar);
}

void SetSwitch::addBar(Bar bar) {
  bars_.push_back(bar);
  for (int set = 0; set < setCount; ++set) screen_->onTap(buttonName(bar, set), [this, set] { handleSwitchEqu(set); });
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
  if (set == shownSet_) return;
  showSet(set);
  onSwitch_();
}

void SetSwitch::refreshSwitchEqu() {
  const int reputation = Utility::getCurRep();
  for (const Bar& bar : bars_) {
    for (int set = 0; set < setCount; ++set) {
      drawButton(*screen_->node<Sprite>(buttonName(bar, set)), set == shownSet_, set == activeSet());
    }
    screen_->setVisible(bar.holder, !hidden_ && reputation >= g_equ_iQuickChange2Repu);
    screen_->setEnabled(buttonName(bar, setCount - 1), reputation >= g_equ_iQuickChange3Repu);
  }
}
