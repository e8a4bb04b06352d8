#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "battle/record/side.h"

enum class CueKind {
  RunBack,
  Attack,   ///< `number` is the skill
  Passive,  ///< the passive skill
  Kill,     ///< the special kill
  KillHit,  ///< the special kill that hits
  Hit,      ///< the skill that hits
  Dodge,
  Block,
  BuffAppear,  ///< the buff, here and in the next two
  BuffTrigger,
  BuffDisappear,
  Value,  ///< a `ValueKind`
  Hp,     ///< the new value, here and in the next two
  Sp,
  Fp,
  Death,
  PetAttack,
  PetSkill,
  PetBlock,
  Win,
  SlowMotion,
  RestoreTimeScale,
  /// The last cue of its step; `number` is for `changingSides`. The following steps are the new fighters'.
  ChangeFighter,
};

/// What a floating number stands for.
enum class ValueKind { Damage = 0, Heal = 1, SpGain = 2, SpLoss = 3, Critical = 4 };

/// One thing to show.
struct Cue {
  CueKind kind;
  Side side = Side::Left;
  int number = 0;
  /// Seconds from the start of the step.
  float time = 0;
  /// Of a floating number.
  std::string text;

  friend bool operator==(const Cue&, const Cue&) = default;
};

/// A step begins when everything in the one before has had its time.
using RecordStep = std::vector<Cue>;

/// A record's times are held to this, so that a damaged one cannot stall the fight.
inline constexpr float latestCueTime = 30;

/// The steps of a record; there is always one at least. An entry that is unknown, cut off or about no fighter is passed
/// over.
std::vector<RecordStep> decodeRecord(std::string_view record);
