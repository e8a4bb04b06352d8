#include "screens/social/chat/home_talk_pop_pri_list.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/checked.h"
#include "ui/router/route_table.h"

namespace {

constexpr int rowCount = 5;
/// The ground of the list, which holds its rows and the other pieces of its frame.
constexpr std::string_view listGround = "listbg0";

std::string rowName(int row) { return fmt::format("lab_name{}", row); }

}  // namespace

bool HomeTalkPopPriList::init() {
  if (!initLayerWithMapFile(routeTable().layoutOf(LayoutId::ChatPrivateList))) return false;
  setSwallowTouches(false);
  onTap("btn_choose_role", &HomeTalkPopPriList::popPriList);
  for (int row = 0; row < rowCount; ++row) onTap(rowName(row), [this, row] { handleTouchPriList(row); });
  setVisible("lab_name", false);
  setVisible(listGround, false);
  return true;
}

void HomeTalkPopPriList::setPriName(std::string_view name) {
  name_ = name;
  setText("lab_name", name);
  setVisible("lab_name", true);
  setVisible(listGround, false);
}

void HomeTalkPopPriList::popPriList() {
  setVisible(listGround, !node(listGround)->visible());
  listed_ = DataBase::readAllPriObject();
  if (!name_.empty()) std::ranges::stable_partition(listed_, [this](const auto& one) { return one.name == name_; });

  for (int row = 0; row < rowCount; ++row) {
    const PriObject* partner = findAt(listed_, row);
    setVisible(rowName(row), partner != nullptr);
    if (partner) setText(rowName(row), partner->name);
  }
  listeners_.toggled();
}

void HomeTalkPopPriList::handleTouchPriList(int row) {
  if (const PriObject* partner = findAt(listed_, row)) listeners_.chosen(*partner);
}
