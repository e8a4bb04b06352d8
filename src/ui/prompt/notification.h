#pragma once

#include <string>

#include "core/callback.h"
#include "core/engine_names.h"

enum class NotificationType {
  /// A banner that slides in from the top and leaves by itself.
  Info = 0,
  /// A box with one button.
  Warning = 1,
  /// A box with a button and a close icon.
  Confirm = 2,
  /// A box with two buttons and a close icon.
  Choice = 3,
};

/// A short message, for the few that the functions of prompts.h can't express:
///
///     showNotification({.message = text, .type = NotificationType::Choice, .onConfirm = {*this, &Shop::buy}});
struct Notification {
  std::string message;
  NotificationType type = NotificationType::Info;
  /// Left empty, the buttons carry their usual words.
  std::string confirmWord;
  std::string cancelWord;
  Callback onConfirm;
  Callback onCancel;
  /// For the close icon.
  Callback onClose;
  bool closeOnConfirm = true;
};

/// Shows it at once, over any others, on the given scene or else the one that is coming on stage. A banner, or a
/// warning without an action, is not shown twice at a time, and only the newest few of each stay. Answers the dialog,
/// or the one like it that is open already; null without a scene.
Node* showNotification(Notification notification, Scene* scene = nullptr);
