#pragma once

#include <string>

namespace sdk::billboard {

enum class Gender { Undefined = 0, Male = 1, Female = 2 };

// What the player said about themselves and about consent, as the billboard platform takes it.
struct UserData {
    Gender UserGender = Gender::Undefined;
    int YearOfBirth = 0;
    bool IsCOPPA = false;
    std::string ConsentString;
    std::string GppConsentString;
    int GppSectionId = 0;
    bool Consented = false;
    bool operator==(const UserData&) const = default;
};

// How the billboard platform is started. The game passes no callbacks and no engine data.
struct LaunchData {
    std::string ApiKey;
    bool SandboxMode = false;
    UserData User;
    bool operator==(const LaunchData&) const = default;
};

}  // namespace sdk::billboard
