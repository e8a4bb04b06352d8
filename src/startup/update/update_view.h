#pragma once

#include <string>
#include <string_view>

#include "core/engine_names.h"
#include "platform/engine/scene/layer.h"

/// The bar of a resource update, with its percentage, the size of the package and the installed version.
class UpdateView : public Layer {
 public:
  explicit UpdateView(std::string_view installedVersion);

  void updateProgressInfo(int percent);
  /// `number` counts from 1.
  void showDownloadZipInfo(double bytes, int number, int count);

  static std::string getZipInfoDescription(double bytes);

 private:
  Point centre_;
  Progress* bar_;
  GlyphLabel* digits_;
  Sprite* percentSign_;
  std::string packageText_;
  Handle<Node> packageInfo_;
};
