// The library's native methods. They only convert and forward.

#include <jni.h>

#include <atomic>

#include "core/bridge/middle.h"
#include "core/bridge/user_system_callback.h"
#include "core/bridge/video_player.h"
#include "game/native_entry.h"
#include "platform/engine/input/touch_dispatcher.h"
#include "platform/engine/render/renderer.h"
#include "platform/engine/scene/director.h"
#include "platform/engine/scene/scheduler.h"
#include "platform/engine/text/keyboard.h"
#include "platform/java/jni_backend.h"

namespace {

// The two things that Java's other threads may touch. Services are for the game's thread alone.

/// First used by the load hook, before any native method can be called.
const engine::MainThreadQueue& gameThread() {
  // Filled on the first call, so the scheduler is asked for its queue once. Later calls, from
  // whichever thread, get the same constant queue.
  static const engine::MainThreadQueue queue = engine::scheduler().mainThread();
  return queue;
}

/// A copy of the stored flag, which only the Java side changes.
std::atomic<bool> expansionUnpacked = false;

// Queues a call for the game's thread. std::bind_front stores the arguments by value, so they
// outlive the Java call that brought them. Pass converted values such as std::string, not a
// jstring or the JNIEnv: those are valid only on the calling thread and until the native method
// returns.
template <class Function, class... Args>
void handOver(Function function, Args... args) {
  gameThread().post(std::bind_front(function, std::move(args)...));
}

// A string that converts to no value reads as empty, so the methods below need no check of their
// own.
std::string textOf(JNIEnv* env, jstring text) { return java::toNative(*env, text).value_or(""); }

engine::Size sizeOf(jint width, jint height) { return {static_cast<float>(width), static_cast<float>(height)}; }

// Asks the director for the conversion, so this belongs to the renderer's methods, which run on
// the game's thread.
engine::Point worldOf(jfloat x, jfloat y) { return engine::director().frameToWorld({x, y}); }

}  // namespace

