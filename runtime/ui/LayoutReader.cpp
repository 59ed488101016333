#include "runtime/ui/LayoutReader.h"

#include "runtime/actions/TimelineReader.h"
#include "runtime/assets/Files.h"
#include "runtime/render/FrameCache.h"
#include "runtime/scene/Director.h"
#include "runtime/text/Label.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/CheckBox.h"
#include "runtime/ui/Label.h"
#include "runtime/ui/LayoutAction.h"
#include "runtime/ui/PageView.h"
#include "runtime/ui/ScrollView.h"
#include "runtime/ui/TextField.h"

namespace rt::ui {
namespace {

constexpr int deepestNesting = 64;
constexpr float defaultUnitTime = 1.f / 60;

constexpr std::pair<std::string_view, TextAlign> alignments[] = {
    {"left", TextAlign::Left}, {"center", TextAlign::Centre}, {"right", TextAlign::Right}};
constexpr std::pair<std::string_view, VerticalAlign> verticalAlignments[] = {
    {"top", VerticalAlign::Top}, {"center", VerticalAlign::Centre}, {"bottom", VerticalAlign::Bottom}};

/// Loads the picture's sheet, and gives its name.
std::string readPicture(JsonValue picture) {
    if (const std::string sheet = picture["plistFile"].text(); !sheet.empty())
        FrameCache::shared().addSheet(sheet);
    return picture["path"].text();
}

float readLength(JsonValue length, float fallback) {
    const float value = length.number(fallback);
    if (value >= 0) return value;
    length.reject("is negative");
    return fallback;
}

Size readSize(JsonValue options, Size fallback) {
    if (options["fill"].flag(false)) return windowSize();
    return {readLength(options["width"], fallback.width), readLength(options["height"], fallback.height)};
}

void readImage(JsonValue options, Image& image) {
    image.setImage(readPicture(options["fileNameData"]));
    image.setFlipped(options["flipX"].flag(false), options["flipY"].flag(false));
    if (options["width"] || options["height"] || options["fill"].flag(false)) image.setKeepsImageSize(false);
    if (const JsonValue insets = options["insets"]) {
        const std::vector<float> widths = insets.numbers(4);
        image.setNineGrid({widths[0], widths[1], widths[2], widths[3]});
    }
}

template <class Kind>
Kind* makeImage(JsonValue options) {
    auto* image = make<Kind>();
    readImage(options, *image);
    return image;
}

template <class Kind>
Kind* makePanel(JsonValue options) {
    auto* panel = make<Kind>();
    panel->setClips(options["clip"].flag(panel->clips()));
    if (const JsonValue color = options["backgroundColor"])
        panel->setBackgroundColor(color.color(white), options["backgroundOpacity"].integer(255));
    if (options["fileNameData"]) readImage(options, panel->backgroundImage());
    return panel;
}

Widget* makeButton(JsonValue options) {
    auto* button = makeImage<Button>(options);
    button->setPressedImage(readPicture(options["pressedData"]));
    if (options["text"] || options["fontSize"] || options["textColor"]) {
        button->title().setFontSize(readLength(options["fontSize"], Label::defaultFontSize));
        button->title().setColor(options["textColor"].color(white));
        button->setTitle(options["text"].text());
    }
    return button;
}

Widget* makeCheckBox(JsonValue options) {
    auto* box = makeImage<CheckBox>(options);
    box->setMarkImage(readPicture(options["markData"]));
    box->setChecked(options["checked"].flag(false));
    return box;
}

Widget* makeTextField(JsonValue options) {
    auto* field = makeImage<TextField>(options);
    field->setTextColor(options["textColor"].color(black));
    field->setPlaceholder(options["placeholder"].text());
    field->setText(options["text"].text());
    return field;
}

Widget* makeLabel(JsonValue options) {
    auto* label = make<Label>();
    label->textNode()->setStyle(
        {options["fontName"].text(), readLength(options["fontSize"], Label::defaultFontSize),
         readSize(options, {}), options["align"].choice(alignments, TextAlign::Centre),
         options["valign"].choice(verticalAlignments, VerticalAlign::Centre)});
    label->setText(options["text"].text());
    return label;
}

Widget* makeScrollView(JsonValue options) {
    auto* view = makePanel<ScrollView>(options);
    if (options["horizontal"].flag(false)) view->setDirection(ScrollView::Direction::Horizontal);
    view->setBounces(options["bounce"].flag(true));
    view->setContentSize({readLength(options["innerWidth"], 0), readLength(options["innerHeight"], 0)});
    return view;
}

using Maker = Widget* (*)(JsonValue options);

/// The first is the default.
constexpr std::pair<std::string_view, Maker> makers[] = {
    {"Panel", [](JsonValue options) -> Widget* { return makePanel<Panel>(options); }},
    {"PageView", [](JsonValue options) -> Widget* { return makePanel<PageView>(options); }},
    {"ScrollView", makeScrollView},
    {"Image", [](JsonValue options) -> Widget* { return makeImage<Image>(options); }},
    {"Button", makeButton},
    {"CheckBox", makeCheckBox},
    {"TextField", makeTextField},
    {"Label", makeLabel},
};

void readCommonOptions(JsonValue options, const Rect& parentBox, Widget& widget) {
    widget.setName(options["name"].text());
    widget.setTag(options["tag"].integer(Node::noTag));
    widget.setZOrder(options["z"].integer(0));
    widget.setAnchor(options["anchor"].point(widget.anchor()));
    widget.setSize(readSize(options, widget.size()));
    widget.setEnabled(options["enabled"].flag(true));
    widget.setTouchable(options["touchable"].flag(widget.isTouchable()));

    const Pose pose = readPose(options);
    applyPose(pose, widget);
    widget.setDisplacement(pose.displacement());
    if (const JsonValue pin = options["pin"])
        widget.setPosition(pose.position() + parentBox.origin() + pin.point({}) * parentBox.size().extent());
}

Widget* readWidget(JsonValue description, const Rect& parentBox, int depth) {
    const JsonValue options = description["options"];
    Widget* widget = description["type"].choice(makers, makers[0].second)(options);
    readCommonOptions(options, parentBox, *widget);
    if (depth >= deepestNesting) {
        description.reject("is nested too deeply");
        return widget;
    }

    auto* scrollView = dynamic_cast<ScrollView*>(widget);
    auto* pageView = dynamic_cast<PageView*>(widget);
    Widget& container = scrollView ? scrollView->content() : *widget;
    for (const JsonValue& childDescription : description["children"].items()) {
        Widget* child = readWidget(childDescription, container.localBounds(), depth + 1);
        if (pageView)
            pageView->addPage(child);
        else
            container.addChild(child);
    }
    return widget;
}

std::vector<LayoutAction::Definition> readActions(JsonValue actions, Widget& root) {
    std::vector<LayoutAction::Definition> definitions;
    for (const JsonValue& action : actions.members()) {
        auto timeline = std::make_shared<const Timeline>(readTimeline(action, std::string(action.key())));
        for (const Timeline::Track& track : timeline->tracks)
            if (!root.find(track.target)) action.reject("moves the unknown widget " + track.target);
        definitions.push_back({std::move(timeline), readLength(action["unitTime"], defaultUnitTime)});
    }
    return definitions;
}

} // namespace

Widget* readLayout(const std::string& file) {
    const std::optional<std::string> json = files::require(file);
    return json ? parseLayout(*json, file) : nullptr;
}

Widget* parseLayout(std::string_view json, const std::string& file) {
    JsonReader reader(json, file);
    const JsonValue tree = reader.root()["widgetTree"];
    if (!tree) tree.reject("is missing");

    Widget* root = readWidget(tree, {{0, 0}, windowSize()}, 0);
    const auto actions = readActions(reader.root()["actions"], *root);
    if (!reader.isSound()) return nullptr;

    LayoutAction::bind(*root, file, actions);
    return root;
}

} // namespace rt::ui
