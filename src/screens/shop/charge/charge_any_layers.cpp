/*
 * Builds the top-up screens of channels whose store does the choosing, and the mail by which a
 * player asks a friend for diamonds. The two top-ups share build, which loads the layout, binds
 * closing and VIP and keeps the money labels current; each then binds its own buttons, which hand
 * an index to the store orders. The mail screen stands apart: it offers a ready text for editing,
 * checks its length, sends it and closes.
 */
#include "screens/shop/charge/charge_any_layers.h"

#include "client/client.h"
#include "client/mail/mail_requests.h"
#include "client/player/wallet.h"
#include "client/session/session.h"
#include "client/tutorial/tutorial_openers.h"
#include "core/config/system.h"
#include "core/constants/events/inventory.h"
#include "core/constants/events/session.h"
#include "core/resource_paths.h"
#include "core/sprite_looks.h"
#include "core/utf8.h"
#include "core/words.h"
#include "platform/engine/text/edit_box.h"
#include "screens/shop/charge/charge_title.h"
#include "ui/prompt/prompts.h"
#include "ui/router/route_table.h"
#include "ui/router/router.h"
#include "ui/text/edit_box_over.h"

namespace {

constexpr int mailLimit = 70;
// The indexes under which the two ways of paying are ordered.
constexpr int eWallet = 0, card = 1;

}  // namespace

// Both top-ups call this first and give up if it fails, since the buttons they bind next belong to
// the layout loaded here.
bool StoreTopUpLayer::build(LayerId id) {
  if (!initLayerWithMapFile(routeTable().layoutOf(id))) return false;
  coverFather();
  onTap("btn_close", &StoreTopUpLayer::handleClose);
  event_refreshMoney();
  auto* vip = node<Sprite>("btn_vip");
  onTap(vip, [this] { openPopupInsteadOf(*this, LayerId::Vip); });
  vip->setVisible(client().session.chargeEnabled);
  Utility::resetSpriteTexture(vip, Utility::getImagePath("iap/vip-BUTTON2.png"));
  // Without this the amounts shown at build would stay as they were.
  listen(event::refreshRoleInfo, &StoreTopUpLayer::event_refreshMoney);
  listen(event::iapGetProductId, [this] { orders_.startStore(); });
  return true;
}

void StoreTopUpLayer::event_refreshMoney() {
  setText("lab_gold", Utility::getCurGlod());
  setText("lab_dia", Utility::getCurDia());
}

bool ChargeAnyAmountLayer::init() {
  if (!build(LayerId::Charge)) return false;
  onTap("btn_charge", &ChargeAnyAmountLayer::handleCharge);
  Utility::checkTeach(*this);
  return true;
}

void ChargeAnyAmountLayer::handleCharge() { orders_.buy(0); }

bool ChargeMolPointsLayer::init() {
  if (!build(LayerId::Charge)) return false;
  onTap("btn_mol1", &ChargeMolPointsLayer::handleMOLPointsEWallet);
  onTap("btn_mol2", &ChargeMolPointsLayer::handleMOLPointsCard);
  Utility::checkTeach(*this);
  return true;
}

void ChargeMolPointsLayer::handleMOLPointsEWallet() { orders_.buy(eWallet); }
void ChargeMolPointsLayer::handleMOLPointsCard() { orders_.buy(card); }

bool WantChargeLayer::init() {
  if (!initLayerWithMapFile(routeTable().layoutOf(LayerId::WantCharge))) return false;
  showFriendTitle(*this, word("chargeWord.plist", "wantChargeTitle", user_.name));
  onTap("btn_close", &WantChargeLayer::handleClose);
  onTap("btn_want", &WantChargeLayer::handleWant);
  text_ = addEditBoxOver(node("bg_content"), {.background = "mail/feedback_inputbg.png",
                                              .hint = word("friendWord.plist", "mail_3"),
                                              .lines = EditBox::Lines::many,
                                              .maxBytes = g_sys_maxmail});
  text_->setText(word("chargeWord.plist", "wantChargeInfo"));
  Utility::checkTeach(*this);
  return true;
}

void WantChargeLayer::handleWant() {
  const auto characters = Utility::split_utf8_string(text_->text());
  logLine("vSplitWords size = {}", characters.size());
  // The edit box limits bytes, this limits characters, and a UTF-8 character takes one to four
  // bytes. A text of 70 characters passes; one of 71 brings the warning and leaves the screen open
  // for shortening.
  if (characters.size() > mailLimit) return Utility::showWarningWithKey("content_maxlen");
  // The screen closes right after sending, without waiting for an answer.
  MailRequests::sendBuddySendMsg(user_.id, user_.name, text_->text(), true);
  handleClose();
}
