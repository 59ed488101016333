/*
 * Builds the URLs of the studio's services from package and device values, sends tracking events
 * through a saved queue, and passes the exit question and the promotion on to Java. init() has to
 * run before track() and xsell(), since both take their URL from endpoints. An event becomes one
 * URL in tracksWasFailed, is handed to saveCallback, and leaves the queue when its request
 * succeeds. The promotion is driven by which keys xsellState holds, from requesting through url to
 * opened.
 */
#include "engine/platform/BrimloftHelper.h"

#include "engine/platform/PercentEncoding.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PlatformJni.h"
#include "engine/util/JsonHelper.h"
#include "engine/util/LHttpRequest.h"
#include "engine/util/MD5.h"
#include "engine/util/StringUtil.h"
#include "runtime/assets/Files.h"
#include "runtime/core/Clock.h"
#include "runtime/core/Log.h"

namespace {

constexpr const char* javaClass = "com/brimloft/BrimloftHelper";
constexpr const char* trackPath = "/trk/rest.php";
constexpr std::size_t longestBadgeURL = 1023;
constexpr int httpOK = 200;

/// "http://" and the host that the package names under this key.
std::string origin(const char* packageKey) {
    const std::string host = Platform::getPackageValue(packageKey);
    return "http://" + (host.empty() ? "localhost" : host);
}

std::string trackOrigin() {
    return origin("brimloft_track_host");
}

/// A request that an earlier run queued for a host that has since moved would block the queue for ever.
std::string withCurrentHost(const std::string& url) {
    const std::size_t path = url.find(trackPath);
    return path == url.npos ? url : trackOrigin() + url.substr(path);
}

} // namespace

BrimloftHelper* BrimloftHelper::instance() {
    static auto* helper = new BrimloftHelper;
    Platform::jniClassName = javaClass;
    return helper;
}

std::string BrimloftHelper::getPathFor(PathType type) {
    static auto& paths = *new std::map<PathType, std::string>;
    std::string& path = paths[type];
    // An empty folder is not kept for good: while writableDir() gives nothing, each call asks
    // again. Documents and Update share one folder.
    if (path.empty()) {
        path = rt::files::writableDir();
        if (type == PathType::Temporary && !path.empty()) path += "/tmp/";
    }
    return path;
}

void BrimloftHelper::init(const char* id) {
    appId = id ? id : "";
    endpoints["track"] = trackOrigin() + trackPath + "?v=1&appid=" + appId + "&t=" + getDeviceName();
    endpoints["xsell"] =
        origin("brimloft_xsell_host") + "/prompt.php?appid=" + appId + "&client=" + getPlatformName();
    // Writes gudid anew from the device values, so a setGUDID() made before init() is lost and has
    // to come after it.
    setPlatformInfo();
    parameters["local"] = Platform::getSystemProperty("country");
}

void BrimloftHelper::setPlatformInfo() {
    parameters["udid"] = Platform::getSystemProperty("androidID");
    // Must be stored before the next line, which hashes it together with the UUID; otherwise the
    // hash would use an empty or outdated entry.
    parameters["mac"] = Platform::getMACAddress();
    parameters["gudid"] = MD5(Platform::getUUID() + parameters["mac"]);
}

void BrimloftHelper::setGUDID(const char* gudid) {
    parameters["gudid"] = gudid ? gudid : "";
}

void BrimloftHelper::setFacebookId(const std::string& id) {
    parameters["fbuid"] = id;
}

void BrimloftHelper::setFacebookId(std::uint64_t id) {
    setFacebookId(std::to_string(id));
}

void BrimloftHelper::track(const std::string& event, const std::string& extra) {
    if (endpoints.empty())
        return rt::log("BrimloftHelper::track(%s) Please initialize BrimloftHelper first.", event.c_str());
    if (!parameters.contains("gudid"))
        return rt::log("BrimloftHelper::track(%s) skipped - Not set gudid.", event.c_str());

    std::string url = endpoints["track"] + "&ts=" + std::to_string(rt::clock::seconds()) + "&event=" + event;
    // Encoding "&" and "=" keeps a value from splitting the query: "a&b=c" goes out as
    // "a%26b%3Dc". Spaces and bytes beyond ASCII are left to trackWithURL().
    for (const auto& [key, value] : parameters) url += "&" + key + "=" + util::percentEncode(value, "&=");
    if (!extra.empty() && !extra.starts_with('&')) url += '&';
    trackWithURL(url + extra);
}

void BrimloftHelper::trackWithURL(const std::string& url) {
    if (!url.empty()) {
        // Encoding also takes out line breaks, which the saved form relies on, as it holds one URL
        // a line. Saving comes before sending, so saveCallback has the event before its request
        // starts.
        tracksWasFailed.push_back(util::percentEncodeUnsendable(url));
        saveTracksWasFailed();
    }
    sendOldestTrack();
}

