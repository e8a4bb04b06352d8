/*
 * Relays the intro film's play and stop to the Java side, whose `playFinish` ends the playing
 * state.
 */
#include "core/bridge/video_player.h"

#include "core/bridge/middle.h"
#include "platform/engine/base/service.h"

VideoPlayer& VideoPlayer::shared() { return engine::service<VideoPlayer>(); }

void VideoPlayer::play() {
  playing_ = true;
  Middle::playVideo();
}

void VideoPlayer::stop() {
  if (playing_) Middle::removeVideoPlay();
}

void VideoPlayer::playFinish() {
  // Cleared first, so a delegate that calls `play` from `playFinished` keeps its new film marked
  // as playing.
  playing_ = false;
  if (delegate_) delegate_->playFinished();
}
