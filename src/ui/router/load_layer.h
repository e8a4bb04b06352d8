#pragma once

#include "ui/router/router.h"
#include "ui/screen/ui_layer.h"

/// Stands in for a pop-up for one frame, then builds it and gives it its place. Screens use router.h.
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
  void loading();
  void attach(Owned<Node> top);

  Request request_;
};
