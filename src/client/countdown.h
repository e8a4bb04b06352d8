#pragma once

/// A time left as the server told it, with the device's time at that moment.
struct Countdown {
  int seconds = 0;
  int recvTime = 0;

  /// Starts counting `length` seconds down from now.
  void start(int length);
  /// The seconds that remain; never below 0.
  int left() const;
};
