#pragma once

#include "game/sdk/SDK.h"

/// The three advertising networks, each a few calls into Java. A null text reaches Java as null.
namespace SDK {

/// Rewarded videos, for players who have never paid.
class AarkiHelper final : public AdDelegate {
public:
    static AarkiHelper* getInstance();
    void init(const char* clientKey, const char* postback);

    bool shouldShowAds(AdInfo* info) const override;
    void showAds(AdInfo* info) override;
    void onReward(const std::string& text, int amount);

    std::function<void(const std::string& text, int amount)> rewardCallback;
};

/// Full-screen advertisements at the boot and after a mission.
class Chartboost final : public AdDelegate {
public:
    static Chartboost* getInstance();
    void init(const char* appId, const char* signature);
    void destroy();

    void showAds(AdInfo* info) override;
};

/// Rewarded videos.
class Fyber final : public AdDelegate {
public:
    static Fyber* getInstance();
    void init(const char* appId, const char* userId, const char* token);

    void showAds(AdInfo* info) override;
    void onReward(int amount, const std::string& text);

    std::function<void(int amount, const std::string& text)> rewardCallback;
};

} // namespace SDK
