#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "client/tour/bracket.h"
#include "core/engine_names.h"
#include "platform/engine/drawable/sprite.h"
#include "ui/router/preload_list.h"

class UILayer;

/// One entrant of a sixteen-place bracket: a player, a team or a server.
struct RacePersonalData {
  int id = -1;  ///< 0 for an empty place
  int icon = -1;
  /// For each round from the first, the path segment that the entrant lit by winning there; -1 where it did not win.
  std::array<int, 4> position{-1, -1, -1, -1};
  std::string name;
  std::string serverName;
  std::vector<int> memberIcons;
  std::vector<std::string> memberNames;
  bool champion = false;
};

/// One match open for a bet.
struct RaceBetData {
  int stage = 0;  ///< 8, 4, 2 or 1
  int index = 0;  ///< the match's place in its round
  int id1 = 0, id2 = 0;
  std::string name1, name2;
  int icon1 = 0, icon2 = 0;
};

namespace bracket {

inline constexpr int rounds = 4;
inline constexpr int places = 16;

/// 8, 4, 2 and 1 matches, from the first round to the final.
int matchesIn(int round);
/// The round whose matches take bets at that stage, or -1 for none.
int betRound(int betStage);
const std::vector<TourBattle>& roundOf(const TourBracket& stages, int round);
/// 16, 8, 4 and 2 path segments, two out of each match of the round.
int segmentsIn(int round);

// The nodes that a bracket's layout names.
std::string plateName(int place);
std::string segmentName(int round, int segment);
std::string buttonName(int round, int index);

/// The plates' and the path segments' looks, before and after a side is out or a segment is won.
void preloadLooks(PreloadList& list);

/// A side's name on its plate; a side that is out has the grey plate and a grey name.
void nameOnPlate(Sprite& plate, std::string_view name, bool out, int fontSize);

/// A head is drawn from its coat's whole sheet, which takes a while to read the first time: reads the sheets of the
/// first round's sides that are not read yet a few a frame over the frames after this one, then draws, as parts of
/// `screen`. A bracket drawn anew, for a reply or another tab, comes the same way.
void readHeadsBefore(Node& screen, const TourBracket& stages, std::function<void()> draw);

}  // namespace bracket

/// Sixteen name plates, the paths that the winners light, one button a match and the champion's portrait, drawn over
/// the nodes of a layout: "bg_info"0-15 (places 2k and 2k + 1 meet in first-round match k), the segments
/// "line_16_"0-15, "line_8_"0-7, "line_4_"0-3 and "line_2_"0-1, the buttons "btn_8_"0-7, "btn_4_"0-3, "btn_2_"0-1 and
/// "btn_1_0", and "winner_bg". A match's place in its round's list is its place in the bracket.
class KnockoutBracket {
 public:
  struct Options {
    /// The coat of the champion's portrait; below 1 draws none.
    std::function<int(const RacePersonalData& champion)> championIcon;
    /// When given, draws the champion on "winner_bg" in place of the one portrait.
    std::function<void(Node& winnerBg, const RacePersonalData& champion)> drawChampion;
    /// Sets the button of a listed match up; it is shown and takes touches before. Buttons of a round without matches
    /// are hidden.
    std::function<void(Node& button, int round, int index, const TourBattle& match)> setUpButton;
  };

  KnockoutBracket(UILayer& screen, Options options);

  void draw(const TourBracket& stages);
  /// Sets the buttons of one round up again, and nothing else.
  void redrawButtons(const TourBracket& stages, int round);

  const std::vector<RacePersonalData>& entrants() const { return entrants_; }
  /// Some first-round match is decided, so that every entrant who has not won there is out.
  bool firstRoundDecided() const { return firstRoundDecided_; }

 private:
  void reset();
  void initPersonalData(const TourBracket& stages);
  void initRaceProcess(const std::vector<TourBattle>& matches, int round);
  void initRaceBtn(const std::vector<TourBattle>& matches, int round);
  void showRaceInfo();
  void createRoleInfo(Sprite& plate, const RacePersonalData& entrant);

  UILayer& screen_;
  Options options_;
  /// The buttons' pictures from the layout, which a bet's picture replaces until the next drawing. Each is kept whole,
  /// with its size: the bet's picture is wider and lower, and a button given back only its texture would show it
  /// through the bet's frame, cut.
  std::vector<engine::SpriteFrame> buttonLooks_;
  std::vector<RacePersonalData> entrants_;
  bool firstRoundDecided_ = false;
};
