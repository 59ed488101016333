#pragma once

#include "engine/app/AppEvent.h"
#include "runtime/core/Object.h"

#include <cstdint>
#include <optional>
#include <vector>

class HttpRequestQueue;
namespace rt {
struct HttpResponse;
}

/// Fetches changed files and new levels without a new installation. Files gather in a temporary directory and
/// move into the first search path only when a whole run has succeeded. See docs/servers.md.
class Update final {
public:
    /// What is versioned apart: the installed package, changed files, and further levels.
    enum class Cate { Library = 1, Patch = 2, Block = 3 };

    enum class ClientStatus { UpToDate = 0, Outdated = 1, FilesMissing = 2 };

    enum class DownloadStatus {
        ListRequested = 0,
        ListReceived = 1,
        ListFailed = 2,
        LoadingFiles = 3,
        FileRequested = 4,
        FileFailed = 5,
        Finished = 6,
        FileSaved = 7,
        SaveFailed = 8
    };

    /// As text "1_2.120.7": library 1_2, 120 levels, patch 7.
    struct Version {
        using Numbers = std::vector<unsigned>;

        void set(Numbers newLibrary, unsigned newLevels, unsigned newPatch);
        void set(unsigned newLibrary, unsigned newLevels, unsigned newPatch);
        /// False, with nothing changed, for a text without two dots.
        bool set(const std::string& text);
        static Numbers libraryFromString(const std::string& text);
        static std::string toString(const Numbers& library);
        std::string toString() const;

        /// 1, 0 or -1; a missing number counts as 0.
        static int compair(const Numbers& a, const Numbers& b);
        /// Behind, or ahead, in any one part: both can hold at once.
        bool operator<(const Version& other) const;
        bool operator>(const Version& other) const { return other < *this; }
        void setMaxWith(const Version& other);
        bool wasSet() const;
        /// For the library, its first number that is not 0.
        unsigned operator[](Cate cate) const;

        Numbers library;
        unsigned levels = 0;
        unsigned patch = 0;
    };

    struct FileAttr {
        std::string url;  ///< Set when a run starts.
        std::string path; ///< From the resource root.
        double ts = 0;
        std::map<Cate, unsigned> versions; ///< The categories that the file belongs to.
        unsigned size = 0;
    };
    using FileList = std::vector<FileAttr>;

    /// How long a transfer of a run may take before it fails as a broken one: a fixed allowance, and then the
    /// listed size at the floor rate. The allowance covers a radio waking up, a TLS handshake and a busy
    /// server; 4 KB a second is a tenth of a poor 3G connection, so that a steady download never runs out of
    /// time and only a server that stalls or trickles does.
    struct Pace {
        /// Seconds for `bytes`, at least the allowance.
        double deadlineFor(std::uint64_t bytes) const;

        double allowanceSeconds = 60;
        double floorBytesPerSecond = 4096;
    };

    class Action;

    /// A run's report. Its attributes "url" and "file" keep their last values.
    class Event final : public AppEvent {
    public:
        Event() : AppEvent(UpdateNews) {}
        void fire(DownloadStatus newStatus);

        Action* action = nullptr;
        Cate cate = Cate::Patch;
        DownloadStatus status = DownloadStatus::ListRequested;
    };

    /// One run: the list, then the files of one category in turn.
    class Action final : public rt::Object {
    public:
        using Callback = std::function<void(Action*)>;

        explicit Action(Cate cate);

        /// The first two statuses reach only the event bus.
        void addCallback(DownloadStatus status, Callback callback);
        void callbackForEvent(DownloadStatus status);
        /// The address of the file that is being loaded.
        std::string getCurrentURL() const;

        void fetchFileList(Cate category);
        /// False when the text is no list.
        bool setFileListFromServer(const std::string& text);
        void start();
        DownloadStatus onSave_default(const FileAttr& file, const rt::HttpResponse& response);
        void finished(DownloadStatus status);

        Cate cate;
        FileList files; ///< To download.
        FileList serverFiles;
        FileList localFiles;
        std::map<std::string, FileAttr> savedFiles; ///< In this run, by path.
        std::int64_t totalBytes = 0;
        std::int64_t doneBytes = 0;
        bool stopOnFailure = true;
        rt::Ref<HttpRequestQueue> queue;
        /// Replaces `onSave_default`.
        std::function<DownloadStatus(Action*, const FileAttr&, const rt::HttpResponse&)> saveHandler;
        std::function<bool(const FileAttr&)> saveFailedHandler;
        Event event;

    private:
        void onFileList(const rt::HttpResponse& response);
        void onFile(const rt::HttpResponse& response);
        bool store(const FileAttr& file, const std::string& bytes);
        void install();
        void report(DownloadStatus status);

        std::map<DownloadStatus, std::vector<Callback>> callbacks;
    };

    static Update* instance();

    /// The directory ends in "/".
    void setStorageDirectory(const std::string& directory);
    /// The path below `baseUrl` of "version", "filelist" or "basedir".
    static std::string getURIFor(const std::string& name);

    /// With the package, no part of the result is older than what was installed.
    Version getCurVersion(bool withPackage) const;
    void saveCurVersion() const;

    ClientStatus getStatusForCate(Cate cate) const;
    bool isUp2DateForCate(Cate cate) const { return getStatusForCate(cate) == ClientStatus::UpToDate; }
    /// Works out each category's status from the three versions and the files on disk.
    void checkDonwloadedFiles();

    /// Begins a run and hands it to `prepare` for its callbacks. False while another run is going.
    bool start(Cate cate, const Action::Callback& prepare = {});
    void ended(DownloadStatus status);

    FileList loadLocalFileList() const;
    /// Nothing when the text is no list.
    static std::optional<FileList> parseFileList(const std::string& text);
    static FileList loadFileListWithJSON(const std::string& text);
    static bool saveLocalFileList(const FileList& list);
    static void setFileInList(const FileAttr& file, FileList& list);

    FileList checkFilesNeedDownload(const FileList& serverList, const FileList& localList, Cate cate) const;
    /// Stops once it has more than `limit`, unless that is 0.
    FileList getMissingFilesIn(const FileList& list, Cate cate, unsigned limit) const;
    /// Puts the run's files into use, and records the version once all of them are.
    bool moveUpdateTempFiles(Cate cate);

    std::map<Cate, ClientStatus> statusByCate;
    rt::Ref<Action> action;
    std::string filesDirectory;
    std::string tempDirectory;
    std::string fileListPath;
    Version serverVersion;
    Version currentVersion;
    Version packageVersion;
    std::string baseUrl;
    Pace transferPace;

private:
    Update();

    ClientStatus contentStatus(Cate cate, const FileList& localList) const;
};
