/*
 * Places the icon, texts, padlock and lock price that skill pop-ups share, finding the layout's
 * nodes by name.
 */
#include "screens/home/details/skill_card.h"

#include "core/node_geometry.h"
#include "core/words.h"
#include "widgets/badges.h"
#include "widgets/pieces.h"

Sprite* SkillCard::showIcon(Owned<Sprite> icon) {
  return Utility::addChildInCenterPos(node("icon_skill"), std::move(icon));
}

Label* SkillCard::addDescription(std::string_view text, float depth, Color color) {
  // Heights run upwards from the card's top edge, hence the minus: a depth of 230 lies at -230.
  return piece::put(*this, piece::paragraph(text, textWidth, color), anchor::topLeft, {24, -depth});
}

void SkillCard::showLocked(Sprite* icon, std::string_view padlock, float scale) {
  if (Sprite* mark = Utility::addChildByAnchorPos(icon, piece::image(padlock), anchor::topLeft)) mark->setScale(scale);
  setText("lab_lock", word("btnWord.plist", "btn_unlock"));
}

void SkillCard::showLockPrice(std::string_view currencyPicture, int price) {
  Node* button = node("btn_lock");
  const Point place = Utility::getPositionInDesNode(button->parent(), button, anchor::right) + Point{25, 0};
  // The currency joins the button's parent, 25 right of the button, so hiding that parent hides
  // the price too.
  Sprite* currency = piece::put(*button->parent(), piece::image(currencyPicture), anchor::centre, place);
  Utility::refreshNodeWithString(currency, std::to_string(price), 0, engine::color::white, piece::textSize);
}
