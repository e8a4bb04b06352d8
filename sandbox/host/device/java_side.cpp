/*
 * Answers the game's static Java calls from a table of functions, keyed by class, method name and
 * signature. The constructor fills the table with questions, which return a value, and orders,
 * which note their arguments and may then act. `callStatic` looks a call up and runs its entry.
 * What an order sets off in the game is posted to the main thread or spread over frames, so it
 * does not run inside the call that asked for it.
 */
#include "sandbox/host/device/java_side.h"

#include <fmt/ranges.h>
#include <openssl/evp.h>

#include "core/bridge/java_classes.h"
#include "core/bridge/middle.h"
#include "core/bridge/user_system_callback.h"
#include "core/bridge/video_player.h"
#include "platform/engine/base/log.h"
#include "platform/engine/base/service.h"
#include "platform/engine/scene/scheduler.h"

namespace sandbox {
namespace {

// Unpacking takes 20 frames to reach 100, or 10 to reach the point of failure.
constexpr int percentPerFrame = 5;
constexpr int failingPercent = 50;

std::string md5(std::string_view text) {
  std::array<unsigned char, 16> digest{};
  EVP_Digest(text.data(), text.size(), digest.data(), nullptr, EVP_md5(), nullptr);
  // The format applies to each byte, so leading zeros stay: a byte of 7 gives "07", and the text
  // has 32 digits.
  return fmt::format("{:02x}", fmt::join(digest, ""));
}

const std::string& textAt(const JavaSide::Arguments& arguments, std::size_t index) {
  // Throws when the argument is absent or is not a string.
  return std::get<std::string>(arguments.at(index));
}

struct InstalledJavaSide {
  // Built before the constructor's body runs, so the backend that is installed is complete.
  std::shared_ptr<JavaSide> side = std::make_shared<JavaSide>();

