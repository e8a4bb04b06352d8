/*
 * Wraps calls to the main Java activity, giving a default wherever an answer may be missing. Two
 * strings are kept on this side: the device id, once found, and the address that `update` passes
 * on. Channel reports go through one helper that checks the channel first.
 */
#include "core/bridge/java_classes.h"
#include "core/bridge/middle.h"
#include "platform/engine/base/clock.h"
#include "platform/engine/base/service.h"
#include "platform/java/java.h"

// The header's `extern` declarations give these constants external linkage; a namespace-scope
// `const` defined without one would be visible in this file alone.
const char* const JavaClassName = "org/zubo/uRune/uRune";
const char* const VideoClassName = "org/zubo/VideoPlay/VideoPlayActivity";

namespace {

struct BridgeState {
  std::string deviceId;
  std::string updateAddress;
};

BridgeState& state() { return engine::service<BridgeState>(); }

// The Java side answers with a number, which becomes decimal text: 1156 gives "1156". No answer
// stays `nullopt`, so each caller picks its own default.
std::optional<std::string> activityInfo(std::string_view key) {
  const auto number = java::ask<int>(JavaClassName, "getActivityInfo", key);
  return number ? std::optional(std::to_string(*number)) : std::nullopt;
}

template <class... Args>
void reportToChannel(std::string_view method, const Args&... args) {
  // The channel is asked for again at each report; on another channel the Java method is not
  // called.
  if (Middle::isMorvexChannel()) java::call(JavaClassName, method, args...);
}

}  // namespace

namespace Middle {

std::string getBundShortleVersion() { return java::ask<std::string>(JavaClassName, "getVersionName").value_or("1.0"); }

int getVersionCode() { return java::ask<int>(JavaClassName, "getVersionCode").value_or(1); }

int getVersionNum() { return java::ask<int>(JavaClassName, "getVersionNum").value_or(1); }

std::string getAppStoreVersion() { return {}; }

std::string getResourcesVersion() { return activityInfo("ResourcesVersion").value_or(""); }

std::string getChannel() { return activityInfo("PB_CHANNEL").value_or("0"); }

// Compares text, so the default "0" of an unanswered question counts as another channel.
bool isMorvexChannel() { return getChannel() == "1156"; }

void exitGame() { java::call(JavaClassName, "exitGame"); }

void setUpdateAddress(std::string address) { state().updateAddress = std::move(address); }

// The address must have been set before this, since whatever is stored is passed on as it stands.
void update() { java::call(JavaClassName, "update", state().updateAddress); }

std::string getDeviceId() {
  std::string& id = state().deviceId;
  // Java is asked only while no id is held; a failed call and an empty answer both lead to the
  // clock below.
  if (id.empty()) id = java::ask<std::string>(JavaClassName, "getDeviceId").value_or("");
  // The time is stored through the reference, so later calls repeat it. It is not saved to disk,
  // so another run may get a different one.
  if (id.empty()) id = std::to_string(engine::wallClock().now());
  return id;
}

std::string getMacAddress() { return java::ask<std::string>(JavaClassName, "getMacAddress").value_or(""); }

std::string getStringMD5(std::string_view text) {
  return java::ask<std::string>(JavaClassName, "getMd5Sign", text).value_or("");
}

void setIdleTimerDisabledJNI(bool on) { java::call(JavaClassName, "keepScreenOn", on); }

void openUrl(std::string_view address) { java::call(JavaClassName, "openURL", address); }

void playVideo() { java::call(JavaClassName, "playVideo"); }

void removeVideoPlay() { java::call(VideoClassName, "removeVideoPlay"); }

void enterUncompObb() { java::call(JavaClassName, "enterUncompObb"); }

int getUncompObbPercentage() { return java::ask<int>(JavaClassName, "getUncompObbPercentage").value_or(-1); }

void ravoCreateFloatView(int roleId, int serverId, int level, std::string_view roleName) {
  java::call(JavaClassName, "createFloatView", roleId, serverId, level, roleName);
}

void moreRechargeRavo(std::string_view orderId, int roleId, int serverId, int level, std::string_view roleName) {
  // The server number goes in front: server 12 and order "A7" give "12_A7".
  const std::string order = std::to_string(serverId) + "_" + std::string(orderId);
  java::call(JavaClassName, "moreRecharge", roleId, serverId, level, roleName, order);
}

void renameEvent() { reportToChannel("renameEvent"); }

void createRoleEvent() { reportToChannel("createRoleEvent"); }

void registerEvent() { reportToChannel("registerEvent"); }

void purchaseEvent(float price) { reportToChannel("purchaseEvent", price); }

}  // namespace Middle
