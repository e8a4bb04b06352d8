/*
 * Swaps a tab's picture when it is selected or unselected; the first pair of call-backs also
 * slides the tab up or down and changes its z order.
 */
#include "ui/action/tab_looks.h"

#include "core/resource_paths.h"
#include "core/sprite_looks.h"
#include "platform/engine/action/actions.h"

namespace ActionCallFun {
namespace {

constexpr int selectedZ = 100;
constexpr float selectedRise = 3;
constexpr float slideSeconds = 0.1f;

void show(Node* tab, std::string_view picture) {
  Utility::resetSpriteTexture(dynamic_cast<Sprite*>(tab), Utility::getImagePath(picture));
}

void slide(Node* tab, int z, float rise) {
  // The parent's height gives the slide its target, so a tab without a parent only changes its
  // picture.
  if (!tab || !tab->parent()) return;
  tab->setZ(z);
  // An earlier slide may still be running when the tab changes again, and the two would pull
  // towards different heights.
  tab->stopAllActions();
  // The height is absolute, so repeated selection does not add up: on a parent 60 high, a selected
  // tab ends at 63 and an unselected one at 60.
  tab->runAction(act::moveTo(slideSeconds, {tab->x(), tab->parent()->height() + rise}));
}

}  // namespace

void selectedCallFun(Node* tab) {
  show(tab, selectedTab);
  slide(tab, selectedZ, selectedRise);
}

void unselectedCallFun(Node* tab) {
  show(tab, unselectedTab);
  // The tag is read before `slide` makes its own null test, hence the test here.
  if (tab) slide(tab, tab->tag(), 0);
}

void selectedCallFunInConvert(Node* tab) { show(tab, selectedConvertTab); }
void unselectedCallFunInConvert(Node* tab) { show(tab, unselectedConvertTab); }

void selectedCallFunInFriend(Node* tab) { show(tab, selectedFriendTab); }
void unselectedCallFunInFriend(Node* tab) { show(tab, unselectedFriendTab); }

void selectedTalkCallFun(Node* tab) { show(tab, "talk/l-1.png"); }
void unselectedTalkCallFun(Node* tab) { show(tab, "talk/l-2.png"); }

void selectedMinTalkCallFun(Node* tab) { show(tab, "talk/l-1-1.png"); }
void unselectedMinTalkCallFun(Node* tab) { show(tab, "talk/l-2-1.png"); }

void selectedCallFun2(Node* tab) { show(tab, "ui-zhuzao/button-bao1.png"); }
void unselectedCallFun2(Node* tab) { show(tab, "ui-zhuzao/button-bao2.png"); }

void selectedCallFun3(Node* tab) { show(tab, "ui-zhuzao/button-ren1.png"); }
void unselectedCallFun3(Node* tab) { show(tab, "ui-zhuzao/button-ren2.png"); }

}  // namespace ActionCallFun
