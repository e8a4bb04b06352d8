#include <gmock/gmock.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "client/client.h"
#include "client/player/system_buff.h"
#include "core/constants/events/session.h"
#include "platform/engine/scene/director.h"
#include "screens/social/chat/chat_previews.h"
#include "tests/screens/home/hub_fixture.h"
#include "tests/support/ui/read_ahead.h"
#include "ui/screen/staged_build.h"

namespace {

using HubReadAhead = HubTest;

// The marks on the buttons, the corner of the unfolded bar, the leader's plate and figure on the arena, and the faces
// of the chat strip's lines are drawn as home is built; its loader read every one of them before.
TEST_F(HubReadAhead, TheLoaderReadsAheadWhatHomeDrawsBeyondItsLayouts) {
  receive("rec.pubchat", R"({"msg": {"@": "chatLine", "cnt": "Hi\\01\\"}})");
  model().systemBuff.leader = {.uid = 7, .name = "Ada", .icon = 1};
  comeHome();
  unfold();
  const PicturesReadAhead pictures =
      picturesReadAhead(SceneId::Home, {nodeNamed("btn_arena"), nodeNamed("btn_maintask"), nodeNamed("btn_functions"),
                                        nodeNamed("btn_email"), nodeNamed("btn_friend"), shown<HomeTalkCloseLayer>()});
  EXPECT_THAT(pictures.shown,
              testing::IsSupersetOf({"images/biaoqing/01.png", "images/icon-p/p-1.png", "images/shadow.png",
                                     "images/public/alert_bg.png", "images/home_ui/open.png"}));
  EXPECT_THAT(pictures.unread, testing::IsEmpty());
}

// The buffs redraw the decorations, which is the frame's share: home's parts go on in the next.
TEST_F(HubReadAhead, TheFrameThatHearsTheBuffsBuildsNoneOfHomesParts) {
  struct Frames {
    std::vector<std::uint64_t> parts;
    std::uint64_t buffs = 0;
  };
  const auto heard = std::make_shared<Frames>();
  for (int part = 0; part < 120; ++part) {
    staged::buildLater(home(), [heard] { heard->parts.push_back(engine::director().frameCount()); });
  }
  home().listen(event::refreshBuff, [heard] { heard->buffs = engine::director().frameCount(); });
  server.push("sys.getbuff", "{}");
  ASSERT_TRUE(waitUntil([&] { return heard->buffs != 0; }, 1));
  frames(1);
  EXPECT_THAT(heard->parts, testing::Not(testing::Contains(heard->buffs)));
  EXPECT_THAT(heard->parts, testing::Contains(heard->buffs + 1));
}

}  // namespace
