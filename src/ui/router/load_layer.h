#pragma once

#include <cstdint>
#include <optional>

#include "ui/layout/layouts_ahead.h"
#include "ui/router/preload_list.h"
#include "ui/router/router.h"
#include "ui/screen/ui_layer.h"

/// Stands in for a pop-up for two frames, or until its father has come to rest, what its route's read-ahead leaves to
/// later frames has run, a step a frame, and the pictures that its layout and route list are decoded; then builds it
/// and gives it its place, hidden until its pictures are ready to draw, so that it appears whole a frame or two later
/// rather than in pieces. Screens use router.h.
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
  /// Whether a pop-up is on its way, and not shown yet.
  static bool anyPending();
  /// Whether a pop-up of that id is open on the father, or on its way there.
  static bool isOpenOn(const Node& father, LayerId id);
  /// Closes those, and stops those that are on their way.
  static void closeOn(const Node& father, LayerId id);
  /// Whether a pop-up is on its way to take the father's place.
  static bool isReplacing(const Node& father);
  /// The loading scene that builds the screen under such a pop-up has read its layout's pictures and what its route
  /// reads ahead: the next loader of that id does not read them again.
  static void picturesReadFor(LayerId id);

  explicit LoadLayer(Request request) : request_(std::move(request)) {}
  bool init() override;

 protected:
  void onCleanUp() override;

 private:
  /// What the route reads ahead, whose files are parsed by the next frame, which lists it.
  void nameWhatIsReadAhead();
  void readPictures();
  void askForPictures();
  void waitForFather(float seconds);
  bool buildTreeAhead();
  void runPreload();
  void loading();
  void showWhenReady(Node& top);
  void show();
  void attach(Owned<Node> top);

  Request request_;
  float waited_ = 0;
  bool listed_ = false;
  /// Its steps hold on to it, so it stays where it is.
  PreloadList pictures_;
  bool picturesAsked_ = false;
  /// Since they were asked for.
  float reading_ = 0;
  std::size_t unreadPictures_ = 0;
  /// The frame that took in the last of them, which has had its share of work without the building.
  std::uint64_t lastPictureFrame_ = 0;
  bool treeAsked_ = false;
  bool preloaded_ = false;
  std::optional<TreeBuiltAhead> tree_;
  Handle<UILayer> popup_;
  /// In its place, until its pictures are ready to draw.
  Handle<Node> hidden_;
};
