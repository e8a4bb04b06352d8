package org.zubo.uRune;

/** The game's entry and loop. All of it is called on the renderer's thread. */
public class GameRenderer {
  public static native void setFolders(String resources, String writable);
  public static native void init(int width, int height);
  public static native void resize(int width, int height);
  public static native void advance(double seconds);
  public static native void draw();
  public static native void enterBackground();
  public static native void enterForeground();

  public static native void touchBegan(int finger, float x, float y);
  public static native void touchMoved(int finger, float x, float y);
  public static native void touchEnded(int finger, float x, float y);
  public static native void cancelTouches();

  public static native boolean wantsKeyboard();
  public static native void type(String text);
  public static native void backspace();
  public static native void confirm();
  public static native void dismissKeyboard();
}
