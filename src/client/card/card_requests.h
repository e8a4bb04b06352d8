#pragma once

/// The card draw.
namespace CardRequests {
void sendCardGet();
void sendCardDraw();
}  // namespace CardRequests
