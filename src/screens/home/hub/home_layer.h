#pragma once

#include <optional>

#include "client/features/feature.h"
#include "screens/home/hub/building_decorations.h"
#include "screens/home/hub/globe.h"
#include "screens/home/hub/scenery.h"
#include "screens/home/hub/unlock_run.h"
#include "ui/screen/ui_layer.h"

class HomeUILayer;

/// The hub of the game: a globe of buildings that the player turns, under the status bar.
class HomeLayer : public UILayer {
 public:
  static Owned<Scene> scene();
  /// Null while there is no home screen.
  static HomeLayer* current();

  bool init() override;

  HomeUILayer* statusBar() const { return statusBar_.get(); }

  /// Does what the feature's building or button does.
  void enter(Feature feature);
  void enterTurn() { enter(Feature::Turn); }
  void enterQuestion() { enter(Feature::Question); }
  /// Puts a chat strip on the home screen itself, besides the status bar's.
  void enterBroadcast();
  /// Folds or unfolds the status bar's function bar.
  void handleFunctions();

  /// Announces the features that have opened, if there are any.
  void event_unLockFuction() { unlockRun_->start(); }
  bool isUnlocking() const { return unlockRun_ && unlockRun_->isPlaying(); }
  /// Shows the buildings that the player's level and the server's switches allow.
  void refreshFuctionBuild();

  TouchReach reachOf(const Touch& touch) const override;
  void onTouchBegan(const Touch& touch) override;
  void onTouchMoved(const Touch& touch) override;
  void onTouchEnded(const Touch& touch) override;
  void onTouchCancelled(const Touch& touch) override;

 private:
  /// The buildings' and the debug aids' buttons, and what home hears from the server.
  void bindAndListen();
  /// The scenery's animations, and then in the next frame `greet`.
  void start();
  /// The buildings that are open, and whatever home shows or says on arrival.
  void greet();
  void bindBuildings();
  void subscribeToEvents();
  void refreshFunctionName(bool touching);
  void clickTourServer();
  void enterActivity();
  void event_levelUp();
  void event_refreshBuff();

  void startTutorial();
  void runTeach();
  void enterTeach();
  void skipTeach();
  void showEntryPopup();

  // These need the layout.
  std::optional<Globe> globe_;
  std::optional<UnlockRun> unlockRun_;

  Scenery scenery_{*this};
  BuildingDecorations decorations_{*this};
  Handle<HomeUILayer> statusBar_;

  /// The finger that turns the globe.
  std::optional<int> finger_;
  bool flung_ = false;
  /// Others ask for the tower's state too, and their replies must not lead there.
  bool towerRequested_ = false;
};
