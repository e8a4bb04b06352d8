#pragma once

#include <jni.h>

#include <optional>
#include <string>

#include "platform/java/java.h"

namespace java {

/// Calls into a real virtual machine, from a thread that belongs to it.
class JniBackend : public Backend {
 public:
  static constexpr jint version = JNI_VERSION_1_4;

  explicit JniBackend(JavaVM& machine) : machine_(machine) {}

  std::optional<Value> callStatic(const Method& method, std::span<const Value> arguments) override;

 private:
  JavaVM& machine_;
};

/// A Java string as UTF-8; nothing for null.
std::optional<std::string> toNative(JNIEnv& env, jstring text);

}  // namespace java
