#pragma once

#include <functional>

#include "client/atlas/atlas.h"
#include "screens/adventure/atlas/chapter_trail.h"
#include "screens/adventure/atlas/landscape.h"
#include "ui/router/preload_list.h"
#include "ui/router/router.h"
#include "ui/screen/ui_layer.h"

class RoleHeadLayer;

/// The world map: the campaign's chapters and bosses on a landscape that is dragged sideways. The stage map, the
/// repeat fight and the boss rooms open on it.
class AtlasLayer : public UILayer {
 public:
  using Argument = MapEntry;

  static Owned<Scene> scene(MapEntry entry);
  /// With that chapter's stage map open.
  static Owned<Scene> sceneWithLevel(int chapter);
  /// With the repeat fight open, for the chosen stage of that chapter.
  static Owned<Scene> sceneWithWipe(int chapter);
  /// On the way to the boss rooms of the chosen chapter.
  static Owned<Scene> sceneWithBoss();

  /// What the map builds in the frames after its layout, for the loading scene to read ahead: the scenery, the
  /// chapters' badges, the back button, the head bar and the chat strip.
  static void preload(PreloadList& list);

  explicit AtlasLayer(MapEntry entry) : entry_(entry) {}
  bool init() override;

  void handleClickLevel(int chapter);
  void handleClickBoss(int boss);
  /// Opens one of the map's own pop-ups, which has the chat to itself, unless it is open already.
  void openOverMap(LayerId id, PopupOpenStyle style = PopupOpenStyle::Plain);

  void addTalkLayer();
  void removeTalkLayer();
  void setHeadBarRefreshes(bool refreshes);

 protected:
  bool moveLayer(float dx) override;
  void onCleanUp() override;

 private:
  static Owned<Scene> sceneWithPopup(int chapter, LayerId id, PopupOpenStyle style, bool showsLevelUp);
  /// Now, or once the parts that the map builds after its first frame are in, after them, in the order asked: what
  /// opens over the map keeps the order it would have had if the map had been built at once.
  void whenBuilt(std::function<void()> call);

  void showProgress();
  void addBackButton();
  void startGuides();
  void handleBack();

  const MapEntry entry_;
  Landscape landscape_{*this};
  ChapterTrail trail_{*this};
  RoleHeadLayer* headBar_ = nullptr;
  /// Until the parts built after the first frame are in, what opens over the map waits for them.
  bool partsAreIn_ = false;
  Handle<Node> chatStrip_;
};
