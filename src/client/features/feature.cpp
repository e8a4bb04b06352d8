/*
 * Answers questions about features from the feature table and guards the way into them.
 * enterFeature goes through admitTo, which goes through passesGate, so a visit is counted only
 * after the gate has let the player in.
 */
#include "client/features/feature.h"

#include <algorithm>

#include "client/features/feature_table.h"
#include "client/player/player_queries.h"
#include "core/bridge/middle.h"
#include "ui/prompt/prompts.h"

namespace {

bool hasReached(const int* level) { return !level || Utility::getCurLevel() >= *level; }

}  // namespace

bool FeatureInfo::showsBuilding() const { return isOffered() && hasReached(building.level ? building.level : level); }

bool FeatureInfo::showsName() const { return hasReached(building.nameLevel ? building.nameLevel : level); }

const FeatureInfo& featureInfo(Feature feature) {
  // Dereferenced without a check, so the table must have a row for every Feature.
  return *std::ranges::find(featureTable(), feature, &FeatureInfo::feature);
}

const FeatureInfo* featureUnlockedAs(UnlockFeature type) {
  for (const FeatureInfo& info : featureTable()) {
    if (info.unlock && info.unlock->type == type) return &info;
  }
  return nullptr;
}

bool hasLevelFor(Feature feature) { return hasReached(featureInfo(feature).level); }

bool passesGate(Feature feature) {
  const FeatureInfo& info = featureInfo(feature);
  if (!info.levelWord.empty() && !hasReached(info.level)) {
    // The level can be dereferenced here: hasReached is true for a null one.
    Utility::showWarning(word("warningWord.plist", info.levelWord, *info.level));
    return false;
  }
  // With Admit, a feature that is not offered still passes; only its building is hidden.
  if (info.whenWithheld == WhenWithheld::Admit || info.isOffered()) return true;
  if (info.whenWithheld == WhenWithheld::Warn) Utility::showWarningWithKey("not_open");
  return false;
}

bool admitTo(Feature feature) {
  if (!passesGate(feature)) return false;
  if (const std::string_view click = featureInfo(feature).analytics; !click.empty()) Middle::setFlurryEvent(click);
  return true;
}

bool enterFeature(Feature feature, Node* opener) {
  const auto open = featureInfo(feature).open;
  // A feature without a screen leaves here first, with no warning shown and no visit counted.
  if (!open || !admitTo(feature)) return false;
  open(opener);
  return true;
}
