#pragma once

#include <string>
#include <string_view>
#include <variant>

#include "platform/sfs/value.h"

namespace sandbox {

struct JsonError {
  std::string what;
};

/// Comments and trailing commas are allowed. Members keep their order; a whole number is an int where it fits.
std::variant<sfs::Value, JsonError> parseJson(std::string_view text);

std::string toJson(const sfs::Value& value);

/// A text as it stands, nothing for null, and anything else as JSON.
std::string plainText(const sfs::Value& value);

/// Tells of a mistake in the sample answers or in a test's JSON text. It fails the running test.
void reportFault(std::string_view what);

}  // namespace sandbox
