#pragma once

#include "platform/engine/drawable/label.h"
#include "screens/home/details/info_card.h"

/// What the pop-ups about one skill have in common.
class SkillCard : public InfoCard {
 protected:
  static constexpr float textWidth = 320;
  static constexpr Color textColor{253, 225, 186};

  /// Answers the icon, which may be null.
  Sprite* showIcon(Owned<Sprite> icon);
  /// A text that hangs `depth` below the card's top edge.
  Label* addDescription(std::string_view text, float depth, Color color = textColor);

  /// Puts a padlock on the icon, and words the button for unlocking.
  void showLocked(Sprite* icon, std::string_view padlock, float scale);
  /// What locking costs, beside the button.
  void showLockPrice(std::string_view currencyPicture, int price);
};
