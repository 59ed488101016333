#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <string>

/// The studio's own services: tracking, cross-promotion, the badge reset, the exit question and the folders
/// for saved files. The hosts are values of the installed package. Main thread only.
///
/// Tracking requests leave one at a time, oldest first, and stay queued, also across restarts, until they
/// have been delivered.
class BrimloftHelper final {
public:
    /// `Any` is only for reading key files: it stands for the other three in turn.
    enum class PathType { Any = 0, Documents = 1, Update = 2, Temporary = 3 };
    using TextMap = std::map<std::string, std::string>;
    using XSellCondition = std::function<bool(BrimloftHelper*)>;

    /// Also tells `Platform` its Java class, so it comes before any device service.
    static BrimloftHelper* instance();

    static const char* getDeviceName() { return "android"; }
    static const char* getPlatformName() { return "android"; }
    static std::string getPathFor(PathType type);

    void init(const char* appId);
    void setPlatformInfo();
    void setGUDID(const char* gudid);
    void setFacebookId(const std::string& id);
    void setFacebookId(std::uint64_t id);
    /// What is sent with every tracking event.
    const TextMap& getTrackValues() const { return parameters; }

    /// `extra` is a part of a query, with its separators escaped.
    void track(const std::string& event, const std::string& extra);
    /// An empty URL only resumes sending.
    void trackWithURL(const std::string& url);
    void initTracksWasFailed(const std::string& lines);
    void saveTracksWasFailed() const;
    void onAppDidActive() const;

    /// A null text leaves the one before.
    void setTextForExitConfirmText(const char* title, const char* ok, const char* cancel);
    void setTextForXSell(const char* ok, const char* cancel);
    void exitConfirm();

    /// Fetches the promotion, and shows it, once a run, when the condition holds.
    void xsell(const XSellCondition& condition);
    void xsellPopUp(const char* name, const char* message, const char* url);

    /// Is given the queue, one URL a line, after each change.
    std::function<void(const std::string& lines)> saveCallback;

private:
    void sendOldestTrack();
    void onXSellAnswer(int code, const std::string& body, const XSellCondition& condition);
    void setText(const char* key, const char* text);

    TextMap texts;
    TextMap endpoints;
    std::string appId;
    TextMap parameters;
    TextMap xsellState;
    std::deque<std::string> tracksWasFailed;
    bool trackInFlight = false;
};
