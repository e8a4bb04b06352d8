/*
 * Keeps the auction's screen in step with `client().auction`, which holds the offers, the times
 * and the winnings. `init` subscribes first and then asks for the auction; the answer runs
 * `initLayer`, which either refreshes the rows in place or builds them anew. Meanwhile `run`
 * watches the clock and asks again once the start or the end has passed, which leads back to
 * `initLayer`. Money, winnings and mail have events of their own and redraw only their part.
 */
#include "screens/social/auction/auction_layer.h"

#include <unordered_map>

#include "app/global_event.h"
#include "client/auction/auction_requests.h"
#include "client/client.h"
#include "client/mail/mail.h"
#include "client/player/wallet.h"
#include "client/tutorial/tutorial_openers.h"
#include "core/checked.h"
#include "core/constants/events/inventory.h"
#include "core/constants/events/session.h"
#include "core/constants/events/social.h"
#include "core/words.h"
#include "platform/engine/drawable/label.h"
#include "screens/social/auction/auction_bid_layer.h"
#include "ui/list/list_over.h"
#include "ui/router/preload_list.h"
#include "ui/router/route_table.h"
#include "ui/router/router.h"
#include "widgets/badges.h"
#include "widgets/pieces.h"
#include "widgets/ticking_labels.h"

namespace {

constexpr std::string_view clickSoundName = "btn_click.wav";
constexpr int badgeTag = 100;
constexpr int glowTag = 101;
constexpr Point rewardBadgePlace{0.9f, 0.9f};
constexpr Point mailBadgePlace{0.8f, 0.8f};
/// The server is asked again a second after the start, and from a few seconds after the end.
constexpr int pollAfterStart = 1;
constexpr int pollAfterEnd = 4;

}  // namespace

void AuctionLayer::preload(PreloadList& list) {
  list.addLayout(routeTable().layoutOf(LayoutId::AuctionRow));
  list.addImages({std::string(piece::badgePicture)});
  Utility::preloadAlerts(list);
}

bool AuctionLayer::init() {
  if (!initLayerWithMapFile(routeTable().layoutOf(LayerId::Auction))) return false;
  // Hidden until an answer comes, since before that an empty list doesn't yet mean that nothing is
  // on offer.
  setVisible("lab_auction_null", false);
  onTap("btn_close", &AuctionLayer::handleClose, clickSoundName);
  onTap(
      "btn_last_auction", [this] { openPopupOn(*this, LayerId::AuctionLastInfo); }, clickSoundName);
  onTap("btn_get_reward", &AuctionRequests::sendAuctionGetReward, clickSoundName);
  onTap(
      "btn_mail", [this] { openPopupOver(*this, LayerId::Mail); }, clickSoundName);
  offers_ = addListOver(node("content_bg"), {.direction = ScrollDirection::Horizontal});

  const SubscriptionOptions options{.classType = "AuctionLayer"};
  listen(event::auctionGetInfo, &AuctionLayer::initLayer, options);
  listen(event::auctionUp, &AuctionLayer::initLayer, options);
  listen(event::checkBoxInfo, &GlobalEvent::event_showBoxInfo, options);
  listen(event::refreshRoleInfo, &AuctionLayer::eventRefreshGold, options);
  listen(event::auctionGetReward, &AuctionLayer::event_refresh_getreward, options);
  listen(event::newInfo, &AuctionLayer::refreshNewMail, options);

  // The listeners above must be in place before this goes out. Money and mail are drawn below
  // without waiting, from what the client already holds.
  AuctionRequests::sendAuctionGetInfo(client().auction.id);
  every("run", 1, [this] { run(); });
  eventRefreshGold();
  refreshNewMail();
  Utility::checkTeach(*this);
  return true;
}

void AuctionLayer::handleClose() {
  // The server is told of the leaving before the base class closes the screen.
  AuctionRequests::sendAuctionExit();
  UILayer::handleClose();
}

void AuctionLayer::handleLastAuction() { openPopupOn(*this, LayerId::AuctionLastInfo); }

void AuctionLayer::handleMail() { openPopupOver(*this, LayerId::Mail); }

