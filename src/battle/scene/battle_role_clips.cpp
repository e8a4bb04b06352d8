// Which clips a fighter puts on the timeline for each cue, on which of its nodes, and when.

#include "battle/record/clip_paths.h"

#include <utility>
#include "battle/scene/battle_role.h"
#include "battle/scene/team_status.h"
#include "battle/timeline/action_manage.h"
#include "core/lists.h"
#include "platform/engine/action/actions.h"
#include "ui/figure/figure_paths.h"

using namespace clipPath;

namespace {

// The skills and kills whose clips were drawn to other rules than the rest.
constexpr int skillWithEffectOnFigure = 41;
constexpr int skillWithLatePreEffect = 10;
constexpr float latePreEffectSeconds = 2;
constexpr int killWithLateEffect = 2;
constexpr float lateKillEffectSeconds = 3.5f;
constexpr int skillWithHitEffectOnRoot = 9;
// These are file numbers as `buffFileNumber` returns them, not the buff numbers of the cues.
constexpr std::array buffsThatAppearOnHead{3, 11, 12, 18, 19};
constexpr int buffThatTriggersOnHead = 5;

// Seconds by which the struck fighter's clip is moved against the hit: for a hit at 2 s, skill 8
// starts it at 1.7 s and skill 14 at 2.2 s. The effect clip of the hit keeps its time.
float flinchOffset(int skill) {
  if (skill == 8) return -0.3f;
  return skill == 14 ? 0.2f : 0;
}

/// So many numbers float at once; a further one takes the oldest one's place.
constexpr int valueTags = 21;

struct NumberStrip {
  std::string_view picture;
  Size cell;
};

// `play` casts a cue's plain number to a ValueKind, so a value outside the enumeration can arrive
// here. It falls through the switch to nullopt, and no number is shown for it.
std::optional<NumberStrip> stripOf(ValueKind kind) {
  constexpr Size plainCell{42, 56}, criticalCell{56, 78};
  switch (kind) {
    case ValueKind::Damage: return NumberStrip{"others/damageNumber.png", plainCell};
    case ValueKind::Heal: return NumberStrip{"others/cureNumber.png", plainCell};
    case ValueKind::SpGain:
    case ValueKind::SpLoss: return NumberStrip{"others/spNumber.png", plainCell};
    case ValueKind::Critical: return NumberStrip{"others/criticalNumber.png", criticalCell};
  }
  return std::nullopt;
}

// The number climbs 200 points in one second; it stays opaque for 0.4 s and fades during the other
// 0.6 s, so both parts end together before it is hidden. A critical one first swells and shrinks
// back for 0.1 s each, and so takes 1.2 s in all.
Action floatAway(ValueKind kind) {
  Action rise = act::sequence(act::spawn(act::moveBy(1, {0, 200}), act::sequence(act::delay(0.4f), act::fadeOut(0.6f))),
                              act::hide());
  if (kind != ValueKind::Critical) return rise;
  return act::sequence(act::scaleTo(0.1f, 1.5f, 1.85f), act::scaleTo(0.1f, 1), std::move(rise));
}

}  // namespace

// Clips that one cue queues at the same `time` start together, since the time counts from the
// start of the timeline's last step and not from the clip queued before.
void EmhBattleRole::queue(const Node* node, std::string_view clipFile, float time) const {
  timeline().addCurrentAction(node, EmhActionAniCache::sharedActionAniCache().addActionAniWithFile(clipFile), time);
}

// Wraps a plain call as a clip, so that it runs when the timeline reaches it and not while the
// cues are being read. Changes of z order and of the bars depend on this to stay in step with the
// pictures.
void EmhBattleRole::queueCall(const Node* node, std::function<void()> call, float time) const {
  timeline().addCurrentAction(node, EmhActionAni::ofCall(guard(std::move(call))), time);
}

// `order` is captured by value, but the target is looked up in `restack`, when the call runs.
void EmhBattleRole::queueStacking(const Node* node, Stacking order, float time) {
  queueCall(
      node, [this, order] { restack(order); }, time);
}

// What `cue.number` means depends on the kind: a skill, a kill, a buff, a ValueKind or a value for
// one of the bars. `cue.text` is read for floating numbers alone. The switch has no default, so a
// compiler that warns about unhandled enumerators can point out a new kind of cue.
void EmhBattleRole::play(const Cue& cue) {
  const Node* head = roleHead_.get();
  const int number = cue.number;
  const float time = cue.time;
  switch (cue.kind) {
    case CueKind::RunBack: return queue(head, getRunBackPath(coatType()), time);
    case CueKind::Attack: return playAnimation(number, time);
    case CueKind::Passive: return queue(head, getPassivePath(number), time);
    case CueKind::Kill: return playKillAnimation(number, time);
    case CueKind::KillHit: return playSSHitAnimation(number, time);
    case CueKind::Hit: return playHitAnimation(number, time);
    case CueKind::Dodge: return queue(head, getMissPath(coatType()), time);
    case CueKind::Block: return queue(head, getBlockPath(coatType()), time);
    case CueKind::BuffAppear: return playBuffAppear(number, time);
    case CueKind::BuffTrigger: return playBuffTrigger(number, time);
    case CueKind::BuffDisappear: return queue(figure_.get(), getBuffDisappearPath(number), time);
    case CueKind::Value: return playValueChange(cue.text, ValueKind{number}, time);
    case CueKind::Hp: return playBarChange(&TeamStatus::changeHpValue, number, time);
    case CueKind::Sp: return playBarChange(&TeamStatus::changeSpValue, number, time);
    case CueKind::Fp: return playFpChange(number, time);
    case CueKind::Death: return queue(head, getDeadPath(coatType()), time);
    case CueKind::PetAttack: return playPetClip(getPetAttackPath(petType_), petAttacking, time);
    case CueKind::PetSkill: return playPetClip(getPetSkillAttackPath(petType_), petAttacking, time);
    case CueKind::PetBlock: return playPetClip(getPetBlockPath(petType_), petBlocking, time);
    case CueKind::Win: return queue(head, getWinPath(coatType()), time);
    case CueKind::SlowMotion:
    case CueKind::RestoreTimeScale:
    case CueKind::ChangeFighter: return;  // the scene's
  }
}

