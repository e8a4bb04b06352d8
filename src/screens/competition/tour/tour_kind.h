#pragma once

#include <functional>

#include "client/shop/shop.h"

class UILayer;

/// The tournament on show: 3 the team tournament, any other value the personal one.
inline int iTourType = 0;
/// Whether the tournament's scene has opened its first panel.
inline bool bolEnter = false;

inline constexpr int teamTour = 3;
inline constexpr int personalTour = 0;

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
inline const TourKind& tourKind() { return tourKind(iTourType); }

/// The tabs "btn_person" and "btn_team" of a tournament's screen, shown only while the server holds both kinds; each
/// hands `select` its own kind.
void addKindTabs(UILayer& screen, bool bothShown, int personal, int team, const std::function<void(int kind)>& select);

/// Forgets the tournament on show and asks for that of the type.
void askForTour(int type);
