#include "platform/java/jni_backend.h"

#include <vector>

#include "platform/engine/base/log.h"

namespace java {
namespace {

// Texts cross as byte arrays, which Java itself converts. The interface's own "UTF" functions speak a dialect that
// mangles whatever lies outside the Basic Multilingual Plane, and may abort on malformed bytes.
constexpr char encoding[] = "UTF-8";

/// Releases every local reference that is made while it lives.
class LocalFrame {
 public:
  LocalFrame(JNIEnv& env, std::size_t capacity)
      : env_(env), open_(env.PushLocalFrame(static_cast<jint>(capacity)) == JNI_OK) {}
  LocalFrame(const LocalFrame&) = delete;
  LocalFrame& operator=(const LocalFrame&) = delete;
  ~LocalFrame() {
    if (open_) env_.PopLocalFrame(nullptr);
  }

 private:
  JNIEnv& env_;
  bool open_;
};

/// The local references that converting one text takes.
constexpr std::size_t referencesPerText = 4;

/// Whether the last call threw. The exception is dropped, as no other call may be made while one is pending.
bool threw(JNIEnv& env) {
  if (!env.ExceptionCheck()) return false;
  env.ExceptionClear();
  return true;
}

/// Null when the machine is out of memory.
jobject toJava(JNIEnv& env, std::string_view text) {
  const auto length = static_cast<jsize>(text.size());
  const jbyteArray bytes = env.NewByteArray(length);
  if (threw(env)) return nullptr;
  env.SetByteArrayRegion(bytes, 0, length, reinterpret_cast<const jbyte*>(text.data()));
  const jstring charset = env.NewStringUTF(encoding);
  if (threw(env)) return nullptr;
  const jclass type = env.GetObjectClass(charset);
  const jobject result =
      env.NewObject(type, env.GetMethodID(type, "<init>", "([BLjava/lang/String;)V"), bytes, charset);
  return threw(env) ? nullptr : result;
}

struct ArgumentConverter {
  JNIEnv& env;

  jvalue operator()(std::monostate) const { return {.l = nullptr}; }
  jvalue operator()(bool flag) const { return {.z = flag}; }
  jvalue operator()(int number) const { return {.i = number}; }
  jvalue operator()(float number) const { return {.f = number}; }
  jvalue operator()(const std::string& text) const { return {.l = toJava(env, text)}; }
};

/// Leaves the method's exception, if any, pending.
std::optional<Value> invoke(JNIEnv& env, jclass type, jmethodID id, char resultCode, const jvalue* arguments) {
  switch (resultCode) {
    case 'V': env.CallStaticVoidMethodA(type, id, arguments); return std::monostate{};
    case 'Z': return env.CallStaticBooleanMethodA(type, id, arguments) != JNI_FALSE;
    case 'I': return env.CallStaticIntMethodA(type, id, arguments);
    case 'F': return env.CallStaticFloatMethodA(type, id, arguments);
    default:
      const jobject text = env.CallStaticObjectMethodA(type, id, arguments);
      if (env.ExceptionCheck()) return std::nullopt;
      return toNative(env, static_cast<jstring>(text));
  }
}

std::nullopt_t skipped(const Method& method, std::string_view reason) {
  engine::logLine("java: {}.{}{} {}", method.className, method.name, method.signature, reason);
  return std::nullopt;
}

}  // namespace

std::optional<Value> JniBackend::callStatic(const Method& method, std::span<const Value> arguments) {
  JNIEnv* env = nullptr;
  if (machine_.GetEnv(reinterpret_cast<void**>(&env), version) != JNI_OK) {
    return skipped(method, "was called from a thread that is not Java's");
  }
  const LocalFrame frame(*env, 2 + arguments.size() * referencesPerText);
  if (threw(*env)) return skipped(method, "found no memory");

  const jclass type = env->FindClass(method.className.c_str());
  if (threw(*env)) return skipped(method, "is missing");
  const jmethodID id = env->GetStaticMethodID(type, method.name.c_str(), method.signature.c_str());
  if (threw(*env)) return skipped(method, "is missing");

  std::vector<jvalue> converted;
  for (const Value& argument : arguments) {
    converted.push_back(std::visit(ArgumentConverter{*env}, argument));
    // Java would take the missing text for a null one.
    if (std::holds_alternative<std::string>(argument) && !converted.back().l) return skipped(method, "found no memory");
  }
  const char resultCode = method.signature.at(method.signature.find(')') + 1);
  auto result = invoke(*env, type, id, resultCode, converted.data());
  if (threw(*env)) return skipped(method, "threw");
  return result;
}

std::optional<std::string> toNative(JNIEnv& env, jstring text) {
  if (!text) return std::nullopt;
  const LocalFrame frame(env, referencesPerText);
  if (threw(env)) return std::nullopt;
  const jstring charset = env.NewStringUTF(encoding);
  if (threw(env)) return std::nullopt;
  const jmethodID getBytes = env.GetMethodID(env.GetObjectClass(text), "getBytes", "(Ljava/lang/String;)[B");
  const auto bytes = static_cast<jbyteArray>(env.CallObjectMethod(text, getBytes, charset));
  if (threw(env)) return std::nullopt;

  const jsize length = env.GetArrayLength(bytes);
  std::string result(static_cast<std::size_t>(length), '\0');
  env.GetByteArrayRegion(bytes, 0, length, reinterpret_cast<jbyte*>(result.data()));
  return result;
}

}  // namespace java
