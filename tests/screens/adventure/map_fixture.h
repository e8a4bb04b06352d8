/*
 * Opens the world map or a chapter's stage map at a chosen record and gives the tests ways to read
 * which numbered nodes show and where they stand. Both openers write the record, and the second
 * also the chapter and level, before they open the scene.
 */
#pragma once

#include <fmt/format.h>

#include "client/atlas/atlas.h"
#include "screens/adventure/atlas/atlas_layer.h"
#include "screens/adventure/atlas/atlas_level.h"
#include "tests/support/game/by_hand.h"

/// The veteran on the world map and its pop-ups.
class MapTest : public ByHand {
 protected:
  // How long openStageMap waits after opening, so that positions are read once the map has come to
  // rest.
  static constexpr double slideSeconds = 1.6;

  void openWorldMap(int record) {
    setVariables({{"atlas", record}});
    open(SceneId::Atlas, SceneId::None, MapEntry::Plain);
  }
  void openStageMap(int record, int chapter, int level = AtlasState::none) {
    setVariables({{"atlas", record}});
    model().atlas.currentAtlasId = chapter;
    model().atlas.currentLevelId = level;
    open(SceneId::AtlasLevel);
    wait(slideSeconds);
  }

  /// The numbers of those nodes of a series that show.
  static std::vector<int> shownOf(std::string_view stem) {
    std::vector<int> numbers;
    // Tries the numbers 0 to 50, both included, and gives those that show in rising order; a node
    // numbered higher would go unseen.
    for (int number = 0; number <= 50; ++number) {
      if (isShown(fmt::format("{}{}", stem, number))) numbers.push_back(number);
    }
    return numbers;
  }
  static float windowX(std::string_view name) {
    const Node* node = nodeNamed(name);
    // The node's middle, not its origin, across the window. A missing node gives 0, which looks
    // the same as a middle that lies at 0.
    return node ? node->toWorld(node->size().centre()).x : 0;
  }
};
