/*
 * Lets the player tick friends, narrow them by name and confirm. Friends arrive through
 * fetchFriends, which also runs after a login; onFriends checks the status, getPartFriendList
 * drops those who may not be offered, and setFriends fills the list. A search filters the stored
 * friends again without fetching. The list holds the ticks, and update copies their number to the
 * OK button.
 */
#include "game/components/showfriends/MultiFriendsPanel.h"

#include "engine/app/Application.h"
#include "engine/app/Language.h"
#include "runtime/core/Log.h"
#include "runtime/scene/Sprite.h"
#include "runtime/ui/TextField.h"

namespace {

constexpr const char* listenerName = "isLoading";

constexpr float listHeight = 680;
constexpr rt::Vec2 listCorner{-302, -380};

constexpr rt::Size searchBoxSize{500, 60};
constexpr rt::Vec2 searchBoxPosition{-7, 335};
constexpr rt::ui::Insets searchBoxInsets{28, 28, 28, 28};
constexpr rt::Vec2 magnifierFromCorner{466, 30};
constexpr int longestSearch = 25;

bool contains(const ShowFriends::Ids& ids, const std::string& id) {
    return std::ranges::find(ids, id) != ids.end();
}

/// Only A to Z, whatever the locale.
std::string lowerCase(std::string text) {
    for (char& letter : text)
        if (letter >= 'A' && letter <= 'Z') letter += 'a' - 'A';
    return text;
}

} // namespace

MultiFriendsPanel::~MultiFriendsPanel() {
    AppEvent::remove(AppEvent::SocialLoginState, listenerName);
}

bool MultiFriendsPanel::init(State whom, Ids excluded) {
    if (!RT_ASSERT(initWithLayout("friends.ExportJson", "action_panel"),
                   "MultiFriendPanel:friends.json read failed"))
        return false;
    mode = whom;
    excludedIds = std::move(excluded);

    bindButton("closeBg_btn", noSound, [this] { onTouchClose(); });
    bindButton("select_btn", noSound, [this] { onTouchOkBtn(); });
    setStatus("ShowFriends_nofriends");
    // Needs mode, which decides the button's text, so mode is set before this.
    setSelectNum(0);
    // Made before listViewInit, which hands the same slider to each new list.
    slider = FriendList::createSlider(*this);
    listViewInit();
    addSearchBox();
    startUpdates();

    AppEvent::add(AppEvent::SocialLoginState, listenerName,
                  rt::whileAlive(this, [this](const AppEvent* event) {
                      // A login event without an id fetches nothing.
                      if (!event->attr("id").empty()) fetchFriends();
                  }));
    return true;
}

void MultiFriendsPanel::addSearchBox() {
    searchBox = rt::make<rt::ui::TextField>();
    searchBox->setName("searchBox");
    searchBox->setImage("graphResources/sourchBg.png");
    searchBox->setNineGrid(searchBoxInsets);
    searchBox->setSize(searchBoxSize);
    searchBox->setPosition(searchBoxPosition);
    searchBox->setPlaceholder(Application::shared()->getLanguage()->getValue("ShowFriends_Input"));
    searchBox->setMaxLength(longestSearch);
    searchBox->setCapitalises(true);
    // Stays off until setFriends has someone to show.
    searchBox->setEnabled(false);
    searchBox->onTextChanged = [this](const std::string& text) { editBoxTextChanged(text); };
    getActionTarget()->addChild(searchBox);

    rt::Sprite* magnifier = rt::Sprite::named("graphResources/magnifier.png");
    // Turns a place measured from the corner into one measured from the centre: (466, 30) less
    // (250, 30) is (216, 0).
    magnifier->setPosition(magnifierFromCorner - searchBoxSize.centre());
    searchBox->addChild(magnifier);
}

void MultiFriendsPanel::listViewInit() {
    // Replaces any earlier list together with its ticks, so a caller that wants to keep them must
    // read them first.
    list = std::make_unique<FriendList>(listHeight);
    list->setListSlider(slider);
    list->addTo(widget("bg_img"), listCorner);
}

void MultiFriendsPanel::setTitle(const std::string& key) {
    setTitleKey(key);
}

void MultiFriendsPanel::setStatus(const char* key) {
    setKey("noFriend_lbf", FontType::FONT_WHITE, key);
}

void MultiFriendsPanel::fetchFriends() {
    // The answer may come after the panel is gone, hence whileAlive.
    Social::shared()->fetchFriends(
        rt::whileAlive(this, std::bind_front(&MultiFriendsPanel::onFriends, this)));
}

void MultiFriendsPanel::onFriends(const Social::Users& friends, Social::FetchStatus status) {
    using enum Social::FetchStatus;
    if (status == NotLogined) return setNotLoggedIn();
    // Asked apart, because a list that has arrived empty is answered as still loading.
    if (Social::shared()->getFetchStatus(Social::FetchItems::Friends) != Fetched && status != Fetched)
        return setLoading();
    setStatus("ShowFriends_nofriends");
    getPartFriendList(friends);
}

void MultiFriendsPanel::getPartFriendList(const Social::Users& friends) {
    // Kept after filtering, as editBoxTextChanged starts each search from it.
    offered = friends;
    std::erase_if(offered, [this](const Partner::User& person) {
        return contains(excludedIds, person.getId()) || (mode == State::NotInstalled && person.hasTheApp());
    });
    // Friends without the app go first here, but setFriends walks backwards and so puts them last.
    // With A and C having the app and B and D not, A B C D becomes B D A C and is listed as C A D
    // B.
    std::ranges::stable_partition(offered, std::not_fn(&Partner::User::hasTheApp));
    setFriends(offered, getSelectedFriends());
}

void MultiFriendsPanel::setFriends(const Social::Users& friends, Ids selected) {
    setShown("noFriend_lbf", friends.empty());
    if (friends.empty()) return;

    Ids ids;
    for (auto person = friends.rbegin(); person != friends.rend(); ++person) ids.push_back(person->getId());
    searchBox->setEnabled(true);
    list->setFriendS(ids, std::move(selected));
}

void MultiFriendsPanel::editBoxTextChanged(const std::string& text) {
    // An empty text changes nothing while the full list is already showing.
    if (isClosing() || (text.empty() && showsFullList)) return;
    showsFullList = text.empty();

    Social::Users found = offered;
    // An empty text is found in every name, so clearing the box brings everyone back.
    std::erase_if(found, [wanted = lowerCase(text)](const Partner::User& person) {
        return lowerCase(person.getName()).find(wanted) == std::string::npos;
    });

    Ids selected = getSelectedFriends();
    const auto isTicked = [&](const Partner::User& person) { return contains(selected, person.getId()); };
    // The ticks are kept, even for friends whom the search hides, if it finds at least one ticked
    // friend. Otherwise, and on the return to the full list, they are dropped.
    if (showsFullList || std::ranges::none_of(found, isTicked)) selected.clear();
    listViewInit();
    setFriends(found, std::move(selected));
}

void MultiFriendsPanel::update(float) {
    // The number is compared on each update, and the text is set again only when it has changed.
    if (getSelectedFriends().size() != shownCount) setSelectNum(getSelectedFriends().size());
}

void MultiFriendsPanel::setSelectNum(std::size_t count) {
    shownCount = count;
    setKey("ok_lbf", FontType::FONT_WHITE, mode == State::NotInstalled ? "inviteFriend_OK" : "ShowFriends_OK",
           {{"count", std::to_string(count)}});
}

void MultiFriendsPanel::onTouchOkBtn() {
    // Set before close(), so that whatever runs on the exit already finds the choice confirmed.
    exitState = State::Confirmed;
    close();
}
