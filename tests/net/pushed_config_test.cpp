/*
 * Pushes game settings through NetPort::updateConfigFile and checks the places where they land:
 * the file that the disk writer saves, the stored values read through DataBase or Record, and the
 * g_ globals. The PushedConfig tests work in a mounted temporary folder, and savesDuring counts
 * the files moved into it. The last test sends replies to the update calls of single features
 * instead and looks at globals alone.
 */
#include "net/config/pushed_config.h"

#include <gmock/gmock.h>
#include <sys/inotify.h>
#include <unistd.h>

#include "core/config/adventure.h"
#include "core/config/arena.h"
#include "core/config/config_store.h"
#include "core/config/config_table.h"
#include "core/config/equipment.h"
#include "core/config/league.h"
#include "core/config/manor_table.h"
#include "core/config/pet.h"
#include "core/config/risk.h"
#include "core/config/system.h"
#include "core/store/data_base.h"
#include "net/config/feature_params.h"
#include "platform/engine/resource/disk_writer.h"
#include "tests/support/engine/temp_folder.h"

namespace {

using sfs::Array;
using sfs::Object;
using testing::ElementsAre;
using testing::FieldsAre;

/// How many files are moved into their place in the folder while `work` runs.
int savesDuring(const TempFolder& folder, const std::function<void()>& work) {
  // The files are written by the disk writer, which must be done before and after.
  engine::files::waitForWrites();
  // Without IN_NONBLOCK the read below would wait for ever when nothing was saved. With it, read
  // gives -1, the loop is not entered and the count is 0.
  const int watch = inotify_init1(IN_NONBLOCK);
  // Equal events in a row are merged, so both ends of each move are watched.
  inotify_add_watch(watch, folder.path().c_str(), IN_MOVE);
  work();
  engine::files::waitForWrites();
  alignas(inotify_event) char events[4096];
  const ssize_t size = read(watch, events, sizeof events);
  close(watch);

  int saves = 0;
  for (ssize_t offset = 0; offset < size;) {
    const auto* event = reinterpret_cast<const inotify_event*>(events + offset);
    if (event->mask & IN_MOVED_TO) ++saves;
    // Events differ in length: a name of event->len bytes follows the fixed part, so both are
    // stepped over.
    offset += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
  }
  return saves;
}

class PushedConfig : public testing::Test {
 protected:
  static void push(const Object& config) { NetPort::updateConfigFile(config); }

  MountedFolder folder;
};

TEST_F(PushedConfig, AFullOneIsWrittenOnce) {
  std::map<std::string_view, Object> sections;
  // Lists get {1, 2, 3} and single values 7, which tells below how a value got in: train_exp2 is
  // the list's element at index 2, so 3.
  for (const auto& entry : configTable()) {
    sections[entry.section].put(entry.key, entry.isList ? sfs::Value(std::vector{1, 2, 3}) : sfs::Value(7));
  }
  Object config{{"ver", 4}, {"manor", Array{Object{{"id", 1}}}}};
  for (const auto& [name, values] : sections) config.put(name, values);

  DataBase::init();
  const auto madeBefore = engine::files::filesMadeOnMainThread();
  EXPECT_EQ(savesDuring(folder, [&] { push(config); }), 1);
  EXPECT_EQ(engine::files::filesMadeOnMainThread(), madeBefore) << "the writer makes the file's text";
  const Record stored("config");
  EXPECT_EQ(stored.getIntegerForKey("version_ver"), 4);
  EXPECT_EQ(stored.getIntegerForKey("train_exp2"), 3);
  EXPECT_FALSE(stored.isExistNode("equ_bagpr"));
  EXPECT_FALSE(stored.isExistNode("skill_reset"));
  EXPECT_EQ(g_league_iReqLeaLvDefCoast, 7);
  EXPECT_EQ(g_risk_iRewardGold, 300);
}

TEST_F(PushedConfig, WithoutAVersionNothingIsStoredOrReloaded) {
  push({{"arena", Object{{"level", 20}}}});
  EXPECT_FALSE(DataBase::isExistNodeInConfig("arena_level"));
  EXPECT_EQ(g_arena_iReqLevel, 1);
}

TEST_F(PushedConfig, WhatIsAbsentOrMistypedKeepsItsStoredValue) {
  push({{"ver", 1}, {"arena", Object{{"level", 20}, {"buy", 5}}}, {"tower", Object{{"exp", std::vector{9}}}}});
  EXPECT_FALSE(DataBase::isExistNodeInConfig("league_coastlv"));
  // One case per key: level has the wrong type and buy is absent, so 20 and 5 stay; exp is a
  // number where a list is due, so {9} stays; addlimit loses just its bad element and gives {1,
  // 2}.
  push({{"ver", 2},
        {"arena", Object{{"level", "high"}}},
        {"tower", Object{{"exp", 3}, {"addlimit", Array{1, "x", 2}}}},
        {"league", Object{}}});
  EXPECT_EQ(g_arena_iReqLevel, 20);
  EXPECT_EQ(g_arena_iBuyTimes, 5);
  EXPECT_THAT(g_tower_vExps, ElementsAre(9));
  EXPECT_THAT(g_tower_vAddLimit, ElementsAre(1, 2));
  EXPECT_EQ(g_league_iReqLeaLvDefCoast, 3);
  EXPECT_EQ(g_league_iReqLeaLvManor, 2);
}

TEST_F(PushedConfig, TheServersZoneIsKeptInWholeHours) {
  // Seconds are divided by 3600 and cut to whole hours: 19800 is 5.5 hours and is kept as 5.
  for (const auto& [seconds, hours] : {std::pair{-18000, -5}, {19800, 5}, {0, 0}}) {
    push({{"ver", 1}, {"system", Object{{"timezone", seconds}}}});
    EXPECT_EQ(g_server_timezone, hours);
  }
}

TEST_F(PushedConfig, AKeyMissingFromOneManorDoesNotShiftTheOthers) {
  // The first manor lacks currency, value and inspire. They read as 0 in its own row, and 6, 7 and
  // 8 stay with id 2.
  push({{"ver", 1},
        {"manor", Array{Object{{"id", 1}, {"type", 4}},
                        Object{{"id", 2}, {"type", 5}, {"currency", 6}, {"value", 7}, {"inspire", 8}}}}});
  EXPECT_THAT(DataBase::manorTable(), ElementsAre(FieldsAre(1, 4, 0, 0, 0), FieldsAre(2, 5, 6, 7, 8)));
}

TEST(FeatureParams, AReplyChangesOnlyWhatItCarriesForItsOwnFeature) {
  // One reply goes to two features: refresh lands in the pet price and bagpr in the bag price,
  // while the risk price stays 10.
  const Object first{{"refresh", 33}, {"land", std::vector{1, 2, 3}}, {"level", 99}, {"bagpr", 40}};
  const Object second{{"refresh", "free"}, {"land", std::vector{4}}};
  NetPort::updatePetParams(first);
  NetPort::updateEquParams(first);
  // The mistyped refresh keeps 33, while the new land list replaces the old one whole.
  NetPort::updatePetParams(second);
  NetPort::updatePetParams({});
  EXPECT_EQ(g_pet_iPriceRefresh, 33);
  EXPECT_THAT(g_pet_vLand, ElementsAre(4));
  EXPECT_EQ(g_equ_iPriceBuyBagBase, 40);
  EXPECT_EQ(g_pet_iReqLevel, 0);
  EXPECT_EQ(g_risk_iRefreshPrice, 10);
}

}  // namespace
