#pragma once

/// Leads from the main task to the place where it is done: a screen, or a stage fought at once. It keeps nothing.
class TaskViewChangeCore {
 public:
  /// By the task's target type; `step` picks the forge over the bag for type 4.
  void gotoTaskView(int targetType, int step) const;
  /// Fights that stage of the world map, or the last one of the chapter for level -1. A stage that the player has not
  /// reached opens the map at the furthest one instead.
  void clearMap(int chapter, int level) const;
  void enterForge() const;
  void enterBag() const;
};

/// The task's stage fight: the fight that answers is played in the battle scene, which leads on to the stage map.
class HandleMainTaskEventCore {
 public:
  /// Just before the fight is asked for.
  static void activeEvent();
};
