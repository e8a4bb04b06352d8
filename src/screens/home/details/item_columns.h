#pragma once

#include <string>
#include <vector>

class DetailColumn;
struct EmhItem;

struct DescriptionOptions {
  bool sellPrice = false;
  bool compareButton = false;
  /// As an offer for reputation: the requirement shows, and the random attributes do not.
  bool reputationView = false;
  bool evolvedAttributesButton = false;
};

/// Adds all that is told of an item under its name, whatever its kind.
void describeItem(DetailColumn& column, const EmhItem& item, const DescriptionOptions& options);
/// The picture files that the description lays out by their size, which are read before it is built: a pet's skill
/// icons, whose rows stand on their height.
std::vector<std::string> picturesLaidOutBy(const EmhItem& item);
