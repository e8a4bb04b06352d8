#pragma once

#include <string_view>

#include "core/engine_names.h"
#include "platform/engine/text/edit_box.h"

namespace Utility {

/// An edit box in the game's style. `image` is the whole path of its nine-slice background.
Owned<EditBox> createEditBox(std::string_view image, std::string_view placeholder, Size size,
                             EditBox::Lines lines = EditBox::Lines::one);

}  // namespace Utility

struct EditBoxOptions {
  /// A picture of the image folder.
  std::string_view background;
  /// Shown while the box is empty.
  std::string_view hint;
  /// 0 takes the placeholder's.
  float height = 0;
  EditBox::Lines lines = EditBox::Lines::one;
  /// 0 sets no limit.
  int maxCharacters = 0;
  int maxBytes = 0;
};

/// An edit box as wide as a placeholder node of a layout, centred in it. Null only without a placeholder.
EditBox* addEditBoxOver(Node* placeholder, const EditBoxOptions& options);

/// Keeps "characters left/limit" in `counter` while the player types; the first number may go below 0. It takes the
/// box's `onChanged`. Call it again after setting the text in code. Does nothing when either is null.
void countCharacters(EditBox* box, Label* counter, int limit);
