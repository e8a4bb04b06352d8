#pragma once

/// The Java classes that the game calls. The first two are exported, so that both sides agree on them.
extern "C" {
[[gnu::visibility("default")]] extern const char* const JavaClassName;
[[gnu::visibility("default")]] extern const char* const VideoClassName;
}

inline constexpr char purchaseClassName[] = "com/quiverna/userSystem/JNI/UserSystemPurchaseUtil";
