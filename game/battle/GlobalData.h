#pragma once

#include <sstream>

// The player's settings in the preferences store, read and written at once. Main thread only.
class GlobalData {
  public:
    static bool IsMusicOn();
    static void SetIsMusicOn(bool value);
    static bool IsSoundOn();
    static void SetIsSoundOn(bool value);
    // Only stored: the phone's vibration is not driven from here.
    static bool IsVibrateOn();
    static void SetIsVibrateOn(bool value);

    // Nothing in the game calls these two.
    static bool IsNoAds();
    static void SetIsNoAds(bool value);
    static bool IsFirstOpen();
    static void SetIsFirstOpen(bool value);

    // A text builder made when the type is first used; nothing reads or writes it.
    static inline std::ostringstream _stringBuilder;
};
