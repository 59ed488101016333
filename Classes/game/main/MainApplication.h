#pragma once

#include "engine/app/Application.h"

class DataManager;
class GlobalPanels;

/// The game's application: it starts everything, moves the player between title, map and mission, and answers
/// the events that no single screen owns.
class MainApplication final : public Application {
public:
    enum class StartEvent { FirstStart = 0, Restart = 1 };

    /// Creates and initialises the application on first use.
    static MainApplication* sharedApp();
    static bool isInited() { return sharedApplication != nullptr; }
    static void destroyApp();

    ~MainApplication() override;

    void start(StartEvent kind);
    /// Drops the cached resources and starts over at the title, so that downloaded ones take effect.
    void restart();
    /// Loads the language document of a code such as "enUS".
    bool loadInfos(const std::string& languageCode);
    DataManager* getDataManager() const;

    // From screen to screen.

    /// From the title to the map.
    void runLoading();
    void loadToMap();
    /// The mission's level file has been parsed already.
    void mapToMission(int mission);
    void missionToMapLoad();
    /// Asks whether to leave the game, or withdraws that question when it is showing.
    void exitConfirm();

    void pauseGameTime(bool pause) override;
    void onLoginResult(bool succeeded) override;
    bool onGetMeAndFriends(const Partner::User& me, const std::vector<Partner::User>& friends) override;
    void onInitGame(ErrorCode error, const char* data, const rapidjson::Value& reply) override;
    void onSaveGameState(ErrorCode error, const char* data, const rapidjson::Value& reply) override;
    void onSaveBlock(ErrorCode error, const char* data, const rapidjson::Value& reply) override;
    void startNetConnect() const override;
    void endNetConnect(bool succeeded) const override;

private:
    MainApplication();

    void init();
    void addEvents();

    static inline MainApplication* sharedApplication = nullptr;

    std::unique_ptr<GlobalPanels> panels;
};
