/*
 * Plays through the friends screen: requests waiting for a reply, the paged list of friends, the
 * menu on a row, other players found by search, and friends from Facebook. Most tests change the
 * client's model first, then open the screen, press nodes by name and compare the rows, the menu
 * and the last request sent. The order matters, because the waiting requests decide which tab the
 * screen opens on: a test about friends clears buddyInvitations before it calls openFriends. The
 * last tests replace or open whole scenes to check where a fight leads back to.
 */
#include <algorithm>
#include <filesystem>

#include "client/client.h"
#include "client/friends/friends.h"
#include "client/player/system_buff.h"
#include "core/config/growth.h"
#include "core/constants/events/session.h"
#include "core/event_bus.h"
#include "platform/engine/drawable/label.h"
#include "platform/engine/render/image.h"
#include "platform/engine/resource/files.h"
#include "platform/engine/text/edit_box.h"
#include "screens/home/hub/home_layer.h"
#include "screens/social/friends/fb_friend_item_layer.h"
#include "screens/social/friends/friend_layer.h"
#include "screens/social/mail/write_mail_layer.h"
#include "tests/support/game/by_hand.h"
#include "ui/prompt/pop_menu_layer.h"
#include "ui/router/route_table.h"

namespace {

using sfs::Object;
using testing::ElementsAre;
using testing::IsEmpty;

// The veteran has 15 friends, 3001 to 3015, and two requests waiting, from 3101 and 3102.
class Friends : public ByHand {
 protected:
  void openFriends() {
    open(LayerId::Friend);
    settle();
  }
  // A page has ten rows and a row without a player has an empty name, so the size of the result is
  // the number of rows in use. Skipping the empty names also means that an index in the result is
  // a slot only while the used rows have no gap.
  static std::vector<std::string> names() {
    std::vector<std::string> shown;
    for (int slot = 0; slot < 10; ++slot) {
      if (std::string name = textOf(fmt::format("lab_name{}", slot)); !name.empty()) shown.push_back(name);
    }
    return shown;
  }
};

TEST_F(Friends, AWaitingRequestOpensItsTabWithABadge) {
  openFriends();
  EXPECT_THAT(names(), ElementsAre("Sigrun", "Torvald"));
  EXPECT_EQ(textOf("lab_page"), "1/1");
  EXPECT_EQ(textOf("lab_btnword"), button("btn_ignoreall"));
  EXPECT_THAT(texts(nodeNamed("btn_1")), testing::Contains("2"));

  // Rows count from 0, so this is the second request, the one from 3102. The reply 2 in the
  // request below stands for ignoring it.
  press("icon_role1");
  EXPECT_THAT(menu(), ElementsAre(button("btn_check"), button("btn_agree"), button("btn_ignore")));
  choose("btn_ignore");
  EXPECT_EQ(lastRequest("bud.reply"), (Object{{"reply", 2}, {"uid", 3102}}));
  EXPECT_THAT(names(), ElementsAre("Sigrun")) << "an ignored request is no longer drawn";
  EXPECT_THAT(texts(nodeNamed("btn_1")), testing::Contains("1"));

  // The server turns down the next reply with code 26. The row must go all the same, and the page
  // label must stay at 1/1 with no rows left instead of falling to zero pages.
  server.answerNext("bud.reply", R"({"ret": 26, "uid": "$uid"})");
  press("icon_role0");
  choose("btn_agree");
  EXPECT_THAT(names(), IsEmpty()) << "nor a refused one";
  EXPECT_EQ(textOf("lab_page"), "1/1");
}

TEST_F(Friends, PagesWrapAroundAndShrinkWithTheList) {
  // Without requests the screen opens on the friends: 15 of them fill one page of ten and a second
  // of five.
  model().friends.buddyInvitations.clear();
  openFriends();
  EXPECT_EQ(textOf("lab_page"), "1/2");
  EXPECT_EQ(names().size(), 10u);
  // Going up from the first page leads to the last one, 2 of 2.
  press("btn_up");
  EXPECT_EQ(textOf("lab_page"), "2/2");
  EXPECT_EQ(names().size(), 5u);
  EXPECT_EQ(textOf("icon_lv5"), "") << "an empty row shows no level";
  // The first press goes from page 2 round to page 1, the second on to page 2 again. That page
  // starts with the friend at index 10.
  press("btn_down");
  press("btn_down");
  EXPECT_EQ(textOf("lab_page"), "2/2");
  EXPECT_EQ(names().front(), client().friends.buddies[10].name);

  // Five removals leave ten friends, which fit on one page. The page on show, the second, no
  // longer exists, so the screen must fall back to the first.
  for (int uid = 3011; uid <= 3015; ++uid) receive("rec.budremove", fmt::format(R"({{"ret": null, "uid": {}}})", uid));
  EXPECT_EQ(textOf("lab_page"), "1/1");
  EXPECT_EQ(names().size(), 10u);
}

TEST_F(Friends, AMenuActsOnTheFriendWhoseRowOpenedItWhoeverLeavesMeanwhile) {
  model().friends.buddyInvitations.clear();
  openFriends();
  // A copy, taken before anyone leaves: the removals shift the list, and a reference to its fourth
  // place would then show somebody else.
  const LUser fourth = client().friends.buddies[3];
  press("icon_role3");
  // Somebody above the fourth row leaves while the menu is open. A menu that kept the row's index
  // would now remove the wrong friend, so the request below must carry the id of the friend it was
  // opened on.
  receive("rec.budremove", R"({"@": "earlierBuddyGone"})");
  ASSERT_NE(client().friends.buddies[2].id, 3003) << "the friends have moved up a row";
  choose("btn_del");
  EXPECT_EQ(lastRequest("bud.remove"), (Object{{"uid", fourth.id}}));
  EXPECT_EQ(sent("bud.remove"), 1u);
  EXPECT_FALSE(client().friends.getBuddyById(fourth.id));

  // This time the friend whose menu is open is the one who leaves, so the choice has nobody to act
  // on and must send no request.
  press("icon_role0");
  const int first = client().friends.buddies[0].id;
  receive("rec.budremove", fmt::format(R"({{"ret": null, "uid": {}}})", first));
  choose("btn_fight");
  EXPECT_EQ(sent("bud.fight"), 0u) << "one who has gone is not fought";
}

TEST_F(Friends, AFriendsMenuOffersWhatTheServerAndTheLevelAllow) {
  model().friends.buddyInvitations.clear();
  openFriends();
  model().systemBuff.team = true;
  model().systemBuff.present = false;
  // Team fights are switched on and only the level is one short, so the missing entry is due to
  // the level alone. The gift is missing because presents are switched off.
  setVariables({{"level", g_team_iReqLevel - 1}});
  press("icon_role0");
  EXPECT_THAT(menu(), ElementsAre(button("btn_check"), button("btn_pri_mail"), button("btn_del"), button("btn_fight")));

  setVariables({{"level", g_team_iReqLevel}});
  model().systemBuff.present = true;
  press("icon_role0");  // a touch outside the menu closes it
  press("icon_role0");
  EXPECT_THAT(menu(), ElementsAre(button("btn_check"), button("btn_pri_mail"), button("btn_del"), button("btn_fight"),
                                  button("btn_team_fight"), button("btn_gift")));
  // Kept as a copy for the two checks that follow: the letter must be addressed to this friend by
  // name, and the team fight must ask for the same friend by id.
  const LUser first = client().friends.buddies[0];
  choose("btn_pri_mail");
  settle();
  ASSERT_NE(shown<WriteMailLayer>(), nullptr);
  EXPECT_EQ(dynamic_cast<EditBox*>(nodeNamed("input_bg")->children().front())->text(), first.name);
  press("btn_close");

  press("icon_role0");
  choose("btn_team_fight");
  EXPECT_EQ(lastRequest("team.buddyfight"), (Object{{"uid", first.id}}));
}

TEST_F(Friends, OtherPlayersAreDrawnAtRandomOrFoundByName) {
  openFriends();
  // The waiting requests have already opened the tab of btn_1, so the test leaves it first. Coming
  // back is then a real change of tab.
  press("btn_0");
  // The result is dropped on purpose: the call stands before the press so that the next one is
  // about the events of that press.
  firedEvents();
  press("btn_1");
  EXPECT_THAT(firedEvents(), testing::Contains("new_info")) << "the home screen counts the requests again";
  press("btn_2");
  EXPECT_THAT(names(), ElementsAre("Ulric", "Vesna", "Wren", "Yrsa"));
  // With nothing typed, a search sends no request.
  press("btn_search");
  EXPECT_EQ(sent("sys.finduser"), 0u);
  tap("input_bg");
  type("Xena");
  // Another button is pressed between typing and searching, and the typed text must still go out
  // as the key.
  press("btn_0");
  press("btn_search");
  EXPECT_EQ(lastRequest("sys.finduser"), (Object{{"key", "Xena"}}));
  EXPECT_THAT(names(), ElementsAre("Xena"));
  press("icon_role0");
  // A player who is not yet a friend can be invited, but the menu has no entries for removing,
  // fighting or giving.
  EXPECT_THAT(menu(), ElementsAre(button("btn_check"), button("btn_friend"), button("btn_pri_mail")));
  choose("btn_friend");
  EXPECT_EQ(lastRequest("bud.invite"), (Object{{"uid", 3205}}));

  press("btn_random");
  EXPECT_EQ(sent("sys.randuser"), 2u) << "one on opening";
  EXPECT_EQ(names().size(), 4u);
}

TEST_F(Friends, TheSocialNetworksFriendsAreChosenForAnInvitation) {
  openFriends();
  EXPECT_FALSE(isShown("btn_3"));
  model().friends.facebookFriends = {
      {.pictureId = "a1", .name = "Ada"}, {.pictureId = "b2", .name = "Bo"}, {.pictureId = "c3", .name = "Cy"}};
  // No button of the screen leads to the social network's tab, which it keeps for later, so the test opens it.
  shown<FriendLayer>()->setCurTab(FriendLayer::Tab::Facebook);
  fire(event::facebookGetFriendsSuccess);
  frames(1);
  EXPECT_EQ(textOf("lab_fb_invite_count"), "0/3");
  // Nobody is chosen yet, so the invitation stops at a warning.
  press("btn_invite");
  EXPECT_EQ(shownWarning(), word("warningWord.plist", "fb_invite_list_null"));
  clearPrompts();

  const auto cells = sandbox::allShown<FBFriendItemLayer>();
  ASSERT_EQ(cells.size(), 3u);
  // The second cell starts where the first one ends, which puts both on the same line.
  EXPECT_EQ(cells[1]->position().x, cells[0]->width()) << "two to a line";
  // The same button chooses and takes back the choice. btn_choose2 is what shows while the friend
  // is chosen, and the count goes from 0 to 1 and back to 0.
  press(cells[1]->node("btn_choose1"));
  EXPECT_EQ(textOf("lab_fb_invite_count"), "1/3");
  EXPECT_TRUE(cells[1]->node("btn_choose2")->visible());
  press(cells[1]->node("btn_choose1"));
  EXPECT_EQ(textOf("lab_fb_invite_count"), "0/3");
}

TEST_F(Friends, AFriendOfTheSocialNetworkShowsThePictureThatTheJavaSideKept) {
  openFriends();
  const std::filesystem::path folder = engine::files::writableFolder() / "facebookHead";
  std::filesystem::create_directories(folder);
  // Only Bo gets a picture, under his pictureId with .png added. Ada has no file, so her head must
  // stay without a child while his gets one sprite.
  ASSERT_TRUE(engine::writePng(engine::Image::blank(8, 8), (folder / "b2.png").string()));
  model().friends.facebookFriends = {{.pictureId = "a1", .name = "Ada"}, {.pictureId = "b2", .name = "Bo"}};
  shown<FriendLayer>()->setCurTab(FriendLayer::Tab::Facebook);
  fire(event::facebookGetFriendsSuccess);
  frames(1);

  const auto cells = sandbox::allShown<FBFriendItemLayer>();
  ASSERT_EQ(cells.size(), 2u);
  EXPECT_EQ(cells[0]->node("icon_head")->childCount(), 0u);
  ASSERT_EQ(cells[1]->node("icon_head")->childCount(), 1u);
  const auto* picture = dynamic_cast<const Sprite*>(cells[1]->node("icon_head")->children().front());
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->pictureName(), (folder / "b2.png").string());
  std::filesystem::remove_all(folder);
}

