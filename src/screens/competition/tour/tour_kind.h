#pragma once

#include <functional>

#include "client/shop/shop.h"
#include "client/tour/tour.h"

class UILayer;

/// What the personal and the team tournament do differently.
struct TourKind {
  void (*getInfo)();
  void (*getMyMatch)();
  void (*getMyBet)();
  void (*sign)();
  void (*getSignInfo)();
  void (*bet)(int round, int group, int uid, int stake);
  void (*getPrize)(int betId);
  void (*getReward)(int matchId);
  int replayKind;  ///< of a stored fight
  ExchangeTab exchangeTab;
  /// What a won bet pays in, besides the layout's own picture; 0 for that.
  int rewardItem;
};

const TourKind& tourKind(int type);
/// That of the tournament on show.
const TourKind& tourKind();

/// The tabs "btn_person" and "btn_team" of a tournament's screen, shown only while the server holds both kinds; each
/// hands `select` its own kind.
void addKindTabs(UILayer& screen, bool bothShown, int personal, int team, const std::function<void(int kind)>& select);

/// Forgets the tournament on show and asks for that of the type.
void askForTour(int type);
