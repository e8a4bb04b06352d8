#pragma once

// What the screens learn of the player that no reply says: each is one named change of the model.

/// The first purchase has been made: its gift waits, and the offer to make one is over.
void markFirstPurchaseMade();

/// The level-up notice on show is done with; the next one waits its turn.
void dropShownLevelUp();