TEST(FacebookPictures, OnlyAPlainFileNameIsLookedFor) {
  EXPECT_EQ(facebookPicturePath("ab_C-1"), (engine::files::writableFolder() / "facebookHead" / "ab_C-1.png").string());
  // Letters, digits, an underscore and a hyphen made a path above. A slash, a dot, a space or no
  // text at all gives an empty path, so an id such as ../records cannot lead out of the folder.
  for (const char* id : {"", "../records", "a/b", "a.b", "..", "a b"}) EXPECT_EQ(facebookPicturePath(id), "") << id;
}

TEST_F(Friends, AFightWithAFriendIsPlayedAndLeadsBackToTheFriends) {
  std::vector<SceneId> origins;
  // An empty scene takes the place of the battle and notes the origin it was opened with, so the
  // test sees where the fight would return to without playing it.
  routeTable().replace(SceneId::Battle, [&origins](SceneId origin) {
    origins.push_back(origin);
    return make<Scene>();
  });
  model().friends.buddyInvitations.clear();
  openFriends();
  press("icon_role0");
  choose("btn_fight");
  settle();
  EXPECT_EQ(lastRequest("bud.fight"), (Object{{"uid", 3001}}));
  EXPECT_THAT(origins, ElementsAre(SceneId::Friend));
}

TEST_F(Friends, AFriendsFightReturnsToTheFriendsOverTheHomeScreen) {
  // Opened as a scene and not as a layer, the friends come with the home screen beneath them. It
  // is hidden until they close.
  open(SceneId::Friend);
  FriendLayer* friends = waitFor<FriendLayer>();
  ASSERT_NE(friends, nullptr);
  settle();
  EXPECT_TRUE(friends->visibleInTree());
  EXPECT_FALSE(shown<HomeLayer>()) << "covered while the friends show";
  press("btn_close");
  EXPECT_TRUE(shown<HomeLayer>());
}

}  // namespace
