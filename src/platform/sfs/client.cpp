#include "platform/sfs/client.h"

#include "platform/sfs/session.h"

namespace sfs {

Client::Client() : session_(std::make_shared<Session>()) {}
Client::~Client() { session_->abandon(); }

void Client::addEventListener(EventType type, Listener listener) {
  session_->listeners.emplace(type, std::move(listener));
}

void Client::removeAllEventListeners() { session_->listeners.clear(); }

void Client::processEvents() {
  const std::shared_ptr<Session> outlivesThisClient = session_;
  outlivesThisClient->processEvents();
}

void Client::connect(std::string_view host, int port) { session_->connect(host, port); }
void Client::disconnect() { session_->disconnect(); }
bool Client::isConnected() const { return session_->isConnected(); }
bool Client::isBehind() const { return session_->isBehind(); }
void Client::setReconnectionSeconds(int seconds) { session_->reconnectionSeconds = seconds; }
const std::string& Client::currentIp() const { return session_->host; }
int Client::currentPort() const { return session_->port; }

void Client::sendExtension(std::string_view command, const Object& params) {
  constexpr int noRoom = -1;
  session_->send({Action::CallExtension, {{"c", command}, {"r", noRoom}, {"p", params}}});
}

void Client::login(std::string_view userName, std::string_view password, std::string_view zone, const Object& params) {
  Object login{{"zn", zone}, {"un", userName}, {"pw", passwordProof(session_->token(), password)}};
  if (!params.empty()) login.put("p", params);
  session_->send({Action::Login, std::move(login)});
}

void Client::logout() { session_->send({Action::Logout, {}}); }
void Client::joinRoom(int roomId) { session_->send({Action::JoinRoom, {{"i", roomId}}}); }

void Client::leaveRoom() {
  if (const Room* room = lastJoinedRoom()) session_->send({Action::LeaveRoom, {{"r", room->id}}});
}

void Client::subscribeRoomGroup(std::string_view group) { session_->send({Action::Subscribe, {{"g", group}}}); }
void Client::unsubscribeRoomGroup(std::string_view group) { session_->send({Action::Unsubscribe, {{"g", group}}}); }
void Client::addBuddy(std::string_view name) { session_->send({Action::AddBuddy, {{"bn", name}}}); }
void Client::removeBuddy(std::string_view name) { session_->send({Action::RemoveBuddy, {{"bn", name}}}); }

const User* Client::mySelf() const { return session_->directory().mySelf(); }
const Room* Client::lastJoinedRoom() const { return session_->directory().lastJoinedRoom(); }
std::vector<const Room*> Client::roomList() const { return session_->directory().rooms(); }
const std::vector<std::string>& Client::roomGroups() const { return session_->directory().groups(); }

}  // namespace sfs