  InstalledJavaSide() { java::setBackend(side); }
};

}  // namespace

JavaSide::JavaSide() {
  addDevice();
  addFilmAndExpansionFile();
  addAccountAndStore();
}

void JavaSide::addDevice() {
  const auto addValue = [this](std::string_view method, const auto& field) {
    // Captures the device's field itself, not a copy, so a change to `device` shows in the next
    // answer.
    addQuestion(JavaClassName, method, [&field](const Arguments&) { return field; });
  };
  addValue("getVersionName()Ljava/lang/String;", device.versionName);
  addValue("getVersionCode()I", device.versionCode);
  addValue("getVersionNum()I", device.versionNum);
  addValue("getDeviceId()Ljava/lang/String;", device.deviceId);
  addValue("getMacAddress()Ljava/lang/String;", device.macAddress);
  addValue("isTablet()Z", device.tablet);
  addValue("isConnectNetwork()Z", device.online);
  addQuestion(JavaClassName, "getActivityInfo(Ljava/lang/String;)I", [this](const Arguments& arguments) {
    const std::string& key = textAt(arguments, 0);
    // Any other key answers 0.
    return key == "PB_CHANNEL" ? device.channel : key == "ResourcesVersion" ? device.resourcesVersion : 0;
  });
  addQuestion(JavaClassName, "getMd5Sign(Ljava/lang/String;)Ljava/lang/String;",
              [](const Arguments& arguments) { return md5(textAt(arguments, 0)); });

  // Addresses come from servers, so they are only shown, never opened.
  const auto showAddress = [](const Arguments& arguments) {
    engine::logLine("device: would open {}", textAt(arguments, 0));
  };
  addOrder(JavaClassName, "openURL(Ljava/lang/String;)V", showAddress);
  addOrder(JavaClassName, "update(Ljava/lang/String;)V", showAddress);
  addOrder(JavaClassName, "showMessageBox(Ljava/lang/String;Ljava/lang/String;)V",
           [](const Arguments& arguments) { engine::logLine("device: {}", textAt(arguments, 1)); });
  // These do nothing but must be in the table: a call would otherwise be reported as missing, and
  // `calls` could not tell of it. `exitRequested` relies on the entry for `exitGame`.
  for (const char* method : {"keepScreenOn(Z)V", "exitGame()V", "renameEvent()V", "createRoleEvent()V",
                             "registerEvent()V", "purchaseEvent(F)V", "createFloatView(IIILjava/lang/String;)V",
                             "facebookShare(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
                             "moreRecharge(IIILjava/lang/String;Ljava/lang/String;)V"}) {
    addOrder(JavaClassName, method);
  }
}

void JavaSide::addFilmAndExpansionFile() {
  addOrder(JavaClassName, "playVideo()V", [this](const Arguments&) {
    if (filmEnds) later([] { VideoPlayer::shared().playFinish(); });
  });
  addOrder(VideoClassName, "removeVideoPlay()V");
  addOrder(JavaClassName, "enterUncompObb()V", [this](const Arguments&) {
    unpackedPercent_ = 0;
    engine::scheduler().everyFrame(*this, "unpack", [this] { unpackSome(); });
  });
  addQuestion(JavaClassName, "getUncompObbPercentage()I", [this](const Arguments&) { return unpackedPercent_; });
}

void JavaSide::addAccountAndStore() {
  addOrder(purchaseClassName, "notifyToLogin()V", [this](const Arguments&) {
    if (!signInWorks) return;
    // `signInWorks` counts at the time of the order, but the account is read when the callback
    // runs. `signedIn` is set first, so the game already gets true from `isLogin` while it handles
    // the sign-in.
    later([this] {
      signedIn = true;
      UserSystemCallBack::loginCallBack(account.userId, account.sign, account.timestamp);
    });
  });
  addOrder(purchaseClassName, "logout()V", [this](const Arguments&) {
    // Takes effect at once, though the game hears of it later.
    signedIn = false;
    later(UserSystemCallBack::logout);
  });
  addQuestion(purchaseClassName, "isLogin()Z", [this](const Arguments&) { return signedIn; });
  addOrder(purchaseClassName, "notifyToPay(ILjava/lang/String;Ljava/lang/String;IILjava/lang/String;I)V",
           [this](const Arguments&) {
             if (storeWorks) later(UserSystemCallBack::paySuccessCallBack);
           });
  addOrder(purchaseClassName, "invite(IILjava/lang/String;)V");
}

void JavaSide::addQuestion(std::string_view className, std::string_view nameAndSignature, Question answer) {
  methods_[fmt::format("{}.{}", className, nameAndSignature)] = std::move(answer);
}

void JavaSide::addOrder(std::string_view className, std::string_view nameAndSignature, Order carryOut) {
  // Calls are noted under the bare name, so "playVideo()V" is found as "playVideo". Overloads
  // would share one list.
  const std::string name(nameAndSignature.substr(0, nameAndSignature.find('(')));
  addQuestion(className, nameAndSignature, [this, name, carryOut = std::move(carryOut)](const Arguments& arguments) {
    calls_[name].push_back(arguments);
    if (carryOut) carryOut(arguments);
    // An empty value still means that the method exists; `callStatic` keeps `nullopt` for one that
    // does not.
    return java::Value();
  });
}

std::optional<java::Value> JavaSide::callStatic(const java::Method& method, std::span<const java::Value> arguments) {
  // Goes by the bare name, so it hides every overload, and without the report that an unknown
  // method gets.
  if (missingMethods.contains(method.name)) return std::nullopt;
  const std::string fullName = fmt::format("{}.{}{}", method.className, method.name, method.signature);
  const auto found = methods_.find(fullName);
  if (found == methods_.end()) {
    engine::reportMissing("Java method", fullName);
    return std::nullopt;
  }
  return found->second({arguments.begin(), arguments.end()});
}

std::vector<JavaSide::Arguments> JavaSide::calls(std::string_view method) const {
  const auto found = calls_.find(method);
  return found == calls_.end() ? std::vector<Arguments>() : found->second;
}

void JavaSide::later(std::function<void()> callBack) {
  engine::scheduler().mainThread().post(guard(std::move(callBack)));
}

void JavaSide::unpackSome() {
  unpackedPercent_ += percentPerFrame;
  // The game hears of each step before the check, so it is told 100, or 50 on a failure, before
  // the end is announced.
  Middle::updateUncompObbPercentage(unpackedPercent_);
  if (unpackedPercent_ < (unpackingWorks ? 100 : failingPercent)) return;
  // Comes before the calls that announce the end, so that an unpacking started again from inside
  // them would not lose its new timer.
  engine::scheduler().unschedule(*this, "unpack");
  Middle::saveUncompObb(unpackingWorks);
  Middle::uncompObbComplete(unpackingWorks);
}

// The service is made on the first call. The reference holds until the services shut down, so
// fetch it anew after a restart.
JavaSide& javaSide() { return *engine::service<InstalledJavaSide>().side; }

}  // namespace sandbox
