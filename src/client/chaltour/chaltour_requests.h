#pragma once

/// The challenge tournament.
struct ChaltourRequests {
  static void sendChaltourGetHero();
  static void sendChaltourGetHeroInfo(int index);
  static void sendChaltourFight();
  static void sendChaltourNext();
  static void sendChaltourRecRew();
  static void sendChaltourGetScore();
  static void sendChaltourGetBox();
  static void sendChaltourRecBox();
  static void sendChaltourGetBuff();
  /// Type 0 buys them all.
  static void sendChaltourAddBuff(int type);
};
