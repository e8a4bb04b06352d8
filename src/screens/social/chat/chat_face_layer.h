#pragma once

#include <functional>

#include "ui/screen/ui_layer.h"

/// The grid of faces that can be put in a line. Its origin is the centre of the first cell.
class ChatFaceLayer : public UILayer {
 public:
  /// Faces are numbered from 1.
  explicit ChatFaceLayer(std::function<void(int face)> onSelectFace) : onSelectFace_(std::move(onSelectFace)) {}
  bool init() override;

  /// Once the grid has its place: leaves the touches beside it to others.
  void resetValidRect();

 private:
  void addFace(int face, std::string_view path);

  std::function<void(int)> onSelectFace_;
  Size cell_;
};
