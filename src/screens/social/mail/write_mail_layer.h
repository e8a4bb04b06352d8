#pragma once

#include "client/mail/mail.h"
#include "ui/screen/ui_layer.h"

class PreloadList;

/// Writes a mail to a player by name, writes the words left for an arena opponent, or shows such words with a button
/// that answers them by mail.
class WriteMailLayer : public UILayer {
 public:
  using Argument = WriteMailData;
  explicit WriteMailLayer(WriteMailData draft) : draft_(std::move(draft)) {}
  /// The backgrounds of its edit boxes.
  static void preload(PreloadList& list);
  bool init() override;

 private:
  int limit() const;
  void handleSend();
  void sendArenaMessage();
  void answerArenaMessage();
  void sendMail();

  WriteMailData draft_;
  EditBox* receiver_ = nullptr;
  EditBox* content_ = nullptr;
};
