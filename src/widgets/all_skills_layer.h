#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "ui/router/ids.h"
#include "ui/router/preload_list.h"
#include "ui/screen/ui_layer.h"

class PagedScrollLayer;

/// Which skills a list of them all shows, and how.
struct SkillCatalogue {
  /// Its route, which names the layout.
  LayerId id = LayerId::PetAllSkillContent;
  /// The title: a word of a file.
  std::string_view titleWords, titleKey;
  /// The file of the names and descriptions: their keys followed by a skill's number.
  std::string_view skillWords;
  std::string_view nameKey = "skill_name", descriptionKey = "skill_des";
  /// The numbers, both included; a number without a name is left out.
  int first = 0, last = 0;
  /// The file of a skill's icon; empty for none.
  std::function<std::string(int skill)> iconFile;
};

/// Every skill of a kind, one row each with its icon, name and description, in a list that pages. A row grows with a
/// long description.
class AllSkillsLayer : public UILayer {
 public:
  bool init() override;

 protected:
  /// What the list builds beyond its layout, for its route to read ahead: its rows' layout and every icon.
  static void preload(PreloadList& list, const SkillCatalogue& catalogue);

  explicit AllSkillsLayer(SkillCatalogue catalogue) : catalogue_(std::move(catalogue)) {}

 private:
  Owned<UILayer> createItem(int skill, std::string_view name);

  SkillCatalogue catalogue_;
  PagedScrollLayer* list_ = nullptr;
};
