#pragma once

#include <string>
#include <string_view>

#include "platform/engine/resource/plist.h"
#include "ui/action/action_factory.h"

/// The `Word(arguments)` texts of layouts and node scripts: "MoveBy(0.5,100,0)", "Sequence(Item 0,Item 1)".
extern const ActionGrammar nodeActionGrammar;

// Each of these answers an empty action when there is nothing to build.
namespace Utility {

/// The items of the node entry's "actions".
ActionList createActions(const engine::Plist& node);
/// The text of the item; empty when there is none.
std::string getSActionWithName(std::string_view name, const ActionList& items);

Action decodeStringToAction(std::string_view text, const ActionList& items = {});
/// The item of the entry's "actions" that its "runAction" names. It is not started.
Action runActionWithDirctData(const engine::Plist& node);

/// Builds the item and runs it.
void setAction(Node& node, std::string_view name, const ActionList& items);

}  // namespace Utility
