#include "ui/router/preload_list.h"

#include "core/lists.h"
#include "ui/figure/preload.h"

void PreloadList::addImages(const std::vector<std::string>& names) { Utility::mergeVector(images_, names); }

void PreloadList::addSheets(const std::vector<std::string>& names) { Utility::mergeVector(sheets_, names); }

void PreloadList::addLayout(std::string_view mapFile) {
  if (!mapFile.empty()) addImages(Utility::readPreLoadImages(mapFile));
}
