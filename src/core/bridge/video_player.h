#pragma once

#include <string_view>

class VideoPlayerDelegate {
 public:
  virtual void playFinished() = 0;

 protected:
  ~VideoPlayerDelegate() = default;
};

/// The intro film, which the Java side owns and shows.
class VideoPlayer {
 public:
  static VideoPlayer& shared();

  /// The delegate takes itself away before it goes.
  void setDelegate(VideoPlayerDelegate* delegate) { delegate_ = delegate; }
  /// On this platform the Java side knows its film, and shows no bar.
  void setFilePath(std::string_view /*name*/, std::string_view /*extension*/) {}
  void setBarStatus(bool /*shown*/) {}

  void play();
  /// Takes the film off the screen. It still counts as playing until `playFinish`.
  void stop();
  bool isPlaying() const { return playing_; }
  /// The Java side reports that the film has ended.
  void playFinish();

 private:
  bool playing_ = false;
  VideoPlayerDelegate* delegate_ = nullptr;
};
