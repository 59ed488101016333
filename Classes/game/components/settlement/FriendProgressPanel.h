#pragma once

#include "game/components/panel/PanelBase.h"

class WaterAnimation;

/// A full-screen celebration of getting ahead of friends: their photos and the player's in an armature, over
/// rising water. Its creator fills it and says what sharing does.
class FriendProgressPanel : public PanelBase {
public:
    using Ids = std::vector<std::string>;

    void setMeRank(int rank);
    void setShareCallback(Handler callback) { shareCallback = std::move(callback); }
    rt::Vec2 getShareBtnPosition() const;

    void onTouchShare();
    void close() final { startExit(); }
    /// Plays the exit and then closes. Only the first call acts.
    virtual void startExit();

    bool isClosing() const final { return leaving || PanelBase::isClosing(); }
    void onEnter() override;

protected:
    struct Content {
        const char* layout;
        const char* armatureFile;
        const char* armatureName;
        const char* bubbles;
        rt::Vec2 bubblePosition;
        const char* titleKey;
        const char* shareKey;
        const char* rankKey;
        const char* initialLevelText;
    };

    bool initWithContent(const Content& content);
    void showPhoto(std::string_view bone, const std::string& id) const;
    static void playArrowSoundSoon();

    rt::Armature* armature = nullptr;

private:
    void addScene(const Content& content);
    void spreadToWindow() const;

    const char* rankKey = "";
    rt::Node* layout = nullptr;
    WaterAnimation* water = nullptr;
    Font* rankFont = nullptr;
    Handler shareCallback;
    bool leaving = false;
};
