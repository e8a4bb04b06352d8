/*
 * Asks an endpoint for the newest resource version, then downloads and unpacks packages until the
 * recorded version equals it. A package that is not the last leads back to checkVersion, so the
 * loop runs from version reply to worker download, to downZipFileFinish and to the next request.
 * The persistent record holds the installed version, which goes into each request and decides when
 * to stop. Failures pass through fail, which remembers the step for retry. The worker uses copies
 * and a shared Transfer, and posts its results to the main thread.
 */
#include "startup/update/resource_update_manager.h"

#include <fmt/format.h>

#include "core/bridge/middle.h"
#include "core/checked.h"
#include "core/config/catalogue.h"
#include "core/constants/keys/common.h"
#include "core/constants/keys/session.h"
#include "core/files.h"
#include "core/launch_settings.h"
#include "core/store/flags.h"
#include "core/text.h"
#include "net/reply.h"
#include "net/web/json.h"
#include "net/web/web_keys.h"
#include "platform/engine/base/log.h"
#include "platform/engine/render/texture_cache.h"
#include "platform/engine/resource/files.h"
#include "platform/engine/resource/plist.h"
#include "platform/engine/scene/scheduler.h"
#include "platform/http/client.h"
#include "startup/update/package.h"

namespace {

/// The version of the built-in resources, unless the Java side names another.
constexpr std::string_view INIT_VER = "2014032401";

constexpr std::string_view recordName = "AMPublicConfig";
constexpr std::string_view olderRecordName = "AMConfig";
constexpr std::string_view installedKey = "current-version-code";
constexpr std::string_view downloadedKey = "downloaded-version-code";

// Bounds the version request. A package download is watched by its pace instead, since its length
// depends on its size.
constexpr std::chrono::seconds versionTimeout{30};
constexpr float paceCheckSeconds = 1;

// An empty installed version is not copied, so the one already in the new record stays; the
// downloaded version is copied even when empty. The older record is removed last, so an
// interruption before that leaves it to be taken over at the next start.
void takeOverOlderRecord(Record& record) {
  const Record older(olderRecordName);
  const std::string installed = older.getStringForKey(installedKey);
  if (!installed.empty()) record.setStringForKey(installedKey, installed);
  record.setStringForKey(downloadedKey, older.getStringForKey(downloadedKey));
  Utility::removeFile(olderRecordName);
}

/// A transfer reports far more often than a percentage can show.
template <class Report>
auto onEachPercent(Report report) {
  // The starting -1 is no real percentage, so the first report passes. The total is compared too,
  // so a total that becomes known is reported even at the same percentage. Of 1000 bytes, 101 and
  // 109 both give 10, so the second is dropped; 115 gives 11 and passes.
  return [report, last = std::pair(0.0, -1)](double total, double done) mutable {
    const std::pair now(total, static_cast<int>(100 * fillRatio(done, total)));
    if (std::exchange(last, now) != now) report(total, done);
  };
}

}  // namespace

ResourceUpdateManager::ResourceUpdateManager(ResourceUpdateManagerDelegate& delegate)
    : delegate_(delegate), record_(recordName) {
  // The takeover comes first, so that initVersion runs only when neither record names an installed
  // version.
  if (Record::exists(olderRecordName)) takeOverOlderRecord(record_);
  if (installedVersion().empty()) initVersion();
}

// Clearing also drops a downloaded version that the takeover may just have copied.
void ResourceUpdateManager::initVersion() {
  const std::string builtIn = Middle::getResourcesVersion();
  const Record::Batch batch(record_);
  record_.clear();
  record_.setStringForKey(installedKey, builtIn.empty() ? INIT_VER : builtIn);
}

std::string ResourceUpdateManager::installedVersion() const { return record_.getStringForKey(installedKey); }

// The failure is reset before the step starts, so a second call does nothing until something fails
// again, and a failure set during the step is not wiped. A package is fetched again from the
// address of the last reply, without a new version request.
void ResourceUpdateManager::retry() {
  const Failure failed = std::exchange(failure_, Failure::None);
  if (failed == Failure::Version) checkVersion();
  if (failed == Failure::Package) checkZipDown();
}

// The failure is stored before the delegate hears of it, so a delegate that calls retry at once
// finds the step to repeat.
void ResourceUpdateManager::fail(Failure failure, UpdateStatus status) {
  failure_ = failure;
  delegate_.zipUpdateComplete(status);
}

void ResourceUpdateManager::checkVersion() {
  http::send({.url = getVersionUrl(), .timeout = versionTimeout},
             guard([this](const http::Response& response) { getVersionFinish(response); }));
}

// The installed version is read afresh, so after each package the endpoint is asked from the new
// position. `gp` is 1 when the unpacked expansion belongs to this app version, else 0, and an app
// version 1.2.3 is sent as 1_2_3.
std::string ResourceUpdateManager::getVersionUrl() const {
  const std::string appVersion = Middle::getBundShortleVersion();
  const bool expansionUnpacked = DataBase::readObbVersion() == appVersion;
  return fmt::format("http://{}:{}/gamedown.php?game={}&ver={}&gp={:d}&obbVersion={}",
                     launchSettings().loginServiceHost, launchSettings().loginPort, platformNumber, installedVersion(),
                     expansionUnpacked, Utility::replaceAllString(appVersion, ".", "_"));
}

