/*
 * Translates between the login service's JSON and the client's own types. Answers go through
 * parseJsonObject, which lets JsonCpp parse the text and then copies the tree into sfs values,
 * with toValue and toObject calling each other for nested parts. Requests are built the other way
 * by JsonRequestData, which appends finished members to one string and never holds a tree.
 */
#include "net/web/json.h"

#include <fmt/format.h>
#include <json/json.h>

#include <memory>

namespace {

// Bounds the parser's recursion, and through it that of toValue and toObject, which only walk what
// was parsed.
constexpr int deepestNesting = 32;

sfs::Object toObject(const Json::Value& json);

sfs::Value toValue(const Json::Value& json) {
  if (json.isBool()) return json.asBool();
  if (json.isInt()) return json.asInt();
  if (json.isString()) return json.asString();
  if (json.isObject()) return toObject(json);
  // What fits none of the kinds, such as 1.5 or 3000000000, becomes an empty value. It still takes
  // its place in an array, so the elements after it keep their index.
  if (!json.isArray()) return {};
  sfs::Array elements;
  for (const Json::Value& element : json) elements.push_back(toValue(element));
  return elements;
}

sfs::Object toObject(const Json::Value& json) {
  std::vector<sfs::Entry> entries;
  for (auto member = json.begin(); member != json.end(); ++member)
    entries.emplace_back(member.name(), toValue(*member));
  return sfs::Object::fromEntries(std::move(entries));
}

/// The service decodes the body first and reads it as JSON then, so an escape's backslash travels as %5C. A backslash
/// of the text itself becomes a slash, as the service has always been sent it.
std::string urlEncoding(std::string_view text, bool keepPercent) {
  std::string encoded;
  for (const char character : text) {
    // A plain char may be signed, and the bytes of UTF-8 text would then be negative and pass for
    // control characters below.
    const auto byte = static_cast<unsigned char>(character);
    if (character == '"') {
      encoded += "%5C\"";
    } else if (byte < ' ') {
      encoded += fmt::format("%5Cu{:04X}", byte);
    } else if (character == '\\') {
      encoded += "%2F";
    } else if (byte >= 0x80 || character == ' ' || character == '#' || (character == '%' && !keepPercent)) {
      // UTF-8 goes byte by byte, so "é" becomes %C3%A9. A typed "50%" becomes 50%25, while with
      // keepPercent it stays 50%.
      encoded += fmt::format("%{:02X}", byte);
    } else {
      encoded += character;
    }
  }
  return fmt::format("\"{}\"", encoded);
}

}  // namespace

std::optional<sfs::Object> parseJsonObject(std::string_view text) {
  Json::CharReaderBuilder builder;
  builder["stackLimit"] = deepestNesting;
  const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
  Json::Value json;
  try {
    if (!reader->parse(text.data(), text.data() + text.size(), &json, nullptr)) return std::nullopt;
  } catch (const Json::Exception&) {
    return std::nullopt;  // nested too deeply
  }
  // The parser also accepts an array or a bare value at the root, so the kind is checked here.
  return json.isObject() ? std::optional(toObject(json)) : std::nullopt;
}

JsonRequestData& JsonRequestData::setIntValue(int value, std::string_view key) {
  return add(key, std::to_string(value));
}

JsonRequestData& JsonRequestData::setStringValue(std::string_view value, std::string_view key) {
  return add(key, urlEncoding(value, true));
}

JsonRequestData& JsonRequestData::setTypedValue(std::string_view value, std::string_view key) {
  return add(key, urlEncoding(value, false));
}

// The value goes in as it is, so it must already be valid JSON: bare digits or a quoted text. Two
// calls give "a":1,"b":2, with the comma only from the second member on.
JsonRequestData& JsonRequestData::add(std::string_view key, std::string_view encodedValue) {
  members_ += fmt::format("{}\"{}\":{}", members_.empty() ? "" : ",", key, encodedValue);
  return *this;
}
