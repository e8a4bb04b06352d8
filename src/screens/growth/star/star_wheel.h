#pragma once

// The wheel of the twelve signs. Sign t stands under the pointer when the wheel is turned to -30 * t degrees.
namespace starWheel {

inline constexpr int signs = 12;
inline constexpr int stepDegrees = 30;
/// Seconds of turn for each degree, and the longest turn to a touched sign.
inline constexpr float s_fTimeDegree = 0.01f, s_fMaxTime = 1.0f;

/// The sign under the pointer at a rotation of whole steps.
int getStarTypeWithRotation(int rotation);
/// The steps that one move of the finger by `dx` points turns the wheel: never none.
int stepsOfMove(float dx);
/// How long the wheel takes from sign `from` to sign `to`, the shorter way round past sign 0.
float turnSeconds(int from, int to);

/// The picture of rank mark `mark` (0 to 3) of a group of rank `rank`: "xing/ji-N.png".
int rankMarkOf(int rank, int mark);

}  // namespace starWheel
