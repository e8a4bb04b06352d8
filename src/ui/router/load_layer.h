#pragma once

#include "ui/router/router.h"
#include "ui/screen/ui_layer.h"

/// Stands in for a pop-up for a frame, or until its father has come to rest, then builds it and gives it its place.
/// Screens use router.h.
class LoadLayer : public UILayer {
 public:
  struct Request {
    LayerId id;
    PopupOpenStyle style;
    RouteArgument argument;
    /// The node that the loader is added to; none for a pop-up of the scene itself.
    Handle<Node> father;
    bool replacesFather = false;
  };

  /// The caller adds it to the request's father.
  static Owned<LoadLayer> layerWithNextLayer(Request request);
  static void addNextLayerInCurScene(Request request);

  explicit LoadLayer(Request request) : request_(std::move(request)) {}
  bool init() override;

 protected:
  void onCleanUp() override;

 private:
  void waitForFather(float seconds);
  void loading();
  void attach(Owned<Node> top);

  Request request_;
  float waited_ = 0;
};
