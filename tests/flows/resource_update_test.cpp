// The resource update of the start screen, with real zip files over real HTTP.

#include <sys/stat.h>

#include "core/store/record.h"
#include "platform/engine/render/image.h"
#include "platform/engine/render/texture_cache.h"
#include "platform/engine/resource/files.h"
#include "sandbox/paths.h"
#include "sandbox/server/web/zip.h"
#include "startup/sign_in/main_login_layer.h"
#include "startup/update/package.h"
#include "startup/update/update_view.h"
#include "tests/support/engine/canvas.h"
#include "tests/support/game/first_screens.h"

namespace {

using std::filesystem::exists;
using testing::ElementsAre;
using testing::SizeIs;

class ResourceUpdate : public FirstScreens {
 protected:
  static std::string installedVersion() { return Record("AMPublicConfig").getStringForKey("current-version-code"); }

  // The text goes into the plist as it is, so it must hold no characters that XML reserves, such
  // as an ampersand.
  static std::map<std::string, std::string> motto(std::string_view text) {
    return {{"word/", ""},
            {"word/en.lproj/loginWord.plist", plistText(fmt::format("<key>motto</key><string>{}</string>", text))}};
  }

  // Waits for the alert, then checks that the failure changed nothing: the version is still the
  // one from before any update, and no package file stays behind. It therefore fits only the time
  // before the first update has succeeded.
  void expectAlert(std::string_view wordKey = "check_net") {
    waitUntil([] { return !shownWarning().empty(); });
    EXPECT_EQ(shownWarning(), word("autoUpdateWord.plist", wordKey));
    EXPECT_EQ(installedVersion(), "2014032401");
    EXPECT_FALSE(exists(folder.path() / "update-package.zip"));
  }