void BrimloftHelper::sendOldestTrack() {
    // One request at a time keeps the order. After a failure the queue stays as it is and nothing
    // here retries by itself: the next trackWithURL(), even with an empty URL, starts again at the
    // front.
    if (trackInFlight || tracksWasFailed.empty()) return;
    trackInFlight = true;
    const std::string url = tracksWasFailed.front();
    // The callback compares with the URL as it was queued, since the one sent may carry another
    // host.
    LHttpRequest(withCurrentHost(url), [this, url](const rt::HttpResponse& response) {
        trackInFlight = false;
        if (!response.succeeded) return;
        // The queue may have been replaced meanwhile.
        if (!tracksWasFailed.empty() && tracksWasFailed.front() == url) tracksWasFailed.pop_front();
        saveTracksWasFailed();
        sendOldestTrack();
    }).send();
}

void BrimloftHelper::initTracksWasFailed(const std::string& lines) {
    // An empty text leaves the present queue alone, while any other replaces it. Encoding a line
    // that is already encoded changes nothing, because "%" itself is let through.
    if (lines.empty()) return;
    tracksWasFailed.clear();
    for (const std::string& url : util::split(lines, "\n"))
        if (!url.empty()) tracksWasFailed.push_back(util::percentEncodeUnsendable(url));
}

void BrimloftHelper::saveTracksWasFailed() const {
    if (saveCallback) saveCallback(util::join({tracksWasFailed.begin(), tracksWasFailed.end()}, "\n"));
}

void BrimloftHelper::onAppDidActive() const {
    const auto gudid = parameters.find("gudid");
    const std::string url = origin("brimloft_notification_host") +
                            rt::format("/reset_badge.php?appid=%s&gudid=%s", appId.c_str(),
                                       gudid == parameters.end() ? "" : gudid->second.c_str());
    LHttpRequest(url.substr(0, longestBadgeURL)).send();
}

void BrimloftHelper::setText(const char* key, const char* text) {
    if (text) texts[key] = text;
}

void BrimloftHelper::setTextForExitConfirmText(const char* title, const char* ok, const char* cancel) {
    setText("exit_title", title);
    setText("exit_ok", ok);
    setText("exit_cancel", cancel);
}

void BrimloftHelper::setTextForXSell(const char* ok, const char* cancel) {
    setText("xsell_ok", ok);
    setText("xsell_cancel", cancel);
}

void BrimloftHelper::exitConfirm() {
    Platform::callJava(javaClass, "exitConfirm", texts["exit_title"], texts["exit_ok"], texts["exit_cancel"]);
}

void BrimloftHelper::xsell(const XSellCondition& condition) {
    // A call can come at any stage, so the latest is tested first: opened ends everything, url
    // means that the answer is here and the condition decides, requesting means that an answer is
    // awaited. A condition that is null or fails shows nothing now, and a later call tests again.
    if (xsellState.contains("opened")) return;
    if (xsellState.contains("url")) {
        if (!condition || !condition(this)) return;
        xsellState["opened"] = "1";
        xsellPopUp(xsellState["name"].c_str(), xsellState["message"].c_str(), xsellState["url"].c_str());
        return;
    }
    if (xsellState.contains("requesting")) return;
    if (!RT_ASSERT(!endpoints.empty(), "Please initialize BrimloftHelper first.")) return;

    xsellState["requesting"] = "1";
    LHttpRequest(endpoints["xsell"], [this, condition](const rt::HttpResponse& response) {
        onXSellAnswer(response.status, response.body, condition);
    }).send();
}

void BrimloftHelper::onXSellAnswer(int code, const std::string& body, const XSellCondition& condition) {
    if (code != httpOK) {
        // Dropping the mark lets a later xsell() ask again. The exits below keep it, so an
        // unreadable answer or a status other than 1 ends the promotion for this run.
        xsellState.erase("requesting");
        return rt::log("BrimloftHelper::xsell() response code=%d", code);
    }
    JsonHelper::Document answer;
    if (!answer.parse(body)) {
        xsellState["error"] = answer.getParseError();
        return rt::log("BrimloftHelper::xsell() response err=%s\n%s", answer.getParseError(), body.c_str());
    }
    if (!answer["status"].isNumber() || answer["status"].asNumber() != 1) return;
    for (const char* key : {"name", "message", "url"}) xsellState[key] = answer[key].asString();
    xsell(condition);
}

void BrimloftHelper::xsellPopUp(const char* name, const char* message, const char* url) {
    if (!url || !*url) return;
    Platform::callJava(javaClass, "xsellPopUp", name, message, url, texts["xsell_ok"], texts["xsell_cancel"]);
}
