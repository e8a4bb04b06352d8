#pragma once

#include "client/league/league.h"
#include "platform/engine/text/edit_box.h"
#include "ui/list/scroll_list.h"
#include "ui/router/preload_list.h"
#include "ui/screen/ui_layer.h"

/// The road into a league: every league by rank, page by page, a search by name, and on each row its card and an
/// application to it. It leads to founding a league, or back to one's own.
class LeagueRankLayer : public UILayer {
 public:
  /// Its rows, which come with the answer to the ranking that it asks for as it opens.
  static void preload(PreloadList& list);
  bool init() override;
  /// Always goes home.
  void handleClose() override;

 private:
  enum class Tab { Rank = 1, Search = 2 };

  void showLeagueRank();
  void showleagueSearch();
  const std::vector<LeagueCache>& shownLeagues() const;

  void handleGetMoreLeague();
  void handleSearch();
  void handleLeagueCreate();
  void handleLeagueMine();

  void event_refreshlist();
  void event_refreshsearch();
  void event_refreshApp();
  UILayer* createItem(ScrollList& list, const LeagueCache& league, int index);
  void setLeagueAppFlag(int leagueId, UILayer& row, int index);

  void handleCheckLeague(int index);
  void handleApplyLeague(int index);
  void handleCancelApply(int index);

  Tab tab_ = Tab::Rank;
  ScrollList* rankList_ = nullptr;
  ScrollList* searchList_ = nullptr;
  EditBox* searchBox_ = nullptr;
};

/// The card of one league, read only.
class LeagueShowinfoLayer : public UILayer {
 public:
  using Argument = LeagueCache;
  explicit LeagueShowinfoLayer(LeagueCache league) : league_(std::move(league)) {}
  bool init() override;

 private:
  const LeagueCache league_;
};
