/*
 * Fills the notice for the one feature given at construction, from its entry in the feature table.
 * init loads the layout, makes the whole window close the layer on a tap, and lets refresh set the
 * texts and the picture.
 */
#include "screens/home/hub/unlock_info_layer.h"

#include "client/features/feature_table.h"
#include "core/resource_paths.h"
#include "core/screen.h"
#include "core/sprite_looks.h"
#include "core/words.h"
#include "ui/router/route_table.h"

bool UnLockInfoLayer::init() {
  if (!initLayerWithMapFile(routeTable().layoutOf(LayerId::UnlockInfo))) return false;
  // The window's origin is converted to the layer's own coordinates, so the area covers the window
  // wherever the layer lies.
  addTouchRect(Rect{toLocal({}), Utility::getScreenRect().size}, this);
  onTap(this, &UnLockInfoLayer::handleClose);
  refresh();
  return true;
}

void UnLockInfoLayer::refresh() {
  const FeatureInfo* feature = featureUnlockedAs(type_);
  // Without an entry or a title the layout is left as it was loaded; the layer still opens and can
  // be closed.
  if (!feature || feature->unlock->title.empty()) return;
  const FeatureUnlock& unlock = *feature->unlock;
  setText("lab_content", word("unlockWord.plist", unlock.title));
  setText("lab_content1", word("unlockWord.plist", unlock.description));

  auto* icon = node<Sprite>("icon_function");
  if (unlock.picture.empty()) return icon->setVisible(false);
  Utility::resetSpriteTexture(icon, Utility::getImagePath(unlock.picture));
  icon->setScale(unlock.pictureScale);
  icon->setRotation(unlock.pictureRotation);
}
