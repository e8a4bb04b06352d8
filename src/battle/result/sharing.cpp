/*
 * Decides whether a won fight may be shared and picks the line of text that goes out with the
 * screenshot.
 */
#include "battle/result/sharing.h"

#include <array>

#include "client/client.h"
#include "client/player/player_queries.h"
#include "client/tower/tower.h"
#include "client/tutorial/tutorial.h"
#include "core/bridge/middle.h"
#include "core/lists.h"
#include "core/text.h"
#include "core/words.h"

namespace {

using enum SceneId;

constexpr std::array sharedScenes{AtlasLevel, AtlasBoss, AtlasServerBoss, Arena, TrialTower, ChalTour, ArenaNew};
constexpr int lastChapterWithoutSharing = 2;

std::string shareText(SceneId origin) {
  constexpr std::string_view words = "shareWord.plist";
  switch (origin) {
    case AtlasLevel:
    case AtlasBoss:
    case AtlasServerBoss: return word(words, "share_atlas");
    case TrialTower:
      // The placeholder is replaced as plain text with the floor held at the moment of sharing.
      return Utility::replaceString(word(words, "share_tower"), "%d", std::to_string(client().tower.iCurFloor));
    case Arena:
    case ArenaNew: return word(words, "share_arena");
    // A scene without a case shares its picture with an empty text.
    default: return {};
  }
}

}  // namespace

bool isShareOffered(SceneId origin) {
  // The comparison is strict, so a status of 2 still hides the offer and 3 is the first to allow
  // it.
  return Utility::contains(sharedScenes, origin) && Utility::isShowShareButton() &&
         client().tutorial.teachStatus > lastChapterWithoutSharing;
}

void shareScreen(SceneId origin) { Middle::screenShot(shareText(origin)); }
