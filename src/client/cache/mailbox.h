#pragma once

// The signed-in role's mail on the device.
namespace DataBase {

/// Keeps the ten newest system mails and the ten newest friend mails.
void saveAllMail();
/// Replaces both of the client model's lists.
void readAllMail();

}  // namespace DataBase
