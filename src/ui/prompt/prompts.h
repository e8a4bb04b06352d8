#pragma once

#include <string>
#include <string_view>

#include "core/words.h"
#include "ui/prompt/notification.h"

// Short messages over the running scene. A box closes after its call-back, which runs in the frame after the tap.
namespace Utility {

/// A `buttonWord` replaces the word on the confirm button.
void showNotifyCallFun(std::string_view text, NotificationType type, Callback onConfirm,
                       std::string_view buttonWord = {});

// Banners

void showInfo(std::string_view text);
/// A word of "infoWord.plist".
void showInfoWithKey(std::string_view key);
/// The word "<key>_<code>" of "warningWord.plist".
void showInfo(std::string_view key, int code);
/// A word of "warningWord.plist", followed by a number.
void showInfoNotify(std::string_view key, int number);

// Warnings

void showWarning(std::string_view text);
/// A word of "warningWord.plist". A code above 0 is appended, for the player to report.
void showWarningWithKey(std::string_view key, int code = 0);
void showWarningCallFunWithKey(std::string_view key, Callback onConfirm);

// Confirmations

void showConfirmCallFun(std::string_view text, Callback onConfirm, std::string_view buttonWord = {});

/// A word of "confirmWord.plist" with its "@" marks filled. Game code asks through `Utility::confirmPrice`, which looks
/// at the funds where a price needs it.
template <class... Values>
void showConfirmCallFunWithKey(std::string_view key, Callback onConfirm, const Values&... values) {
  showConfirmCallFun(word("confirmWord.plist", key, values...), std::move(onConfirm));
}

}  // namespace Utility
