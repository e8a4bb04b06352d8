#pragma once

#include "ui/router/router.h"
#include "ui/screen/ui_layer.h"

/// Stands in for a pop-up for a frame, or until its father has come to rest, then builds it and gives it its place.
/// Screens use router.h.
struct PopupRoute;

class LoadLayer : public UILayer {
 public:
  /// Where the pop-up goes, beside its father if it has one.
  enum class Place { OnScene, OnFather, BesideFather, InsteadOfFather };

  struct Request {
    LayerId id;
    PopupOpenStyle style;
    RouteArgument argument;
    /// The screen that it is opened over; none for a pop-up of the scene itself.
    Handle<Node> father;
    Place place = Place::OnScene;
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
  void replaceFather(const PopupRoute& route);
  void attach(Owned<Node> top);

  Request request_;
  float waited_ = 0;
};