void ResourceUpdateManager::getVersionFinish(const http::Response& response) {
  if (!response.succeeded || !checkVersionRight(response.body)) return fail(Failure::Version);
  if (installedVersion() == newestVersion_) return delegate_.zipUpdateComplete(UpdateStatus::Finished);
  // The flag is never lowered again, so the delegate is told once, however many packages or
  // retries follow.
  if (!std::exchange(downloading_, true)) delegate_.isNeedUpdate();
  checkZipDown();
}

// With 100 installed and 300 newest, a package of version 200 is accepted as a step on the way,
// while one of version 100 is refused. When the newest version is already installed, the package
// fields may be empty.
bool ResourceUpdateManager::checkVersionRight(std::string_view body) {
  const auto json = parseJsonObject(body);
  if (!json) return false;
  const Reply answer = *json;
  newestVersion_ = answer.text(webKey::newVersion);
  packageVersion_ = answer.text(key::version);
  packageAddress_ = answer.text(key::url);

  // A package of the installed version would be offered again after every download.
  const std::string installed = installedVersion();
  const bool leadsOn = !packageAddress_.empty() && !packageVersion_.empty() && packageVersion_ != installed;
  if (newestVersion_.empty() || (newestVersion_ != installed && !leadsOn)) return false;
  // The first positive count is kept, so later replies cannot change the total halfway. A negative
  // count becomes 0 and leaves the place open for the next reply.
  if (packageCount_ == 0) packageCount_ = std::max(Utility::toInt(answer.text(key::num)), 0);
  return true;
}

void ResourceUpdateManager::checkZipDown() {
  // A stop request cannot be taken back, so each download gets a new source. An earlier worker
  // still holds its own source and Transfer and cannot disturb this one.
  cancel_ = {};
  transfer_ = std::make_shared<Transfer>();
  pace_ = {};
  engine::scheduler().every(*this, "pace", paceCheckSeconds, [this](float seconds) { watchPace(seconds); });
  http::startWorker([address = packageAddress_, folder = engine::files::writableFolder(),
                     mainThread = engine::scheduler().mainThread(), cancel = cancel_, transfer = transfer_,
                     progress = guard([this](double total, double done) { delegate_.zipDownProgress(total, done); }),
                     finish = guard(std::bind_front(&ResourceUpdateManager::downZipFileFinish, this))](
                        const std::stop_token& shutDown) mutable {
    // The captured source shares its state with cancel_, so one token stops the worker both on a
    // stall and at shutdown.
    const std::stop_callback passOn(shutDown, [&cancel] { cancel.request_stop(); });
    const std::stop_token stop = cancel.get_token();
    const auto report = [&](double total, double done) { mainThread.post(std::bind_front(progress, total, done)); };
    auto onProgress = [&, eachPercent = onEachPercent(report)](double total, double done) mutable {
      transfer->bytes = done;
      eachPercent(total, done);
    };
    const PackageDownload download = downloadPackage(address, folder, {.onProgress = onProgress, .stop = stop});
    // Must come before the unpacking in the next statement, or watchPace would take that for a
    // stall.
    transfer->ended = true;
    mainThread.post(std::bind_front(finish, download, download.response.succeeded && uncompZip(folder, stop)));
  });
}

void ResourceUpdateManager::watchPace(float seconds) {
  const bool stalled = !transfer_->ended && pace_.hasStalled(seconds, transfer_->bytes);
  // Unscheduling on a stall too means that the stop is requested once.
  if (transfer_->ended || stalled) engine::scheduler().unschedule(*this, "pace");
  if (!stalled) return;
  engine::logLine("The package download has stalled");
  cancel_.request_stop();
}

void ResourceUpdateManager::downZipFileFinish(const PackageDownload& download, bool unpacked) {
  // The download may end between two checks, before watchPace has seen it and unscheduled itself.
  engine::scheduler().unschedule(*this, "pace");
  if (!download.response.succeeded) {
    Middle::setFlurryEvent("res_down", "errCode", download.response.status);
    return fail(Failure::Package, download.isStorageFull ? UpdateStatus::StorageFull : UpdateStatus::Failed);
  }
  record_.setStringForKey(downloadedKey, "");
  // Even one that failed part way may have replaced pictures, layouts and animations that were read before.
  engine::textureCache().forgetSizes();
  engine::forgetCachedPlists();
  if (!unpacked) return fail(Failure::Package);

  // Recorded only after unpacking has succeeded, so a broken package is fetched again on retry.
  record_.setStringForKey(installedKey, packageVersion_);
  if (packageVersion_ == newestVersion_) return delegate_.zipUpdateComplete(UpdateStatus::Finished);
  ++packagesDone_;
  checkVersion();
}
