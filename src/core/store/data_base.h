#pragma once

#include "core/store/record.h"

/// The local store: everything that the game remembers between runs, a header to each topic.
namespace DataBase {

/// Opens the store and loads the switches, unless that has happened. Every use of the two records does this itself.
void init();
/// Has the two records parsed on a thread of their own, for a store that is opened a little later.
void parseAhead();

/// Deletes the configuration, the settings and the flags; the accounts stay. The next use opens the store anew.
void clearRecord();

// Good until `clearRecord`.
Record& configRecord();
Record& baseRecord();

}  // namespace DataBase
