#pragma once

#include "screens/shop/helper/helper_articles.h"
#include "ui/router/route_argument.h"
#include "ui/screen/ui_layer.h"

/// The text of a guide, or of a set of questions. The argument is its `ArticleTexts`.
class ContentLayer : public UILayer {
 public:
  explicit ContentLayer(const RouteArgument& argument);
  bool init() override;

 private:
  ArticleTexts texts_;
};
