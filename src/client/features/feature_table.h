#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "client/features/feature.h"
#include "client/player/unlocks.h"
#include "ui/screen/touch_rect.h"

/// A feature's place on the home screen's globe. Levels are the feature's own unless one is given.
struct FeatureBuilding {
  std::string_view node;
  std::string_view sound = clickSound;
  const int* level = nullptr;
  /// A name that shows from its level on, and before that only while the globe is held.
  std::string_view name;
  const int* nameLevel = nullptr;
};

/// How the home screen announces that a feature has opened.
struct FeatureUnlock {
  UnlockFeature type;
  // Keys of "unlockWord.plist". Without them the notice stays as its layout has it.
  std::string_view title;
  std::string_view description;
  std::string_view picture;
  float pictureScale = 1;
  float pictureRotation = 0;
  /// Brings the building to the front.
  float globeRotation = 0;
  /// The guides that open by themselves on the first visit.
  std::vector<int> helpTypes;

  enum class When { Offered, Always, Never };
  When queued = When::Offered;
};

/// What the gate does about a feature that is not offered.
enum class WhenWithheld { Admit, Warn, Ignore };

/// All that is known of one feature.
struct FeatureInfo {
  Feature feature;
  /// Points to the tuned value, which each login may change. Null for any level.
  const int* level = nullptr;
  /// The warning below that level. Without one the gate lets everybody through.
  std::string_view levelWord;
  /// Whether this server and this build have the feature. Null for always.
  bool (*offered)() = nullptr;
  WhenWithheld whenWithheld = WhenWithheld::Admit;
  std::string_view analytics;
  /// Null for a feature without a screen of its own.
  void (*open)(Node* opener) = nullptr;
  FeatureBuilding building;
  std::optional<FeatureUnlock> unlock;

  bool isOffered() const { return !offered || offered(); }
  bool showsBuilding() const;
  bool showsName() const;
};

/// Features that open at the same level are announced in this order.
std::span<const FeatureInfo> featureTable();
const FeatureInfo& featureInfo(Feature feature);
/// Null for a type that no feature has.
const FeatureInfo* featureUnlockedAs(UnlockFeature type);
