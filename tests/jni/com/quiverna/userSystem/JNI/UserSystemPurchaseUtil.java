package com.quiverna.userSystem.JNI;

import org.zubo.uRune.uRune;

public class UserSystemPurchaseUtil {
  public static void notifyToPay(int index, String product, String order, int role, int server, String name, int level) {
    uRune.calls.add(String.join(" ", "notifyToPay " + index, product, order, role + " " + server, name, "" + level));
  }
}
