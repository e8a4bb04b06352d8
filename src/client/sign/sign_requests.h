#pragma once

/// The daily check-in.
struct SignRequests {
  static void sendSigGetInfo();
  static void sendSigSign();
  static void sendSigAgSign();
  static void sendSigRecRew(int boxId);
};
