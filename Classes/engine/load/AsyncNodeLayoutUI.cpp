/*
 * Walks the widget tree in a layout's JSON file to queue the pictures it names, and reads the same
 * file a second time to build the canvas once loading is over.
 */
#include "engine/load/AsyncNodeLayoutUI.h"

#include "engine/util/JsonHelper.h"
#include "runtime/assets/Files.h"
#include "runtime/core/Log.h"
#include "runtime/ui/Canvas.h"
#include "runtime/ui/LayoutReader.h"

namespace {

// Goes depth first. A widget without a picture adds nothing, but its children are still visited.
void addImagesOf(JsonView widget, AsyncNode& loader) {
    const JsonView picture = widget["options"]["fileNameData"];
    std::string file = picture["plistFile"].asString();
    // The sheet goes before the single picture: when both are given, only the sheet is added.
    if (file.empty()) file = picture["path"].asString();
    if (!file.empty()) loader.addImage(file);
    for (const JsonView child : widget["children"].elements()) addImagesOf(child, loader);
}

} // namespace

AsyncNodeLayoutUI* AsyncNodeLayoutUI::create(const std::string& path) {
    return createFor<AsyncNodeLayoutUI>(path);
}

AsyncNodeLayoutUI* AsyncNodeLayoutUI::loadFromFile(const std::string& path, Callback callback) {
    return startFor<AsyncNodeLayoutUI>(path, std::move(callback));
}

void AsyncNodeLayoutUI::parse() {
    if (isStatus(AsyncNodeLoadStatus::FileNotFound)) return;
    JsonHelper::Document file;
    if (!file.parse(rt::files::read(getPath()).value_or(""))) {
        rt::logFault("AsyncNodeLayoutUI.parse() %s format error: %d %s", getPath().c_str(),
                     static_cast<int>(file.getParseErrorOffset()), file.getParseError());
        // No image has been added at this point, so loadStart() goes straight to building the
        // node.
        return;
    }
    addImagesOf(file["widgetTree"], *this);
}

rt::Node* AsyncNodeLayoutUI::buildNode() {
    auto* canvas = rt::make<rt::ui::Canvas>();
    // A null layout leaves the canvas empty, and the callbacks still get a node.
    if (rt::Node* widgets = rt::ui::readLayout(getPath())) canvas->addChild(widgets);
    return canvas;
}
