#include "battle/record/record_decoder.h"

#include <algorithm>
#include <span>

#include "battle/record/record_entry.h"
#include "core/checked.h"

namespace {

constexpr float valueStagger = 0.2f;
constexpr int secondCriticalKind = 5;
constexpr float slowMotionSeconds = 0.5f;

/// Where an opcode keeps its values. 0 stands for one that it does not have.
struct EntryShape {
  std::string_view code;
  CueKind kind;
  std::size_t numberField;
  std::size_t timeField;
};

constexpr EntryShape shapes[] = {
    {opcode::runBack, CueKind::RunBack, 0, 0},
    {opcode::attack, CueKind::Attack, 2, 3},
    {opcode::passive, CueKind::Passive, 2, 3},
    {opcode::kill, CueKind::Kill, 2, 3},
    {opcode::killHit, CueKind::KillHit, 2, 3},
    {opcode::hit, CueKind::Hit, 2, 3},
    {opcode::dodge, CueKind::Dodge, 0, 2},
    {opcode::block, CueKind::Block, 0, 2},
    {opcode::buffAppear, CueKind::BuffAppear, 2, 5},
    {opcode::buffTrigger, CueKind::BuffTrigger, 2, 3},
    {opcode::buffDisappear, CueKind::BuffDisappear, 2, 3},
    {opcode::value, CueKind::Value, 3, 4},
    {opcode::hp, CueKind::Hp, 3, 4},
    {opcode::sp, CueKind::Sp, 3, 4},
    {opcode::fp, CueKind::Fp, 3, 4},
    {opcode::death, CueKind::Death, 0, 3},
    {opcode::petAttack, CueKind::PetAttack, 0, 2},
    {opcode::petSkill, CueKind::PetSkill, 0, 2},
    {opcode::petBlock, CueKind::PetBlock, 0, 2},
    {opcode::win, CueKind::Win, 0, 2},
};

using Entries = std::span<const RecordEntry>;

std::optional<Cue> readCue(const RecordEntry& entry) {
  const EntryShape* shape = findBy(shapes, &EntryShape::code, entry.field(0));
  if (!shape || !entry.has(shape->timeField)) return std::nullopt;
  const std::optional<Side> side = entry.side();
  if (!side) return std::nullopt;

  Cue cue{shape->kind, *side};
  if (shape->numberField != 0) cue.number = entry.integer(shape->numberField);
  if (shape->timeField != 0) cue.time = std::min(entry.real(shape->timeField), latestCueTime);
  return cue;
}

/// Whether the fighter's death is among its next three entries.
bool diesSoon(Side side, Entries following) {
  int entriesLeft = 3;
  for (const RecordEntry& entry : following) {
    if (entry.side() != side) continue;
    if (entry.is(opcode::death)) return true;
    if (--entriesLeft == 0) break;
  }
  return false;
}

/// A special kill's own animation leaves its victim on the ground.
bool fellToKill(Side side, Entries before) {
  int entriesLeft = 4;
  for (auto entry = before.rbegin(); entry != before.rend() && entriesLeft > 0; ++entry) {
    if (!entry->has(1)) continue;
    if (entry->is(opcode::killHit) && entry->side() == side) return true;
    --entriesLeft;
  }
  return false;
}

/// A fighter stays where it is when it is about to be replaced, or the fight to end. The team's number is also
/// compared with the winning side, which counts from 0: so the left fighter stays only for its own win, the right one
/// for any.
bool runsBack(Side side, Entries following) {
  constexpr std::size_t entriesLookedAt = 6, fewestFollowing = 3;
  const int team = numberOf(side) + 1;
  const auto holdsBack = [team](const RecordEntry& entry) {
    if (!entry.has(1)) return false;
    if (entry.is(opcode::changeFighter)) return entry.integer(1) == team;
    return entry.is(opcode::win) && entry.integer(1) != team;
  };
  return following.size() >= fewestFollowing &&
         std::ranges::none_of(following.first(std::min(following.size(), entriesLookedAt)), holdsBack);
}

class Decoder {
 public:
  std::vector<RecordStep> decode(Entries entries) && {
    for (std::size_t index = 0; index < entries.size(); ++index) {
      read(entries[index], entries.first(index), entries.subspan(index + 1));
    }
    return std::move(steps_);
  }

 private:
  void read(const RecordEntry& entry, Entries before, Entries following) {
    if (entry.is(opcode::endOfStep)) {
      valueTime_ = 0;
      steps_.emplace_back();
    } else if (entry.is(opcode::changeFighter)) {
      changeFighter(entry.integer(1));
    } else if (std::optional<Cue> cue = readCue(entry)) {
      if (cue->kind == CueKind::RunBack && !runsBack(cue->side, following)) return;
      if (cue->kind == CueKind::Death && fellToKill(cue->side, before)) return;
      if (cue->kind == CueKind::Hit && diesSoon(cue->side, following)) slowDown(cue->time);
      if (cue->kind == CueKind::Value) completeValue(*cue, entry);
      steps_.back().push_back(std::move(*cue));
    }
  }

  void changeFighter(int which) {
    if (which == 0) return;
    steps_.back().push_back({.kind = CueKind::ChangeFighter, .number = which});
    steps_.emplace_back();
  }

  void slowDown(float time) {
    steps_.back().push_back({.kind = CueKind::SlowMotion, .time = time});
    steps_.back().push_back({.kind = CueKind::RestoreTimeScale, .time = time + slowMotionSeconds});
  }

  /// The numbers of a step rise one after another, whoever they are about, and none at its very start.
  void completeValue(Cue& cue, const RecordEntry& entry) {
    cue.text = entry.field(2);
    if (cue.number == secondCriticalKind) cue.number = static_cast<int>(ValueKind::Critical);
    if (cue.time <= valueTime_) cue.time = valueTime_ + valueStagger;
    valueTime_ = cue.time;
  }

  std::vector<RecordStep> steps_{1};
  float valueTime_ = 0;
};

}  // namespace

std::vector<RecordStep> decodeRecord(std::string_view record) { return Decoder().decode(splitRecord(record)); }
