/*
 * Checks what the store keeps across a restart and what clearing removes. A test changes settings,
 * flags or accounts, looks at the files where their form matters, and calls restart() so that
 * later readings come from the files and not from memory.
 */
#include <gmock/gmock.h>

#include "core/store/accounts.h"
#include "core/store/data_base.h"
#include "core/store/flags.h"
#include "core/store/settings.h"
#include "platform/engine/audio/audio.h"
#include "platform/engine/base/service.h"
#include "sandbox/host/device/java_side.h"
#include "tests/support/engine/temp_folder.h"

namespace {

using namespace DataBase;
using testing::HasSubstr;

class Store : public testing::Test {
 protected:
  // Members are built before the constructor's body runs, so the folder is already mounted when
  // init reads from it.
  Store() { init(); }
  // The order matters: the services end first, then the same folder is mounted again, and init
  // reads what was stored.
  void restart() {
    engine::shutDownServices();
    folder.mount();
    init();
  }

  MountedFolder folder;
};

TEST_F(Store, SwitchesStartOnAndAreStoredNegated) {
  EXPECT_TRUE(settings().isSound && settings().isBackground && settings().isOpenCG && settings().isPlayCG);
  EXPECT_EQ(engine::audio().musicVolume(), 0.5F);
  switchMusic(false);
  // The file says whether something is switched off, so sound that is on stands as false and music
  // that is off as true.
  EXPECT_THAT(folder.read("base_"), HasSubstr("<sound>false</sound><background>true</background>"));

  restart();
  EXPECT_TRUE(settings().isSound);
  EXPECT_FALSE(settings().isBackground);
  EXPECT_EQ(engine::audio().musicVolume(), 0);
}

TEST_F(Store, OneChannelStartsWithoutSoundUntilThePlayerSwitchesItOn) {
  sandbox::javaSide().device.channel = 266;
  readSoundSet();
  EXPECT_FALSE(settings().isSound);
  switchSound(true);
  // The channel is still the same, but the player's stored choice now outweighs its silent start.
  readSoundSet();
  EXPECT_TRUE(settings().isSound);
}

TEST_F(Store, ASaveBeforeTheStoreHasReadTheSwitchKeepsTheStoredOne) {
  switchMusic(false);
  switchPower(false);
  switchCutScene(false);
  engine::shutDownServices();
  folder.mount();
  // Where the store, as it opens, reads the sound but not the music.
  sandbox::javaSide().device.channel = 266;
  // There was no init after this mount, unlike in restart(), so the saves come before any reading
  // and must not put defaults over the stored choices.
  saveCGSet();
  saveSoundSet();
  savePowerSet();

  restart();
  readPowerSet();
  EXPECT_FALSE(settings().isBackground);
  EXPECT_FALSE(settings().isPower);
  EXPECT_FALSE(settings().isOpenCG);
}

TEST_F(Store, OnlyTheFirstCutSceneSwitchesItselfOff) {
  saveIsPlayCg();
  restart();
  EXPECT_FALSE(settings().isOpenCG || settings().isPlayCG);

  // Once the player has switched the scenes back on, a further saveIsPlayCg must leave them on.
  switchCutScene(true);
  saveIsPlayCg();
  EXPECT_TRUE(readCGSet());
}

TEST_F(Store, FlagsBelongToTheirRoleAndShownHelpStaysShown) {
  saveKeepBatch(7, true);
  saveHelpAutoPopup(3, HelpPopup::shown);
  // Shown is stored as 2, and the later due must not take it back.
  saveHelpAutoPopup(3, HelpPopup::due);
  EXPECT_THAT(folder.read("base_"), HasSubstr("<keepbatch_7>true</keepbatch_7><help_auto_popup_3>2<"));
  EXPECT_TRUE(readKeepBatch(7));
  EXPECT_FALSE(readKeepBatch(8));
}

TEST_F(Store, ClearingForgetsSettingsAndFlagsButNotAccounts) {
  switchSound(false);
  saveCompleteTeach();
  saveLastLogin({3, "77", "role-secret", "Zone3", "10.0.0.3", 9933, "ada", "first-secret"});
  savePwd("second-secret");
  saveAccoutBak("bob", "third-secret");
  EXPECT_THAT(folder.read("info_") + folder.read("info_2_"), testing::Not(HasSubstr("secret")));

  clearRecord();
  EXPECT_FALSE(readCompleteTeach());
  EXPECT_TRUE(settings().isSound);

  restart();
  EXPECT_EQ(signedOutAccount().password, "");
  // Also fills in the signed-out account: its password is empty just before this call and
  // third-secret after it.
  EXPECT_THAT(readAccout(),
              testing::FieldsAre(3, "77", "role-secret", "Zone3", "10.0.0.3", 9933, "ada", "second-secret"));
  EXPECT_THAT(signedOutAccount(), testing::FieldsAre("bob", "third-secret"));
}

}  // namespace
