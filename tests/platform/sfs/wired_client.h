#pragma once

#include <gmock/gmock.h>

#include <memory>
#include <vector>

#include "platform/engine/base/clock.h"
#include "platform/sfs/client.h"
#include "sandbox/server/practice_server.h"
#include "tests/support/engine/temp_folder.h"

/// A bare game-server client and a practice server, on the virtual clock.
class WiredClient : public testing::Test {
 protected:
  using Type = sfs::EventType;

  static constexpr int startTime = 1'700'000'000;

  WiredClient() {
    engine::wallClock().set(startTime);
    engine::wallClock().setZoneOffset(0);
    start({});
  }

  void start(sandbox::ServerOptions options) {
    replaceClient();
    server = std::make_unique<sandbox::PracticeServer>(std::move(options));
  }

  void replaceClient() {
    client = std::make_unique<sfs::Client>();
    for (int type = 0; type <= static_cast<int>(Type::ExtensionResponse); ++type) {
      client->addEventListener(static_cast<Type>(type), [this](const sfs::Event& event) { events.push_back(event); });
    }
  }

  /// Runs until both ends rest, and answers the types of the events on the way. `events` holds them whole.
  std::vector<Type> pump(double seconds = 0) {
    events.clear();
    server->settle();
    engine::wallClock().advance(seconds);
    do {
      client->processEvents();
    } while (server->settle() || client->isBehind());
    std::vector<Type> types;
    for (const sfs::Event& event : events) types.push_back(event.type);
    return types;
  }

  void connect() {
    client->connect(server->host, server->gamePort());
    pump();
  }

  void logIn() {
    connect();
    client->login(sandbox::veteran::userName, sandbox::veteran::password, sandbox::veteran::zone, {});
    pump();
  }

  /// The parameters of the reply.
  sfs::Object ask(std::string_view command, const sfs::Object& params = {}) {
    client->sendExtension(command, params);
    pump();
    const auto reply = std::ranges::find(events, command, &sfs::Event::cmd);
    return reply == events.end() ? sfs::Object() : reply->params;
  }

  std::unique_ptr<sandbox::PracticeServer> server;
  std::unique_ptr<sfs::Client> client;
  std::vector<sfs::Event> events;
};

/// The veteran signed in on a practice server whose data folder outlives it: `restart` starts the server again on that
/// folder and signs in, as `./play` does after a quit.
class KeptWorld : public WiredClient {
 protected:
  KeptWorld() { restart(); }

  void restart() {
    start({.dataFolder = folder.path()});
    logIn();
  }

  TempFolder folder;
};