// The virtual machine finds these functions by their symbol names, so extern "C" is needed to keep
// C++ from altering them, and JNIEXPORT to keep them visible in the library.
#define NATIVE_METHOD(Result, name) extern "C" JNIEXPORT Result JNICALL name
// RENDERER_METHOD(void, draw) defines Java_org_zubo_uRune_GameRenderer_draw. Package, class and
// method are all part of the symbol, so renaming one on the Java side without changing it here
// makes the call fail at run time, not at build time.
#define RENDERER_METHOD(Result, name) NATIVE_METHOD(Result, Java_org_zubo_uRune_GameRenderer_##name)
#define USER_SYSTEM_METHOD(Result, name) \
  NATIVE_METHOD(Result, Java_com_quiverna_userSystem_JNI_UserSystemCallBack_##name)

// The virtual machine calls this when it loads the library, and refuses the library if the
// returned JNI version is one it does not support.
NATIVE_METHOD(jint, JNI_OnLoad)(JavaVM* machine, void* /*reserved*/) {
  java::setBackend(std::make_shared<java::JniBackend>(*machine));
  // The result is dropped on purpose: the call fills the static queue now, so that no callback on
  // another thread is the first to reach for the scheduler.
  gameThread();
  return java::JniBackend::version;
}

// The renderer calls these on its own thread, which is the game's. Places are in window pixels, y down.

RENDERER_METHOD(void, setFolders)(JNIEnv* env, jobject, jstring resources, jstring writable) {
  NativeEntry::setFolders(textOf(env, resources), textOf(env, writable));
  // Copied here, on the game's thread, so that the Java side's readUncompObb can be answered later
  // on any thread without a call into Middle.
  expansionUnpacked = Middle::readUncompObb();
}

RENDERER_METHOD(void, init)(JNIEnv*, jobject, jint width, jint height) { NativeEntry::init(sizeOf(width, height)); }

RENDERER_METHOD(void, resize)(JNIEnv*, jobject, jint width, jint height) {
  engine::director().setFrameSize(sizeOf(width, height));
}

RENDERER_METHOD(void, advance)(JNIEnv*, jobject, jdouble seconds) { engine::director().advance(seconds); }

RENDERER_METHOD(void, draw)(JNIEnv*, jobject) { engine::renderer().drawFrame(); }

RENDERER_METHOD(void, enterBackground)(JNIEnv*, jobject) { NativeEntry::enterBackground(); }

RENDERER_METHOD(void, enterForeground)(JNIEnv*, jobject) { NativeEntry::enterForeground(); }

RENDERER_METHOD(void, touchBegan)(JNIEnv*, jobject, jint finger, jfloat x, jfloat y) {
  engine::touchDispatcher().touchBegan(finger, worldOf(x, y));
}

RENDERER_METHOD(void, touchMoved)(JNIEnv*, jobject, jint finger, jfloat x, jfloat y) {
  engine::touchDispatcher().touchMoved(finger, worldOf(x, y));
}

RENDERER_METHOD(void, touchEnded)(JNIEnv*, jobject, jint finger, jfloat x, jfloat y) {
  engine::touchDispatcher().touchEnded(finger, worldOf(x, y));
}

RENDERER_METHOD(void, cancelTouches)(JNIEnv*, jobject) { engine::touchDispatcher().cancelTouches(); }

RENDERER_METHOD(jboolean, wantsKeyboard)(JNIEnv*, jobject) { return engine::keyboard().isOpen(); }

RENDERER_METHOD(void, type)(JNIEnv* env, jobject, jstring text) { engine::keyboard().type(textOf(env, text)); }

RENDERER_METHOD(void, backspace)(JNIEnv*, jobject) { engine::keyboard().backspace(); }

RENDERER_METHOD(void, confirm)(JNIEnv*, jobject) { engine::keyboard().confirm(); }

RENDERER_METHOD(void, dismissKeyboard)(JNIEnv*, jobject) { engine::keyboard().dismiss(); }

// These may come on any thread, and take effect at the start of the game's next frame.

NATIVE_METHOD(void, Java_org_zubo_VideoPlay_MediaView_videoPlayFinish)(JNIEnv*, jobject) {
  // The lambda puts off shared() as well as playFinish() until the task runs, so the player is not
  // touched on the calling thread.
  handOver([] { VideoPlayer::shared().playFinish(); });
}

USER_SYSTEM_METHOD(void, loginCallBack)(JNIEnv* env, jobject, jstring userId, jstring sign, jstring timestamp) {
  // textOf runs here, on the calling thread, while the Java strings are still valid; the queue
  // receives finished copies.
  handOver(UserSystemCallBack::loginCallBack, textOf(env, userId), textOf(env, sign), textOf(env, timestamp));
}

USER_SYSTEM_METHOD(void, logout)(JNIEnv*, jobject) { handOver(UserSystemCallBack::logout); }

USER_SYSTEM_METHOD(void, paySuccessCallBack)(JNIEnv*, jobject) { handOver(UserSystemCallBack::paySuccessCallBack); }

USER_SYSTEM_METHOD(void, paySuccessCallBackByOrder)(JNIEnv* env, jobject, jstring orderId) {
  handOver(UserSystemCallBack::paySuccessCallBackByOrder, textOf(env, orderId));
}

USER_SYSTEM_METHOD(void, sendIapCheckMissPP)(JNIEnv*, jobject) { handOver(Middle::sendIapCheckMissPP); }

USER_SYSTEM_METHOD(void, bind9vaneSucceed)(JNIEnv* env, jobject, jstring first, jstring second) {
  handOver(Middle::bind9vaneSucceed, textOf(env, first), textOf(env, second));
}

USER_SYSTEM_METHOD(jint, getRoleID)(JNIEnv*, jobject) { return UserInfo::roleID; }

USER_SYSTEM_METHOD(jint, getserverID)(JNIEnv*, jobject) { return UserInfo::serverID; }

// This needs its answer at once and cannot wait for a frame, so it reads the atomic copy.
USER_SYSTEM_METHOD(jboolean, readUncompObb)(JNIEnv*, jobject) { return expansionUnpacked.load(); }

USER_SYSTEM_METHOD(void, saveUncompObb)(JNIEnv*, jobject, jboolean done) {
  // The copy changes before the work is queued, so a readUncompObb that follows at once sees the
  // new value, although Middle hears of it a frame later.
  expansionUnpacked = done != JNI_FALSE;
  handOver(Middle::saveUncompObb, done != JNI_FALSE);
}

USER_SYSTEM_METHOD(void, updateUncompObbPercentage)(JNIEnv*, jobject, jint percent) {
  handOver(Middle::updateUncompObbPercentage, percent);
}

USER_SYSTEM_METHOD(void, uncompObbComplete)(JNIEnv*, jobject, jboolean ok) {
  handOver(Middle::uncompObbComplete, ok != JNI_FALSE);
}
