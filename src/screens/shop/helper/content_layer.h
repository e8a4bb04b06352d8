#pragma once

#include <utility>

#include "screens/shop/helper/helper_articles.h"
#include "ui/screen/ui_layer.h"

/// The text of a guide, or of a set of questions.
class ContentLayer : public UILayer {
 public:
  using Argument = ArticleTexts;

  explicit ContentLayer(ArticleTexts texts) : texts_(std::move(texts)) {}
  bool init() override;

 private:
  ArticleTexts texts_;
};
