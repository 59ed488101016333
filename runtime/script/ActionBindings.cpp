/*
 * Gives scripts the functions that build actions and the few methods they can call on the result.
 * The makers are in the table "act", and each easing curve is a function of its own in the table
 * "ease" that wraps a finished action. Some entries go through lambdas, which fix the parameter
 * types that a script's arguments are converted to.
 */
#include "runtime/actions/Actions.h"
#include "runtime/scene/Node.h"
#include "runtime/script/Binding.h"
#include "runtime/script/RuntimeBindings.h"

namespace rt::script {
namespace {

// Each row becomes a function of that name in the "ease" table, so a new curve needs only a row
// here.
constexpr std::pair<const char*, float (*)(float)> curves[] = {
    {"sineIn", ease::sineIn},
    {"sineOut", ease::sineOut},
    {"sineInOut", ease::sineInOut},
    {"backIn", ease::backIn},
    {"backOut", ease::backOut},
    {"backInOut", ease::backInOut},
    {"exponentialIn", ease::exponentialIn},
    {"exponentialOut", ease::exponentialOut},
};

} // namespace

void bindActions(lua_State* L) {
    Class<Action>(L, "Action")
        .def("clone", &Action::clone)
        .def("duration", &Action::duration)
        .def("setTag", &Action::setTag);

    Table(L, "act")
        .def("call", [](Function callback) { return act::callWithNode(callback); })
        .def("callAfter", [](float seconds, Function callback) { return act::callAfter(seconds, callback); })
        .def("tween", [](float seconds, Function apply) { return act::tween(seconds, apply); })
        .def("show", act::show)
        .def("hide", act::hide)
        .def("place", act::place)
        .def("removeSelf", act::removeSelf)
        .def("delay", act::delay)
        .def("moveTo", act::moveTo)
        .def("moveBy", act::moveBy)
        .def("bezierTo", act::bezierTo)
        .def("splineThrough", act::splineThrough)
        .def("scaleTo",
             [](float seconds, float x, std::optional<float> y) {
                 // A missing y follows x: a scale of 2 alone gives (2, 2), while 2 and 1 give (2,
                 // 1).
                 return act::scaleTo(seconds, Vec2{x, y.value_or(x)});
             })
        .def("scaleBy", act::scaleBy)
        .def("rotateTo", act::rotateTo)
        .def("rotateBy", act::rotateBy)
        .def("fadeTo", act::fadeTo)
        .def("fadeIn", act::fadeIn)
        .def("fadeOut", act::fadeOut)
        .def("tintTo", act::tintTo)
        .def("sequence", act::sequence)
        .def("together", act::together)
        .def("times", [](Action& action, int times) { return act::repeat(&action, times); })
        .def("forever", [](Action& action) { return act::forever(&action); });

    Table eased(L, "ease");
    // The lambda copies the function pointer out of the row, so each script function keeps its own
    // curve after the loop moves on. A script calls it with just the action, as in
    // ease.backOut(action).
    for (const auto& entry : curves)
        eased.def(entry.first, [curve = entry.second](Action& action) { return act::ease(curve, &action); });
}

} // namespace rt::script
