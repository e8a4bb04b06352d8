#include "core/store/flags.h"

#include <optional>

#include "core/store/data_base.h"

namespace DataBase {
namespace {

/// A key of the record "base" and the type of its value. A flag that is kept for each role, or for each kind of help,
/// has that number at the end of its key.
template <class Value>
struct Flag {
  using Number = std::optional<int>;

  std::string keyFor(Number number) const { return std::string(key) + (number ? std::to_string(*number) : ""); }
  Value read(Number number = {}) const { return baseRecord().get<Value>(keyFor(number)); }
  void save(const Value& value, Number number = {}) const { baseRecord().set(keyFor(number), value); }

  std::string_view key;
};

constexpr Flag<bool> tutorialDone{"base_teach"};
constexpr Flag<bool> expansionUnpacked{"uncomp"};
constexpr Flag<std::string> expansionVersion{"obb_version"};
constexpr Flag<bool> agreementAccepted{"user_agreemen"};
constexpr Flag<bool> isNight{"rmbp1"};
constexpr Flag<int> helpPopup{"help_auto_popup_"};
constexpr Flag<bool> keepQuickSynthesis{"keep_gem_quick_syn_"};
constexpr Flag<bool> keepBatch{"keepbatch_"};
constexpr Flag<bool> petTutorial{"teachpet_"};
constexpr Flag<int> teamStageTutorial{"teachteamatlas_"};
constexpr Flag<bool> helperTutorial{"teachhelper_"};

// This one flag has a record to itself.
constexpr std::string_view quickNextRecord = "ShowQuickNextStageTips";
constexpr std::string_view quickNextKey = "show_quick_next_stage_tips";

}  // namespace

void saveCompleteTeach() { tutorialDone.save(true); }
bool readCompleteTeach() { return tutorialDone.read(); }

void saveUncompObb(bool done) { expansionUnpacked.save(done); }
bool readUncompObb() { return expansionUnpacked.read(); }

void saveObbVersion(std::string_view version) { expansionVersion.save(std::string(version)); }
std::string readObbVersion() { return expansionVersion.read(); }

void saveUserAgreemen() { agreementAccepted.save(true); }

void saveIsNight(bool night) { isNight.save(night); }
bool readIsNight() { return isNight.read(); }

void saveCompleteQuickNextStageTips() { Record(quickNextRecord).setBoolForKey(quickNextKey, true); }
bool readCompleteQuickNextStageTips() { return Record(quickNextRecord).getBoolForKey(quickNextKey); }

void saveHelpAutoPopup(int helpType, HelpPopup state) {
  if (readHelpAutoPopup(helpType) != HelpPopup::shown) helpPopup.save(static_cast<int>(state), helpType);
}
HelpPopup readHelpAutoPopup(int helpType) { return static_cast<HelpPopup>(helpPopup.read(helpType)); }

void saveKeepGemQuickSyn(int roleId, bool keep) { keepQuickSynthesis.save(keep, roleId); }
bool readKeepGemQuickSyn(int roleId) { return keepQuickSynthesis.read(roleId); }

void saveKeepBatch(int roleId, bool keep) { keepBatch.save(keep, roleId); }
bool readKeepBatch(int roleId) { return keepBatch.read(roleId); }

void saveTeachPet(int roleId, bool value) { petTutorial.save(value, roleId); }
bool readTeachPet(int roleId) { return petTutorial.read(roleId); }

void saveTeachTeamAtlas(int roleId, int step) { teamStageTutorial.save(step, roleId); }
int readTeachTeamAtlas(int roleId) { return teamStageTutorial.read(roleId); }

void saveTeachHelper(int roleId, bool due) { helperTutorial.save(due, roleId); }
bool readTeachHelper(int roleId) { return helperTutorial.read(roleId); }

}  // namespace DataBase
