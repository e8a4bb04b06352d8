#include "ui/screen/content_panel.h"

Owned<ContentPanel> ContentPanel::panelWithMapFile(std::string_view file) {
  auto panel = make<ContentPanel>();
  panel->initPanel(file);
  return panel;
}

bool ContentPanel::initPanel(std::string_view file, Father father) {
  setSwallowTouches(false);
  if (!initLayerWithMapFile(file)) return false;
  if (father == Father::Covered) coverFather();
  return true;
}
