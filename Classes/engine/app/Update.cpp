/*
 * Decides for each category whether the content on the device matches the server's version, and
 * guards the single update that may run at a time. The storage directory has to be set first,
 * since the paths of the file list and of both file directories derive from it.
 * `checkDonwloadedFiles` then settles the statuses from the versions, the saved list and the files
 * present. `start` hands the work to an action, `moveUpdateTempFiles` puts its files in place and
 * stores the new version while that action is still current, and `ended` lets go of it.
 */
#include "engine/app/Update.h"

#include "engine/app/UpdateUtil.h"
#include "engine/util/FileUtil.h"
#include "engine/util/JsonHelper.h"
#include "runtime/core/Log.h"

#include <algorithm>
#include <cmath>

namespace {

using Cate = Update::Cate;

constexpr const char* VersionKey = "up_ver";

/// The members of a file list's entry that name a category.
constexpr std::pair<const char*, Cate> CateMembers[] = {{"p", Cate::Patch}, {"b", Cate::Block}};

unsigned readUnsigned(JsonView json) {
    return static_cast<unsigned>(JsonHelper::readInteger(json, 0, UINT32_MAX));
}

// An entry belongs to the categories whose member it has: one with "p" but no "b" counts for
// patches alone. The other methods test this with `versions.contains`.
Update::FileAttr readEntry(const std::string& path, JsonView json) {
    Update::FileAttr file{.path = path, .ts = json["ts"].asNumber(), .size = readUnsigned(json["s"])};
    for (const auto& [name, cate] : CateMembers)
        if (json.has(name)) file.versions[cate] = readUnsigned(json[name]);
    return file;
}

rapidjson::Value writeEntry(JsonHelper::Document& document, const Update::FileAttr& file) {
    rapidjson::Value entry(rapidjson::kObjectType);
    // Converting a double outside the integer's range is undefined, so the time is first held
    // between 0 and 2^63; a NaN becomes 0 through `fmax`.
    document.setValue(entry, "ts", static_cast<std::uint64_t>(std::fmin(std::fmax(file.ts, 0.0), 0x1p63)));
    document.setValue(entry, "s", file.size);
    for (const auto& [name, cate] : CateMembers)
        if (file.versions.contains(cate)) document.setValue(entry, name, file.versions.at(cate));
    return entry;
}

} // namespace

Update* Update::instance() {
    static auto& update = *new Update;
    return &update;
}

Update::Update() {
    serverVersion.set(0, 0, 0);
    currentVersion.set(UpdateUtil::getStringForKey(VersionKey, ""));
}

// With an allowance of 10 s and a floor of 1000 bytes per second, 50000 bytes get 10 + 50 = 60 s.
// The floor must not be zero.
double Update::Pace::deadlineFor(std::uint64_t bytes) const {
    return allowanceSeconds + static_cast<double>(bytes) / floorBytesPerSecond;
}

void Update::setStorageDirectory(const std::string& directory) {
    // The names are appended as they are, so `directory` must end with a separator.
    filesDirectory = directory + "up_files/";
    tempDirectory = directory + "up_tmp/";
    fileListPath = directory + "filelist";
    util::makeDir(filesDirectory);
}

std::string Update::getURIFor(const std::string& name) {
    static constexpr std::pair<const char*, const char*> paths[] = {
        {"version", "/res-ver/version.txt"}, {"filelist", "/res-ver/filelist.txt"}, {"basedir", "/res/"}};
    for (const auto& [key, path] : paths)
        if (name == key) return path;
    return {};
}

Update::Version Update::getCurVersion(bool withPackage) const {
    Version version = currentVersion;
    if (withPackage && version < packageVersion) version.setMaxWith(packageVersion);
    return version;
}

void Update::saveCurVersion() const {
    UpdateUtil::setUserDefault(VersionKey, currentVersion.toString());
}

Update::ClientStatus Update::getStatusForCate(Cate cate) const {
    const auto found = statusByCate.find(cate);
    // A category that has not been checked yet counts as up to date.
    return found != statusByCate.end() ? found->second : ClientStatus::UpToDate;
}

void Update::checkDonwloadedFiles() {
    const FileList localList = loadLocalFileList();
    // Settled before `currentVersion.levels` may be lowered below, because `contentStatus`
    // compares that value.
    for (const Cate cate : {Cate::Patch, Cate::Block}) statusByCate[cate] = contentStatus(cate, localList);

    const bool newerPackage = Version::compair(serverVersion.library, getCurVersion(true).library) > 0;
    statusByCate[Cate::Library] = newerPackage ? ClientStatus::Outdated : ClientStatus::UpToDate;

    // Until the new levels are here, only those of the package count.
    if (!isUp2DateForCate(Cate::Block)) currentVersion.levels = packageVersion.levels;
}

Update::ClientStatus Update::contentStatus(Cate cate, const FileList& localList) const {
    // With server version 7, a package at 7 is enough and no file is looked at. With the package
    // at 5, a current version of 6 is outdated, while 7 comes down to whether the listed files
    // exist. Without a list that cannot be told, so the content counts as outdated.
    if (packageVersion[cate] >= serverVersion[cate]) return ClientStatus::UpToDate;
    if (currentVersion[cate] < serverVersion[cate] || localList.empty()) return ClientStatus::Outdated;
    return getMissingFilesIn(localList, cate, 1).empty() ? ClientStatus::UpToDate
                                                         : ClientStatus::FilesMissing;
}

