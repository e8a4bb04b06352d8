/*
 * Builds edit boxes, fits them into the placeholder nodes of a layout, and keeps a label counting
 * the characters that are left.
 */
#include "ui/text/edit_box_over.h"

#include <iterator>

#include "core/node_geometry.h"
#include "core/resource_paths.h"
#include "core/utf8.h"
#include "platform/engine/drawable/label.h"

Owned<EditBox> Utility::createEditBox(std::string_view image, std::string_view placeholder, Size size,
                                      EditBox::Lines lines) {
  auto box = EditBox::create(size, image, lines);
  box->setPlaceholder(placeholder);
  return box;
}

EditBox* addEditBoxOver(Node* placeholder, const EditBoxOptions& options) {
  if (!placeholder) return nullptr;
  // The placeholder always gives the width; a height of 0 or less in the options falls back to its
  // height as well.
  const Size size{placeholder->width(), options.height > 0 ? options.height : placeholder->height()};
  auto box = Utility::createEditBox(Utility::getImagePath(options.background), options.hint, size, options.lines);
  if (options.maxCharacters > 0) box->setMaxCharacters(options.maxCharacters);
  if (options.maxBytes > 0) box->setMaxBytes(options.maxBytes);
  return Utility::addChildInCenterPos(placeholder, std::move(box));
}

void countCharacters(EditBox* box, Label* counter, int limit) {
  if (!box || !counter) return;
  // Counts UTF-8 characters, not bytes: "né" takes three bytes but leaves 8/10 of a limit of 10.
  auto showCount = counter->guard([box, counter, limit] {
    counter->setText(fmt::format("{}/{}", limit - std::ssize(Utility::split_utf8_string(box->text())), limit));
  });
  // The first call fills the label before anything is typed; from then on the box repeats it on
  // every change.
  showCount();
  box->onChanged(showCount);
}
