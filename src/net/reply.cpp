#include "net/reply.h"

#include <algorithm>
#include <functional>

namespace {

template <class T>
const T* as(const sfs::Value* value) {
  return value ? value->get<T>() : nullptr;
}

std::optional<float> asReal(const sfs::Value* value) {
  if (const auto* number = as<float>(value)) return *number;
  if (const auto* number = as<double>(value)) return static_cast<float>(*number);
  if (const auto* number = as<int>(value)) return static_cast<float>(*number);
  return std::nullopt;
}

Reply asReply(const sfs::Value* value) {
  const auto* object = as<sfs::Object>(value);
  return object ? Reply(*object) : Reply();
}

template <class T>
bool store(const sfs::Value* value, T& field) {
  const T* typed = as<T>(value);
  if (typed) field = *typed;
  return typed != nullptr;
}

template <class T>
constexpr bool isArray = false;
template <class Element>
constexpr bool isArray<std::vector<Element>> = !std::same_as<Element, std::uint8_t>;

template <class At>
auto collect(int count, At at) {
  std::vector<decltype(at(0))> elements;
  elements.reserve(count);
  for (int index = 0; index < count; ++index) elements.push_back(at(index));
  return elements;
}

}  // namespace

int Reply::integer(std::string_view key, int fallback) const {
  update(key, fallback);
  return fallback;
}

bool Reply::flag(std::string_view key, bool fallback) const {
  update(key, fallback);
  return fallback;
}

float Reply::real(std::string_view key, float fallback) const { return asReal(find(key)).value_or(fallback); }

std::string Reply::text(std::string_view key, std::string_view fallback) const {
  const auto* text = as<std::string>(find(key));
  return text ? *text : std::string(fallback);
}

Reply Reply::object(std::string_view key) const { return asReply(find(key)); }
ReplyArray Reply::array(std::string_view key) const { return ReplyArray(find(key)); }
std::vector<int> Reply::integers(std::string_view key) const { return array(key).integers(); }
std::vector<std::string> Reply::texts(std::string_view key) const { return array(key).texts(); }
std::vector<Reply> Reply::objects(std::string_view key) const { return array(key).objects(); }

std::vector<int> Reply::bytes(std::string_view key) const {
  std::vector<int> numbers;
  updateBytes(key, numbers);
  return numbers;
}

std::string Reply::bytesAsText(std::string_view key) const {
  const auto* bytes = as<sfs::Bytes>(find(key));
  return bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
}

bool Reply::update(std::string_view key, int& field) const { return store(find(key), field); }
bool Reply::update(std::string_view key, bool& field) const { return store(find(key), field); }
bool Reply::update(std::string_view key, std::string& field) const { return store(find(key), field); }

bool Reply::update(std::string_view key, float& field) const {
  std::optional<float> number = asReal(find(key));
  if (number) field = *number;
  return number.has_value();
}

bool Reply::update(std::string_view key, std::vector<int>& field) const {
  ReplyArray elements = array(key);
  if (elements) field = elements.integers();
  return static_cast<bool>(elements);
}

bool Reply::update(std::string_view key, std::vector<std::string>& field) const {
  ReplyArray elements = array(key);
  if (elements) field = elements.texts();
  return static_cast<bool>(elements);
}

bool Reply::update(std::string_view key, std::span<int> row) const {
  std::vector<int> numbers;
  if (!update(key, numbers)) return false;
  std::copy_n(numbers.begin(), std::min(numbers.size(), row.size()), row.begin());
  return true;
}

bool Reply::updateBytes(std::string_view key, std::vector<int>& field) const {
  const auto* bytes = as<sfs::Bytes>(find(key));
  if (bytes) field.assign(bytes->begin(), bytes->end());
  return bytes != nullptr;
}

const sfs::Object& Reply::raw() const {
  static const sfs::Object empty;
  return object_ ? *object_ : empty;
}

ReplyArray::ReplyArray(const sfs::Value* value) {
  if (!value) return;
  auto adopt = [&]<class T>(const T& data) {
    if constexpr (isArray<T>) {
      array_ = value;
      count_ = static_cast<int>(data.size());
    }
  };
  std::visit(adopt, value->data());
}

/// Null in a packed array, which holds neither objects nor arrays.
const sfs::Value* ReplyArray::element(int index) const {
  const auto* elements = as<sfs::Array>(array_);
  return elements && index >= 0 && index < count_ ? &(*elements)[index] : nullptr;
}

sfs::Value ReplyArray::scalar(int index) const {
  if (index < 0 || index >= count_) return {};
  auto pick = [&]<class T>(const T& data) -> sfs::Value {
    if constexpr (isArray<T>) return data[index];
    return {};
  };
  return std::visit(pick, array_->data());
}

bool ReplyArray::holdsInteger(int index) const { return scalar(index).get<int>() != nullptr; }
int ReplyArray::integer(int index, int fallback) const { return scalar(index).getOr(fallback); }
bool ReplyArray::flag(int index, bool fallback) const { return scalar(index).getOr(fallback); }

float ReplyArray::real(int index, float fallback) const {
  sfs::Value value = scalar(index);
  return asReal(&value).value_or(fallback);
}

std::string ReplyArray::text(int index, std::string_view fallback) const {
  return scalar(index).getOr(std::string(fallback));
}

Reply ReplyArray::object(int index) const { return asReply(element(index)); }
ReplyArray ReplyArray::array(int index) const { return ReplyArray(element(index)); }

std::vector<int> ReplyArray::integers() const {
  return collect(count_, [this](int index) { return integer(index); });
}

std::vector<bool> ReplyArray::flags() const {
  return collect(count_, [this](int index) { return flag(index); });
}

std::vector<float> ReplyArray::reals() const {
  return collect(count_, [this](int index) { return real(index); });
}

std::vector<std::string> ReplyArray::texts() const {
  return collect(count_, [this](int index) { return text(index); });
}

std::vector<Reply> ReplyArray::objects() const {
  std::vector<Reply> found = collect(count_, [this](int index) { return object(index); });
  std::erase_if(found, std::logical_not());
  return found;
}

std::vector<ReplyArray> ReplyArray::arrays() const {
  return collect(count_, [this](int index) { return array(index); });
}
