#pragma once

#include <string>
#include <vector>

#include "client/model_state.h"

/// A transformation on offer. What the server has not told is -1.
struct HenshinActInfo {
  int id = -1;
  int type = 0;
  int icon = -1;
  std::string name;
  std::string desc;
  int usetype = -1, usevalue = -1;  ///< its currency and price
  int itemid = -1;                  ///< the item that it uses up
  int needqty = -1, userqty = -1;   ///< how many it needs, and how many the player holds
};

struct HenshinCoatAttr {
  int type = -1;
  int value = -1;
};

struct HenshinInfo : ModelState {
  std::vector<HenshinActInfo> acts;
  int id = -1;       ///< of the current one; -1 for none
  int time = 0;      ///< seconds for which it is still on offer
  int icon = 0;      ///< the look that it gave; -1 for none
  int icontime = 0;  ///< seconds for which the look lasts; -1 for none
  std::vector<HenshinCoatAttr> attrs;

  /// The last transformation with that id, or null, for the replies to fill in. Good until the list changes.
  HenshinActInfo* actOf(int wanted);
};

namespace NetPort {

/// The last transformation with that id, or null. Good until the list changes.
const HenshinActInfo* getHenshinActInfo(int id);

}  // namespace NetPort

/// The transformation whose description the player reads, as the server's answers name it too.
void chooseHenshinAct(int id);
