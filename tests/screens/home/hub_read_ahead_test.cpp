#include <gmock/gmock.h>

#include "client/client.h"
#include "client/player/system_buff.h"
#include "screens/social/chat/chat_previews.h"
#include "tests/screens/home/hub_fixture.h"
#include "tests/support/ui/read_ahead.h"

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

}  // namespace
