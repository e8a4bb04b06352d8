/*
 * Shows the day's tasks as rows, each with its progress and a button that collects the reward.
 * init asks the server for the tasks, and the rows are built from client().dayTask once
 * dayTaskGetInfo fires. A tap only sends a request; the dayTaskRec event then redraws the button
 * of the task that lastType and lastIdx name. Rows and tasks are matched by their index, so both
 * must keep the same order.
 */
#include "screens/shop/day_task/achieve_layer.h"

#include <fmt/format.h>

#include <algorithm>

#include "client/client.h"
#include "client/day_task/day_task.h"
#include "client/day_task/day_task_requests.h"
#include "client/tutorial/tutorial_openers.h"
#include "core/constants/events/activities.h"
#include "core/node_geometry.h"
#include "core/resource_paths.h"
#include "core/words.h"
#include "ui/list/list_over.h"
#include "ui/router/route_table.h"
#include "widgets/pieces.h"

namespace {

constexpr int energyTask = 1, arenaTask = 2;
// The values of a task's rec that refreshBtnGet knows; for another value it leaves the row as it
// was.
enum Reward { NotDone = 0, Ready = 1, Collected = 2 };
constexpr Color progressColor{0, 255, 0};

/// The two lines of a task, by its kind; empty for a kind that the screen does not know.
std::string taskWord(int type, int line, int value) {
  std::string_view key;
  if (type == energyTask) key = line == 1 ? "star_eng1" : "star_eng2";
  if (type == arenaTask) key = line == 1 ? "star_arena1" : "star_arena2";
  return key.empty() ? std::string() : word("starWord.plist", key, value);
}

/// A task's picture, by its kind: the arena's item, or a star.
std::string taskPicture(int type) {
  // Unlike taskWord, this has an answer for an unknown kind too: the star.
  return type == arenaTask ? Utility::getOthersPath("itemIcon/item_icon_46.png")
                           : Utility::getImagePath("zuanpan/p-star.png");
}

}  // namespace

void AchieveLayer::preload(PreloadList& list, const RouteArgument& argument) {
  // A null opening counts as the screen of its own, so the page's layout is then left out.
  const auto* opening = argument.get<DayTasksOpening>();
  if (opening && opening->opneDayStar) list.addLayout(routeTable().layoutOf(LayoutId::DailyTasks));
  list.addLayout(routeTable().layoutOf(LayoutId::AchieveRow));
  list.addFiles({taskPicture(energyTask), taskPicture(arenaTask)});
}

// A known state sets both the flag and the word, so one call serves new rows and rows already
// drawn. NotDone and Ready share their word and differ in the flag alone.
void refreshBtnGet(UILayer& row, int rec) {
  switch (rec) {
    case NotDone:
      row.setEnabled("btn_get", false);
      row.setText("btn_word", word("btnWord.plist", "btn_get"));
      break;
    case Ready:
      row.setEnabled("btn_get", true);
      row.setText("btn_word", word("btnWord.plist", "btn_get"));
      break;
    case Collected:
      row.setEnabled("btn_get", false);
      row.setText("btn_word", word("btnWord.plist", "btn_get2"));
      break;
    default: break;
  }
}

bool AchieveLayer::init() {
  if (!opening_.opneDayStar) {
    if (!initLayerWithMapFile(routeTable().layoutOf(LayerId::Achieve))) return false;
    onTap("btn_close", &AchieveLayer::handleClose);
  } else {
    if (!initPanel(routeTable().layoutOf(LayoutId::DailyTasks))) return false;
  }
  Node* background = node("layer_bg");
  list_ = addListOver(background, {.parent = background->parent()});

  DayTaskRequests::sendDayTaskGetInfo();
  listen(event::dayTaskGetInfo, &AchieveLayer::event_refresh);
  listen(event::dayTaskRec, &AchieveLayer::event_refreshItem);
  Utility::checkTeach(*this);
  return true;
}

void AchieveLayer::event_refresh() {
  // The whole list is rebuilt here, so the old rows must go first or the tasks would stand twice.
  list_->removeAllSubNode(true);
  for (const DaskInfo& task : client().dayTask.dayTasks) list_->addSubNode(createItem(task));
}

Owned<UILayer> AchieveLayer::createItem(const DaskInfo& task) {
  auto row = UILayer::layerWithMapFile(routeTable().layoutOf(LayoutId::AchieveRow));
  row->setSwallowTouches(false);
  row->setText("lab1", taskWord(task.type, 1, task.qty));
  row->setText("lab2", taskWord(task.type, 2, task.up));
  Utility::addChildByAnchorPos(row->node("lab_bg"),
                               piece::text(fmt::format("{}/{}", task.count, task.up), piece::textSize, progressColor),
                               {0.7f, 0.5f});
  Utility::addChildInCenterPos(row->node("icon_bg"), Sprite::createOrEmpty(taskPicture(task.type)));
  refreshBtnGet(*row, task.rec);
  // Type and index are copied, since task refers into a list that a later answer may replace.
  row->onTap("btn_get", [this, type = task.type, idx = task.idx] { handleGet(type, idx); });
  return row;
}

void AchieveLayer::handleGet(int type, int idx) { DayTaskRequests::sendDayTaskRec(type, idx); }

// The rows stand in the order of the tasks, which only a new list, and with it new rows, changes.
void AchieveLayer::event_refreshItem() {
  const DayTaskState& state = client().dayTask;
  // The two counts can differ until the rows are rebuilt: with 5 tasks and 4 rows only indices 0
  // to 3 are looked at.
  const auto count = std::min<std::size_t>(state.dayTasks.size(), list_->getSubNodeCount());
  for (std::size_t index = 0; index < count; ++index) {
    const DaskInfo& task = state.dayTasks[index];
    if (task.type != state.lastType || task.idx != state.lastIdx) continue;
    if (auto* row = dynamic_cast<UILayer*>(list_->getSubNodeByIndex(static_cast<int>(index)))) {
      refreshBtnGet(*row, task.rec);
    }
  }
}
