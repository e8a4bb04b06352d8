/*
 * Shortcuts that look up or format a text and show it as a banner, a warning or a confirmation.
 * They all end in `showNotifyCallFun`, so whatever it does not set keeps its default, such as
 * closing on confirm.
 */
#include "ui/prompt/prompts.h"

#include <fmt/format.h>

namespace Utility {
namespace {

std::string warningWord(std::string_view key) { return getWordWithFile("warningWord.plist", key); }

}  // namespace

void showNotifyCallFun(std::string_view text, NotificationType type, Callback onConfirm, std::string_view buttonWord) {
  showNotification({.message = std::string(text),
                    .type = type,
                    .confirmWord = std::string(buttonWord),
                    .onConfirm = std::move(onConfirm)});
}

void showInfo(std::string_view text) { showNotifyCallFun(text, NotificationType::Info, {}); }

void showInfoWithKey(std::string_view key) { showInfo(getWordWithFile("infoWord.plist", key)); }

// Key "login" with code 3 looks up "login_3".
void showInfo(std::string_view key, int code) { showInfo(warningWord(fmt::format("{}_{}", key, code))); }

void showInfoNotify(std::string_view key, int number) { showInfo(fmt::format("{} {}", warningWord(key), number)); }

void showWarning(std::string_view text) { showNotifyCallFun(text, NotificationType::Warning, {}); }

void showWarningWithKey(std::string_view key, int code) {
  // Code 12 gives the word followed by "Code:12"; 0 and below give the word alone.
  showWarning(code > 0 ? fmt::format("{}Code:{}", warningWord(key), code) : warningWord(key));
}

void showWarningCallFunWithKey(std::string_view key, Callback onConfirm) {
  // With an action set, the warning is not merged with an equal one that is open already.
  showNotifyCallFun(warningWord(key), NotificationType::Warning, std::move(onConfirm));
}

void showConfirmCallFun(std::string_view text, Callback onConfirm, std::string_view buttonWord) {
  showNotifyCallFun(text, NotificationType::Confirm, std::move(onConfirm), buttonWord);
}

}  // namespace Utility
