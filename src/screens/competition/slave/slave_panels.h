#pragma once

#include "ui/router/ids.h"
#include "ui/screen/ui_layer.h"

class PagedScrollLayer;

/// The pop-ups of "slave_friendlist.map", which holds two panels: one slave's, and a list of players.
class SlavePanelLayer : public UILayer {
 protected:
  /// Loads the layout of `id` over a dimmed window, and shows the list panel or the slave's.
  bool build(LayerId id, bool list);
};

/// One caught slave: how long it still serves, and what its master may do with it. It keeps the slave's id and
/// looks the slave up on each use, and closes once the slave has gone.
class OneSlaveLayer : public SlavePanelLayer {
 public:
  using Argument = int;  ///< the slave's user id
  explicit OneSlaveLayer(int slaveId) : slaveId_(slaveId) {}
  bool init() override;

  void handleTorture();
  void handleComfort();
  void handleRelease();

 private:
  enum class Pending { None, Torture, Comfort, Release };

  void event_refresh();
  void refreshStatus();
  void refreshSlaveTime();
  void createTortureAni();
  /// Closes when the slave is no longer the player's.
  const struct Slave* slaveOrClose();

  int slaveId_;
  Pending pending_ = Pending::None;
};

/// A list of players with a fight beside each: those who may be caught, or the friends whose masters may be fought.
class SlaveListLayer : public SlavePanelLayer {
 protected:
  bool buildList(LayerId id);
  /// Redraws the count of fights left and every row.
  void event_refreshList();

 private:
  virtual int timesLeft() const = 0;
  virtual int rowCount() const = 0;
  virtual void fillRow(UILayer& row, int index) = 0;
  virtual void act(int index) = 0;

  PagedScrollLayer* list_ = nullptr;
};

/// The players whom the server offers for catching.
class LoserListLayer : public SlaveListLayer {
 public:
  bool init() override;
  void handleCatch(int userId);

 private:
  int timesLeft() const override;
  int rowCount() const override;
  void fillRow(UILayer& row, int index) override;
  void act(int index) override;
};

/// The player's friends who serve a master, who may be fought to free them.
class SlaveFriendListLayer : public SlaveListLayer {
 public:
  bool init() override;
  void hanleSaveFriend(int index);

 private:
  int timesLeft() const override;
  int rowCount() const override;
  void fillRow(UILayer& row, int index) override;
  void act(int index) override;
};
