#pragma once

#include <array>
#include <vector>

#include "ui/screen/ui_layer.h"

class PagedScrollLayer;
struct ManorData;
struct ManorOccupyInfo;

/// Every manor of the map, ten a page, with its kind, its daily reward and who holds it.
class ManorAllLayer : public UILayer {
 public:
  bool init() override;

 private:
  void event_manor_all();
  void createOneManor(const ManorData& manor);
  const ManorOccupyInfo* getManorOccupyInfo(int id) const;
  void handleGetMoreManor();

  PagedScrollLayer* list_ = nullptr;
  int page_ = 1;
};

/// The manors that the player's league holds, the time until each counts, the reward that they add up to, and the
/// button that collects it once a day.
class ManorLeagueLayer : public UILayer {
 public:
  bool init() override;

 private:
  static constexpr int manorTypes = 7;

  void event_manor_league();
  void event_league_getreward();
  void createOneManor(const ManorOccupyInfo& holding);
  void handleGetMoreManor();
  void handleGetReward();
  void showTimes();
  void run();

  PagedScrollLayer* list_ = nullptr;
  int page_ = 1;
  std::array<int, manorTypes> totals_{};
};

/// Who holds the manor that the player stands at, and up to three of its defenders, each of whom can be looked at.
class ManorUserListLayer : public UILayer {
 public:
  bool init() override;

 private:
  void event_userlist();
  void handleCheck(int index);
};
