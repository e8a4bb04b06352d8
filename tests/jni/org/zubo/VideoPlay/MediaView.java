package org.zubo.VideoPlay;

public class MediaView {
  public native void videoPlayFinish();
}
