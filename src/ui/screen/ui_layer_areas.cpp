// A screen's touch areas and groups: where they lie and what they are bound to.

#include <algorithm>
#include <utility>

#include "core/node_builders.h"
#include "ui/screen/ui_layer.h"

namespace {

constexpr Color4 areaBoxColor{255, 255, 255, 128};
constexpr Color disabledTint{128, 128, 128};

/// Goes no further up than it must, so that it holds while the screen is scaled to nothing by its opening.
engine::Affine nodeToScreen(const Node& target, const Node& screen) {
  // Starts as the identity, so asking about the screen itself leaves points as they are.
  engine::Affine transform;
  for (const Node* step = &target; step; step = step->parent()) {
    if (step == &screen) return transform;
    transform = step->nodeToParent() * transform;
  }
  // Reached only when the screen is not above the node. By then the transform runs up to the top
  // of the node's own tree, and the inverse brings it down into the screen. A screen scaled to
  // nothing has no usable inverse, which is why the loop returns as soon as it meets the screen.
  return screen.nodeToWorld().inverse() * transform;
}

}  // namespace

Point UILayer::pointOf(const Node& target, Point fraction) const {
  return nodeToScreen(target, *this).apply(target.size().at(fraction));
}

/// Where the node is drawn, through every scale between it and the screen: a button of a box that grows in answers
/// where it is seen at each frame of the growing.
Rect UILayer::rectOf(const Node& target, TouchOptions options) const {
  const engine::Affine toScreen = nodeToScreen(target, *this);
  // Unscaled moves the origin alone and keeps the node's own size: a node of 100 by 40 shown at
  // half scale gives 100 by 40 instead of 50 by 20.
  Rect rect = options.unscaled ? Rect{toScreen.apply(Point{}), target.size()} : toScreen.apply(Rect{{}, target.size()});
  const auto* screen = dynamic_cast<const UILayer*>(&target);
  // The y axis points up, so a node whose content hangs below its origin needs its rectangle
  // lowered by its height: an origin at y 300 with height 40 covers 260 to 300. A layer with a
  // layout is recognised by its layout name and needs no option.
  if (options.hangsDown || (screen && !screen->layoutName_.empty())) rect.origin.y -= rect.size.height;
  return rect;
}

// The lookups below call this before they test an area or hand it out, so a stored rectangle is
// only as fresh as the last lookup. An area whose node has gone, or whose place was set by hand,
// is left as it is.
void UILayer::place(TouchRect& area) const {
  const Node* target = area.node();
  if (!target || !area.fit.followsNode) return;
  if (area.circle) {
    // Only the centre follows the node. The radius stays as given, whatever the node's scale, and
    // neither the part nor the offset applies to a circle.
    area.circle->centre = pointOf(*target, anchor::centre);
    return;
  }
  const Rect whole = rectOf(*target, {.hangsDown = area.fit.hangsDown, .unscaled = area.fit.unscaled});
  // An empty part stands for the whole node. Otherwise its origin is counted from the corner of
  // the whole, in the screen's units, and its size is taken as it is. The offset is applied to a
  // freshly computed rectangle, so repeated calls do not add it up.
  const Rect& part = area.fit.part;
  area.rect =
      Utility::Emh_SCALE_TOUCHRECT(part == Rect() ? whole : Rect{whole.origin + part.origin, part.size}, area.offset);
}

void UILayer::dropGoneAreasNowAndThen() {
  constexpr std::size_t fewAreas = 16;
  // With 5 areas left by the last sweep the next one waits for 16; with 30 left it waits for 60.
  if (touchAreas_.size() < std::max(2 * areasAfterDrop_, fewAreas)) return;
  touchAreas_.removeIf([](const TouchRect& area) { return !area.node(); });
  areasAfterDrop_ = touchAreas_.size();
}

TouchRect& UILayer::addTouchRect(const Rect& rect, Node* target, TouchOptions options) {
  // The sweep comes before the add, so it can never drop the area whose reference is about to be
  // returned. It does end older areas whose nodes have gone, so a reference kept from an earlier
  // call is good only as long as its node.
  dropGoneAreasNowAndThen();
  TouchRect& area = touchAreas_.add(target, options.tag, rect, options.effect);
  area.fit = {.followsNode = false, .hangsDown = options.hangsDown, .unscaled = options.unscaled};
  return area;
}

TouchRect& UILayer::addTouchRect(Node* target, TouchOptions options) {
  TouchRect& area = addTouchRect(Rect(), target, options);
  // Has to be set before the call to place, which leaves an area alone that does not follow its
  // node. Until then the rectangle is empty.
  area.fit.followsNode = true;
  place(area);
  return area;
}

TouchRect& UILayer::addTouchCircle(Node* target, float radius, TouchOptions options) {
  TouchRect& area = addTouchRect(target, options);
  // On the node's centre, wherever its anchor is.
  area.circle = TouchCircle{{}, radius};
  // The area was already placed once as a rectangle; only now that it has a circle can the centre
  // be set.
  place(area);
  return area;
}

void UILayer::setTouchRect(const Rect& rect, int tag) {
  if (TouchRect* area = getTouch(tag)) {
    // Otherwise the next lookup would lay the area over its node again and lose this rectangle.
    area->fit.followsNode = false;
    area->rect = rect;
  }
}

