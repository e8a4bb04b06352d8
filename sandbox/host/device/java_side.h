#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/engine/base/object.h"
#include "platform/java/java.h"

namespace sandbox {

/// Stands in for the app's Java side: a device, a film that ends at once, an expansion file, the publisher's sign-in
/// and a store. Like the real one, it never calls back from inside a call, only in a later frame.
class JavaSide : public java::Backend, public engine::Object {
 public:
  struct Device {
    std::string versionName = "1.0";
    int versionCode = 1;
    int versionNum = 1;
    int channel = 0;
    int resourcesVersion = 2014032401;
    std::string deviceId = "sandbox-device";
    std::string macAddress = "02:00:00:00:00:01";
    bool tablet = false;
    bool online = true;
  };

  /// What a sign-in reports.
  struct Account {
    std::string userId = "new";
    std::string sign = "sandbox-sign";
    std::string timestamp = "1400000000";
  };

  using Arguments = std::vector<java::Value>;

  JavaSide();

  Device device;
  Account account;
  bool signedIn = false;

  // A sign-in, payment or film that does not work is never heard of again; unpacking reports its failure half way.
  bool signInWorks = true;
  bool storeWorks = true;
  bool filmEnds = true;
  bool unpackingWorks = true;
  /// The names of methods that this Java side is to lack.
  std::set<std::string, std::less<>> missingMethods;

  /// The arguments of each call of a method so far, oldest first. Methods that only answer a value are not noted.
  std::vector<Arguments> calls(std::string_view method) const;
  bool exitRequested() const { return !calls("exitGame").empty(); }

  std::optional<java::Value> callStatic(const java::Method& method, std::span<const java::Value> arguments) override;

 private:
  using Question = std::function<java::Value(const Arguments&)>;
  using Order = std::function<void(const Arguments&)>;

  void addQuestion(std::string_view className, std::string_view nameAndSignature, Question answer);
  void addOrder(std::string_view className, std::string_view nameAndSignature, Order carryOut = nullptr);
  void addDevice();
  void addFilmAndExpansionFile();
  void addAccountAndStore();

  void later(std::function<void()> callBack);
  void unpackSome();

  std::map<std::string, Question> methods_;  // by "class.name(signature)"
  std::map<std::string, std::vector<Arguments>, std::less<>> calls_;
  int unpackedPercent_ = 0;
};

/// The stand-in, which answers the game's Java calls from its first use until the services shut down.
JavaSide& javaSide();

}  // namespace sandbox