  // Confirming the alert is what starts the next attempt, so a test calls this once for each
  // failure it has queued.
  void expectAlertAndRetry(std::string_view wordKey = "check_net") {
    expectAlert(wordKey);
    confirm();
  }
};

TEST_F(ResourceUpdate, TwoPackagesInARowAreCountedAndTheirWordsShow) {
  server.publishUpdate("2014040101", motto("The first news"));
  server.publishUpdate("2014050101", motto("The later news"));
  launch();
  std::vector<std::string> counters;
  // The counters are gone once the login layer shows, so they are collected on each check of the
  // wait, and only while the update view is up.
  waitUntil([&] {
    for (const std::string& text : shown<UpdateView>() ? texts() : std::vector<std::string>()) {
      // A counter stays up over many checks, so one equal to the last collected is skipped.
      if (text.ends_with("/2)") && (counters.empty() || counters.back() != text)) counters.push_back(text);
    }
    return shown<MainLoginLayer>() != nullptr;
  });

  EXPECT_THAT(counters, ElementsAre(" (1/2)", " (2/2)"));
  EXPECT_THAT(texts(), testing::Contains("The later news"));
  // The last version request already names the first package's version, so none followed the
  // second package.
  EXPECT_EQ(lastRequest("web.version"),
            (sfs::Object{{"game", "9"}, {"gp", "1"}, {"obbVersion", "1_0"}, {"ver", "2014040101"}}));

  // A second launch must find both packages installed and download neither again.
  relaunch();
  waitFor<MainLoginLayer>();
  EXPECT_THAT(server.received("web.package"), SizeIs(2));
  EXPECT_EQ(installedVersion(), "2014050101");
}

// The progress view shows the bar's track as the package comes in, so its old size is known when the new one lands.
TEST_F(ResourceUpdate, APictureThatAnUpdateReplacesWithAnotherSizeIsShownAtItsNewSize) {
  const std::string picture = "images/loading/loading-1.png";
  const engine::Color4 green{0, 160, 0, 255};
  EXPECT_TRUE(engine::writePng(plainImage(37, 23, green), (folder.path() / "new-track.png").string()));
  server.publishUpdate("2014040101",
                       {{"images/", ""}, {"images/loading/", ""}, {picture, folder.read("new-track.png")}});
  launch();
  // The old picture has to be in the cache before the package lands; otherwise there would be no
  // old size to go stale.
  waitUntil([] { return engine::textureCache().find("images/loading/loading-1.png") != nullptr; });
  const engine::Size before = engine::textureCache().find(picture)->size();
  waitFor<MainLoginLayer>();
  frames(2);
  engine::textureCache().dropUnused();
  // Unless the old texture is really gone, the load below could return it without reading the new
  // file.
  ASSERT_FALSE(engine::textureCache().find(picture));

  const engine::TexturePtr track = engine::textureCache().load(picture);
  engine::textureCache().decodeAsync(*track);
  waitUntil([&] { return !track->awaitsDecoding(); });
  // Guards the test itself: if the old picture were also 37 by 23, the size check below would
  // prove nothing.
  EXPECT_NE(before, (engine::Size{37, 23}));
  EXPECT_EQ(track->size(), (engine::Size{37, 23}));
  // Pixels count from zero, so this is the last one of a picture of 37 by 23.
  EXPECT_THAT(track->image().pixel(36, 22), isAbout(green));
}

TEST_F(ResourceUpdate, ACutOffCorruptOrHostilePackageIsFetchedAgain) {
  server.publishUpdate("2014040101", motto("Sound at last"));
  std::string corrupt = sandbox::zipOf({{"a.txt", "a text that is to be damaged"}});
  // A local zip header takes 30 bytes and the name a.txt five more, so without an extra field the
  // data starts at index 35 and the flipped bit damages its sixth byte.
  corrupt[40] ^= 1;
  server.answerNext("web.package", {{"!drop", true}});
  server.answerNext("web.package", {{"!body", corrupt}});
  // The harmless entry stands before the forbidden one, so the check for a.txt at the end shows
  // that a refused package leaves nothing of itself, not even its good entries.
  server.answerNext("web.package", {{"!body", sandbox::zipOf({{"a.txt", "harmless"}, {"base_", "mine"}})}});
  launch();
  for (int failure = 0; failure < 3; ++failure) expectAlertAndRetry();

  waitFor<MainLoginLayer>();
  EXPECT_THAT(texts(), testing::Contains("Sound at last"));
  // Each retry fetches the package again on the strength of the first version reply.
  EXPECT_THAT(server.received("web.version"), SizeIs(1));
  EXPECT_FALSE(exists(folder.path() / "a.txt"));
}

TEST_F(ResourceUpdate, ADownloadThatFailsLeavesNoPackageAndSaysWhenStorageIsFull) {
  server.publishUpdate("2014040101", motto("Room again"));
  server.answerNext("web.package", {{"!status", 503}});
  launch();
  // The alert is left unconfirmed here, so that the link below is in place before the next attempt
  // opens the file.
  expectAlert();

  // A device that has no room left refuses every byte of the package.
  std::filesystem::create_symlink("/dev/full", folder.path() / "update-package.zip");
  confirm();
  // A link left behind would fail the check for the package file, since exists follows it to the
  // device. With the link removed, the next attempt writes a real file and succeeds.
  expectAlertAndRetry("storage_full");

  waitFor<MainLoginLayer>();
  EXPECT_THAT(texts(), testing::Contains("Room again"));
  EXPECT_EQ(installedVersion(), "2014040101");
}

TEST_F(ResourceUpdate, ADownloadThatStallsEndsInTheAlertAfterAMinuteAndIsFetchedAgain) {
  server.publishUpdate("2014040101", motto("Moving again"));
  server.answerNext("web.package", {{"!stall", true}});
  launch();
  // The wait below must count from the request for the package, not from the launch.
  waitUntil([&] { return !server.received("web.package").empty(); });
  // Five seconds short of the full window there must be no alert yet; the wait is expected to run
  // out.
  EXPECT_FALSE(driver.waitUntil([] { return !shownWarning().empty(); }, DownloadPace::windowSeconds - 5));
  expectAlertAndRetry();

  waitFor<MainLoginLayer>();
  EXPECT_THAT(texts(), testing::Contains("Moving again"));
}

TEST_F(ResourceUpdate, AStalledDownloadIsToldFromASlowOne) {
  struct Case {
    const char* what;
    double bytesPerSecond;
    double movingSeconds;
    double stalledAfter;  ///< 0: never, within the ten minutes looked at
  };
  // A stall shows a full minute after the last sufficient progress: the quick download moves for
  // 90 seconds and is given up at 150. At half a byte a second only 30 bytes come in a minute,
  // which counts as standing still, while 1.5 a second brings 90 and passes.
  const Case cases[] = {
      {"slow but steady", 1.5, 600, 0},
      {"slower than a byte a second", 0.5, 600, 60},
      {"quick, and then nothing", 10'000, 90, 150},
      {"nothing from the start", 0, 0, 60},
  };
  for (const Case& pace : cases) {
    DownloadPace watch;
    double stalledAt = 0;
    for (int second = 1; second <= 600 && stalledAt == 0; ++second) {
      // This is the total so far, not the bytes of this second; it stops growing once the moving
      // seconds are over.
      const double bytes = pace.bytesPerSecond * std::min<double>(second, pace.movingSeconds);
      if (watch.hasStalled(1, bytes)) stalledAt = second;
    }
    EXPECT_EQ(stalledAt, pace.stalledAfter) << pace.what;
  }
}

TEST_F(ResourceUpdate, AVersionReplyThatLeadsNowhereIsAskedForAgain) {
  // The last reply offers the version that is already installed, so following it would bring
  // nothing new. Once these are used up, the server's usual reply lets the game through.
  const char* const replies[] = {
      R"({"!status": 503})",
      R"({"!body": "<html>"})",
      R"({"newversion": ""})",
      R"({"newversion": "2014050101", "version": "2014040101", "url": ""})",
      R"({"newversion": "2014050101", "version": "2014032401", "url": "http://127.0.0.1:1/same.zip"})",
  };
  for (const char* reply : replies) server.answerNext("web.version", reply);
  launch();
  for (std::size_t failure = 0; failure < std::size(replies); ++failure) {
    expectAlertAndRetry();
    // None of these replies may get as far as the progress view.
    EXPECT_FALSE(shown<UpdateView>());
  }
  EXPECT_TRUE(waitFor<MainLoginLayer>());
}

TEST_F(ResourceUpdate, GoesOnFromTheOlderRecordAndPastAFailedUnpacking) {
  Record("AMConfig").setStringForKey("current-version-code", "2014033001");
  javaSide().unpackingWorks = false;
  launch();
  waitFor<MainLoginLayer>();
  EXPECT_EQ(lastRequest("web.version").getOr<std::string>("ver"), "2014033001");
  EXPECT_EQ(lastRequest("web.version").getOr<std::string>("gp"), "0");
  // The older record has to be gone once its version has been taken over.
  EXPECT_FALSE(Record::exists("AMConfig"));
  EXPECT_EQ(Record("AppInstallInfo").getStringForKey("version"), "1.0");

  relaunch();
  waitFor<MainLoginLayer>();
  // The calls of both launches are counted together: the failed unpacking is not tried again, as
  // the install version was recorded in spite of it.
  EXPECT_THAT(javaSide().calls("enterUncompObb"), SizeIs(1));
}

TEST_F(ResourceUpdate, NoEntryReachesOutsideTheFolderOrTheGamesOwnFiles) {
  // The package lies one folder down, so an entry that climbs out by one step would land in the
  // test's own folder, where the checks below can see it.
  const auto unpacks = [&](const std::string& zip) {
    folder.write("inner/update-package.zip", zip);
    return uncompZip(folder.path() / "inner", {});
  };
  // Besides paths that lead out, these are names the game keeps for itself, also in another case
  // or behind a dot. Each part of the last name would do as a file name; together they make 602
  // characters.
  const std::string hostileNames[] = {
      "../outside",
      "ui/../../outside",
      (folder.path() / "outside").string(),
      "./info_",
      "1001mail_",
      "config_bak",
      "INFO_2_/x",
      "record.key",
      "update-package.zip",
      std::string(200, 'a') + '/' + std::string(200, 'b') + '/' + std::string(200, 'c')};
  for (const std::string& name : hostileNames) EXPECT_FALSE(unpacks(sandbox::zipOf({{name, "x"}}))) << name;

  // The last byte of an entry's attributes in the directory holds its kind.
  std::string link = sandbox::zipOf({{"link", "/etc"}});
  // The attributes are the four bytes from offset 38 of a directory record, lowest first, so
  // offset 41 holds the top byte of the Unix mode: 0xA0 for a symbolic link.
  link[link.find("PK\1\2") + 41] = static_cast<char>(S_IFLNK >> 8);
  EXPECT_FALSE(unpacks(link));
  EXPECT_TRUE(std::filesystem::is_empty(folder.path() / "inner"));
  EXPECT_FALSE(exists(folder.path() / "outside"));

  // Two dots inside a name are no step upwards, and a trailing underscore alone does not make a
  // name forbidden.
  EXPECT_TRUE(unpacks(sandbox::zipOf({{"configXml/a..b_", std::string(20000, 'x')}})));
  EXPECT_THAT(folder.read("inner/configXml/a..b_"), SizeIs(20000));
}

// The downloads are searched before the pack: what a package brings answers names that the frames before found in the
// pack, or nowhere.
TEST_F(ResourceUpdate, WhatAPackageBringsIsFoundByTheNextFrame) {
  const std::string replaced = "images/loading/loading-1.png";
  const auto foundInAFrameAt = [](std::string_view name) {
    const engine::files::FindOnce frame;
    return engine::files::find(name).value_or("").string();
  };
  // Both lookups come before the unpacking on purpose: an answer remembered from them, even that a
  // name is nowhere, would make the checks after it fail.
  EXPECT_EQ(foundInAFrameAt(replaced), (sandbox::packFolder() / replaced).string());
  EXPECT_FALSE(foundInAFrame("images/news.png"));
  folder.write("update-package.zip", sandbox::zipOf({{replaced, "new"}, {"images/news.png", "new"}}));
  EXPECT_TRUE(uncompZip(folder.path(), {}));
  EXPECT_EQ(foundInAFrameAt(replaced), (folder.path() / replaced).string());
  EXPECT_TRUE(foundInAFrame("images/news.png"));
}

TEST_F(ResourceUpdate, DescribesSizes) {
  const std::string caption = word("autoUpdateWord.plist", "update_progress");
  // A size as small as 100 bytes adds nothing to the caption; 512000 bytes are 500.0K, since a K
  // is 1024.
  EXPECT_EQ(UpdateView::getZipInfoDescription(100), caption);
  EXPECT_EQ(UpdateView::getZipInfoDescription(500 * 1024), caption + " 500.0K");
  EXPECT_EQ(UpdateView::getZipInfoDescription(2 * 1024 * 1024), caption + " 2.0M");
}

}  // namespace
