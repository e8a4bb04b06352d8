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

void ContentPanel::embed() {
  // The meal, which only the events screen shows, and the tasks' page for it ("activity_renwu2.map") have none.
  if (Node* close = find("btn_close")) close->setVisible(false);
}
