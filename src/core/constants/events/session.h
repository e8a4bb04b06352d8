#pragma once

#include <string>

#include "core/event.h"

enum class Feature;
enum class HelperEntry;
enum class HelperGroup;

namespace event {

// Signing in and the application
inline constexpr Event<> willEnterForeground{"will_enter_foreground"};
inline constexpr Event<> loginSucceed{"login_succeed"};
inline constexpr Event<> loginFail{"login_fail"};
/// The server's reason.
inline constexpr Event<std::string> registerFail{"register_fail"};
inline constexpr Event<> createRoleFail{"create_role_fail"};
/// Whether the connection was made.
inline constexpr Event<bool> connectMaster{"connect_master"};
/// Whether the account zone took the login.
inline constexpr Event<bool> loginMaster{"login_master"};
/// Whether the connection was made.
inline constexpr Event<bool> connectGetRole{"connect_getrole"};
/// The result of asking for the role list: 0 when it has come.
inline constexpr Event<int> loginGetRole{"login_getrole"};
inline constexpr Event<> gameGetRole{"game_getrole"};
/// The server of the role.
inline constexpr Event<int> deleteRole{"delete_role"};
inline constexpr Event<> logigAccuont{"logig_accuont"};
inline constexpr Event<> registerAccount{"register_account"};
inline constexpr Event<> fail{"fail"};
inline constexpr Event<> bindMail{"bind_mail"};
inline constexpr Event<> changeName{"change_name"};
inline constexpr Event<> userSystemLoginSuccess{"usersystem_login_success"};
inline constexpr Event<> facebookLoginSuccess{"facebook_login_success"};
inline constexpr Event<> facebookGetFriendsSuccess{"facebook_get_friends_success"};
inline constexpr Event<> choosedServer{"choosed_server"};
inline constexpr Event<> shareSuccess{"share_success"};
inline constexpr Event<> cursorTextFieldChanged{"cursor_text_field_changed"};
/// Whether the unpacking worked.
inline constexpr Event<bool> uncompObbComplete{"uncomp_obb_complete"};
/// How much is unpacked, in percent.
inline constexpr Event<int> updateUncompObbPercentage{"update_uncomp_obb_percentage"};

// The hero, the home screen and guidance
inline constexpr Event<> refreshStatus{"refresh_status"};
inline constexpr Event<> refreshRoleInfo{"refresh_roleinfo"};
inline constexpr Event<> refreshRoleAttr{"refresh_role_attr"};
inline constexpr Event<> refreshHp{"refresh_hp"};
inline constexpr Event<> showRoleInfo{"show_roleinfo"};
inline constexpr Event<> showRoleInfo2{"show_roleinfo_2"};
inline constexpr Event<> levelUp{"levelup"};
inline constexpr Event<> homeInfo{"homeinfo"};
inline constexpr Event<> refreshTeach{"refresh_teach"};
inline constexpr Event<> checkTeach{"check_teach"};
inline constexpr Event<> checkTeachMtBtnMove{"check_teach_mtBtn_move"};
inline constexpr Event<> checkUnlockFunction{"check_unlock_function"};
/// Goes there from the home screen, as its own button would.
inline constexpr Event<Feature> enterFromHome{"enter_from_home"};
/// The offer of the status bar's energy button.
inline constexpr Event<> buyEnergyFromHome{"buy_energy_from_home"};
inline constexpr Event<> changeHeadPriority{"change_HeadPriority"};
inline constexpr Event<HelperEntry> refreshHelper{"refresh_helper"};
inline constexpr Event<HelperGroup> addEnterHelper{"add_enter_helper"};
inline constexpr Event<> refreshBuff{"refresh_buff"};
inline constexpr Event<> mainTaskInit{"maintask_init"};
inline constexpr Event<> mainTaskGetInfo{"maintask_getinfo"};
inline constexpr Event<> mainTaskNext{"maintask_next"};
inline constexpr Event<> mainTaskFinish{"maintask_finish"};
inline constexpr Event<> mainTaskViewClose{"maintask_view_close"};

}  // namespace event
