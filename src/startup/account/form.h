#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "core/engine_names.h"
#include "platform/engine/text/edit_box.h"

class UILayer;

// What the screens that ask for names, passwords and addresses have in common.
namespace form {

/// The picture behind a field.
inline constexpr std::string_view fieldBackground = "npc-choose/input_bg2.png";

/// An edit box over a node of the screen's layout. The hint is a word of "inputWord.plist"; an empty key gives none.
EditBox* addField(UILayer& screen, std::string_view background, std::string_view hintKey);
EditBox* addPasswordField(UILayer& screen, std::string_view background, std::string_view hintKey);

struct Check {
  bool passed;
  /// A word of "warningWord.plist".
  std::string_view warning;
};

inline Check filled(const EditBox* field, std::string_view warning) { return {!field->text().empty(), warning}; }
inline Check nameGiven(const EditBox* field) { return filled(field, "account_null"); }
inline Check passwordGiven(const EditBox* field) { return filled(field, "account_pwd_null"); }
inline Check repeated(const EditBox* password, const EditBox* again) {
  return {password->text() == again->text(), "account_pwd_error"};
}

/// Shows the warning of the first check that failed, if any.
bool passes(std::initializer_list<Check> checks);

/// The two boxes of an account, on "input_namebg" and "input_pswbg".
struct Credentials {
  static Credentials addTo(UILayer& screen);
  /// Filled in with the account that was last signed out of.
  static Credentials addRememberedTo(UILayer& screen);

  /// Warns of an empty box.
  bool complete() const { return passes({nameGiven(name), passwordGiven(password)}); }
  void keepForNextLogin() const;
  /// Asks the login service for the account's roles, once both boxes are filled.
  void signIn() const;

  EditBox* name = nullptr;
  EditBox* password = nullptr;
};

}  // namespace form
