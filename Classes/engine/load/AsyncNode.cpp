/*
 * Collects the texture files that a path needs, loads them into the texture cache one after
 * another, then builds a node and runs the callbacks. The calls go setPath(), parse(),
 * addCallback(), loadStart(): parsing fills the image set, and starting puts the cursor on its
 * first entry. From there loadNext() and onload_image() take turns until the cursor reaches the
 * end and complete() runs.
 */
#include "engine/load/AsyncNode.h"

#include "runtime/assets/Files.h"
#include "runtime/assets/Plist.h"
#include "runtime/core/Log.h"
#include "runtime/render/TextureCache.h"
#include "runtime/scene/Sprite.h"

namespace {
// Also the pause before the first image. An image that keeps failing is tried 50 times with 49
// pauses between, so it holds the queue for about 4.9 seconds plus the loading itself.
constexpr float retryDelay = 0.1f;
/// A decoder can fail for want of memory for a while; a file that is broken never decodes, and waiting on it
/// would hold its screen back for good.
constexpr int triesPerImage = 50;
} // namespace

AsyncNode* AsyncNode::create(const std::string& path) {
    return createFor<AsyncNode>(path);
}

AsyncNode* AsyncNode::loadFromFile(const std::string& path, Callback callback) {
    return startFor<AsyncNode>(path, std::move(callback));
}

std::optional<std::string> AsyncNode::getTexturePath(const std::string& plist) {
    const auto sheet = rt::Plist::read(plist);
    if (!sheet) return std::nullopt;
    const rt::Plist& name = (*sheet)["metadata"]["realTextureFileName"];
    return name ? std::optional(name.text()) : std::nullopt;
}

rt::Node* AsyncNode::getLoadedNode() const {
    return loadedNode;
}

bool AsyncNode::setPath(const std::string& file) {
    path = file;
    if (file.empty() || !rt::files::exists(file)) {
        rt::logFault("AsyncNode.setPath(%s) File not found.", file.empty() ? "null" : file.c_str());
        status = AsyncNodeLoadStatus::FileNotFound;
    }
    // The answer comes from the status and not from this file alone: after one missing file, later
    // calls also return false until setStatus() changes it.
    return !isStatus(AsyncNodeLoadStatus::FileNotFound);
}

void AsyncNode::parse() {
    addImage(path);
}

void AsyncNode::addImage(const std::string& image) {
    std::string file = image;
    if (image.find("plist") != std::string::npos) {
        if (plistTextures.contains(image)) return;
        const auto texture = getTexturePath(image);
        if (!texture) {
            rt::logFault("AsyncNode.addImage() Read error for %s.", image.c_str());
            return;
        }
        plistTextures[image] = *texture;
        // The sheet names its texture relative to itself: "ui/a.plist" with "a.png" leads to
        // "ui/a.png".
        file = rt::files::folderOf(image) + *texture;
    }
    // A texture without a single pixel is not taken for the picture.
    const rt::Texture* cached = rt::TextureCache::shared().find(file);
    // The set drops duplicates and sorts, so images load in path order and not in the order they
    // were added.
    if (!cached || cached->size().width < 1 || cached->size().height < 1) images.insert(file);
}

void AsyncNode::addCallback(Callback callback) {
    if (callback) functionCallbacks.push_back(std::move(callback));
}

void AsyncNode::addCallback(rt::Object* target, Callback method) {
    if (!target || !method) return;
    targetCallbacks.push_back([held = rt::Ref(target), method = std::move(method)](
                                  rt::Node* node, AsyncNode* loader) { method(node, loader); });
}

AsyncNodeLoadStatus AsyncNode::loadStart() {
    // A second start during loading would put the cursor back while a request is still pending.
    if (isStatus(AsyncNodeLoadStatus::FileNotFound) || isStatus(AsyncNodeLoadStatus::Loading)) return status;
    // A callback run by complete() may drop the last outside reference; this one keeps the object
    // alive until the status is returned.
    const rt::Ref<AsyncNode> held = this;
    if (images.empty()) {
        complete();
    } else {
        cursor = images.begin();
        status = AsyncNodeLoadStatus::Loading;
        loadSoon();
    }
    return status;
}

void AsyncNode::releaseImages() {
    for (const std::string& image : images) rt::TextureCache::shared().remove(image);
}

rt::Node* AsyncNode::buildNode() {
    // A sprite sheet is only cached, so its callbacks receive a null node.
    if (path.empty() || path.find(".plist") != std::string::npos) return nullptr;
    rt::Sprite* sprite = rt::Sprite::fromFile(path);
    sprite->setAnchor({0, 0});
    return sprite;
}

void AsyncNode::loadSoon() {
    rt::Scheduler::shared().after(retryDelay, [self = rt::Ref(this)] { self->loadNext(); });
}

void AsyncNode::loadNext() {
    // Missing files are passed over here, since trying them again would only use up the retries.
    for (; cursor != images.end() && !rt::files::exists(*cursor); ++cursor)
        rt::logFault("AsyncNode.loadNext() not found: %s", cursor->c_str());
    if (cursor == images.end()) return complete();

    rt::TextureCache::shared().loadAsync(
        *cursor, [self = rt::Ref(this)](rt::Texture* texture) { self->onload_image(texture != nullptr); });
}

void AsyncNode::onload_image(bool loaded) {
    if (!loaded) {
        rt::log("AsyncNode::onload_image() load %s failed.", cursor->c_str());
        rt::TextureCache::shared().remove(*cursor);
        // The cursor stays where it is, so loadSoon() leads back to the same image. Failures 1 to
        // 49 try again; the 50th falls through to the next image.
        if (++failures < triesPerImage) return loadSoon();
        rt::logFault("AsyncNode::onload_image() %s would not load; going on without it.", cursor->c_str());
    }
    failures = 0;
    ++cursor;
    loadNext();
}

void AsyncNode::complete() {
    // Set before the callbacks run, so that they already see the loader as finished.
    status = AsyncNodeLoadStatus::Loaded;
    loadedNode = buildNode();
    // Each target goes as soon as it has been called.
    for (Callback& callback : std::exchange(targetCallbacks, {}))
        std::exchange(callback, {})(loadedNode, this);
    // The list is emptied before the first call, so a callback that adds another one does not
    // disturb the loop.
    for (const Callback& callback : std::exchange(functionCallbacks, {})) callback(loadedNode, this);
}
