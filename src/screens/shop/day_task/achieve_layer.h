#pragma once

#include "ui/router/preload_list.h"
#include "ui/router/route_argument.h"
#include "ui/screen/content_panel.h"

struct DaskInfo;
class ScrollList;

/// The day's tasks, each with its progress and the stars that it gives once done. From the home screen it has a close
/// button; inside the events screen it is one of the pages, in a layout without one.
/// How the daily tasks open: on a screen of their own, or as the day's stars page inside the events screen.
struct DayTasksOpening {
  bool opneDayStar = false;
};

class AchieveLayer : public ContentPanel {
 public:
  using Argument = DayTasksOpening;
  explicit AchieveLayer(DayTasksOpening opening) : opening_(opening) {}
  /// The rows and the pictures of both kinds of task, and the page's own layout when the events screen shows it.
  static void preload(PreloadList& list, const RouteArgument& argument);
  bool init() override;

 private:
  void event_refresh();
  void event_refreshItem();
  Owned<UILayer> createItem(const DaskInfo& task);
  void handleGet(int type, int idx);

  DayTasksOpening opening_;
  ScrollList* list_ = nullptr;
};

/// The button of a row, as the task's reward stands.
void refreshBtnGet(UILayer& row, int rec);
