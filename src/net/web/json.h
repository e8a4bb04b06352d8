#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/sfs/value.h"

/// A JSON object as a typed one, so that `Reply` reads the web's answers as it reads the game server's. Nothing for a
/// text that is no JSON object.
std::optional<sfs::Object> parseJsonObject(std::string_view text);

/// The body of a request to the login service: a flat JSON object, in the service's own half-hearted URL encoding.
class JsonRequestData {
 public:
  JsonRequestData& setIntValue(int value, std::string_view key);
  /// For a text that a device or a service made. A "%" in it is left for the login service to decode.
  JsonRequestData& setStringValue(std::string_view value, std::string_view key);
  /// For a text that a player once typed, which must arrive as nothing but a text.
  JsonRequestData& setTypedValue(std::string_view value, std::string_view key);

  std::string getJsonData() const { return "{" + members_ + "}"; }

 private:
  JsonRequestData& add(std::string_view key, std::string_view encodedValue);

  std::string members_;
};
