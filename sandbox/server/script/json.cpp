/*
 * Carries values between JSON text and sfs::Value, with a JsonCpp tree as the step in between.
 * Reading parses the text into a tree and fromTree copies that recursively; writing has TreeMaker
 * build a tree, which JsonCpp then prints. Parse errors come back as a JsonError, so callers have
 * to check which alternative they hold.
 */
#include "sandbox/server/script/json.h"

#include <json/json.h>

#include <algorithm>

#include "platform/engine/base/log.h"

namespace sandbox {
namespace {

sfs::Value fromTree(const Json::Value& tree);

sfs::Object objectFromTree(const Json::Value& tree) {
  std::vector<std::string> names = tree.getMemberNames();
  // JsonCpp hands out member names in alphabetical order. Sorting by where each value began in the
  // text brings back the order in which they were written.
  std::ranges::sort(names, {}, [&](const std::string& name) { return tree[name].getOffsetStart(); });
  sfs::Object object;
  for (const std::string& name : names) object.put(name, fromTree(tree[name]));
  return object;
}

sfs::Value fromTree(const Json::Value& tree) {
  if (tree.isObject()) return objectFromTree(tree);
  if (tree.isArray()) {
    sfs::Array array;
    for (const Json::Value& element : tree) array.push_back(fromTree(element));
    return array;
  }
  if (tree.isNull()) return {};
  if (tree.isBool()) return tree.asBool();
  if (tree.isString()) return tree.asString();
  // The type is asked first because JsonCpp also counts 2.0 as an int; this way it stays a double.
  // Whole numbers beyond 64 signed bits become doubles too, while 3000000000 passes on to the
  // 64-bit case below.
  if (tree.type() == Json::realValue || !tree.isInt64()) return tree.asDouble();
  if (tree.isInt()) return tree.asInt();
  return std::int64_t{tree.asInt64()};
}

// Visits the variant inside a value. Containers call back into the overload for sfs::Value, which
// visits again one level down; null becomes JSON null.
struct TreeMaker {
  Json::Value operator()(std::monostate) const { return {}; }
  Json::Value operator()(const sfs::Value& value) const { return std::visit(*this, value.data()); }

  Json::Value operator()(const sfs::Object& object) const {
    Json::Value tree(Json::objectValue);
    for (const auto& [key, value] : object) tree[key] = (*this)(value);
    return tree;
  }

  template <class Element>
  Json::Value operator()(const std::vector<Element>& elements) const {
    Json::Value tree(Json::arrayValue);
    for (const auto& element : elements) tree.append((*this)(element));
    return tree;
  }

  template <class Scalar>
  Json::Value operator()(const Scalar& scalar) const {
    return Json::Value(scalar);
  }
};

}  // namespace

std::variant<sfs::Value, JsonError> parseJson(std::string_view text) {
  Json::CharReaderBuilder builder;
  builder["collectComments"] = false;
  builder["rejectDupKeys"] = true;
  builder["failIfExtra"] = true;
  const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
  Json::Value tree;
  std::string errors;
  // JsonCpp throws, rather than returning false, when the nesting exceeds its stack limit. Both
  // ways of failing end as a JsonError.
  try {
    if (!reader->parse(text.data(), text.data() + text.size(), &tree, &errors)) return JsonError{errors};
  } catch (const Json::Exception& tooDeep) {
    return JsonError{tooDeep.what()};
  }
  return fromTree(tree);
}

std::string toJson(const sfs::Value& value) {
  Json::StreamWriterBuilder builder;
  // An empty indentation puts the whole text on one line.
  builder["indentation"] = "";
  builder["emitUTF8"] = true;
  return Json::writeString(builder, TreeMaker()(value));
}

std::string plainText(const sfs::Value& value) {
  if (const auto* text = value.get<std::string>()) return *text;
  return value.isNull() ? std::string() : toJson(value);
}

void reportFault(std::string_view what) { engine::reportMissing("sound sample answer", what); }

}  // namespace sandbox
