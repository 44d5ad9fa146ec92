#pragma once

namespace Zelk::Service {

// The services' own saved values (read and written in the preferences store on every access) and
// the ad counters of this run.
class VariableDefineService {
  public:
    static constexpr const char* OpenAdsStartUpCountKey = "OpenAdsStartUpCount";
    static constexpr const char* playerpref_player_vn = "playerpref_player_vn";
    static constexpr const char* playerpref_player_organic = "playerpref_player_organic";

    // Start-ups counted by the loading screen.
    static int OpenAdsStartUpCount();
    static void SetOpenAdsStartUpCount(int value);
    // Audience flags: the player's country is "VN"; the install is organic.
    static bool IsVNCountry();
    static void SetIsVNCountry(bool value);
    static bool IsOrganicUser();
    static void SetIsOrganicUser(bool value);

    // Image interstitials shown in this run.
    static inline int InterstitialImageAdsCount = 0;
    // Interstitials finished since the last native interstitial.
    static inline int InterstitialNativeCapping = 0;
};

}  // namespace Zelk::Service
