#pragma once

#include "engine/app/IUIEvent.h"
#include "engine/social/Partner.h"
#include "runtime/core/Object.h"

#include <rapidjson/fwd.h>

#include <memory>
#include <string>
#include <vector>

class DataManagerBase;
class JSONRequestData;
class Language;
class RootLayer;
class UserData;
enum class ErrorCode;
struct Level;

namespace rt {
class Node;
}

/// The one application object. It owns the player's data, the language tables and the only scene, passes news
/// on to the user interface, and talks to the game server.
class Application : public IUIEvent {
public:
    /// The instance that was constructed last; null when there is none.
    static Application* shared() { return s_application_inst; }

    Application();
    ~Application() override;

    /// Starts the data tick and loads the data of whoever played last. `ui` may be null.
    void init(IUIEvent* ui);
    /// Runs the scene, the first time, and starts a new list of root layers.
    void start();
    /// Later layers draw above earlier ones.
    void initLayer(RootLayer& layer);
    void unInitLayer();
    /// Completes a pending save, then lets go of the data, the layers and the scene.
    void release();

    void setDataManager(std::unique_ptr<DataManagerBase> manager);
    DataManagerBase* getDataManager() const { return dataManager.get(); }
    /// The same object for as long as the data manager lives, whoever is playing.
    UserData* getUserData() const;
    Language* getLanguage() const { return language.get(); }
    IUIEvent* uiManager() const { return uiListener; }

    /// Whether the server's start-of-game data has been merged for the player whose data is loaded.
    bool isGameInited() const { return gameInited; }
    /// While off, changes of the player's data are reported but not saved.
    void setSaveOnChange(bool saves) { saveOnChange = saves; }

    void onUserDataChange(UserDataType type) override;
    void onAppMessage(const std::vector<AppMessage>& messages) override;
    virtual void onLoginResult(bool succeeded);
    /// Advances the player's timed data once a second.
    virtual void update(float dt);
    virtual void pauseGameTime(bool /*pause*/) {}
    /// Whether the map may be dragged: not during a tutorial step.
    virtual bool canDropMap() const;

    // The game server. A request carries the data's owner, and only while that player is the one signed in.

    /// Switches to this player's data and asks for the start-of-game data; returns whether it asked.
    virtual bool onGetMeAndFriends(const Partner::User& me, const std::vector<Partner::User>& friends);
    /// Logs in first when that is needed. The reply goes to `onHandleResult`.
    void sendRequest(std::shared_ptr<JSONRequestData> request);
    /// For every sender, just before a request leaves: what it commits goes to disk first, since a kill while
    /// the save waits would leave the server holding what the device has lost.
    void saveBeforeSending(const JSONRequestData& request);
    bool sendInitGame();
    void saveLevelScore(unsigned level, const Level& result, bool flag);
    void saveBlock(int region, const std::vector<std::string>& ids);
    /// Sends every level result and every gate.
    void syncLevelData();

    virtual void onHandleResult(const char* data, JSONRequestData* request, ErrorCode error);
    virtual void onInitGame(ErrorCode error, const char* data, const rapidjson::Value& reply);
    virtual void onSaveGameState(ErrorCode, const char* /*data*/, const rapidjson::Value& /*reply*/) {}
    virtual void onSaveBlock(ErrorCode, const char* /*data*/, const rapidjson::Value& /*reply*/) {}
    virtual void startNetConnect() const {}
    virtual void endNetConnect(bool /*succeeded*/) const {}

private:
    static inline Application* s_application_inst = nullptr;

    std::unique_ptr<DataManagerBase> dataManager;
    std::unique_ptr<Language> language;
    IUIEvent* uiListener = nullptr;
    std::vector<RootLayer*> rootLayers;
    rt::Ref<rt::Node> scene;
    rt::Ref<rt::Object> ticker;
    float secondsSinceTick = 0;
    bool gameInited = false;
    bool saveOnChange = true;
};
