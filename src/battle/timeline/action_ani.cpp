/*
 * Turns clip files into clips and runs a clip's scripts together on one node. A path is looked up
 * by its base name first, and an unknown name is read entry by entry, each script going both into
 * the clip and into the script cache. Building a script also builds its actions, which may ask for
 * further clips, so reading can come back to this cache before it has finished. The timeline and
 * both caches are emptied together.
 */
#include "battle/timeline/action_ani.h"

#include "battle/timeline/action_manage.h"
#include "core/checked.h"
#include "platform/engine/action/actions.h"
#include "platform/engine/base/service.h"
#include "platform/engine/resource/files.h"

namespace {

constexpr std::string_view parametersKey = "param";

// Either slash ends the folder part, and just the last extension goes: "fight/hit.a.plist" gives
// "hit.a".
std::string baseName(std::string_view path) {
  const std::string_view name = path.substr(path.find_last_of("/\\") + 1);
  return std::string(name.substr(0, name.rfind('.')));
}

}  // namespace

ActionAniPtr EmhActionAni::ofScript(EmhActionScript script) {
  return std::make_shared<EmhActionAni>(std::vector{std::make_shared<const EmhActionScript>(std::move(script))}, 0.f);
}

ActionAniPtr EmhActionAni::ofCall(std::function<void()> call) {
  return ofScript({.action = act::call(std::move(call))});
}

void EmhActionAni::runAnimationBy(Node& node) const {
  for (const ActionScriptPtr& script : scripts_) script->runScriptBy(node);
}

EmhActionAniCache& EmhActionAniCache::sharedActionAniCache() { return engine::service<EmhActionAniCache>(); }

ActionAniPtr EmhActionAniCache::addActionAniWithFile(std::string_view path) {
  const std::string name = baseName(path);
  if (const ActionAniPtr* known = findAt(clips_, name)) return *known;
  // A failure here leaves no entry behind, so the same path is tried again on the next request.
  if (name.empty() || !engine::files::exists(path)) return nullptr;

  clips_[name] = nullptr;  // what a script finds that names the very file it stands in
  return addActionAniWithDictionary(*engine::cachedPlist(path), name);
}

ActionAniPtr EmhActionAniCache::addActionAniWithDictionary(const engine::Plist& file, const std::string& name) {
  const engine::Plist& parameters = file[parametersKey];
  const bool resets = parameters["bolResetData"].boolean(true);

  std::vector<ActionScriptPtr> scripts;
  for (const auto& [key, entry] : file.entries()) {
    if (key == parametersKey) continue;
    scripts.push_back(std::make_shared<const EmhActionScript>(EmhActionScript::fromDictionary(entry, resets)));
    EmhActionScriptCache::sharedActionScriptCache().addActionScript(scripts.back(), name + "_" + key);
  }
  // Replaces the null placeholder, so that an action which looks the clip up later finds it
  // finished.
  return clips_[name] = std::make_shared<EmhActionAni>(std::move(scripts), parameters["time"].real());
}

void dropBattleClips() {
  timeline().clear();
  EmhActionAniCache::sharedActionAniCache().removeAll();
  EmhActionScriptCache::purgeSharedActionScriptCache();
}
