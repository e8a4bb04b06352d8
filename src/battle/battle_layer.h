#pragma once

#include <chrono>
#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

#include "battle/record/record_decoder.h"
#include "battle/scene/battle_background.h"
#include "battle/scene/battle_role.h"
#include "battle/scene/battle_speed.h"
#include "battle/scene/fighter_panel.h"
#include "battle/scene/team_status.h"
#include "battle/versus/bout_pictures.h"
#include "client/battle/battle.h"
#include "ui/figure/part_actions.h"
#include "ui/router/ids.h"
#include "ui/screen/ui_layer.h"

/// Where a battle comes from, and how it is watched.
struct BattleSetting {
  int battleBgId = 0;
  /// The scene to return to.
  SceneId fromSceneId = SceneId::None;
  /// The outcome is known already: the fight can be left or replayed at any time, and ends without a result panel.
  bool canReplay = false;
  /// A stored fight is being watched.
  bool isRecordView = false;
  /// The fight is a team fight, cut into bouts, which the versus list shows.
  bool isSplitBattle = false;
};

/// The bout of a team fight that the versus list chose, with which the battle scene is opened again; and where that
/// list was scrolled, for when it is shown again.
struct ChosenBout {
  int index = 0;
  float listY = 0;
};

/// The screen on which every fight is watched. The whole record is put on the timeline first, and then played.
class BattleLayer : public UILayer, public InvertibleBackground {
 public:
  static Owned<Scene> sceneWithBattleInfo(BattleInfo battle, BattleSetting setting);
  /// Plays the bouts one after another with a card before each, from the one chosen in the versus list or the first.
  static Owned<Scene> sceneWithBattleInfos(std::vector<BattleInfo> bouts, BattleSetting setting,
                                           std::optional<ChosenBout> chosen = {});

  /// `bouts` is empty for a fight in one piece.
  BattleLayer(BattleInfo battle, std::vector<BattleInfo> bouts, BattleSetting setting);
  bool init() override;

  void handleClose() override;
  void battleBgOpposition(float seconds) override { background_.battleBgOpposition(seconds); }

  bool isBattleOver() const { return isBattleOver_; }
  const BattleHero& getCurBattleHero(Side side) const;

  /// A lost stage or floor may be fought again at once. The shipped layouts have no button for it.
  bool getTryAgainVisible() const;
  void handleTryAgain();

 protected:
  void onCleanUp() override;

 private:
  /// Everything that one side has on screen.
  struct Team {
    Team(BattleLayer& screen, Side side);

    TeamStatus status;
    FighterPanel attributes;
    /// Made on first use.
    std::optional<EmhBattleRole> fighter;
    int heroIndex = 0;
  };

  static constexpr std::string_view updateTimer = "update";
  static constexpr std::string_view boutPicturesTimer = "boutPictures";
  /// The layout, the result panel and the versus card, over the fighters.
  static constexpr int frontZ = 99;

  Team& team(Side side) { return *teams_[side]; }
  bool isMultiBout() const { return !bouts_.empty(); }
  bool hasBothTeams() const;
  CoatNaming coatNaming(Side side) const;

  // Setting up and leaving: battle_layer.cpp
  void bindButtons();
  void handleSpeed();
  void refreshFastBattleStatus();
  void refreshBtnStatus();
  void stopPlaying();
  void closeInto(SceneId target);
  /// The guide to the boss rooms goes on on the world map.
  void finshTeachTeamAtlas();
  void event_enter_battle();

  // Playing: battle_layer_playback.cpp
  void playVideo();
  /// The same with the record's steps queued over the next frames, a share a frame: the screen is shown once all are.
  void playVideoOverFrames();
  /// False, with nothing to queue, when a side has no fighter.
  bool startVideo();
  /// From `first` on, until the time has come, one at least; answers the first step that is left.
  std::size_t queueSteps(const std::vector<RecordStep>& steps, std::size_t first,
                         std::chrono::steady_clock::time_point deadline);
  void queueStepsLater(std::shared_ptr<const std::vector<RecordStep>> steps, std::size_t first);
  void endVideo();
  void queueCue(const Cue& cue);
  void initView(Side side);
  void showFirstHeroes();
  void resetHeadIcon();
  bool bringNextHero(Side side);
  void changeRole(int which);
  void changeRoleAni(int which);
  void onUpdate(float seconds);
  void showMercenaryGold();

  // The end: battle_layer_end.cpp
  void battleOver();
  void handleSkip();
  void showResult();
  void showNoticesAfterResult();
  bool getNextVisible() const;
  void handleNext();
  void handleReplay();

  // Bouts: battle_layer_bouts.cpp
  void replayBattleWithIndex(int index);
  void nextBattle();
  /// A bout that is not loaded yet waits for its pictures first, a frame at a time.
  void showVersusCardOnceIn(bool isNewBout);
  void showVersusCard(bool isNewBout);
  /// Starts reading that bout's pictures, a share a frame, unless it has begun.
  void readBoutAhead(int index);
  void clearPreBattleInfo();
  void loadNextBattleInfo();
  void startNextBattleInfo();
  void initVsListBat(int index);

  BattleSetting setting_;
  /// The record or the bout that is playing.
  BattleInfo battleInfo_;
  std::vector<BattleInfo> bouts_;
  int boutIndex_ = 0;
  /// The bout that was chosen in the versus list.
  std::optional<int> vsIndex_;
  /// Where the versus list was scrolled when that bout was chosen.
  float vsListY_ = 0;
  bool vsInited_ = false;
  /// The pictures of the next bout, or of the one that waits to be loaded.
  std::unique_ptr<BoutPictures> upcoming_;
  int upcomingIndex_ = -1;
  /// A bout chosen in the versus list follows in a battle scene of its own, with the pictures that this one loaded.
  bool boutFollows_ = false;

  BattleSpeed speed_;
  BattleBackground background_{*this};
  PerSide<std::optional<Team>> teams_;
  /// Both fighters and all their effects are under it.
  Node* battleRoot_ = nullptr;
  Handle<Node> versusCard_;
  Handle<Node> result_;
  Handle<Node> failGuide_;

  Side winSide_ = Side::Left;
  bool isBattleOver_ = false;
  bool nextFightSent_ = false;
  float elapsedTime_ = 0;
};
