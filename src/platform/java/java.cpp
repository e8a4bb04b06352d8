#include "platform/java/java.h"

#include "platform/engine/base/service.h"

namespace java {
namespace {

struct CurrentBackend {
  std::shared_ptr<Backend> backend;
};

std::string_view typeCode(const Value& value) {
  static constexpr std::array<std::string_view, std::variant_size_v<Value>> codes{"V", "Z", "I", "F",
                                                                                  "Ljava/lang/String;"};
  return codes[value.index()];
}

std::string signatureOf(std::span<const Value> arguments, const Value& resultType) {
  std::string signature = "(";
  for (const Value& argument : arguments) signature += typeCode(argument);
  signature += ')';
  signature += typeCode(resultType);
  return signature;
}

}  // namespace

void setBackend(std::shared_ptr<Backend> backend) { engine::service<CurrentBackend>().backend = std::move(backend); }

std::optional<Value> detail::call(std::string_view className, std::string_view name, std::span<const Value> arguments,
                                  const Value& resultType) {
  const auto backend = engine::service<CurrentBackend>().backend;
  if (!backend) return std::nullopt;
  return backend->callStatic({std::string(className), std::string(name), signatureOf(arguments, resultType)},
                             arguments);
}

}  // namespace java
