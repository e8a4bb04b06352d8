#include "screens/social/chat/home_talk_max_layer.h"

#include "client/chat/chat.h"
#include "client/chat/chat_requests.h"
#include "client/chat/chat_types.h"
#include "client/client.h"
#include "core/config/system.h"
#include "core/constants/events/social.h"
#include "core/text.h"
#include "screens/social/chat/chat_face_layer.h"
#include "screens/social/chat/home_talk_channel_layer.h"
#include "screens/social/chat/home_talk_pop_pri_list.h"
#include "ui/action/tab_looks.h"
#include "ui/list/list_over.h"
#include "ui/list/scroll_layer.h"
#include "ui/prompt/prompts.h"
#include "ui/router/route_table.h"
#include "ui/text/edit_box_over.h"

namespace {

constexpr int collapseButtonMargin = 30;
constexpr float inputHeight = 50;
constexpr Point chooserInset{3, 5};
constexpr float facesAboveBottom = 80;

}  // namespace

HomeTalkMaxLayer::HomeTalkMaxLayer(HomeTalkLayer& strip)
    : ChatView(strip),
      links_(
          *this, [this](const PriObject& player) { setPriTarget(player); }, [this] { this->strip().awaitRecord(); },
          [this] { return this->strip().refusesRecords(); }) {}

bool HomeTalkMaxLayer::init() {
  if (!initLayerWithMapFile(routeTable().layoutOf(LayoutId::ChatWindow)) || !addChoosers()) return false;
  addChannelTabs({ActionCallFun::selectedTalkCallFun, ActionCallFun::unselectedTalkCallFun},
                 [this](ViewChannel channel) { switchChannel(channel); });
  ScrollLayer* list = addListOver<ScrollLayer>(node("scrolllayer_bg"));
  list->setScrollFlag(true);
  list_ = list;

  publicInput_ = addInput("public_input_ui", client().chat.drafts.publicText, &chatDrafts::keepPublic);
  privateInput_ = addInput("pri_input_ui", client().chat.drafts.privateText, &chatDrafts::keepPrivate);
  switchIsPriChat();

  addSwitch("btn_min", HomeTalkLayer::WinStatus::Bar, collapseButtonMargin);
  onTap("btn_send", &HomeTalkMaxLayer::handleSend);
  onTap("btn_face", &HomeTalkMaxLayer::handleFace);
  listen(event::chatAccepted, &HomeTalkMaxLayer::emptyInputs);
  return true;
}

bool HomeTalkMaxLayer::addChoosers() {
  auto chooser = createScreen<HomeTalkChannelLayer>(
      HomeTalkChannelLayer::Listeners{.opened = [this] { hideFaceLayer(); }, .chosen = [this] { switchIsPriChat(); }});
  auto partners = createScreen<HomeTalkPopPriList>(HomeTalkPopPriList::Listeners{
      .toggled = [this] { hideFaceLayer(); }, .chosen = [this](const PriObject& partner) { setPriTarget(partner); }});
  if (!chooser || !partners) return false;

  const auto standOn = [this](Node& part, std::string_view placeholder, Point inset) {
    const Point corner = Utility::getPositionInDesNode(this, node(placeholder), anchor::bottomLeft);
    part.setPosition(corner + inset + Point{0, part.height()});
  };
  standOn(*chooser, "layer_channel_bg", chooserInset);
  standOn(*partners, "cb_pri_target", {});
  setVisible("cb_pri_target", false);
  chooser_ = addChild(std::move(chooser));
  partners_ = addChild(std::move(partners));
  return true;
}

/// The draft is kept up to date, and not only on closing: the next screen's strip may be built before this one goes.
EditBox* HomeTalkMaxLayer::addInput(std::string_view placeholder, const std::string& draft, void (*keep)(std::string)) {
  const std::string hint = word("talkWord.plist", "talk_input");
  EditBox* input = addEditBoxOver(
      node(placeholder),
      {.background = "talk/input_bg.png", .hint = hint, .height = inputHeight, .maxCharacters = g_sys_maxchat});
  input->setText(draft);
  input->onChanged([input, keep] { keep(input->text()); });
  return input;
}

