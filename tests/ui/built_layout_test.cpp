/*
 * Runs the pack's build script on a small YAML layout, shows the map that comes out and compares
 * where its nodes stand in the window. The source goes into a folder of its own and the output
 * into the stage's folder, from which the screen then loads probe.map, so the script has to finish
 * before the screen is shown.
 */
#include <fmt/format.h>

#include <cstdlib>

#include "sandbox/paths.h"
#include "tests/support/ui/stage.h"
#include "ui/screen/ui_layer.h"

namespace {

using BuiltLayout = Stage;

constexpr std::string_view source = R"(
probe.map:
  size: [600, 400]
  nodes:
    - card:
        var: card
        at: [20, 30]
        anchor: topleft
        size: [200, 100]
        nodes: [area: {var: area, at: [190, 90], anchor: bottomright, size: [40, 20], nodes: [slot: {var: deep, size: 10}]}]
    - group: {at: [300, 200], anchor: centre, size: [100, 100], nodes: [button: {var: button, at: [50, 10], size: [80, 40]}]}
    - bar: {var: fill, at: [300, 380], size: [104, 24]}
    - scroll: {var: scroll, at: [500, 100], size: [100, 60]}
    - spot: {var: pinned, at: [10, 10], anchor: topleft, size: 20, edge: topleft}
)";

TEST_F(BuiltLayout, NodesOfEveryFamilyStandWhereThePacksSourceSays) {
  const TempFolder sources;
  sources.write("probe/probe.yaml", source);
  const std::string command =
      fmt::format("/usr/bin/python3 '{}/sandbox/pack/build.py' --source '{}' --output '{}'",
                  sandbox::sourceFolder().string(), sources.path().string(), folder.path().string());
  // Stops the test here, since without a built map there is no screen to measure.
  ASSERT_EQ(std::system(command.c_str()), 0);
  show(UILayer::layerWithMapFile("probe.map"));

  // The layout's upper-left corner is at (180, 520) of the window.
  const std::pair<const char*, Point> lowerLeftCorners[] = {
      {"card", {200, 390}}, {"area", {350, 400}},   {"deep", {365, 405}},  {"button", {440, 340}},
      {"fill", {430, 130}}, {"scroll", {630, 390}}, {"pinned", {10, 610}},
  };
  // The card's top left is 20 right of and 30 below the layout's corner, at (200, 490); its height
  // of 100 puts the lower corner at 390. The fill starts 2 points inside its bar, whose own corner
  // is (428, 128). The pinned spot counts from the window's corner instead: 640 - 10 - 20 = 610.
  for (const auto& [name, expected] : lowerLeftCorners) {
    const Node* node = nodeNamed(name);
    ASSERT_NE(node, nullptr);
    const Point corner = node->toWorld(Point{});
    EXPECT_EQ(corner, expected) << name << " is at " << corner.x << ", " << corner.y;
  }
}

}  // namespace
