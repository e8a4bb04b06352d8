/*
 * Builds three lists: questions, guides, and the day's tasks with a button that leads to each. The
 * task rows come from the table of helperTasks and pass through showTask, which creates a row at
 * first need and afterwards only refreshes it. They are made all at once, or, when takeInitRole
 * returns true, in part, with the others added group by group as events arrive. Articles are read
 * from the word file when their row is tapped.
 */
#include "screens/shop/helper/helper_layer.h"

#include <algorithm>

#include "client/client.h"
#include "client/session/session.h"
#include "client/tutorial/tutorial_openers.h"
#include "core/checked.h"
#include "core/constants/events/adventure.h"
#include "core/constants/events/session.h"
#include "core/words.h"
#include "ui/list/list_over.h"
#include "ui/router/route_table.h"
#include "ui/router/router.h"
#include "widgets/pieces.h"

namespace {

// Article numbers start at 0, so 0 cannot stand for none.
constexpr int noArticle = -1;
constexpr int guideFontSize = 28, faqFontSize = 32;
constexpr float articleButtonScale = 0.68f;
constexpr std::string_view articleButton = "npc-choose/big-button2.png";
constexpr Color someLeftColor{152, 0, 0}, noneLeftColor{44, 83, 0};

std::string entryWord(int entry) { return helperWord(fmt::format("enter{}", entry)); }

void openArticle(ArticleKind kind, int number) {
  openPopup(LayerId::Content, PopupOpenStyle::Pop, readArticle(kind, number));
}

Owned<Layer> createArticleRow(std::string_view title, int fontSize) {
  auto row = make<Layer>();
  Sprite* button = piece::put(*row, piece::image(articleButton), anchor::topLeft, {});
  button->setScale(articleButtonScale);
  Utility::addChildInCenterPos(button, piece::text(title, fontSize, engine::color::black));
  row->setSize({button->width(), button->height() * articleButtonScale});
  return row;
}

void showAllowance(Label& label, Allowance allowance) {
  const bool isUsedUp = allowance.left < 1;
  // Attempts that were bought or given can leave more than the day began with.
  const int total = std::max(allowance.total, allowance.left);
  // The label counts what is used: 3 left of 10 reads 7/10. With 12 left of 10 the total becomes
  // 12 and it reads 0/12, where the plain total would give -2/10.
  label.setText(fmt::format("{} {}/{}", word("helperWord.plist", isUsedUp ? "use" : "un_use"),
                            safeSubtract(total, allowance.left), total));
  label.setColor(isUsedUp ? noneLeftColor : someLeftColor);
}

void refresh(UILayer& row, const HelperTaskState& state) {
  row.setVisible("lab_process", state.allowance.has_value());
  if (state.allowance) showAllowance(*row.node<Label>("lab_process"), *state.allowance);
  // An empty caption leaves the button the text it already has.
  if (!state.caption.empty()) row.setText("lab_btn", word("btnWord.plist", state.caption));
  row.setEnabled("btn_enter", state.enabled);
}

}  // namespace

void HelperLayer::preload(PreloadList& list) {
  list.addLayout(routeTable().layoutOf(LayoutId::HelperRow));
  list.addImages({std::string(articleButton)});
}

bool HelperLayer::init() {
  if (!initLayerWithMapFile(routeTable().layoutOf(LayerId::Helper))) return false;
  coverFather();
  onTap("btn_close", &HelperLayer::handleClose);

  createArticleList("faq_scroll_bg", ArticleKind::Faq, faqFontSize);
  createArticleList("guide_scroll_bg", ArticleKind::Guide, guideFontSize);
  if (firstAnswer_ != noArticle) createFAQContent(firstAnswer_);

  // The list and lastEntry_ must both be ready before the first showTask, which drops a task if it
  // has no list or its entry lies beyond lastEntry_. With words up to "enter5" the count ends at
  // 5. "enter0" is not looked up here.
  taskList_ = addListOver(node("enter_scroll_bg"));
  while (!entryWord(lastEntry_ + 1).empty()) ++lastEntry_;
  // On true, only the tasks of isKnownAtLogin get rows now, and the server is asked about the
  // others. Otherwise the state already held is enough for the full list.
  if (takeInitRole()) {
    createBaseEnterList();
    requestHelperStates();
  } else {
    createEnterList();
  }

  listen(event::addEnterHelper, &HelperLayer::createEnterLayer);
  listen(event::refreshHelper, &HelperLayer::event_refresh);
  listen(event::refreshTowerInfo, [] { openScene(SceneId::TrialTower); });
  Utility::checkTeachHelper(*this);
  return true;
}

// Articles

void HelperLayer::createFAQContent(int number) { openArticle(ArticleKind::Faq, number); }

void HelperLayer::createGuideContent(int number) { openArticle(ArticleKind::Guide, number); }

void HelperLayer::createArticleList(std::string_view placeholder, ArticleKind kind, int fontSize) {
  ScrollList* list = addListOver(node(placeholder));
  if (!list) return;
  for (const HelperArticle& article : listArticles(kind)) {
    Node* row = list->addSubNode(createArticleRow(article.title, fontSize));
    // A guide points at a question's button by its name.
    if (kind == ArticleKind::Faq && !row->children().empty()) {
      nameNode(fmt::format("faq{}", article.number), row->children().front());
    }
    // The number is copied into the callback, because the vector of articles is gone once the loop
    // ends.
    list->addTouchCallFunc(row, [kind, number = article.number] { openArticle(kind, number); });
  }
}

// Tasks

void HelperLayer::createEnterList() {
  const bool isInLeague = client().getMyLeagueId() > 0;
  for (const HelperTask& task : helperTasks()) {
    // Tasks that need a league are left out for a player without one, whatever their own gate
    // says.
    if (task.isOpen() && (isInLeague || !task.needsLeague)) showTask(task);
  }
}

void HelperLayer::createBaseEnterList() {
  for (const HelperTask& task : helperTasks()) {
    if (isKnownAtLogin(task) && task.isOpen()) showTask(task);
  }
}

// The Risk group, for example, brings both Risk and Rob. If the event comes again, the rows are
// refreshed and not doubled.
void HelperLayer::createEnterLayer(HelperGroup group) {
  for (const HelperTask& task : helperTasks()) {
    if (task.group == group && task.isOpen()) showTask(task);
  }
}

// Only a row that is already shown is refreshed, so this event cannot bring in a task whose gate
// is closed.
void HelperLayer::event_refresh(HelperEntry entry) {
  for (const HelperTask& task : helperTasks()) {
    if (task.entry == entry && rows_.contains(task.entry)) showTask(task);
  }
}

void HelperLayer::showTask(const HelperTask& task) {
  const int entry = static_cast<int>(task.entry);
  // This must come before the lookup below: rows_[...] inserts an empty entry, and event_refresh
  // would then take the task for one that is shown.
  if (!taskList_ || entry > lastEntry_) return;
  UILayer*& row = rows_[task.entry];
  if (!row) {
    row = taskList_->addRow(routeTable().layoutOf(LayoutId::HelperRow));
    row->setText("lab_enter", entryWord(entry));
    // The layer passes itself as the node from which the task's way starts.
    row->onTap("btn_enter", [this, enter = task.enter] { enter(*this); });
  }
  refresh(*row, task.state());
}
