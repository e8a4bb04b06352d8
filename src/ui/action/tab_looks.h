#pragma once

#include <string_view>

#include "core/engine_names.h"

/// The selected and unselected looks of tab buttons, as call-backs for their touch areas. The node is a sprite.
namespace ActionCallFun {

/// The bag's tabs stand on their parent's top edge. The selected one rises a little, in front of the others; the rest
/// go back to the z order that their tags hold.
void selectedCallFun(Node* tab);
void unselectedCallFun(Node* tab);
/// Their pictures.
inline constexpr std::string_view selectedTab = "ui_bag/button-2.png", unselectedTab = "ui_bag/button-2-1.png";

void selectedCallFunInConvert(Node* tab);
void unselectedCallFunInConvert(Node* tab);
inline constexpr std::string_view selectedConvertTab = "zhuanhuan/z-button2.png",
                                  unselectedConvertTab = "zhuanhuan/z-button1.png";

void selectedCallFunInFriend(Node* tab);
void unselectedCallFunInFriend(Node* tab);
inline constexpr std::string_view selectedFriendTab = "mail/m-5.png", unselectedFriendTab = "mail/m-6.png";

void selectedTalkCallFun(Node* tab);
void unselectedTalkCallFun(Node* tab);

void selectedMinTalkCallFun(Node* tab);
void unselectedMinTalkCallFun(Node* tab);

/// The forge's tab for the bag.
void selectedCallFun2(Node* tab);
void unselectedCallFun2(Node* tab);

/// The forge's tab for what the hero wears.
void selectedCallFun3(Node* tab);
void unselectedCallFun3(Node* tab);

}  // namespace ActionCallFun
