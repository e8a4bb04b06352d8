package org.zubo.VideoPlay;

import org.zubo.uRune.uRune;

public class VideoPlayActivity {
  public static void removeVideoPlay() { uRune.calls.add("removeVideoPlay"); }
}
