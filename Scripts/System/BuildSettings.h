#pragma once

#include <array>
#include <string>

/// What App/BuildSettings.cmake was told. Only a program's start changes it, before it launches the game.
struct BuildSettings {
    std::string ratingServerUrl, privacyPolicyUrl;
    std::array<std::string, 2> socialUrls;
    std::string storeId, videoAppKey, testMenuCode;
    std::array<std::string, 3> creditNames;
    bool skipRatePrompt = false;
};

extern BuildSettings buildSettings;
