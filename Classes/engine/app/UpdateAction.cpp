#include "engine/app/Update.h"

#include "engine/platform/PercentEncoding.h"
#include "engine/platform/Platform.h"
#include "engine/util/FileUtil.h"
#include "engine/util/HttpRequestQueue.h"
#include "engine/util/LHttpRequest.h"
#include "engine/util/StringUtil.h"
#include "runtime/core/Log.h"
#include "runtime/core/Scheduler.h"

#include <algorithm>

namespace {

using Status = Update::DownloadStatus;

/// Whether a path from the server could name anything but a file below the update directory.
bool escapes(const Update::FileAttr& file) {
    if (file.path.find('\0') != std::string::npos) return true;
    return std::ranges::any_of(util::split(file.path, "/"), [](const std::string& segment) {
        return segment.empty() || segment == "." || segment == "..";
    });
}

std::string urlOf(const std::string& path) {
    return Update::instance()->baseUrl + Update::getURIFor("basedir") + util::percentEncodePath(path);
}

} // namespace

Update::Action::Action(Cate cate) : cate(cate), queue(rt::make<HttpRequestQueue>()) {}

void Update::Action::addCallback(Status status, Callback callback) {
    if (callback) callbacks[status].push_back(std::move(callback));
}

void Update::Action::callbackForEvent(Status status) {
    for (const Callback& callback : std::vector(callbacks[status])) callback(this);
}

std::string Update::Action::getCurrentURL() const {
    return queue->getCurrentURL();
}

void Update::Action::fetchFileList(Cate category) {
    event.action = this;
    event.cate = category;
    event.fire(Status::ListRequested);

    const std::string url = instance()->baseUrl + getURIFor("filelist");
    const auto onload = [run = rt::Ref(this)](const rt::HttpResponse& response) {
        run->onFileList(response);
    };
    // Updates carry scripts, and nothing but the connection vouches for them.
    // The list's size is not known ahead: the allowance alone still carries a list of some thousand files.
    if (rt::isTrustworthyUrl(url))
        LHttpRequest(url, onload).setDeadline(instance()->transferPace.deadlineFor(0)).send();
    else
        rt::Scheduler::shared().after(0, [=] { onload({.url = url}); });
    Platform::setKeepScreenWake(true);
}

bool Update::Action::setFileListFromServer(const std::string& text) {
    const std::optional<FileList> list = parseFileList(text);
    serverFiles = list.value_or(FileList());
    return list.has_value();
}

void Update::Action::onFileList(const rt::HttpResponse& response) {
    if (!response.succeeded) {
        rt::log("Update.fetchFileList.onload() failed. code=%d url=%s", response.status,
                rt::urlForLog(response.url).c_str());
        return finished(Status::ListFailed);
    }
    event.fire(Status::ListReceived);
    if (!setFileListFromServer(response.body)) return finished(Status::ListFailed);

    if (const auto bad = std::ranges::find_if(serverFiles, escapes); bad != serverFiles.end()) {
        rt::log("Update.fetchFileList.onload() refused the path %s", bad->path.c_str());
        return finished(Status::SaveFailed);
    }
    localFiles = instance()->loadLocalFileList();
    files = instance()->checkFilesNeedDownload(serverFiles, localFiles, cate);
    start();
}

void Update::Action::start() {
    if (files.empty()) return install();

    totalBytes = 0;
    doneBytes = 0;
    savedFiles.clear();
    queue->clear();
    for (FileAttr& file : files) {
        file.url = urlOf(file.path);
        queue->urls.push_back(file.url);
        totalBytes += file.size;
    }
    queue->onRequest = rt::whileAlive(this, [this](HttpRequestQueue*, rt::HttpRequest& request) {
        // A server that trickles would otherwise hold the run, and keep the screen awake, for hours.
        request.deadline = instance()->transferPace.deadlineFor(files[queue->index].size);
        event.attr("url", request.url);
        report(Status::FileRequested);
    });
    queue->onResponse = rt::whileAlive(
        this, [this](HttpRequestQueue*, const rt::HttpResponse& response) { onFile(response); });
    queue->onComplete = rt::whileAlive(this, [this](HttpRequestQueue*) { install(); });

    report(Status::LoadingFiles);
    queue->doStart();
}

void Update::Action::onFile(const rt::HttpResponse& response) {
    const FileAttr file = files[queue->index];
    event.attr("file", file.path);

    // Without a stated length, a connection that breaks looks like a body that ends; and a body longer than
    // the list says is not the file that it lists.
    const bool whole = queue->isLastRequestSuccess() && response.body.size() == file.size;
    Status status = Status::FileFailed;
    if (whole) status = saveHandler ? saveHandler(this, file, response) : onSave_default(file, response);

    if (status == Status::FileSaved) {
        doneBytes += file.size;
        savedFiles[file.path] = file;
    }
    queue->paused = status != Status::FileSaved;
    report(status);
    if (queue->paused && stopOnFailure) finished(status);
}

Status Update::Action::onSave_default(const FileAttr& file, const rt::HttpResponse& response) {
    if (store(file, response.body)) return Status::FileSaved;
    if (saveFailedHandler) saveFailedHandler(file);
    return Status::SaveFailed;
}

bool Update::Action::store(const FileAttr& file, const std::string& bytes) {
    const std::string target = instance()->tempDirectory + file.path;
    if (const std::string directory = util::dirname(target); util::makeDir(directory) != 0) {
        rt::log("Update.onSave_default() make dir failed. %s", directory.c_str());
        return false;
    }
    if (util::file::writeToPath(target, bytes) != util::file::Done) return false;
    setFileInList(file, localFiles);
    return saveLocalFileList(localFiles);
}

void Update::Action::install() {
    finished(instance()->moveUpdateTempFiles(cate) ? Status::Finished : Status::SaveFailed);
}

void Update::Action::report(Status status) {
    event.fire(status);
    callbackForEvent(status);
}

void Update::Action::finished(Status status) {
    Platform::setKeepScreenWake(false);
    callbackForEvent(status);
    event.fire(status);
    instance()->ended(status);
}
