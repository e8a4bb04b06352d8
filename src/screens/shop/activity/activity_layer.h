#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "client/activity/activity_door.h"
#include "ui/router/ids.h"
#include "ui/router/preload_list.h"
#include "ui/router/route_argument.h"
#include "ui/screen/ui_layer.h"

class ActivityItemLayer;
class ScrollList;
struct ActivityBaseInfo;

/// The timed activities: a list of them on the left, and the chosen one on the right, as rows of its lines, as a
/// panel of its own, or as the screen of a feature that the events show among them.
class ActivityLayer : public UILayer {
 public:
  using Argument = FirstActivity;
  explicit ActivityLayer(FirstActivity first) : first_(first) {}
  /// The list's pictures, for the route to read ahead: the activities are known before the screen opens.
  static void preload(PreloadList& list);
  bool init() override;
  void handleClose() override;
  /// The betting panel shows the balance without a win that its reels have not stopped on yet.
  void refreshDiamond(int diamonds);

 private:
  void initActivityList();
  void handleActivity(int index);
  /// After the lucky wheel, which opens over this screen, the activity before it.
  void handlePrevActivity();
  void activityExit(int index);
  void askForContent(int id, int type);
  void emptyContent();
  void createActivityContent();
  void createRows(const ActivityBaseInfo& info);
  void createActivityIntro(const ActivityBaseInfo& info);
  void createActivityGetTitle();
  /// A screen of another feature, or a panel, shrunk to the content area where it is larger.
  void showPage(Owned<UILayer> page);
  void showPage(LayerId id, const RouteArgument& argument = {});
  /// A page comes on a tap, with no loader of its own: its layout's pictures and `pictures` are read off the main
  /// thread first, and the page built once they are in, unless the player has chosen something else meanwhile.
  void showPageOnceRead(std::string_view layout, PreloadList pictures, std::function<Owned<UILayer>()> build);
  void refreshActivityContent();
  void refreshCounters();
  void eventRefreshGold();
  void event_fail();

  FirstActivity first_;
  ScrollList* list_ = nullptr;
  ScrollList* content_ = nullptr;
  /// By the activity's place in the model's list; null for an activity without a picture.
  std::vector<Handle<Node>> cells_;
  int currentId_ = -1;
  int currentType_ = -1;
  int selected_ = -1;
  std::vector<Handle<ActivityItemLayer>> rows_;
  Handle<UILayer> page_;
  /// Counts the pages asked for, and what replaced them: a page whose pictures come late shows only if it is the last.
  int pagesAskedFor_ = 0;
};