bool Update::start(Cate cate, const Action::Callback& prepare) {
    if (action) {
        rt::log("Assert failed: Updating, please wait.");
        return false;
    }
    // This local reference keeps the action alive for the rest of the method, even if `ended`
    // clears the member meanwhile.
    const rt::Ref<Action> run = rt::make<Action>(cate);
    action = run;
    // Called before the fetch begins, so what the callback sets on the action is in place from the
    // first step.
    if (prepare) prepare(run);
    run->fetchFileList(cate);
    return true;
}

void Update::ended(DownloadStatus status) {
    // A second report of the same end finds no action and is ignored.
    if (!action) return;
    if (status == DownloadStatus::Finished) statusByCate[action->cate] = ClientStatus::UpToDate;
    // Must come before the member is cleared, which may drop the last reference to an action that
    // is still running its own code.
    action->holdForFrame();
    action = nullptr;
}

Update::FileList Update::loadLocalFileList() const {
    if (fileListPath.empty() || !util::file::exist(fileListPath)) return {};
    return loadFileListWithJSON(util::file::readFromPath(fileListPath));
}

// Nothing is returned for text that does not parse or has an entry that is not an object; one bad
// entry rejects the whole list. An empty object is a valid, empty list. `loadFileListWithJSON`
// gives an empty list in both cases.
std::optional<Update::FileList> Update::parseFileList(const std::string& text) {
    JsonHelper::Document document;
    if (!document.parse(text)) {
        rt::log("Update.loadFileListCached() js parse error: %s", document.getParseError());
        return std::nullopt;
    }
    if (!document.view().isObject()) return std::nullopt;

    FileList list;
    for (const auto& [path, json] : document.view().members()) {
        if (!json.isObject()) return std::nullopt;
        list.push_back(readEntry(path, json));
    }
    return list;
}

Update::FileList Update::loadFileListWithJSON(const std::string& text) {
    return parseFileList(text).value_or(FileList());
}

bool Update::saveLocalFileList(const FileList& list) {
    JsonHelper::Document document;
    for (const FileAttr& file : list) {
        rapidjson::Value path;
        JsonHelper::value_to_json(document, path, file.path);
        document.root().AddMember(path, writeEntry(document, file), document.allocator());
    }
    return util::file::writeToPath(instance()->fileListPath, document.toString()) == util::file::Done;
}

// Keeps one entry for each path: a known path has its whole entry replaced, a new one goes to the
// end.
void Update::setFileInList(const FileAttr& file, FileList& list) {
    if (const auto found = std::ranges::find(list, file.path, &FileAttr::path); found != list.end())
        *found = file;
    else
        list.push_back(file);
}

Update::FileList Update::checkFilesNeedDownload(const FileList& serverList, const FileList& localList,
                                                Cate cate) const {
    const auto isAtHand = [&](const FileAttr& file) {
        const auto local = std::ranges::find(localList, file.path, &FileAttr::path);
        // For a server time of 200, a local entry at 150 or 0 means a new download, while one at
        // 200 or later will do if the file exists.
        if (local == localList.end() || local->ts == 0 || local->ts < file.ts) return false;
        // A file already fetched but not yet moved into place counts too, so it is not fetched
        // again.
        return util::file::exist(filesDirectory + file.path) || util::file::exist(tempDirectory + file.path);
    };
    FileList needed;
    for (const FileAttr& file : serverList)
        if (file.versions.contains(cate) && !isAtHand(file)) needed.push_back(file);
    return needed;
}

// Looks in the final directory alone, so files still waiting in the temporary one count as
// missing. A limit of 0 means none; otherwise the walk stops once the limit is exceeded, so a
// limit of 1 can give two entries.
Update::FileList Update::getMissingFilesIn(const FileList& list, Cate cate, unsigned limit) const {
    FileList missing;
    for (const FileAttr& file : list) {
        if (file.versions.contains(cate) && !util::file::exist(filesDirectory + file.path))
            missing.push_back(file);
        if (limit != 0 && missing.size() > limit) break;
    }
    return missing;
}

// If a move fails, the files moved before it stay in place and the stored version is unchanged.
// When called again, it passes over those, as they are no longer in the temporary directory.
bool Update::moveUpdateTempFiles(Cate cate) {
    if (!action) return false;
    bool movedAny = false;
    for (const FileAttr& file : action->serverFiles) {
        const std::string source = tempDirectory + file.path;
        const std::string target = filesDirectory + file.path;
        if (!file.versions.contains(cate) || !util::file::exist(source)) continue;
        // A listed path may lie in subdirectories that do not exist yet.
        util::makeDir(util::dirname(target));
        if (!util::file::move(source, target)) {
            rt::log("Update.moveUpdateTempFiles() cannot replace %s", target.c_str());
            return false;
        }
        movedAny = true;
    }
    if (!movedAny) return true;

    // The server may be ahead in the other category too, whose files this run has not brought.
    Version installed = currentVersion;
    // If the server has patch 8 and levels 4 and the device 7 and 3, a patch run stores 8 and 3,
    // so the levels still count as outdated.
    if (cate == Cate::Patch) installed.patch = serverVersion.patch;
    if (cate == Cate::Block) installed.levels = serverVersion.levels;
    UpdateUtil::setUserDefault(VersionKey, installed.toString());
    return true;
}

void Update::Event::fire(DownloadStatus newStatus) {
    // Set before firing, because listeners are handed this very object.
    status = newStatus;
    AppEvent::fire(*this);
}
