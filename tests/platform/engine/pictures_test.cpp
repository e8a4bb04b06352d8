/*
 * Follows pictures from their encoded bytes through the texture and frame caches to sprites,
 * animations, progress bars and particles. The helpers encode small pictures and write them into a
 * mounted temporary folder, from which the caches read them by name. Decoding runs on other
 * threads and its completions come in while frames run, so the asynchronous tests drive frames
 * until the answers are there. Listeners for the log and for missing files collect what is
 * reported, and a log listener is put back before the strings it writes to go.
 */
#include <cstdio>
// The library's header needs <cstdio> before it.
#include <jpeglib.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <thread>

#include "platform/engine/action/actions.h"
#include "platform/engine/action/sprite_actions.h"
#include "platform/engine/base/log.h"
#include "platform/engine/base/service.h"
#include "platform/engine/drawable/particles.h"
#include "platform/engine/drawable/progress.h"
#include "platform/engine/drawable/sprite.h"
#include "platform/engine/render/frame_cache.h"
#include "platform/engine/render/texture_cache.h"
#include "tests/support/engine/canvas.h"
#include "tests/support/engine/temp_folder.h"

namespace engine {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr Color4 orange{200, 100, 0, 255};

// Takes the picture by value because libjpeg wants its rows through a pointer to bytes that are
// not const.
std::string jpegOf(Image image) {
  jpeg_compress_struct jpeg{};
  jpeg_error_mgr errors{};
  jpeg.err = jpeg_std_error(&errors);
  jpeg_create_compress(&jpeg);
  // A picture has to encode to at most 4096 bytes: libjpeg goes on in a buffer of its own once
  // this one is full, while the result is cut from `contents`.
  std::string contents(4096, '\0');
  auto* buffer = reinterpret_cast<unsigned char*>(contents.data());
  // Holds the room in the buffer at first and, once the compression is finished, the number of
  // bytes written.
  unsigned long size = contents.size();
  jpeg_mem_dest(&jpeg, &buffer, &size);
  jpeg.image_width = image.width;
  jpeg.image_height = image.height;
  jpeg.input_components = Image::bytesPerPixel;
  // The colour space has to be set before `jpeg_set_defaults`, which chooses the settings of the
  // file by it. JPEG has no alpha, so that byte is not stored.
  jpeg.in_color_space = JCS_EXT_RGBA;
  jpeg_set_defaults(&jpeg);
  jpeg_start_compress(&jpeg, TRUE);
  for (int y = 0; y < image.height; ++y) {
    JSAMPROW row = &image.bytes[image.offsetOf(0, y)];
    jpeg_write_scanlines(&jpeg, &row, 1);
  }
  jpeg_finish_compress(&jpeg);
  jpeg_destroy_compress(&jpeg);
  return contents.substr(0, size);
}

// Writes the values in the order of their keys and does not escape them, so they must not contain
// `&` or `<`. Numbers go in as strings too, since a leaf is read as a number from its text.
std::string entries(const std::map<std::string, std::string>& values) {
  std::string text;
  for (const auto& [key, value] : values) text += fmt::format("<key>{}</key><string>{}</string>", key, value);
  return text;
}

class Pictures : public RunningScene {
 protected:
  // Writes an empty file first to get its full path, then the PNG over it, and returns the encoded
  // bytes so that a test can damage them.
  std::string writePicture(const std::string& name, const Image& image) {
    EXPECT_TRUE(writePng(image, folder.write(name, "")));
    return folder.read(name);
  }

  void expectMisses() {
    setMissListener([this](std::string_view miss) { misses.emplace_back(miss); });
  }

