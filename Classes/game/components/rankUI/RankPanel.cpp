/*
 * Builds a strip that shows either a row of ranked cards or an invitation to connect, and slides
 * it in and out. setConnectState switches between the two: init calls it with the login state, and
 * showFBLoginResult calls it again with the outcome of a login. For a connected player,
 * createPages fetches the friends' scores, lets insertMeAndSort trim them and add the player, and
 * makes the cards. The cards live in the list, while the panel keeps plain pointers to them for
 * the staggered animations, so list and pointers must be replaced together.
 */
#include "game/components/rankUI/RankPanel.h"

#include "Config.h"
#include "engine/app/Application.h"
#include "engine/app/DataManagerBase.h"
#include "engine/app/Language.h"
#include "engine/extensions/MEaseSimpleIn.h"
#include "engine/extensions/MEaseSimpleOut.h"
#include "engine/extensions/ScrollPointsMoving.h"
#include "engine/social/Social.h"
#include "game/components/button/DecorateButton.h"
#include "game/components/connection/SocialConnectPanel.h"
#include "game/components/panel/PanelManager.h"
#include "game/components/rankUI/FriendInfoPanel.h"
#include "game/components/rankUI/RankList.h"
#include "game/components/rankUI/RankListCell.h"
#include "game/main/UIManager.h"
#include "runtime/actions/Actions.h"
#include "runtime/armature/Armature.h"
#include "runtime/render/FrameCache.h"
#include "runtime/ui/Image.h"

#include <algorithm>

namespace act = rt::act;

namespace {

constexpr std::size_t listedFriends = 5;
constexpr float firstDotFocus = 3;

constexpr rt::Vec2 shownPosition{342, 0};
constexpr rt::Vec2 hiddenPosition{342, -800};
constexpr float slideSeconds = 1.f / 3;
constexpr float enterWait = 0.03f;
constexpr float exitWait = 0.25f;
// The cards start one after another: of six, the last enters 0.6 seconds after the first, and on
// the way out starts 0.3 seconds after it.
constexpr float cardEnterInterval = 0.12f;
constexpr float cardExitInterval = 0.06f;
constexpr float reefY = 190;
constexpr float dotsY = 30;

int scoreOf(const LocalServer::FriendLevel& entry) {
    return entry.level.score;
}

// Gives the translated text for the key when the user has no name, so that a card isn't left
// blank.
std::string nameOf(const Partner::User& user, const char* fallbackKey) {
    const std::string name = user.getName();
    return name.empty() ? Application::shared()->getLanguage()->getValue(fallbackKey) : name;
}

} // namespace

RankPanel::RankPanel() {
    UIManager::shared()->addListener(this);
}

RankPanel::~RankPanel() {
    UIManager::shared()->removeListener(this);
}

bool RankPanel::init(int rankedLevel) {
    level = rankedLevel;
    closeOnBack = false;
    if (!initWithLayout("rank.json")) return false;
    // The parent is centred in the window already; this undoes that for the height.
    setLayoutOffset({0, -Config::getOffsetToCenter().y});

    strip = widget<rt::ui::Image>("bg_img");
    if (!strip) return false;
    // The strip stays hidden until playEnterAction shows it.
    strip->setVisible(false);
    strip->setImage("graphResources/empty.png");

    rt::Armature* reef = addArmature("bg_img", "uianimation/sanhu/sanhu.ExportJson", "sanhu");
    reef->setY(reefY);
    reef->setZOrder(-1);
    reef->animation().play(0, {.loop = rt::Playback::looped});

    dots = rt::make<ScrollPointsMoving>(rt::FrameCache::shared().find("graphResources/dot1.png"));
    dots->setY(dotsY);
    strip->addChild(dots);

    if (DecorateButton* invitation = bindButton("bgTouch_panel", clickSound, [this] { onTouchFacebook(); })) {
        invitation->setDecorateMainButtonEnable(false);
        invitation->setDeputyButton(widget("facebook_img"));
    }
    // Comes last, because setConnectState uses both the strip and the dots.
    setConnectState(Social::shared()->isLogined(true));
    return true;
}

void RankPanel::setConnectState(bool connected) {
    // The plain pointers go before the list that holds their cards, so that rankEnter and rankExit
    // can't reach a removed card.
    cards.clear();
    if (list) std::exchange(list, nullptr)->remove();
    dots->onSizeChanged(0);

    // Runs after the old list is gone and before a new one is added, so the new list isn't hidden
    // along with the invitation. Children that aren't widgets keep their state.
    for (rt::Node* child : strip->children())
        if (dynamic_cast<rt::ui::Widget*>(child)) child->setVisible(!connected);
    setTouchable("bgTouch_panel", !connected);
    if (connected)
        initConnect();
    else
        initNoConnect();
}

void RankPanel::initConnect() {
    list = createPages();
    // Moves the list left by half its own width: a list 640 wide goes to x = -320.
    list->setPosition({-list->size().width / 2, 0});
    strip->addChild(list);
}

void RankPanel::initNoConnect() {
    setKey("content_lbf", FontType::FONT_OUTLINE_BLUE, "Rank_explaintation");
    if (rt::Node* explanation = optionalWidget("content_lbf")) explanation->setX(0);
    setShown("facebook_img", false);
}

