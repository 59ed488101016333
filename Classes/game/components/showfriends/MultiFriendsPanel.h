/*
 * Lets the player tick friends in a list and narrow it by name. The owner creates the panel with a
 * mode and the ids to leave out, sets the title, calls fetchFriends, and reads the exit state and
 * the ticked ids once it closes.
 */
#pragma once

#include "engine/social/Social.h"
#include "game/components/panel/FramedPanels.h"
#include "game/components/showfriends/FriendList.h"
#include "game/components/showfriends/ShowFriends.h"

#include <memory>

namespace rt::ui {
class TextField;
}

/// The friend picker's panel: a list to tick, and a search by name.
class MultiFriendsPanel final : public BigWhiteActionPanel {
public:
    using State = ShowFriends::State;
    using Ids = ShowFriends::Ids;

    static MultiFriendsPanel* create(State mode, Ids excluded) {
        return rt::create<MultiFriendsPanel>(mode, std::move(excluded));
    }

    ~MultiFriendsPanel() override;
    bool init(State whom, Ids excluded);

    void setTitle(const std::string& key);
    /// Fills the list, now or when the friends have arrived.
    void fetchFriends();

    State getExitState() const { return exitState; }
    // The list must exist by the time this is called, and the reference is good for no longer than
    // that list.
    const Ids& getSelectedFriends() const { return list->getHasSelectedIdList(); }

    void update(float dt) override;

private:
    void addSearchBox();
    /// Starts an empty list.
    void listViewInit();

    void onFriends(const Social::Users& friends, Social::FetchStatus status);
    void getPartFriendList(const Social::Users& friends);
    void setFriends(const Social::Users& friends, Ids selected);
    void setLoading() { setStatus("ShowFriends_loading"); }
    void setNotLoggedIn() { setStatus("ShowFriends_nologin"); }
    void setStatus(const char* key);
    void setSelectNum(std::size_t count);

    void editBoxTextChanged(const std::string& text);
    void onTouchOkBtn();
    void onTouchClose() { onExitBegin(); }

    State mode = State::All;
    // Starts as Cancelled, so a panel that closes before another state is set here reports a
    // cancel.
    State exitState = State::Cancelled;
    Ids excludedIds;
    Social::Users offered; ///< From the bottom row to the top.
    bool showsFullList = true;
    std::size_t shownCount = 0;
    std::unique_ptr<FriendList> list;
    rt::Ref<MSlider> slider;
    // A plain pointer that owns nothing, unlike the list and the slider beside it.
    rt::ui::TextField* searchBox = nullptr;
};
