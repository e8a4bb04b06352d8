#include "ui/router/preload_list.h"

#include "core/lists.h"
#include "ui/figure/preload.h"

namespace {

void appendNew(std::vector<std::string>& list, const std::vector<std::string>& names) {
  for (const std::string& name : names) {
    if (!name.empty() && !Utility::contains(list, name)) list.push_back(name);
  }
}

}  // namespace

void PreloadList::addImages(const std::vector<std::string>& names) { appendNew(images_, names); }

void PreloadList::addSheets(const std::vector<std::string>& names) { appendNew(sheets_, names); }

void PreloadList::addLayout(std::string_view mapFile) {
  if (!mapFile.empty()) addImages(Utility::readPreLoadImages(mapFile));
}