int RankPanel::insertMeAndSort(std::vector<LocalServer::FriendLevel>& entries) const {
    const LocalServer::FriendLevel me{DataManagerBase::getFacebookId(),
                                      Application::shared()->getUserData()->getScore(level)};
    // Highest score first. The stable sort leaves friends with equal scores in the order in which
    // they came.
    std::ranges::stable_sort(entries, std::greater{}, scoreOf);
    // Finds the first friend with a lower score, so a tie puts the player behind the friends who
    // share it. With 900, 700, 700 and 500, a player at 700 has three ahead and ranks fourth. This
    // must be counted before the list is cut, or the rank could not exceed six.
    const std::size_t ahead =
        std::ranges::upper_bound(entries, scoreOf(me), std::greater{}, scoreOf) - entries.begin();

    entries.resize(std::min(entries.size(), listedFriends));
    // A player behind more than five friends still gets the last place in the row: with eight
    // ahead, the entry goes in at index 5 and the returned rank is 9.
    entries.insert(entries.begin() + static_cast<std::ptrdiff_t>(std::min(ahead, entries.size())), me);
    return static_cast<int>(ahead) + 1;
}

RankList* RankPanel::createPages() {
    auto entries = Application::shared()->getDataManager()->getFriendScore(level);
    const int myRank = insertMeAndSort(entries);

    auto* row = rt::make<RankList>();
    int place = 0;
    for (const LocalServer::FriendLevel& entry : entries) {
        // Counts the player's entry too, so a friend just behind a player in third place gets rank
        // 4. The player's own card shows myRank instead, which can be greater than its place in
        // the row.
        ++place;
        const bool isMe = entry.id == DataManagerBase::getFacebookId();
        RankListCell* card = isMe ? createMyCard(myRank) : createFriendCard(entry.id, place);
        if (!card) continue;
        card->setFBId(entry.id);
        card->setScore(scoreOf(entry));
        cards.push_back(card);
        row->append(card);
    }

    // The callback copies the reference to the dots and doesn't capture the panel.
    row->notify = [indicator = dots](float percent) { indicator->refresh(percent); };
    dots->onSizeChanged(place);
    // The division can't be by zero, since insertMeAndSort has added the player even when there
    // are no friends. Six entries give 0.5.
    dots->refresh(firstDotFocus / static_cast<float>(place));
    return row;
}

RankListCell* RankPanel::createFriendCard(const std::string& id, int rank) const {
    RankListCell* card = RankListCell::create(false);
    if (!card) return nullptr;
    card->setName(nameOf(Social::shared()->getFriend(id), "Social_FriendName").c_str());
    card->setRank(rank);
    // Captures copies of the id and the level, so the handler doesn't depend on the panel.
    card->onTouchCell = [id, level = level] {
        PanelManager::sharePanelManager()->addPanel(rt::create<FriendInfoPanel>(id, level),
                                                    PanelManager::NonBlocking);
    };
    card->onTouchSendLife = [id] { Social::shared()->sendHeart(id); };
    return card;
}

RankListCell* RankPanel::createMyCard(int rank) {
    RankListCell* card = RankListCell::create(true);
    if (!card) return nullptr;
    card->setName(nameOf(Social::shared()->getMe(), "Social_MeName").c_str());
    card->setRank(rank);
    return card;
}

void RankPanel::playEnterAction() {
    // Drops a slide that is still running, which would otherwise compete with the new one for the
    // strip's position.
    strip->stopActions();
    // The strip is hidden before it jumps below its place, so the jump isn't seen.
    strip->run(act::sequence({act::hide(), act::place(hiddenPosition),
                              act::callAfter(enterWait, [this] { rankEnter(); }), act::show(),
                              MEaseSimpleOut::create(act::moveTo(slideSeconds, shownPosition), 1)}));
}

void RankPanel::playExitAction() {
    // The cards begin to leave at once, and the strip follows after a quarter of a second, when
    // the last of six cards hasn't started yet.
    rankExit();
    strip->stopActions();
    // Placing the strip first makes the slide cover the full distance, even if an entrance was cut
    // short.
    strip->run(act::sequence({act::delay(exitWait), act::place(shownPosition),
                              MEaseSimpleIn::create(act::moveTo(slideSeconds, hiddenPosition), 1)}));
}

void RankPanel::rankEnter() {
    for (std::size_t i = 0; i < cards.size(); ++i)
        cards[i]->playEnterAction(static_cast<float>(i) * cardEnterInterval);
}

void RankPanel::rankExit() {
    for (std::size_t i = 0; i < cards.size(); ++i)
        cards[i]->playExitAction(static_cast<float>(i) * cardExitInterval);
}

void RankPanel::onTouchFacebook() {
    PanelManager::sharePanelManager()->addPanel(SocialConnectPanel::create("FBConnect_text", {}),
                                                PanelManager::NonBlocking);
}

void RankPanel::showFBLoginResult(bool succeeded) {
    setConnectState(succeeded);
    // The strip is not slid in again here, so the newly made cards need their entrance started
    // separately.
    rankEnter();
}
