#pragma once

/// The challenge tournament.
namespace ChaltourRequests {
void sendChaltourGetHero();
void sendChaltourGetHeroInfo(int index);
void sendChaltourFight();
void sendChaltourNext();
void sendChaltourRecRew();
void sendChaltourGetScore();
void sendChaltourGetBox();
void sendChaltourRecBox();
void sendChaltourGetBuff();
/// Type 0 buys them all.
void sendChaltourAddBuff(int type);
}  // namespace ChaltourRequests
