package org.zubo.uRune;

import java.util.ArrayList;
import java.util.List;

/** The activity. It notes what it is told, lacks getVersionNum and has two methods that throw. */
public class uRune {
  public static final List<String> calls = new ArrayList<>();
  public static boolean online = true;

  public static boolean isTablet() { return true; }
  public static boolean isConnectNetwork() { return online; }
  public static int getVersionCode() { return 42; }
  public static int getActivityInfo(String key) { return key.equals("PB_CHANNEL") ? 1156 : 7; }
  public static String getVersionName() { throw new IllegalStateException(); }
  public static String getMacAddress() { return null; }
  public static String getMd5Sign(String text) { return "<" + text + ">"; }

  public static void exitGame() { throw new IllegalStateException(); }
  public static void playVideo() { calls.add("playVideo"); }
  public static void keepScreenOn(boolean on) { calls.add("keepScreenOn " + on); }
  public static void purchaseEvent(float price) { calls.add("purchaseEvent " + price); }
  public static void showMessageBox(String title, String message) { calls.add("showMessageBox " + title + message); }
}