TouchReach HomeTalkMaxLayer::reachOf(const Touch& touch) const {
  return visibleInTree() && covers(touch) ? ChatView::reachOf(touch) : TouchReach{};
}

void HomeTalkMaxLayer::onTouchBegan(const Touch& touch) {
  if (!visibleInTree()) return;
  if (covers(touch)) return ChatView::onTouchBegan(touch);
  strip().collapse();
}

// The lines

void HomeTalkMaxLayer::setTalkChannel(ViewChannel channel) {
  selectTab(channel);
  if (channel != ViewChannel::System) chooser_->setChatChannel(static_cast<SendChannel>(channel));
  // Out of sight, these would go on taking touches.
  links_.closeMenu();
  hideFaceLayer();
}

void HomeTalkMaxLayer::switchChannel(ViewChannel channel) {
  if (channel == strip().channel()) return;
  awaitsHistory_ = false;
  strip().switchChannel(channel);
  setTalkChannel(channel);
}

void HomeTalkMaxLayer::refreshChat() {
  if (listed_ != strip().channel()) restartList();
  const std::int64_t seen = std::exchange(newestSeen_, client().chat.newestSerial());
  for (const ChatMessage& message : client().chat.chatMessages) {
    if (message.serial <= seen || !isListedIn(strip().channel(), message)) continue;
    links_.addTouchRects(*list_, *addLine(*list_, message, true, lineFontSize), message);
  }
  if (!std::exchange(awaitsHistory_, false)) list_->resetScrollLayerPos(ScrollEnd::End);
}

void HomeTalkMaxLayer::restartList() {
  listed_ = strip().channel();
  newestSeen_ = 0;
  list_->removeAllSubNode(false);
  if (listed_ != ViewChannel::Private) list_->setMoveUpBorderCallBack([this] { handleGetMoreMessage(); });
}

void HomeTalkMaxLayer::handleGetMoreMessage() {
  ChatRequests::sendSystemGetChat(Utility::getFirstLocalChatId());
  awaitsHistory_ = true;
  listed_.reset();
}

// Writing

bool HomeTalkMaxLayer::isPriChat() const { return chooser_->channel() == SendChannel::Private; }

void HomeTalkMaxLayer::switchIsPriChat() {
  setVisible("layer_pri_input", isPriChat());
  partners_->setVisible(isPriChat());
  setVisible("public_input_ui", !isPriChat());
}

void HomeTalkMaxLayer::setPriTarget(const PriObject& partner) {
  priTarget_ = partner;
  chooser_->setChatChannel(SendChannel::Private);
  partners_->setPriName(priTarget_.name);
}

void HomeTalkMaxLayer::handleSend() {
  awaitsHistory_ = false;
  if (!isPriChat()) {
    const int type = chooser_->channel() == SendChannel::League ? chatType::league : chatType::world;
    return ChatRequests::sendSystemPublicChat(type, publicInput_->text(), false);
  }
  const std::string name = Utility::trimString(priTarget_.name);
  if (name.empty()) return Utility::showWarningWithKey("chat_name_empty");
  ChatRequests::sendSystemPrivateChat(priTarget_.id, name, privateInput_->text());
}

void HomeTalkMaxLayer::emptyInputs() {
  publicInput_->setText("");
  privateInput_->setText("");
  chatDrafts::clearInputs();
}

// Faces

void HomeTalkMaxLayer::handleFace() { faces_ ? hideFaceLayer() : showFaceLayer(); }

void HomeTalkMaxLayer::showFaceLayer() {
  faces_ = addChild(createScreen<ChatFaceLayer>([this](int face) { onSelectFace(face); }));
  faces_->setPosition((width() - faces_->width()) / 2, faces_->height() - height() + facesAboveBottom);
  faces_->resetValidRect();
}

void HomeTalkMaxLayer::hideFaceLayer() {
  if (faces_) faces_->removeFromParent();
}

void HomeTalkMaxLayer::onSelectFace(int face) {
  hideFaceLayer();
  EditBox* input = isPriChat() ? privateInput_ : publicInput_;
  const std::string draft = fmt::format("{}\\{:02}\\", input->text(), face);
  (isPriChat() ? chatDrafts::keepPrivate : chatDrafts::keepPublic)(draft);
  input->setText(draft);
}
