#pragma once

#include <optional>

#include "platform/engine/text/edit_box.h"
#include "screens/social/chat/chat_links.h"
#include "screens/social/chat/chat_view.h"

class ChatFaceLayer;
class HomeTalkChannelLayer;
class HomeTalkPopPriList;

/// The full chat window: the lines with their links, and everything that it takes to write one.
class HomeTalkMaxLayer : public ChatView {
 public:
  explicit HomeTalkMaxLayer(HomeTalkLayer& strip);
  bool init() override;

  /// Selects the tab, and sends to its channel if one can write there.
  void setTalkChannel(ViewChannel channel);
  /// Appends the lines that have come since the last time.
  void refreshChat();

  /// A touch beside the window collapses the strip, and goes on to whatever lies there.
  TouchReach reachOf(const Touch& touch) const override;
  void onTouchBegan(const Touch& touch) override;

 private:
  bool addChoosers();
  EditBox* addInput(std::string_view placeholder, const std::string& draft, void (*keep)(std::string));

  void switchChannel(ViewChannel channel);
  void restartList();
  void handleGetMoreMessage();

  bool isPriChat() const;
  void switchIsPriChat();
  void setPriTarget(const PriObject& partner);
  void handleSend();
  void emptyInputs();

  void handleFace();
  void showFaceLayer();
  void hideFaceLayer();
  void onSelectFace(int face);

  ScrollList* list_ = nullptr;
  ChatLinks links_;
  /// The channel whose lines the list holds; none when it must be drawn afresh.
  std::optional<ViewChannel> listed_;
  /// The serial of the newest message that the list has seen.
  std::int64_t newestSeen_ = 0;
  bool awaitsHistory_ = false;

  HomeTalkChannelLayer* chooser_ = nullptr;
  HomeTalkPopPriList* partners_ = nullptr;
  Handle<ChatFaceLayer> faces_;
  EditBox* publicInput_ = nullptr;
  EditBox* privateInput_ = nullptr;
  PriObject priTarget_;
};
