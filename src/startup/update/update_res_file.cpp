/*
 * Joins the resource update to the screen: it starts the version check and turns the manager's
 * callbacks into a bar, a failure box or the completion call. The bar is made only when
 * isNeedUpdate comes, so progress before that is ignored. The box's button calls retry, after
 * which the same callbacks may come again.
 */
#include "startup/update/update_res_file.h"

#include "core/checked.h"
#include "platform/engine/resource/files.h"
#include "startup/update/update_view.h"
#include "ui/prompt/prompts.h"

UpdateResFile::UpdateResFile(Node& root, std::function<void()> onComplete)
    : root_(root), onComplete_(std::move(onComplete)) {
  // What was downloaded, in this run or an earlier one, wins over what the app came with.
  engine::files::searchFirst(std::filesystem::absolute(engine::files::writableFolder() / "."));
  manager_.checkVersion();
}

void UpdateResFile::isNeedUpdate() { view_ = root_.addChild(make<UpdateView>(manager_.installedVersion())); }

void UpdateResFile::zipDownProgress(double total, double done) {
  if (!view_ || total <= 0) return;
  view_->updateProgressInfo(static_cast<int>(100 * fillRatio(done, total)));
  // packagesDone counts finished packages, so the current one is one more: with none done, the
  // first of three shows as 1/3.
  view_->showDownloadZipInfo(total, manager_.packagesDone() + 1, manager_.packageCount());
}

void UpdateResFile::zipUpdateComplete(UpdateStatus status) {
  status == UpdateStatus::Finished ? onComplete_() : showFailedAlert(status);
}

void UpdateResFile::showFailedAlert(UpdateStatus status) {
  const std::string_view wordKey = status == UpdateStatus::StorageFull ? "storage_full" : "check_net";
  Utility::showNotifyCallFun(word("autoUpdateWord.plist", wordKey), NotificationType::Warning,
                             {manager_, &ResourceUpdateManager::retry}, word("btnWord.plist", "btn_retry"));
}
