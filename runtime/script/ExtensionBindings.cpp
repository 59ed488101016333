/*
 * Binds the optional classes to script tables, one function per group, and converts the two value
 * types that they need. A bound name leads either straight to a member function or to a lambda
 * where defaults, overloads or a change of shape come in. Base classes have to be bound before the
 * classes that name them, which sets the order within a group. HTTP differs from the rest: the
 * script fills in a request object step by step before it is sent.
 */
#include "runtime/controls/ControlButton.h"
#include "runtime/controls/ListView.h"
#include "runtime/controls/MenuItem.h"
#include "runtime/controls/SceneAnimator.h"
#include "runtime/controls/SceneReader.h"
#include "runtime/render/Program.h"
#include "runtime/scene/RenderTexture.h"
#include "runtime/scene/ShapeNode.h"
#include "runtime/scene/Viewpoint.h"
#include "runtime/script/Binding.h"
#include "runtime/script/Extensions.h"
#include "runtime/text/BitmapLabel.h"
#include "runtime/text/Label.h"
#include "runtime/tilemap/TileMap.h"

namespace rt::script {
namespace {

using std::optional;
using std::string;

void bindControls(lua_State* L) {
    // Comes first because MenuItem and ControlButton name it as their base. The values added with
    // set are plain fields of the class table, which a script reads as Control.Pressed.
    Class<Control, Layer>(L, "Control")
        .def("isEnabled", &Control::isEnabled)
        .def("setEnabled", &Control::setEnabled)
        .set("Pressed", Control::Pressed)
        .set("Left", Control::Left)
        .set("Returned", Control::Returned)
        .set("ReleasedOutside", Control::ReleasedOutside)
        .set("Cancelled", Control::Cancelled)
        .set("Released", Control::Released);
    Class<MenuItem, Control>(L, "MenuItem")
        .def("create", [](optional<string> image) { return make<MenuItem>(image.value_or("")); })
        .def("activate", &MenuItem::activate);
    Class<ControlButton, Control>(L, "ControlButton")
        .def("create",
             [](optional<string> title, optional<string> image) {
                 // A title or image that the script leaves out arrives as an empty string.
                 return make<ControlButton>(title.value_or(""), image.value_or(""));
             })
        .def("title", &ControlButton::title);
}

void bindViews(lua_State* L) {
    // Has to come before ListView, which names it as its base and so shares its scrolling and zoom
    // methods.
    Class<PanView, Layer>(L, "PanView")
        .def("create", [](Size size, Node* container) { return make<PanView>(size, container); })
        .def("container", &PanView::container)
        .def("offset", &PanView::offset)
        .def("minOffset", &PanView::minOffset)
        .def("setOffset", &PanView::setOffset)
        .def("zoom", &PanView::zoom)
        .def("setZoom", &PanView::setZoom)
        .def("setZoomLimits", &PanView::setZoomLimits)
        .def("setDirection", &PanView::setDirection)
        .def("setBounces", &PanView::setBounces)
        .def("setClips", &PanView::setClips)
        .def("isDragging", &PanView::isDragging)
        .set("Horizontal", PanView::Direction::Horizontal)
        .set("Vertical", PanView::Direction::Vertical)
        .set("Both", PanView::Direction::Both);
    Class<ListCell, Node>(L, "ListCell")
        .def("create", [] { return make<ListCell>(); })
        .def("index", &ListCell::index);
    Class<ListView, PanView>(L, "ListView").def("reload", &ListView::reload).def("cellAt", &ListView::cellAt);
}

void bindSceneFiles(lua_State* L) {
    Table(L).def("readScene", [](const string& file) { return readScene(file); });
    // Here "of" only looks among the root's attachments. Unlike Viewpoint::of it attaches nothing,
    // so a root without an animator gives null.
    Class<SceneAnimator>(L, "SceneAnimator")
        .def("of", [](Node& root) { return root.attachments().get<SceneAnimator>(); })
        .def("play", &SceneAnimator::play)
        .def("sequences", [](SceneAnimator& self) {
            // Scripts get a table from sequence name to duration. When two sequences share a name,
            // the later one's duration replaces the earlier one's.
            std::map<string, float> durations;
            for (const auto& sequence : self.sequences()) durations[sequence.name] = sequence.duration;
            return durations;
        });
    Class<TileMap, Node>(L, "TileMap").def("create", [](const string& file) {
        return create<TileMap>(file);
    });
    Class<TileLayer, Node>(L, "TileLayer").def("tileAt", &TileLayer::tileAt);
}

void bindDrawing(lua_State* L) {
    Class<ShapeNode, Node>(L, "ShapeNode")
        .def("create", [] { return make<ShapeNode>(); })
        .def("addDot", &ShapeNode::addDot)
        .def("addLine", &ShapeNode::addLine)
        .def("addPolygon", &ShapeNode::addPolygon)
        .def("clear", &ShapeNode::clear);
    Class<BitmapLabel, Node>(L, "BitmapLabel")
        .def("create", [](const string& text, const string& font) { return make<BitmapLabel>(text, font); })
        .def("text", &BitmapLabel::text)
        .def("setText", &BitmapLabel::setText);
    Class<Texture>(L, "Texture").def("size", &Texture::size).def("setSmooth", &Texture::setSmooth);
    Class<Sprite, Node>(L, "Sprite").def("texture", &Sprite::texture).def("setTexture", &Sprite::setTexture);
    // The setters have separate names because a Lua number does not tell whether the uniform is an
    // int or a float. The parameter type of each lambda picks the conversion and the kind of value
    // that reaches setUniform.
    Class<Program>(L, "Program")
        .set("standardVertexShader", Program::standardVertexShader)
        .def("setInt", [](Program& self, const string& name, int value) { self.setUniform(name, value); })
        .def("setFloat", [](Program& self, const string& name, float value) { self.setUniform(name, value); })
        .def("setVec2", [](Program& self, const string& name, Vec2 value) { self.setUniform(name, value); });
    // Reading vertexZ or eye also goes through Viewpoint::of and therefore attaches a Viewpoint to
    // a node that had none. Its starting values are 0 and (0, 0, 1), so this changes nothing in
    // how the node is seen.
    Class<Node>(L, "Node")
        .def("program", &Node::program)
        .def("setProgram", &Node::setProgram)
        .def("vertexZ", [](Node& self) { return Viewpoint::of(self).vertexZ; })
        .def("setVertexZ", [](Node& self, float z) { Viewpoint::of(self).vertexZ = z; })
        .def("eye", [](Node& self) { return Viewpoint::of(self).eye; })
        .def("setEye", [](Node& self, Vec3 eye) { Viewpoint::of(self).eye = eye; });
}

// A script calls create, then addHeader and setPostBody as needed, and send last, with the
// callback for the response. Headers pile up in the order in which they are added, and a repeated
// one is kept twice.
void bindHttp(lua_State* L) {
    using Self = HttpRequestObject;
    Class<Self>(L, "HttpRequest")
        .def("create",
             [](const string& url) {
                 auto* object = make<Self>();
                 object->request.url = url;
                 return object;
             })
        .def("addHeader", [](Self& self, const string& line) { self.request.headers.push_back(line); })
        .def("setPostBody",
             [](Self& self, const string& body) {
                 // Setting a body, even an empty one, is what turns the request into a POST;
                 // otherwise the method keeps its default.
                 self.request.method = HttpMethod::Post;
                 self.request.body = body;
             })
        .def("send", [](Self& self, Function done) { sendHttp(self.request, done); });
}

} // namespace

void Value<Vec3>::push(lua_State* L, Vec3 point) {
    pushRecord(L, "x", point.x, "y", point.y, "z", point.z);
}

Vec3 Value<Vec3>::get(lua_State* L, int index) {
    // The z may be left out and counts as 0, so a plain point such as {x = 1, y = 2} is accepted
    // and becomes (1, 2, 0).
    return {Value<Vec2>::get(L, index), readField<float>(L, index, "z").value_or(0)};
}

// There is only this direction: a response goes out to a script's callback and is never read back.
void Value<HttpResponse>::push(lua_State* L, const HttpResponse& response) {
    pushRecord(L, "succeeded", response.succeeded, "status", response.status, "body", response.body, "error",
               response.error, "url", response.url);
}

// Node and Layer must have been bound before this call, since the first groups already name them
// as bases. No group relies on a base that another group introduces.
void bindExtensions(lua_State* L) {
    bindControls(L);
    bindViews(L);
    bindSceneFiles(L);
    bindDrawing(L);
    bindHttp(L);
}

} // namespace rt::script
