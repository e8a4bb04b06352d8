#pragma once

#include <atomic>
#include <memory>
#include <stop_token>
#include <string>
#include <string_view>

#include "core/store/record.h"
#include "platform/engine/base/object.h"
#include "startup/update/package.h"

enum class UpdateStatus { Finished = 0, Failed = 1, StorageFull = 2 };

/// Hears how an update goes, on the main thread.
class ResourceUpdateManagerDelegate {
 public:
  /// The check at the start has found newer resources, and the first download begins.
  virtual void isNeedUpdate() = 0;
  /// Of the current package, in bytes. The total is 0 while it is unknown.
  virtual void zipDownProgress(double total, double done) = 0;
  virtual void zipUpdateComplete(UpdateStatus status) = 0;

 protected:
  ~ResourceUpdateManagerDelegate() = default;
};

/// Brings the resources up to the newest published version, one package after another. All of its state belongs to the
/// main thread: workers are given values, and hand values back.
class ResourceUpdateManager : public engine::Object {
 public:
  enum class Failure { None = 0, Version = 1, Package = 2 };

  explicit ResourceUpdateManager(ResourceUpdateManagerDelegate& delegate);

  void checkVersion();
  /// Takes the step that failed again.
  void retry();

  std::string installedVersion() const;
  int packagesDone() const { return packagesDone_; }
  /// 0 until the endpoint has told.
  int packageCount() const { return packageCount_; }

 private:
  void initVersion();

  std::string getVersionUrl() const;
  void getVersionFinish(const http::Response& response);
  bool checkVersionRight(std::string_view body);

  void checkZipDown();
  /// Cancels a download that has stalled; the failure then takes its usual way.
  void watchPace(float seconds);
  void downZipFileFinish(const PackageDownload& download, bool unpacked);

  void fail(Failure failure, UpdateStatus status = UpdateStatus::Failed);

  ResourceUpdateManagerDelegate& delegate_;
  Record record_;
  Failure failure_ = Failure::None;
  bool downloading_ = false;

  // Of the package download under way.
  std::stop_source cancel_;
  struct Transfer {
    std::atomic<double> bytes = 0;
    /// Unpacking may take long, and moves no bytes.
    std::atomic<bool> ended = false;
  };
  std::shared_ptr<Transfer> transfer_;
  DownloadPace pace_;

  // What the last version reply said.
  std::string newestVersion_;
  std::string packageVersion_;
  std::string packageAddress_;

  int packageCount_ = 0;
  int packagesDone_ = 0;
};
