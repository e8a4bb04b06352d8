#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "platform/sfs/value.h"

namespace sandbox {

/// The value of a dotted name such as "me.gold"; null when there is none.
using NameLookUp = std::function<sfs::Value(std::string_view name)>;

/// Works out "now + 2h", "-cnt * 10" or "me.teach < 5". A name alone keeps its value, of whatever type; in a sum,
/// anything but a number counts as 0. Nothing when the text is no expression.
std::optional<sfs::Value> evaluate(std::string_view expression, const NameLookUp& lookUp);

}  // namespace sandbox
