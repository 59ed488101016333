#include "engine/lua/ScriptProxy/LuaAsyncImageLoader.h"

#include "runtime/render/TextureCache.h"

void LuaAsyncImageLoader::add(const std::string& path) {
    if (!path.empty()) paths.push_back(path);
}

void LuaAsyncImageLoader::start(rt::script::Function callback) {
    function = std::move(callback);
    if (loading || paths.empty()) return;
    loading = true;
    position = 0;
    function("start", paths.front());
    loadNext();
}

void LuaAsyncImageLoader::loadNext() {
    loading = position < paths.size();
    if (!loading) return;
    rt::TextureCache::shared().loadAsync(paths[position], [self = rt::Ref(this)](rt::Texture*) {
        self->function("loaded", self->paths[self->position++]);
        self->loadNext();
    });
}
