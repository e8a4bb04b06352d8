#pragma once

/// The card draw.
struct CardRequests {
  static void sendCardGet();
  static void sendCardDraw();
};
