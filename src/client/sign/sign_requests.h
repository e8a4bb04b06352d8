#pragma once

/// The daily check-in.
namespace SignRequests {
void sendSigGetInfo();
void sendSigSign();
void sendSigAgSign();
void sendSigRecRew(int boxId);
}  // namespace SignRequests
