#pragma once

#include <map>

#include "client/helper/helper_ids.h"
#include "screens/shop/helper/helper_articles.h"
#include "screens/shop/helper/helper_tasks.h"
#include "ui/router/preload_list.h"
#include "ui/screen/ui_layer.h"

class ScrollList;

/// The helper centre: what is left to do today and the way there, guides, and answers to common questions.
class HelperLayer : public UILayer {
 public:
  /// Opened with nothing, it shows no answer first.
  using Argument = FaqQuestion;
  /// The rows of tasks and the articles' buttons.
  static void preload(PreloadList& list);
  explicit HelperLayer(FaqQuestion first) : firstAnswer_(first.number) {}
  bool init() override;

  static void createFAQContent(int number);
  static void createGuideContent(int number);

 private:
  void createArticleList(std::string_view placeholder, ArticleKind kind, int fontSize);
  void createEnterList();
  void createBaseEnterList();
  void createEnterLayer(HelperGroup group);
  void event_refresh(HelperEntry entry);
  /// Refreshes the task's row, which is appended if there is none.
  void showTask(const HelperTask& task);

  ScrollList* taskList_ = nullptr;
  /// The tasks up to this entry have a word, and so exist.
  int lastEntry_ = 0;
  std::map<HelperEntry, UILayer*> rows_;
  int firstAnswer_;
};
