/*
 * Binds the widget, container and armature classes for scripts. bindWidgets declares them from
 * base to derived, on top of the Node and Layer that bindScene has already bound. Event handlers
 * are fields of the native objects; handlerSetter turns each into a method that stores a script
 * function there, so an event runs from the native field through a small closure into Lua.
 */
#include "runtime/armature/Armature.h"
#include "runtime/armature/ArmatureAnimation.h"
#include "runtime/armature/Bone.h"
#include "runtime/script/Binding.h"
#include "runtime/script/RuntimeBindings.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/Canvas.h"
#include "runtime/ui/Label.h"
#include "runtime/ui/LayoutReader.h"
#include "runtime/ui/PageView.h"
#include "runtime/ui/ScrollView.h"

namespace rt::script {
namespace {

using std::optional;
using std::string;

/// A method that sets one of an object's handlers. The script function is given the object first.
template <class Owner, class... Args>
auto handlerSetter(std::function<void(Args...)> Owner::*handler) {
    // The argument types come from the field's own type, so one template serves handlers of
    // different signatures. A field that passes two values calls the script function with three.
    return [handler](Owner& self, Function callback) {
        // Setting a handler replaces the previous one. The owner is captured as a plain pointer
        // because the closure is stored inside that owner; a counted reference would make the
        // object hold itself alive.
        self.*handler = [owner = &self, callback](Args... args) { callback(owner, args...); };
    };
}

// Script names differ from the C++ ones where they must: ui::Image is "ImageView" and ui::Label is
// "TextView", since "Label" already names the text node from bindScene. Type errors show the
// script names.
void bindControls(lua_State* L) {
    using namespace ui;
    // Widget is declared first as the base of the other controls, so the handler setters bound
    // here work on buttons, images and texts too.
    Class<Widget, Node>(L, "Widget")
        .def("create", [] { return make<Widget>(); })
        .def("clone", &Widget::clone)
        .def("isEnabled", &Widget::isEnabled)
        .def("setEnabled", &Widget::setEnabled)
        .def("isTouchable", &Widget::isTouchable)
        .def("setTouchable", &Widget::setTouchable)
        .def("isPressed", &Widget::isPressed)
        .def("abandonPress", &Widget::abandonPress)
        .def("touch", &Widget::touch)
        .def("contains", &Widget::contains)
        .def("onTouch", handlerSetter(&Widget::onTouch))
        .def("onPress", handlerSetter(&Widget::onPress))
        .def("onRelease", handlerSetter(&Widget::onRelease))
        .def("onCancel", handlerSetter(&Widget::onCancel));
    Class<ui::Image, Widget>(L, "ImageView")
        .def("create", [](optional<string> image) { return make<ui::Image>(image.value_or("")); })
        .def("setImage", &ui::Image::setImage)
        .def("setFlipped", &ui::Image::setFlipped);
    Class<Button, ui::Image>(L, "Button")
        .def("create",
             [](optional<string> image) {
                 // The image is set after construction because the button is made without
                 // arguments. The setter is the one inherited from ui::Image, the same that
                 // scripts reach as setImage.
                 auto* button = make<Button>();
                 button->setImage(image.value_or(""));
                 return button;
             })
        .def("setPressedImage", &Button::setPressedImage)
        .def("setTitle", &Button::setTitle);
    Class<ui::Label, Widget>(L, "TextView")
        .def("create", [](optional<string> text) { return make<ui::Label>(text.value_or("")); })
        .def("text", &ui::Label::text)
        .def("setText", &ui::Label::setText)
        .def("setFontSize", &ui::Label::setFontSize)
        .def("setArea", &ui::Label::setArea);
}

// Canvas is a Layer and not a Widget, so it has no widget methods such as setTouchable or onPress.
// Panel must come before ScrollView and PageView, which extend it.
void bindContainers(lua_State* L) {
    using namespace ui;
    Class<Canvas, Layer>(L, "Canvas")
        .def("create", [] { return make<Canvas>(); })
        .def("widgetAt", &Canvas::widgetAt);
    Class<Panel, Widget>(L, "Panel")
        .def("create", [] { return make<Panel>(); })
        .def("setClips", &Panel::setClips)
        .def("setBackgroundColor", [](Panel& self, Color color, optional<int> opacity) {
            // An omitted opacity becomes 255, so a colour alone is enough.
            self.setBackgroundColor(color, opacity.value_or(255));
        });
    // The directions are numbers stored on the class, used as setDirection(ScrollView.Vertical).
    Class<ScrollView, Panel>(L, "ScrollView")
        .def("create", [] { return make<ScrollView>(); })
        .def("content", &ScrollView::content)
        .def("setContentSize", &ScrollView::setContentSize)
        .def("offset", &ScrollView::offset)
        .def("minOffset", &ScrollView::minOffset)
        .def("setOffset", &ScrollView::setOffset)
        .def("setDirection", &ScrollView::setDirection)
        .def("setBounces", &ScrollView::setBounces)
        .def("onScroll", handlerSetter(&ScrollView::onScroll))
        .set("Vertical", ScrollView::Direction::Vertical)
        .set("Horizontal", ScrollView::Direction::Horizontal);
    // PageView extends Panel directly, so ScrollView methods such as setOffset are not available
    // on it. addPage needs a Widget; a plain Node raises a script error.
    Class<PageView, Panel>(L, "PageView")
        .def("addPage", [](PageView& self, Widget& page) { self.addPage(&page); })
        .def("pageCount", &PageView::pageCount)
        .def("page", &PageView::page)
        .def("currentPage", &PageView::currentPage)
        .def("scrollToPage", &PageView::scrollToPage)
        .def("jumpToPage", &PageView::jumpToPage)
        .def("onPageTurned", handlerSetter(&PageView::onPageTurned));
    // A function in a global table, called with a dot as ui.readLayout(...).
    Table(L, "ui").def("readLayout", readLayout);
}

void bindArmatures(lua_State* L) {
    Class<Armature, Node>(L, "Armature").def("bone", &Armature::bone);
    // setDisplay takes the index first and then any Node. The reference parameter means nil is
    // refused with an error and never reaches the bone as null.
    Class<Bone, Node>(L, "Bone")
        .def("display", &Bone::display)
        .def("setDisplay", [](Bone& self, int index, Node& display) { self.setDisplay(index, &display); })
        .def("showDisplay", &Bone::showDisplay);
    // Not declared as a Node, so a script cannot add it to the tree or run actions on it.
    Class<ArmatureAnimation>(L, "ArmatureAnimation")
        .def("pause", &ArmatureAnimation::pause)
        .def("resume", &ArmatureAnimation::resume)
        .def("stop", &ArmatureAnimation::stop)
        .def("isPlaying", &ArmatureAnimation::isPlaying)
        .def("setSpeedScale", &ArmatureAnimation::setSpeedScale);
}

} // namespace

// Controls come before containers because Panel extends Widget. The armature classes need nothing
// from either, only Node.
void bindWidgets(lua_State* L) {
    bindControls(L);
    bindContainers(L);
    bindArmatures(L);
}

} // namespace rt::script
