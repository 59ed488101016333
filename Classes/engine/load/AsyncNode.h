#pragma once

#include "runtime/core/Object.h"

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace rt {
class Node;
}

enum class AsyncNodeLoadStatus {
    LoadFailed = -3,
    FileNotFound = -2,
    NotStarted = 0,
    Loading = 1,
    Loaded = 2
};

/// Brings the textures of a file into the cache in the background, one at a time, and then builds its node.
/// This base loads one image or sprite sheet. A loader holds itself while it is loading.
class AsyncNode : public rt::Object {
public:
    using Callback = std::function<void(rt::Node* node, AsyncNode* loader)>;

    static AsyncNode* create(const std::string& path = {});
    static AsyncNode* loadFromFile(const std::string& path, Callback callback);
    /// The name of a sprite sheet's texture, which lies beside it.
    static std::optional<std::string> getTexturePath(const std::string& plist);

    AsyncNodeLoadStatus getStatus() const { return status; }
    void setStatus(AsyncNodeLoadStatus value) { status = value; }
    bool isStatus(AsyncNodeLoadStatus value) const { return status == value; }
    rt::Node* getLoadedNode() const;
    const std::string& getPath() const { return path; }
    /// The textures that were not in the cache when they were added.
    const std::set<std::string>& getImages() const { return images; }

    /// A file that does not exist is final: nothing is loaded and nobody is called.
    bool setPath(const std::string& file);
    /// Adds the images that the file at the path needs. Several files may be parsed in turn.
    virtual void parse();
    /// An image, or a sprite sheet for its texture.
    void addImage(const std::string& image);

    /// Each runs once, in order of arrival, those with a target first. A target is held until then.
    void addCallback(Callback callback);
    void addCallback(rt::Object* target, Callback method);

    /// With nothing to load, the callbacks run before it returns.
    AsyncNodeLoadStatus loadStart();
    /// Takes this loader's textures out of the cache.
    void releaseImages();

protected:
    virtual rt::Node* buildNode();

    /// What `create` and `loadFromFile` do for every kind of loader.
    template <class Loader>
    static Loader* createFor(const std::string& file) {
        Loader* loader = rt::make<Loader>();
        if (!file.empty() && loader->setPath(file)) loader->parse();
        return loader;
    }
    template <class Loader>
    static Loader* startFor(const std::string& file, Callback callback) {
        Loader* loader = createFor<Loader>(file);
        loader->addCallback(std::move(callback));
        loader->loadStart();
        return loader;
    }

private:
    void loadSoon();
    void loadNext();
    void onload_image(bool loaded);
    void complete();

    AsyncNodeLoadStatus status = AsyncNodeLoadStatus::NotStarted;
    rt::Ref<rt::Node> loadedNode;
    std::string path;
    std::vector<Callback> targetCallbacks;
    std::vector<Callback> functionCallbacks;
    std::map<std::string, std::string> plistTextures;
    std::set<std::string> images;
    std::set<std::string>::const_iterator cursor;
    int failures = 0; ///< Of the image at the cursor.
};