  MountedFolder folder;
  std::vector<std::string> misses;
};

TEST_F(Pictures, FilesDecodeToPremultipliedPixelsWhateverTheirExtension) {
  // Premultiplied: at alpha 128 a red of 128 is full red, and it has to come back as 128, not
  // doubled or halved.
  writePicture("half.png", plainImage(3, 2, {128, 64, 0, 128}));
  folder.write("photo.png", jpegOf(plainImage(16, 8, orange)));

  EXPECT_EQ(textureCache().load("half.png")->size(), (Size{3, 2}));
  EXPECT_EQ(textureCache().load("half.png")->image().pixel(2, 1), (Color4{128, 64, 0, 128}));
  // JPEG loses a little of the colour, hence only about the same. The last pixel is read, so a
  // picture cut short would show.
  EXPECT_THAT(textureCache().load("photo.png")->image().pixel(15, 7), isAbout(orange));
}

TEST_F(Pictures, ADamagedFileIsLoggedByNameAndGivesNoSprite) {
  const std::string png = writePicture("whole.png", plainImage(8, 8, orange));
  const std::string jpeg = jpegOf(paintedImage(32, 32, [](int x, int y) { return (x + y) % 3 ? orange : Color4(); }));
  // A well-formed PNG of 5000 pixels at 4 bytes each, to be refused for its width.
  const std::string widePng = writePicture("wide.png", {5000, 1, Pixels(20000)});
  // Five bytes after the start of the frame marker, past the marker, the length and the precision,
  // come height and width with two bytes each. Both become 0xf0f0, which is 61680, while the data
  // is still that of 32 x 32.
  const std::string hugeJpeg = std::string(jpeg).replace(jpeg.find("\xff\xc0") + 5, 4, "\xf0\xf0\xf0\xf0");
  // Changes a byte of the compressed data, four bytes past the chunk's name, so that the chunk no
  // longer fits its checksum.
  const std::string flippedPng = std::string(png).replace(png.find("IDAT") + 8, 1, "?");

  // The PNG's end chunk takes 12 bytes, so cutting off 20 also damages the chunk before it. The 9
  // bytes are the signature and one more.
  for (const std::string& contents : {std::string(), png.substr(0, 9), png.substr(0, png.size() - 20), flippedPng,
                                      widePng, jpeg.substr(0, 30), jpeg.substr(0, jpeg.size() - 40), hugeJpeg}) {
    std::string log;
    const LogListener earlier = setLogListener([&](std::string_view line) { log += line; });
    // The name stays the same for all eight contents. A failure remembered under it would leave
    // the later rounds without a log line.
    folder.write("bad.png", contents);
    EXPECT_FALSE(Sprite::create("bad.png")) << contents.size();
    EXPECT_THAT(log, HasSubstr("bad.png"));
    EXPECT_FALSE(decodeImage(contents, "bad.png")) << contents.size();
    // `log` lives for one round only, so the listener that refers to it must go before the round
    // ends.
    setLogListener(earlier);
  }
}

TEST_F(Pictures, AMissingPictureIsReportedExceptToAProbe) {
  expectMisses();
  EXPECT_FALSE(textureCache().exists("a.png"));
  EXPECT_FALSE(Sprite::create("b.png"));
  // Gives a sprite without a size instead of null, but the miss is reported as it is for `create`.
  EXPECT_EQ(Sprite::createOrEmpty("c.png")->size(), Size());
  EXPECT_THAT(misses, ElementsAre(HasSubstr("b.png"), HasSubstr("c.png")));
}

TEST_F(Pictures, AKeyKeepsItsFirstTextureUntilNothingUsesIt) {
  TexturePtr first = textureCache().add("key", plainImage(1, 1, orange));
  // The second picture is ignored, although its size differs: whoever holds the first texture
  // keeps sharing it with later callers.
  EXPECT_EQ(textureCache().add("key", plainImage(2, 2, orange)), first);
  textureCache().dropUnused();
  // No file has this name, so the load can only be answered by what the cache still holds.
  EXPECT_EQ(textureCache().load("key"), first);
  first.reset();
  textureCache().dropUnused();
  EXPECT_FALSE(textureCache().find("key"));
}

// A few hundred lines are a frame's work to write, so the main thread only tells them.
TEST_F(Pictures, TheContentsGoToTheLogInOrderFromAnotherThread) {
  // Guards the lines and the flag, which the listener changes on another thread while this one
  // polls them.
  std::mutex mutex;
  std::vector<std::string> lines;
  bool onMainThread = false;
  // `main` is set when the listener is made, on the main thread, and not when a line arrives.
  const LogListener earlier = setLogListener([&, main = std::this_thread::get_id()](std::string_view line) {
    const std::scoped_lock lock(mutex);
    lines.emplace_back(line);
    onMainThread = onMainThread || std::this_thread::get_id() == main;
  });
  const TexturePtr kept = textureCache().add("kept", plainImage(16, 16, orange));
  textureCache().logContents();
  const auto told = [&] {
    const std::scoped_lock lock(mutex);
    // The summary with the total size comes last, so a line with this ending means that all are
    // in.
    return !lines.empty() && lines.back().ends_with(" kB");
  };
  // Gives up after ten seconds, so that a summary that never comes fails the checks below instead
  // of hanging the run.
  for (const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
       !told() && std::chrono::steady_clock::now() < until;)
    std::this_thread::yield();
  setLogListener(earlier);
  EXPECT_THAT(lines, Contains("texture kept: 16 x 16, 1 users"));
  EXPECT_THAT(lines.back(), HasSubstr(" textures, "));
  EXPECT_FALSE(onMainThread);
}

TEST_F(Pictures, AsynchronousLoadsCompleteOnTheMainThreadAlsoWhenTheyFail) {
  expectMisses();
  writePicture("a.png", plainImage(4, 4, orange));
  std::map<std::string, TexturePtr> results;
  for (const char* path : {"absent.png", "a.png"}) {
    textureCache().loadAsync(path, [&, path, mainThread = std::this_thread::get_id()](TexturePtr texture) {
      EXPECT_EQ(std::this_thread::get_id(), mainThread);
      results.emplace(path, std::move(texture));
    });
  }
  // Even the missing file is answered later and not from inside `loadAsync`, so a caller can
  // finish its own set-up first.
  EXPECT_TRUE(results.empty());
  while (results.size() < 2) frames(1);
  EXPECT_FALSE(results["absent.png"]);
  ASSERT_TRUE(results["a.png"]);
  EXPECT_EQ(textureCache().find("a.png"), results["a.png"]);
  EXPECT_FALSE(results["a.png"]->awaitsDecoding());
  EXPECT_THAT(misses, ElementsAre(HasSubstr("absent.png")));

  // This request is still open when the services end. Its completion must be dropped, since what
  // it refers to may be gone by then.
  textureCache().loadAsync("absent.png", [](TexturePtr) { ADD_FAILURE() << "completed after the shutdown"; });
  shutDownServices();
}

// The rows of a long list that show one icon ask for it each: it is read and decoded once, and each hears of it, in
// the order they asked. A read ahead of the same files is a reading of its own, since it reports nothing missing.
TEST_F(Pictures, ManyWhoAskForOnePictureAtOnceHaveItReadOnce) {
  expectMisses();
  writePicture("icon.png", plainImage(4, 4, orange));
  std::vector<std::pair<std::string, TexturePtr>> answers;
  // Each completion keeps its own copy of the asker's name, since it runs long after this call.
  const auto answer = [&](std::string who) {
    return [&, who](TexturePtr texture) { answers.emplace_back(who, texture); };
  };
  for (const char* who : {"first", "second", "third"}) {
    textureCache().loadAsync("icon.png", answer(who));
    textureCache().loadAsync("absent.png", answer(who));
  }
  textureCache().readAheadAsync({"icon.png", "absent.png"}, answer("ahead"));
  while (answers.size() < 8) frames(1);
  // All eight answers, from four askers for two files each, are in by now. Two more frames would
  // bring to light one that is given twice.
  frames(2);
  ASSERT_EQ(answers.size(), 8u);
  const TexturePtr icon = textureCache().find("icon.png");
  ASSERT_TRUE(icon);
  std::vector<std::string> ofIcon, ofAbsent;
  for (const auto& [who, texture] : answers) {
    if (texture) EXPECT_EQ(texture, icon);
    // A null texture can only stand for the absent file here. The answers of the read ahead stay
    // out of the order, which is promised among the loads alone.
    if (who != "ahead") (texture ? ofIcon : ofAbsent).push_back(who);
  }
  EXPECT_THAT(ofIcon, ElementsAre("first", "second", "third"));
  EXPECT_THAT(ofAbsent, ElementsAre("first", "second", "third"));
  EXPECT_EQ(std::ranges::count(answers, std::pair<std::string, TexturePtr>("ahead", icon)), 1);
  // Read once for the loads, which report what is missing, and once for the read ahead, which does not.
  EXPECT_THAT(misses, ElementsAre(HasSubstr("absent.png")));
}

// A layout's list names pictures that a release may lack: the decoders find that out, and nobody hears of it.
TEST_F(Pictures, PicturesReadAheadMayBeMissingOrEmptyWithoutAWord) {
  expectMisses();
  std::string log;
  const LogListener earlier = setLogListener([&](std::string_view line) { log += line; });
  writePicture("a.png", plainImage(4, 4, orange));
  writePicture("held.png", plainImage(2, 2, orange));
  folder.write("empty.png", "");
  const TexturePtr held = textureCache().load("held.png");
  // `load` can leave the pixels for later; asking for the image has them decoded now, so the read
  // ahead meets a finished texture and must hand over this very one.
  held->image();

  std::map<std::string, TexturePtr> results;
  const std::vector<std::string> paths{"absent.png", "empty.png", "a.png", "held.png"};
  std::size_t completions = 0;
  textureCache().readAheadAsync(paths, [&](TexturePtr texture) {
    // Counts the failures too: four paths give four completions but only two textures.
    ++completions;
    // `std::move` is a mere cast here. The pointer is taken inside `emplace`, after `name()` has
    // been called on it.
    if (texture) results.emplace(texture->name(), std::move(texture));
  });
  EXPECT_EQ(completions, 0u);
  while (completions < paths.size()) frames(1);
  EXPECT_EQ(results.size(), 2u);
  EXPECT_EQ(results["held.png"], held);
  ASSERT_TRUE(results["a.png"]);
  EXPECT_FALSE(results["a.png"]->awaitsDecoding());
  EXPECT_EQ(textureCache().find("a.png"), results["a.png"]);
  EXPECT_THAT(misses, testing::IsEmpty());
  EXPECT_EQ(log, "");
  setLogListener(earlier);
}

// A loading scene has a couple of hundred pictures decoded at once. A frame takes in their completions for a share of
// its own work and leaves the rest to the next frames, but takes in one at least, so that all of them come.
TEST_F(Pictures, AFrameTakesInDecodedPicturesForAShareOfItsWorkAndLeavesTheRestToTheNext) {
  // Reads `count` pictures ahead, keeps the main thread busy for `each` in every completion and
  // returns the number of the frame in which each one came.
  const auto decoded = [this](int count, std::chrono::microseconds each) {
    std::vector<std::string> paths;
    for (int i = 0; i < count; ++i) {
      // The time is part of the path, as in `1000us/0.png` and `0us/0.png`, so the second batch
      // does not find the first one's textures in the cache.
      paths.push_back(fmt::format("{}us/{}.png", each.count(), i));
      writePicture(paths.back(), plainImage(2, 2, orange));
    }
    // Shared with the completion, so that one which comes after this helper has returned still has
    // a list to write to.
    auto frameOfEach = std::make_shared<std::vector<std::uint64_t>>();
    textureCache().readAheadAsync(paths, [frameOfEach, each](const TexturePtr& texture) {
      EXPECT_TRUE(texture && !texture->awaitsDecoding());
      for (const auto until = std::chrono::steady_clock::now() + each; std::chrono::steady_clock::now() < until;) {
      }
      frameOfEach->push_back(director().frameCount());
    });
    while (textureCache().isDecoding()) std::this_thread::yield();
    // At least one completion comes in a frame, so `count` frames must be enough for all of them.
    for (int frame = 0; frame < count && frameOfEach->size() < paths.size(); ++frame) frames(1);
    EXPECT_EQ(frameOfEach->size(), paths.size());
    return *frameOfEach;
  };

  // Each of these takes longer than the share.
  const std::uint64_t first = director().frameCount() + 1;
  // Six completions of 1 ms go one to a frame, so they take six frames in a row, beginning with
  // the next one.
  EXPECT_THAT(decoded(6, std::chrono::milliseconds(1)),
              ElementsAre(first, first + 1, first + 2, first + 3, first + 4, first + 5));
  // Those that take next to nothing go many to a frame.
  const std::vector<std::uint64_t> light = decoded(40, {});
  // Fewer than 40 frames for 40 completions means that some frame took in two or more. How many
  // fit depends on the machine, so no exact number is asked for.
  EXPECT_LT(light.back() - light.front() + 1, light.size());
}

// A picture that is decoded and waits for a frame to take it in is not read again by a load on the main thread: the
// load has its pixels, and its completion comes in its turn with the same texture.
TEST_F(Pictures, ALoadTakesThePixelsOfADecodedPictureThatWaitsForAFrame) {
  const std::vector<std::string> paths{"a.png", "b.png", "c.png"};
  for (const std::string& path : paths) writePicture(path, plainImage(2, 2, orange));
  auto completed = std::make_shared<std::map<std::string, TexturePtr>>();
  textureCache().readAheadAsync(paths, [completed](TexturePtr texture) {
    // Longer than a frame's share for pictures, so that one frame takes in one.
    for (const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(1);
         std::chrono::steady_clock::now() < until;) {
    }
    completed->emplace(texture->name(), std::move(texture));
  });
  while (textureCache().isDecoding()) std::this_thread::yield();
  frames(1);
  ASSERT_EQ(completed->size(), 1u);
  // Which picture came first is left open, so one is chosen that has not completed: `b.png` if
  // `a.png` has, otherwise `a.png`.
  const std::string waiting = completed->contains("a.png") ? "b.png" : "a.png";
  // Stays unchanged if the load below uses the pixels that are waiting instead of going to the
  // file.
  const std::size_t readBefore = textureCache().filesReadInPlace();

  const TexturePtr loaded = textureCache().load(waiting);
  ASSERT_TRUE(loaded);
  EXPECT_FALSE(loaded->awaitsDecoding());
  EXPECT_THAT(loaded->image().pixel(1, 1), isAbout(orange));
  EXPECT_EQ(textureCache().filesReadInPlace(), readBefore);
  // Two pictures are left and each fills a frame's share, so they need two frames, also the one
  // that was loaded meanwhile.
  frames(2);
  EXPECT_EQ(completed->size(), 3u);
  EXPECT_EQ((*completed)[waiting], loaded);
}

// A screen that was built while its pictures were still being decoded holds textures without pixels, which the
// decoding then fills; one that has gone meanwhile gets nothing.
TEST_F(Pictures, DecodedPixelsGoToTheTextureMadeMeanwhileAndNotToOneThatHasGone) {
  writePicture("early.png", plainImage(4, 4, orange));
  writePicture("gone.png", plainImage(4, 4, orange));
  folder.write("photo.jpg", jpegOf(plainImage(16, 8, orange)));
  bool loaded = false;
  textureCache().loadAsync("early.png", [&](TexturePtr) { loaded = true; });
  // No frame has run since the request, so its pixels cannot have been taken in yet and the
  // texture is made without them.
  const TexturePtr early = textureCache().load("early.png");
  const TexturePtr photo = textureCache().load("photo.jpg");
  TexturePtr gone = textureCache().load("gone.png");
  for (const TexturePtr& texture : {early, photo, gone}) EXPECT_TRUE(texture->awaitsDecoding()) << texture->name();
  // The size is known before any pixels are decoded, so a screen can be laid out with it.
  EXPECT_EQ(photo->size(), (Size{16, 8}));

  textureCache().decodeAsync(*photo);
  textureCache().decodeAsync(*gone);
  // Lets go of the last user while the decoding is under way. The pixels that arrive later must
  // not bring the texture back into the cache.
  gone.reset();
  textureCache().dropUnused();
  ASSERT_TRUE(framesUntil([&] { return loaded && !early->awaitsDecoding() && !photo->awaitsDecoding(); }));
  EXPECT_EQ(textureCache().find("early.png"), early);
  EXPECT_FALSE(early->awaitsDecoding());
  EXPECT_FALSE(photo->awaitsDecoding());
  EXPECT_THAT(photo->image().pixel(15, 7), isAbout(orange));
  EXPECT_FALSE(textureCache().find("gone.png"));
}

// An icon that only a reply names is read by a decoder: its sprite has no size until then, and what is placed by its
// size is placed once the picture is in, as it would have been at once. One of a known size needs no wait.
TEST_F(Pictures, APictureOfUnknownSizeComesLaterAndItsLayoutWaitsForIt) {
  writePicture("icon.png", plainImage(6, 4, orange));
  writePicture("damaged.png", plainImage(6, 4, orange));
  folder.write("damaged.png", "not a picture");
  writePicture("gone.png", plainImage(6, 4, orange));
  const std::size_t readBefore = textureCache().filesReadInPlace();
  // The place shows when the layout ran: with the size of 6 x 4 the badge goes to (9, 4), while a
  // sprite without a size yet would put it at (3, 0).
  const auto badgeAtCorner = [](Sprite& icon) {
    Owned<Node> badge = make<Node>();
    badge->setPosition({icon.width() + 3, icon.height()});
    icon.addChild(std::move(badge));
  };

  std::string log;
  const LogListener earlier = setLogListener([&](std::string_view line) { log += line; });
  Owned<Sprite> icon = Sprite::createComing("icon.png");
  Owned<Sprite> damaged = Sprite::createComing("damaged.png");
  Owned<Sprite> gone = Sprite::createComing("gone.png");
  for (Sprite* coming : {icon.get(), damaged.get(), gone.get()}) {
    EXPECT_TRUE(coming->pictureComing());
    EXPECT_EQ(coming->size(), Size());
    coming->whenPictureIn(badgeAtCorner);
    EXPECT_TRUE(coming->children().empty());
  }
  // Ends while its picture is on the way, so neither the picture nor the waiting layout may touch
  // it any more.
  gone.reset();
  while (icon->pictureComing() || damaged->pictureComing()) frames(1);
  setLogListener(earlier);

  EXPECT_EQ(icon->size(), (Size{6, 4}));
  ASSERT_EQ(icon->children().size(), 1u);
  EXPECT_EQ(icon->children().front()->position(), (Point{9, 4}));
  EXPECT_EQ(damaged->size(), Size());
  // A picture that fails ends the wait as well, but the layout is not run, since there is no size
  // to place by.
  EXPECT_TRUE(damaged->children().empty());
  EXPECT_THAT(log, HasSubstr("damaged.png"));
  EXPECT_EQ(textureCache().filesReadInPlace(), readBefore);

  // Shown before and let go, its size is known: the sprite has it at once, and the layout runs then.
  icon.reset();
  textureCache().dropUnused();
  Owned<Sprite> again = Sprite::createComing("icon.png");
  EXPECT_FALSE(again->pictureComing());
  // Nothing is awaited, so the layout runs inside this call and the badge is there without a
  // frame.
  again->whenPictureIn(badgeAtCorner);
  EXPECT_EQ(again->children().front()->position(), (Point{9, 4}));
  EXPECT_EQ(textureCache().filesReadInPlace(), readBefore);
}

TEST_F(Pictures, ASheetStaysWholeWhileOneFrameIsShownAndCanBeReadAgain) {
  writePicture("art/sheet.png", plainImage(32, 32, orange));
  const std::string turned =
      entries({{"frame", "{{2,4},{10,6}}"}, {"rotated", "1"}, {"offset", "{1,-2}"}, {"sourceSize", "{20,12}"}});
  const std::string plain = entries({{"textureRect", "{{16,0},{8,8}}"}});
  // The sheet does not name its picture, so `sheet.png` is found beside it by the sheet's own
  // name.
  folder.write("art/sheet.plist", plistText("<key>frames</key><dict><key>a.png</key><dict>" + turned +
                                            "</dict><key>b.png</key><dict>" + plain + "</dict></dict>"));
  ASSERT_TRUE(frameCache().addSheet("art/sheet.plist"));

  Sprite* sprite = scene().addChild(Sprite::createWithFrameName("a.png"));
  EXPECT_EQ(sprite->pictureName(), "a.png");
  EXPECT_EQ(sprite->size(), (Size{20, 12}));
  // The trimmed part is centred in the whole and then moved by the offset: (20 - 10) / 2 + 1 = 6
  // and (12 - 6) / 2 - 2 = 1.
  EXPECT_EQ(sprite->frame().area(), (Rect{{6, 1}, {10, 6}}));
  EXPECT_TRUE(sprite->frame().rotated);
  // Only `a.png` is shown, but `b.png` has to stay as well, because a sheet is dropped as a whole
  // or not at all.
  frameCache().dropUnused();
  ASSERT_TRUE(frameCache().find("b.png"));
  // Without a source size the frame counts as untrimmed and takes the size of its rectangle.
  EXPECT_EQ(frameCache().find("b.png")->untrimmedSize, (Size{8, 8}));

  sprite->removeFromParent();
  frames(1);
  // The frames go first: they use the sheet's texture, which can be dropped only after them.
  frameCache().dropUnused();
  textureCache().dropUnused();
  EXPECT_EQ(textureCache().count(), 0);
  frameCache().addSheet("art/sheet.plist");
  EXPECT_TRUE(frameCache().find("a.png"));
}

TEST_F(Pictures, AnAnimationShowsEachFrameInItsTimeAndOutlivesTheCache) {
  auto& sprite = add<Sprite>();
  // These frames have a name and no texture, which is enough to tell which one is shown.
  const auto named = [](const char* name) { return SpriteFrame{.name = std::make_shared<const std::string>(name)}; };
  const Action walk = act::animate(animationCache().add("walk", {{named("a"), named("b"), named("c")}, 0.2f}));
  sprite.runAction(act::sequence(walk, act::flipX(true), walk.reversed()));
  // The action has to hold the frames itself, as the cache has none of them from here on.
  animationCache().clear();

  std::string shown;
  seconds(0.1);
  // Looks at the middle of each 0.2 s frame, at 0.1, 0.3 and so on up to 1.3. The walk shows abc
  // until 0.6, its reverse cba until 1.2, and the last frame then stays.
  for (int i = 0; i < 7; ++i, seconds(0.2)) shown += sprite.pictureName();
  EXPECT_EQ(shown, "abccbaa");
  EXPECT_TRUE(sprite.flipX());
}

TEST_F(Pictures, AProgressActionStartsOverFromAFullBar) {
  auto& bar = add<Progress>(SpriteFrame(), Progress::Type::bar);
  bar.setPercentage(60);
  bar.runAction(act::repeat(act::progressTo(1, 100), 2));
  seconds(0.5);
  // Half of the way from 60 to 100.
  EXPECT_NEAR(bar.percentage(), 80, 1);
  seconds(1);
  // Halfway through the second round. The bar was full when it began, so it went from 0 to 100;
  // going on from 100 would have left it full.
  EXPECT_NEAR(bar.percentage(), 50, 2);
}

class Sparks : public Canvas {
 protected:
  /// Ten red sparks a second for a second, each flying right for a second.
  Particles& addSparks(std::map<std::string, std::string> values = {}) {
    // Put into the cache under the path that `dot.png` has beside the sheet of sparks, so no
    // picture file is needed. Being white, it takes on the sparks' colour unchanged.
    textureCache().add("fx/dot.png", plainImage(2, 2, {255, 255, 255, 255}));
    // `insert` leaves keys alone that are already there, so the caller's values win over these.
    values.insert({{"maxParticles", "10"},
                   {"duration", "1"},
                   {"particleLifespan", "1"},
                   {"speed", "40"},
                   {"startParticleSize", "10"},
                   {"finishParticleSize", "-1"},
                   {"startColorRed", "1"},
                   {"finishColorRed", "1"},
                   {"startColorAlpha", "1"},
                   {"finishColorAlpha", "1"},
                   {"sourcePositionx", "10"},
                   {"sourcePositiony", "50"},
                   {"textureFileName", "dot.png"}});
    folder.write("fx/sparks.plist", plistText(entries(values)));
    return *scene().addChild(Particles::create("fx/sparks.plist"));
  }