void EmhBattleRole::playStartFight() { queue(roleHead_.get(), getStartFightPath(coatType()), 0); }

// The attacker is brought to the front at the moment its clip starts. The effect follows later by
// the skill's own delay, so the `time` that `playEffect` gets already includes it.
void EmhBattleRole::playAnimation(int skill, float time) {
  queueStacking(roleHead_.get(), attacking, time);
  queue(roleHead_.get(), getAttackPath(coatType(), skill), time);
  playEffect(skill, time + Utility::getSkillAttDelayTime(skill));
}

// Skill 41's effect hangs on the figure and moves along with it; the others stay on the root. The
// pre-effect always goes on the root, and for skill 10 it starts 2 s after the main effect.
void EmhBattleRole::playEffect(int skill, float time) {
  queue(skill == skillWithEffectOnFigure ? figure_.get() : root_.get(), getSkillEffectPath(side_, skill), time);
  const float wait = skill == skillWithLatePreEffect ? latePreEffectSeconds : 0;
  queue(root_.get(), getSkillPreEffectPath(side_, skill), time + wait);
}

void EmhBattleRole::playKillAnimation(int kill, float time) {
  queueStacking(roleHead_.get(), attacking, time);
  queue(roleHead_.get(), getKillPath(coatType(), kill), time);
  // Kill 2 waits 3.5 s on top of its own delay; with a delay of 0.5 s its effect would start 4 s
  // after the clip of the fighter.
  const float wait = Utility::getKillAttDelayTime(kill) + (kill == killWithLateEffect ? lateKillEffectSeconds : 0);
  queue(root_.get(), getKillEffectPath(side_, kill), time + wait);
}

// Only the fighter's own clip is moved by `flinchOffset`. The effect goes on the figure, so that
// it follows a fighter who is thrown about, except for skill 9, whose effect stays on the root.
void EmhBattleRole::playHitAnimation(int skill, float time) {
  queue(roleHead_.get(), getWasHitPath(coatType(), skill), time + flinchOffset(skill));
  queue(skill == skillWithHitEffectOnRoot ? root_.get() : figure_.get(), getWasHitEffectPath(side_, skill), time);
}

// These paths depend on the kill alone, so the same clips serve both sides and every coat type.
void EmhBattleRole::playSSHitAnimation(int kill, float time) {
  queue(roleHead_.get(), getSSWasHitPath(kill), time);
  queue(figure_.get(), getSSWasHitEffectPath(kill), time);
}

// `petAttacking` lifts this pet to 6, between its own fighter at 7 and the other side's at 5.
// `petBlocking` leaves the other side's fighter and pet in front, at 7 and 6.
void EmhBattleRole::playPetClip(std::string_view clipFile, Stacking order, float time) {
  queueStacking(root_.get(), order, time);
  queue(petNode_.get(), clipFile, time);
}

void EmhBattleRole::playBuffAppear(int buff, float time) {
  // Several buffs can share a file number, and the choice of node goes by the file. The pre-appear
  // clip below starts at the same time and goes on the figure in either case.
  const bool onHead = Utility::contains(buffsThatAppearOnHead, buffFileNumber(buff));
  queue(onHead ? roleHead_.get() : figure_.get(), getBuffAppearPath(buff), time);
  queue(figure_.get(), getBuffPreAppearPath(buff), time);
}

void EmhBattleRole::playBuffTrigger(int buff, float time) {
  const bool onHead = buffFileNumber(buff) == buffThatTriggersOnHead;
  queue(onHead ? roleHead_.get() : figure_.get(), getBuffTriggerPath(buff), time);
}

void EmhBattleRole::playFpChange(int value, float time) { playBarChange(&TeamStatus::changeFpValue, value, time); }

// Binds the member function to the status and the value now and calls it at `time`, so the bar
// moves with the hit and not when the cue is read.
void EmhBattleRole::playBarChange(void (TeamStatus::*change)(int), int value, float time) {
  queueCall(root_.get(), std::bind_front(change, &status_, value), time);
}

// Goes through `stripOf`, so that the list cannot differ from what `playValueChange` uses. SpLoss
// is left out because it shares the strip of SpGain.
std::vector<std::string> EmhBattleRole::numberPictures() {
  std::vector<std::string> pictures;
  for (const ValueKind kind : {ValueKind::Damage, ValueKind::Heal, ValueKind::SpGain, ValueKind::Critical}) {
    if (const std::optional<NumberStrip> strip = stripOf(kind)) pictures.emplace_back(strip->picture);
  }
  return pictures;
}

void EmhBattleRole::playValueChange(const std::string& text, ValueKind kind, float time) {
  const std::optional<NumberStrip> strip = stripOf(kind);
  if (!strip) return;
  EmhActionScript number{.kind = ScriptKind::NumberLabel,
                         .tag = std::exchange(valueTag_, (valueTag_ + 1) % valueTags),
                         .anchor = anchor::centre,
                         .position = Point{0, 100},
                         .texturePath = std::string(strip->picture),
                         .labelText = text,
                         .labelCell = strip->cell,
                         .action = floatAway(kind)};
  timeline().addCurrentAction(values_.get(), EmhActionAni::ofScript(std::move(number)), time);
}
