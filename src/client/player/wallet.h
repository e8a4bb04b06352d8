#pragma once

// What the player holds.
namespace Utility {

int getCurGlod();
int getCurDia();
int getCouponCount();
int getCurEnergy();
int getCurStockGolds();
int getCurRep();
/// The reputation that has not been spent.
int getRepuCoin();
/// The stars of attribute 1 to 4; 0 for any other.
int getStarsWithType(int type);
int getCurPetSkillLock();
/// As the server last counted it; -1 for an item that it has not.
int getItemNum(int id);

}  // namespace Utility
