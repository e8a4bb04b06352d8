#pragma once

#include <span>

struct AtlasWipeResult;
class ScrollList;

/// Fills the list with what each fight of a series gave, and shows the latest.
void showWipeReport(ScrollList& list, std::span<const AtlasWipeResult> results);
