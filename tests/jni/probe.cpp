// Lets the Java test set off bridge calls that the game itself makes only deep in its screens.

#include <fmt/format.h>

#include "core/bridge/middle.h"
#include "platform/java/jni_backend.h"

extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* machine, void*) {
  java::setBackend(std::make_shared<java::JniBackend>(*machine));
  return java::JniBackend::version;
}

/// Reports the answers to a few questions by buying them.
extern "C" JNIEXPORT void JNICALL Java_BridgeTest_probe(JNIEnv* env, jclass, jstring text) {
  Middle::exitGame();
  Middle::purchaseEvent(4.5f);
  const std::string answers =
      fmt::format("{}|{}|{}|{}|{}", Middle::getVersionCode(), Middle::getVersionNum(), Middle::getBundShortleVersion(),
                  Middle::getMacAddress(), Middle::isLoginRavo());
  const std::string native = java::toNative(*env, text).value();
  // Far more references than one native call may hold, unless each is released.
  for (int round = 0; round < 1000; ++round) Middle::getStringMD5(native);
  Middle::buyIAPRavo(1, answers, Middle::getStringMD5(native), 2, static_cast<int>(native.size()), "cut\xf0\x9f", 3);
}

/// Asks Java about a text too long for its heap.
extern "C" JNIEXPORT jstring JNICALL Java_BridgeTest_signTooMuch(JNIEnv* env, jclass) {
  constexpr std::size_t moreThanTheHeap = 96 << 20;
  return env->NewStringUTF(Middle::getStringMD5(std::string(moreThanTheHeap, 'x')).c_str());
}
