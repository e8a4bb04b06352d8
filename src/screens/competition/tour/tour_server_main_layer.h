#pragma once

#include <array>
#include <string>
#include <vector>

#include "client/player/users.h"
#include "client/tour/bracket.h"
#include "ui/screen/ui_layer.h"

class PreloadList;

/// The star of the last tournament between servers: sixteen planets on three turning rings, one a final place, each
/// named for whoever took it. A planet slides out the list of its server's players, or of its team's members.
class TourServerMainLayer : public UILayer {
 public:
  /// 1 the servers' tournament, 2 the teams'.
  using Argument = int;
  explicit TourServerMainLayer(int tab) : tab_(tab) {}

  /// The planets of each size, the ring and glow of the chosen one, and the cases of the names.
  static void preload(PreloadList& list);

  bool init() override;
  void handleClose() override;
  void onTouchBegan(const Touch& touch) override;

  static constexpr int places = 16;
  /// Who took each place; 0 where nobody did.
  const std::array<int, places>& placeIds() const { return ids_; }

 private:
  static constexpr int rows = 4;

  void initlayer(int tab);
  void createServerNameCase();
  void clearServerName();
  void createServerName(Sprite& nameCase, const std::string& name);
  void refreshServerName();
  void refreshTeamServerName();
  void showPlaces(const TourBracket& stages);
  void adjustServerNameCasePos();
  void createStarRotate(int direction);
  void stopStarRotate();
  void showTeamInfo(int place);
  void closeTeamInfo();
  void removeSelectAction();
  std::vector<LUser> getTeamListWithId(int id) const;
  std::string getTeamServerNameWithId(int id) const;

  void handleSelcet(int tab);
  void handleTourPre();
  void handleRaceRule();

  int tab_ = 1;
  bool infoOpen_ = false;
  std::array<int, places> ids_{};
  std::array<Sprite*, places> cases_{};
  Point upside_;
};
