// The chat strip on the real screens that hold it.

#include <thread>

#include "battle/battle_layer.h"
#include "client/atlas/atlas.h"
#include "client/chat/chat.h"
#include "core/constants/events/social.h"
#include "core/event_bus.h"
#include "platform/engine/drawable/label.h"
#include "platform/engine/resource/plist.h"
#include "screens/social/chat/home_talk_layer.h"
#include "tests/support/game/game.h"
#include "tests/support/ui/held_parser.h"
#include "ui/list/scroll_list.h"
#include "ui/router/route_table.h"
#include "widgets/chat_lines.h"
#include "widgets/notice_texts.h"

namespace {

struct Host {
  SceneId scene;
  ChatHost strip;
  RouteArgument argument = {};
};

class ChatOnScreens : public SignedIn, public testing::WithParamInterface<Host> {
 protected:
  ChatOnScreens() {
    model().atlas.currentAtlasId = 1;
    open(GetParam().scene, SceneId::None, GetParam().argument);
    wait(1);
  }

  void expectOneStrip() {
    const auto strips = sandbox::allShown<HomeTalkLayer>();
    ASSERT_EQ(strips.size(), 1);
    EXPECT_EQ(strips.front()->getEnterType(), GetParam().strip);
  }
  /// Opens the window on a new line, and answers that line.
  Node* openOn(std::string_view push) {
    receive("rec.pubchat", push);
    tap("HomeTalkCloseLayer/btn_min");
    return sandbox::allShown<ScrollList>(shown<HomeTalkLayer>()).front()->getScrollLayer()->children().back();
  }
};

TEST_P(ChatOnScreens, AFightWatchedFromTheChatReturnsToTheScreen) {
  expectOneStrip();
  tap(openOn(R"({"msg": {"@": "chatLine", "type": 7, "cnt": "A duel", "param": 1}})")->childByTag(chatViewButtonTag));
  ASSERT_TRUE(waitFor<BattleLayer>());
  waitUntil([] { return isShown("btn_skip"); });
  tap("btn_skip");
  waitFor<HomeTalkLayer>();
  settle();
  expectOneStrip();
}

TEST_P(ChatOnScreens, TheChatIsStillWithinReachAfterFollowingACallToABossRoom) {
  Node* call = openOn(R"({"msg": {"@": "chatLine", "one": true, "cnt": "300_1_2_0_5"}})");
  tap(sandbox::allShown<Label>(call).back());
  settle();
  wait(1);
  EXPECT_EQ(client().atlas.currentAtlasId, 3);
  EXPECT_EQ(sandbox::allShown<HomeTalkLayer>().size(), 1);
  EXPECT_FALSE(isWaiting());
}

using ChatOnHome = Veteran;

TEST_F(ChatOnHome, ABurstOfLinesIsDrawnOnceAFrameAndAFloodIsALoss) {
  // Every line is told of in the middle of a frame; what the strip builds for it would stay until the frame's end.
  engine::Object watcher;
  std::size_t mostNodes = 0;
  subscribe(watcher, event::refreshChat, [&] { mostNodes = std::max(mostNodes, engine::Node::liveCount()); });
  const std::size_t nodesBefore = engine::Node::liveCount();
  const auto pushLines = [&](int count) {
    for (int number = 0; number < count; ++number) {
      server.push("rec.pubchat", fmt::format(R"({{"msg": {{"@": "chatLine", "cnt": "line {}"}}}})", number));
    }
  };

  pushLines(2000);
  settle();
  EXPECT_THAT(texts(shown<HomeTalkLayer>()), testing::Contains(testing::HasSubstr("line 1999")));
  EXPECT_LT(mostNodes, nodesBefore + 500);
  EXPECT_TRUE(client().isServerConnected());

  // Far more than may wait for the game, however small each line is.
  pushLines(50'000);
  waitUntil([] { return shownWarning() == word("warningWord.plist", "0"); });
  EXPECT_LT(mostNodes, nodesBefore + 500);
}

// A line's text takes words from files of their own, some large: the loaders of the strip's screens have the parsing
// thread read them in the frames before the one that makes the texts to name the faces in them. Home makes its strip
// in a step of its own; the others list it where their lists hold additions back until the next frame. The thread may
// still be busy with the files named before them then, and the texts wait for it.
class ChatWords : public SignedIn {
 protected:
  /// Fails for each word file of the chat that the main thread parsed. The first frames come while the parsing thread
  /// is held at another file, the later ones once it is done.
  void expectWordsReadAhead(const std::function<void(PreloadList&)>& preload,
                            const std::function<bool(PreloadList&)>& frame) {
    ASSERT_FALSE(client().chat.chatMessages.empty());
    engine::keepNamesParsedInPlace();
    const std::size_t before = engine::plistsParsedInPlace();
    PreloadList list;
    bool done = false;
    {
      const HeldParser busy;
      preload(list);
      for (int held = 0; held < 3 && !done; ++held) done = frame(list);
    }
    while (!done) {
      while (engine::readingPlistsAhead()) std::this_thread::yield();
      done = frame(list);
    }
    const std::vector<std::string>& names = engine::namesParsedInPlace();
    const std::vector<std::string> parsed(names.end() - static_cast<long>(engine::plistsParsedInPlace() - before),
                                          names.end());
    for (const std::string& file : Utility::chatWordFiles()) {
      EXPECT_THAT(parsed, testing::Not(testing::Contains(testing::EndsWith("/" + file))));
    }
  }
};

TEST_F(ChatWords, HomesLoadingSceneHasThemParsedOffTheMainThread) {
  expectWordsReadAhead([](PreloadList& list) { routeTable().find(SceneId::Home)->preload(list, SceneId::None, {}); },
                       [](PreloadList& list) { return list.runStep(); });
}

TEST_F(ChatWords, ALoaderThatHoldsItsAdditionsBackHasThemParsedOffTheMainThread) {
  expectWordsReadAhead(
      [](PreloadList& list) {
        list.deferAdding(true);
        preloadChatStrip(list);
        list.deferAdding(false);
      },
      [](PreloadList& list) { return list.addHeldBack(); });
}

// Home as a pop-up lists all of its later parts where its loader holds additions back, and runs what is left a step a
// frame from the next frame on.
TEST_F(ChatWords, HomesPopUpHasThemParsedOffTheMainThread) {
  expectWordsReadAhead(
      [](PreloadList& list) {
        list.deferAdding(true);
        routeTable().find(LayerId::Home)->readAhead(list, {});
        list.deferAdding(false);
      },
      [first = true](PreloadList& list) mutable {
        return std::exchange(first, false) ? list.addHeldBack() : list.runStep();
      });
}

INSTANTIATE_TEST_SUITE_P(, ChatOnScreens,
                         testing::Values(Host{SceneId::Home, ChatHost::Home},
                                         Host{SceneId::Atlas, ChatHost::Atlas, MapEntry::Plain},
                                         Host{SceneId::AtlasLevel, ChatHost::AtlasLevel}),
                         [](const auto& info) { return "Scene" + std::to_string(static_cast<int>(info.param.scene)); });

}  // namespace