  MountedFolder folder;
};

TEST_F(Sparks, FlyFromWhereTheyWereBornAndCanAddTheirLight) {
  scene().addChild(Sprite::createWithTexture(Texture::fromImage(plainImage(200, 200, {0, 0, 255, 255}))));
  Particles& sparks = addSparks({{"blendFuncDestination", "1"}});
  // The oldest spark has flown 0.9 x 40 = 36 to the right of 10 and reaches 5 further, to 51. So
  // 35 is covered and 55 is not.
  seconds(0.9);
  // Moves the source after the sparks were born: they stay at 50, and nothing shows at 10.
  sparks.setY(10);
  const Image image = shot();
  // Red added to the blue behind it gives both at full strength; covering it would leave red
  // alone.
  EXPECT_THAT(pixelAt(image, 35, 50), isAbout({255, 0, 255, 255}));
  EXPECT_THAT(pixelAt(image, 55, 50), isAbout({0, 0, 255, 255}));
  EXPECT_THAT(pixelAt(image, 35, 10), isAbout({0, 0, 255, 255}));
}

TEST_F(Sparks, WaitWhenStoppedAndRemoveThemselvesAfterTheLastOne) {
  const Handle<Particles> sparks = &addSparks();
  sparks->setRemoveWhenDone(true);
  sparks->stop();
  seconds(1);
  // Stopped before a spark was born, it has none but is not done: only sparks that came and went
  // let it remove itself.
  ASSERT_TRUE(sparks);
  EXPECT_EQ(sparks->particleCount(), 0);

  sparks->restart();
  seconds(1.5);
  ASSERT_TRUE(sparks);
  EXPECT_FALSE(sparks->emitting());
  // Emission ended after 1 s. Of ten sparks a second, those born in its last half second are still
  // alive, which makes 5.
  EXPECT_NEAR(sparks->particleCount(), 5, 1);
  // Now 2.1 s after the restart, when the last spark, born by 1 s, has lived its second.
  seconds(0.6);
  EXPECT_FALSE(sparks);
}

TEST_F(Sparks, ComeWithTheirPictureEmbedded) {
  const std::string grayPixel =
      "H4sIAAAAAAACA+sM8HPn5ZLiYmBg4PX0cAkC0owgzAEkGKzqZocCKS5PF8eQ\n"
      "ijnJGUB2E0Nj+dmibSBZT1c/l3VOCU0ArMuczUMAAAA=";
  // Nothing named `texture.png` is in the folder or the cache, so the picture must come from the
  // data, whose text is broken over two lines.
  addSparks({{"textureFileName", "texture.png"}, {"textureImageData", grayPixel}});
  seconds(0.9);
  // The sparks' colour has red alone, so only the picture's red is left, at 128 where a white
  // picture would give 255.
  EXPECT_THAT(pixelAt(shot(), 35, 50), isAbout({128, 0, 0, 255}));
}

}  // namespace
}  // namespace engine
