#pragma once

#include <string_view>

#include "platform/engine/base/geometry.h"

namespace font {

inline constexpr std::string_view plain = "Helvetica";
inline constexpr std::string_view bold = "Helvetica-Bold";
inline constexpr std::string_view boldItalic = "Georgia-BoldItalic";

}  // namespace font

namespace folder {

inline constexpr std::string_view words = "word/en.lproj/";
inline constexpr std::string_view language = "EN/";
inline constexpr std::string_view localization = "localization";
inline constexpr std::string_view sceneMaps = "ChessBoardRes/map/";
inline constexpr std::string_view sceneSprites = "ChessBoardRes/sprite/";
inline constexpr std::string_view sceneImages = "ChessBoardRes/images/";
inline constexpr std::string_view heads = "UIImages/head/";
inline constexpr std::string_view dataTables = "emberHall.mdbtable/";

}  // namespace folder

namespace fightScriptFolder {

inline constexpr std::string_view attackRole = "fightScript/Attack/Role/";
inline constexpr std::string_view attackEffect = "fightScript/Attack/Effect/";
inline constexpr std::string_view startFight = "fightScript/StartFight/";
inline constexpr std::string_view wasHitRole = "fightScript/WasHit/Role/";
inline constexpr std::string_view wasHitEffect = "fightScript/WasHit/Effect/";
inline constexpr std::string_view ssWasHitRole = "fightScript/SSWasHit/Role/";
inline constexpr std::string_view ssWasHitEffect = "fightScript/SSWasHit/Effect/";
inline constexpr std::string_view killRole = "fightScript/Kill/Role/";
inline constexpr std::string_view killEffect = "fightScript/Kill/Effect/";
inline constexpr std::string_view dead = "fightScript/Dead/";
inline constexpr std::string_view actionSetCoatAction = "fightScript/ActionSet/Coat_Action/";
inline constexpr std::string_view win = "fightScript/Win/";
inline constexpr std::string_view petAttack = "fightScript/Pet/Attack/";
inline constexpr std::string_view petBlock = "fightScript/Pet/Block/";
inline constexpr std::string_view miss = "fightScript/Miss/";
inline constexpr std::string_view block = "fightScript/Block/";
inline constexpr std::string_view buff = "fightScript/Buff/";
inline constexpr std::string_view runBack = "fightScript/RunBack/";

}  // namespace fightScriptFolder

/// The layouts of the first screens.
namespace layoutFile {

inline constexpr std::string_view login = "ui_login.map";
inline constexpr std::string_view chooseRole = "ui_chooseRole.map";
inline constexpr std::string_view home = "ui_home.map";
inline constexpr std::string_view arena = "ui_arena.map";
inline constexpr std::string_view level = "ui_level.map";
inline constexpr std::string_view serverList = "ui_serverlist.map";
inline constexpr std::string_view sys = "ui_sys.map";
inline constexpr std::string_view login1 = "ui_login1.map";
inline constexpr std::string_view login2 = "ui_login2.map";
inline constexpr std::string_view logo = "ui_logo.map";
inline constexpr std::string_view account = "ui_account.map";
inline constexpr std::string_view registration = "ui_register.map";
inline constexpr std::string_view switchRole = "ui_switchrole.map";
inline constexpr std::string_view worldMatch = "ui_worldmatch.map";

}  // namespace layoutFile

/// The size that the art is drawn for.
inline constexpr engine::Size artSize{960, 640};
