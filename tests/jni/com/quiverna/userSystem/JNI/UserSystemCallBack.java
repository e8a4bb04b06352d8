package com.quiverna.userSystem.JNI;

/** What the publisher's service reports, from any thread. */
public class UserSystemCallBack {
  public static native void loginCallBack(String uid, String sign, String timestamp);
  public static native void logout();
  public static native void paySuccessCallBack();
  public static native void paySuccessCallBackByOrder(String orderId);
  public static native void sendIapCheckMissPP();
  public static native void bind9vaneSucceed(String first, String second);
  public static native int getRoleID();
  public static native int getserverID();

  public static native boolean readUncompObb();
  public static native void saveUncompObb(boolean done);
  public static native void updateUncompObbPercentage(int percent);
  public static native void uncompObbComplete(boolean ok);
}