void UILayer::setTouchRectWithOffset(NodeRef button, int offset) {
  TouchRect* area = resolveArea(button);
  if (!area) return;
  // A fixed area cannot be rebuilt from its node, so only the difference is applied: going from
  // offset 5 to 8 grows it by 3. An area that follows its node gets the whole offset in place,
  // which reads the value stored below.
  if (!area->fit.followsNode) area->rect = Utility::Emh_SCALE_TOUCHRECT(area->rect, offset - area->offset);
  area->offset = offset;
  place(*area);
}

void UILayer::removeTouchRect(int tag) {
  touchAreas_.removeIf([tag](const TouchRect& area) { return area.tag == tag; });
}

void UILayer::removeAllTouchRects() {
  touchAreas_.clear();
  // The next sweep is due at the minimum again, as on a new screen.
  areasAfterDrop_ = 0;
  // The groups refer to the areas just cleared, so tabs have to be added to their groups again.
  if (rare_) rare_->touchGroups.clear();
}

void UILayer::resortTouchPriority() { touchAreas_.sortByTagDown(); }

void UILayer::showTouchRect(int z, int firstTag) {
  int tag = firstTag;
  // The boxes show where the areas are at this moment and do not move with them later. Three areas
  // and a first tag of 900 use the tags 900 to 902.
  for (TouchRect* area : touchAreas()) {
    Utility::addColorLayer(this, areaBoxColor, area->circle ? area->circle->bounds() : area->rect, z, tag++);
  }
}

TouchRect* UILayer::getTouch(const Node* target) const {
  TouchRect* found = touchAreas_.firstOf(target);
  if (found) place(*found);
  return found;
}

TouchRect* UILayer::getTouch(int tag) const {
  const auto areas = touchAreas_.inOrder();
  const auto found =
      std::ranges::find_if(areas, [tag](const TouchRect* area) { return area->tag == tag && area->node(); });
  if (found == areas.end()) return nullptr;
  place(**found);
  return *found;
}

TouchRect* UILayer::getTouchWithPoint(Point world) const {
  if (touchAreas_.empty()) return nullptr;
  const Point local = toLocal(world);
  const auto areas = touchAreas_.inOrder();
  const auto found = std::ranges::find_if(areas, [this, local](TouchRect* area) {
    // Passing over an area that takes no touch lets a later one that overlaps it answer instead.
    if (!area->touchable()) return false;
    place(*area);
    return area->contains(local);
  });
  return found == areas.end() ? nullptr : *found;
}

std::vector<TouchRect*> UILayer::touchAreas() const {
  std::vector<TouchRect*> areas;
  for (TouchRect* area : touchAreas_.inOrder()) {
    if (!area->node()) continue;
    place(*area);
    areas.push_back(area);
  }
  return areas;
}

TouchRect* UILayer::resolveArea(NodeRef button) {
  const Node* target = resolve(button);
  TouchRect* area = getTouch(target);
  // Reports only a node that exists without an area.
  if (target && !area) reportMiss("touch area", nameOf(*target));
  return area;
}

void UILayer::onTap(NodeRef button, TapHandler handler, std::string_view sound) {
  if (TouchRect* area = resolveArea(button)) area->setCallFunc(std::move(handler), sound);
}

void UILayer::onPress(NodeRef button, PressLook look) {
  if (TouchRect* area = resolveArea(button)) area->setLook(std::move(look));
}

void UILayer::setEnabled(NodeRef button, bool enabled, bool grey) {
  if (button.name.empty() && !button.node) logLine("warning at setTouchNodeIsEnable node is NULL");
  if (TouchRect* area = resolveArea(button)) area->setIsEnabled(enabled, grey);
}

void UILayer::setEnabledTinted(NodeRef button, bool enabled) {
  // Without the grey copy the node itself stays in view, so the tint below can be seen.
  setEnabled(button, enabled, false);
  // The tint applies even if the node has no touch area. Enabling sets plain white, not a colour
  // that the layout may have given.
  if (Node* shown = resolve(button)) shown->setColor(enabled ? engine::color::white : disabledTint);
}

void UILayer::addTab(NodeRef tab, PressLook look, TapHandler handler, std::string_view group) {
  TouchRect* area = resolveArea(tab);
  // Without an area the tab is left out entirely, and its group is not created either.
  if (!area) return;
  area->tapEffectType = TapEffect::CallBacks;
  area->setLook(std::move(look));
  area->setCallFunc(std::move(handler));
  addToTouchGroup(tab, group);
}

void UILayer::addToTouchGroup(NodeRef tab, std::string_view group, bool select) {
  std::vector<TouchGroup>& groups = rare().touchGroups;
  auto found = std::ranges::find(groups, group, &TouchGroup::name);
  // A group comes into being with its first tab. The insertion can move the other groups in
  // memory, so a pointer from getTouchGroup must not be kept across it.
  if (found == groups.end()) found = groups.insert(found, {std::string(group), {}});
  TouchRect* area = resolveArea(tab);
  found->addTouch(area);
  if (select) found->selectd(area);
}

void UILayer::selectedInTouchGroup(NodeRef tab, std::string_view group) {
  if (const TouchGroup* found = getTouchGroup(group)) found->selectd(resolveArea(tab));
}

const TouchGroup* UILayer::getTouchGroup(std::string_view group) const {
  // Asks the pointer directly, since a screen without rare data has no groups to search.
  if (!rare_) return nullptr;
  const auto found = std::ranges::find(rare_->touchGroups, group, &TouchGroup::name);
  return found == rare_->touchGroups.end() ? nullptr : &*found;
}