void AuctionLayer::initLayer(bool sameAuction) {
  const AuctionInfo& auction = client().auction;
  setText("lab_describe", auction.des);
  setText("lab_time_title", word("activityWord.plist", auction.waitsToStart() ? "actTimeTitle2" : "actTimeTitle"));
  // The function reads the client's state each time it is called and holds no reference to
  // `auction`. A start 90 seconds away is stored as -90 and handed on as 90; `recvTime` goes with
  // it unchanged, as the moment from which the seconds count.
  ticking::activityCountdown(*node<Label>("lab_time"), [] {
    const AuctionInfo& shown = client().auction;
    // The wait for the start comes as a time below naught.
    return shown.waitsToStart()
               ? Countdown{.seconds = safeNegate(shown.endtime.seconds), .recvTime = shown.endtime.recvTime}
               : shown.endtime;
  });
  // A handle is empty once its row is gone. Such handles go first, because the loop below uses
  // each one unchecked, and because a list of only dead rows must count as empty and be rebuilt.
  std::erase_if(rows_, [](const Handle<AuctionItemLayer>& row) { return !row; });
  // For the same auction the rows stay and only their price and bidder are redrawn. Another
  // auction, or a screen without rows, takes the branch that builds them.
  if (sameAuction && !rows_.empty()) {
    // Each row's offer by its id, found once for all the rows; the first of an id, as a search would find it.
    std::unordered_map<int, const AuctionItem*> offers;
    for (const AuctionItem& offer : auction.offers) offers.try_emplace(offer.id, &offer);
    for (const Handle<AuctionItemLayer>& row : rows_) {
      const auto found = offers.find(row->itemId());
      // A row whose item is no longer among the offers gets null and redraws what it last had.
      row->refreshLayer(found == offers.end() ? nullptr : found->second);
    }
  } else {
    // Rows and handles are dropped together, so that `rows_` never mixes those of two auctions.
    offers_->removeAllSubNode(true);
    rows_.clear();
    for (const AuctionItem& offer : auction.offers) {
      auto row = createScreen<AuctionItemLayer>(offer, [this](int itemId) { handleBid(itemId); });
      // A row that could not be created is left out, and the others still appear.
      if (!row) continue;
      // Those scrolled out of sight take no touches.
      row->setValidRect(offers_->worldBox());
      // The list owns the row; `rows_` keeps only a handle to it.
      rows_.emplace_back(offers_->addSubNode(std::move(row)));
    }
  }
  event_refresh_getreward();
  setVisible("lab_auction_null", auction.offers.empty());
  eventRefreshGold();
}

/// Shows the time to the start or the end, and asks for the new state once either has passed.
void AuctionLayer::run() {
  const AuctionInfo& auction = client().auction;
  // Zero means that there is no time to wait for, so nothing is asked.
  if (auction.endtime.seconds == 0) return;
  // The seconds left fall below zero once the moment has passed: the start is asked about from -1,
  // the end from -4. The request is repeated at each later run until an answer brings a new time.
  if (auction.waitsToStart() ? auction.secondsToStart() <= -pollAfterStart : auction.secondsToEnd() <= -pollAfterEnd) {
    AuctionRequests::sendAuctionGetInfo(auction.id);
  }
}

void AuctionLayer::event_refresh_getreward() {
  // With nothing waiting the button is disabled. The count is passed on even when it is zero, so
  // the badge follows it down as well as up.
  const int waiting = client().auction.num;
  setEnabled("btn_get_reward", waiting > 0);
  Utility::createAlertNum(node("btn_get_reward"), waiting, rewardBadgePlace, badgeTag);
}

/// One glow, and only while there is new mail.
void AuctionLayer::refreshNewMail() {
  const MailState& mail = client().mail;
  // System and buddy mails share one badge: two of the first and three of the second show as 5.
  const int count = static_cast<int>(mail.newSystemMails.size() + mail.newBuddyMails.size());
  Node* button = node("btn_mail");
  Utility::createAlertNum(button, count, mailBadgePlace, badgeTag);
  if (count > 0) {
    Utility::createAlertLight(button, anchor::centre, glowTag);
  } else {
    button->removeChildByTag(glowTag);
  }
}

void AuctionLayer::eventRefreshGold() {
  setText("lab_gold", Utility::getCurGlod());
  setText("lab_dia", Utility::getCurDia());
  setText("lab_coupon", Utility::getCouponCount());
}

/// The pop-up looks its item up whenever it uses it, and closes when the item is gone.
void AuctionLayer::handleBid(int itemId) {
  openPopupOver(*this, LayerId::AuctionBid, PopupOpenStyle::Plain,
                AuctionBid{.auctionId = client().auction.id, .itemId = itemId});
}
