/*
 * Registers engine classes and tables with Lua, covering armatures, layouts, nodes and services.
 * luaopen_engine() calls one bind function for each group, and these attach lambdas or plain
 * functions to Lua names. Where an argument is optional, the wrapper fills in the default before
 * calling the engine. The functions that take a lua_State read the stack themselves, can raise Lua
 * errors, and return the number of results they pushed. Lua functions passed as callbacks are kept
 * by C++ objects and called later.
 */
#include "engine/lua/LuaHelpers.h"

#include "engine/app/Application.h"
#include "engine/app/Language.h"
#include "engine/app/Update.h"
#include "engine/extensions/UIPageViewEx.h"
#include "engine/load/AsyncNodeLayoutUI.h"
#include "engine/platform/Platform.h"
#include "engine/util/AnimationDelegate.h"
#include "engine/util/AnimationHelper.h"
#include "engine/util/ImageUtil.h"
#include "engine/util/SoundHelper.h"
#include "game/components/panel/PanelManager.h"
#include "runtime/armature/Armature.h"
#include "runtime/armature/ArmatureAnimation.h"
#include "runtime/scene/Director.h"
#include "runtime/scene/Sprite.h"
#include "runtime/script/Binding.h"
#include "runtime/ui/LayoutAction.h"

namespace {

using namespace rt::script;
using rt::ArmatureAnimation;
using std::optional;
using std::string;

// These bindings forgive: a missing argument has a default, and a method without its object does nothing.

rt::Playback playback(optional<int> blendFrames, optional<int> frames, optional<int> loop) {
    // Only a missing argument turns into `own`; an explicit 0 from the script is passed on as 0.
    constexpr int own = rt::Playback::own;
    return {blendFrames.value_or(own), frames.value_or(own), loop.value_or(own), rt::Playback::ownEasing};
}

void setMovementReceiver(ArmatureAnimation* self, AnimationDelegate* receiver) {
    if (!self) return;
    // The old receiver is dropped first, so passing nil is the way to unsubscribe.
    self->onMovementEvent = nullptr;
    if (!receiver) return;
    // The handler holds a plain pointer, and the receiver may go before the animation does, so the
    // call is tied to the receiver's lifetime.
    self->onMovementEvent = rt::whileAlive(
        receiver, [receiver](rt::Armature& armature, rt::MovementEvent type, const string& movement) {
            receiver->onEvent(&armature, type, movement);
        });
}

AnimationDelegate* createAnimationDelegate(const Function& function) {
    AnimationDelegate* delegate = AnimationDelegate::create();
    // The delegate is captured as a plain pointer because it owns this callback; a counted
    // reference would make it hold itself and never be freed. The script gets the delegate as its
    // fourth argument.
    delegate->callback = [function, delegate](rt::Armature* armature, rt::MovementEvent type,
                                              const string& movement) {
        function(armature, type, movement, delegate);
    };
    return delegate;
}

void bindArmatures(lua_State* L) {
    Class<rt::Armature, rt::Node>(L, "Armature")
        .def("create",
             [](optional<string> file, optional<string> name) {
                 // The info has to be loaded before the armature is asked for by name.
                 AnimationHelper::loadArmatureInfo(file.value_or(""), AnimationHelper::keepLoaded);
                 return AnimationHelper::getArmature(name.value_or(""));
             })
        .def("getAnimation", [](rt::Armature* self) { return self ? &self->animation() : nullptr; });

    Class<ArmatureAnimation>(L, "ArmatureAnimation")
        .set("START", rt::MovementEvent::Start)
        .set("COMPLETE", rt::MovementEvent::Complete)
        .set("LOOP_COMPLETE", rt::MovementEvent::LoopComplete)
        .def("getMovementCount", [](ArmatureAnimation* self) { return self ? self->movementCount() : 0; })
        .def("goto",
             [](ArmatureAnimation* self, optional<int> frame, bool playOn) {
                 if (self) self->goToFrame(frame.value_or(0), playOn);
             })
        .def("playByIndex",
             [](ArmatureAnimation* self, optional<int> index, optional<int> to, optional<int> tween,
                optional<int> loop) {
                 // The script's `to`, `tween` and `loop` fill blendFrames, frames and loop of the
                 // playback, in that order.
                 if (self) self->play(index.value_or(0), playback(to, tween, loop));
             })
        .def("play",
             [](ArmatureAnimation* self, optional<string> name, optional<int> to, optional<int> tween,
                optional<int> loop) {
                 if (self) self->play(name.value_or(""), playback(to, tween, loop));
             })
        .def("setMovementEventCallFunc", setMovementReceiver);

    Class<AnimationDelegate>(L, "AnimationDelegate").def("create", createAnimationDelegate);
}

// The status tells the script what to expect. Loading means that `loaded` will be called later;
// Loaded means that it has already run, before this function returned, because no texture was left
// to fetch. On FileNotFound it is not called.
AsyncNodeLoadStatus loadLayoutUI(optional<string> file, const Function& loaded) {
    // Without a path no loader is made at all.
    if (!file || file->empty()) return AsyncNodeLoadStatus::FileNotFound;
    return AsyncNodeLayoutUI::loadFromFile(*file, loaded)->getStatus();
}

UIPageViewEx* createPageView(optional<rt::Size> size, const Function& onPageTurned) {
    auto* view = rt::make<UIPageViewEx>();
    view->setSize(size.value_or(rt::windowSize()));
    // The view owns this function, so it is captured as a plain pointer, for the same reason as
    // the delegate above.
    view->onPageTurned = [onPageTurned, view] { onPageTurned(view); };
    return view;
}

void bindLayouts(lua_State* L) {
    Class<AsyncNode>(L, "AsyncNode")
        .set("FileNotFound", AsyncNodeLoadStatus::FileNotFound)
        .set("Loading", AsyncNodeLoadStatus::Loading)
        .set("Loaded", AsyncNodeLoadStatus::Loaded)
        .set("LoadFailed", AsyncNodeLoadStatus::LoadFailed)
        .def("loadLayoutUI", loadLayoutUI)
        .def("releaseImages", [](AsyncNode* self) {
            if (self) self->releaseImages();
        });

    Class<UIPageViewEx, rt::ui::PageView>(L, "UIPageViewEx")
        .def("create", createPageView)
        .def("setBoundarySpeed",
             [](UIPageViewEx* self, optional<float> speed) {
                 // A missing speed means 1. The view is returned so that a script can chain its
                 // calls.
                 if (self) self->setBoundarySpeed(speed.value_or(1));
                 return self;
             })
        .def("setBoundaryExtension", [](UIPageViewEx* self, optional<float> extension) {
            if (self) self->setBoundaryExtension(extension.value_or(1));
            return self;
        });

    Table(L, "ui").def("playUIAnimation",
                       [](optional<string> file, optional<string> name, const Function& ended) {
                           rt::ui::LayoutAction::play(file.value_or(""), name.value_or(""), ended);
                       });
}

void bindNodes(lua_State* L) {
    Class<rt::Node>(L, "Node")
        .def("startUpdates",
             [](rt::Node* self, bool restart) {
                 // A restart stops the updates first; without it they are only started.
                 if (self && restart) self->stopUpdates();
                 if (self) self->startUpdates();
             })
        .def("update", [](rt::Node* self, optional<float> dt) {
            if (self) self->update(dt.value_or(0));
        });
    // The script gets false both for a missing sprite and when setFile() reports failure.
    Class<rt::Sprite, rt::Node>(L, "Sprite").def("setFile", [](rt::Sprite* self, optional<string> file) {
        return self && self->setFile(file.value_or(""));
    });
    Table(L, "ImageUtil")
        .def("createClipNode",
             [](rt::Node* photo, optional<rt::Size> size, optional<rt::Size> photoSize, rt::Node* stencil) {
                 // A missing size is passed on as a default Size; nothing is measured here.
                 return ImageUtil::createClipNode(photo, size.value_or(rt::Size()),
                                                  photoSize.value_or(rt::Size()), stencil);
             });
}

/// Unlike the usual conversion, this takes no number for a text.
string textArgument(lua_State* L, int index, const char* function) {
    // luaL_error() does not return, so the conversion below only ever sees a real string. The type
    // is compared directly because lua_isstring() also accepts numbers.
    if (lua_type(L, index) != LUA_TSTRING) luaL_error(L, "#ferror in function %s", function);
    return check<string>(L, index);
}

int playEffect(lua_State* L) {
    // Nil or no argument plays the empty name, while another type that is not text raises an
    // error.
    SoundHelper::getInstance()->playEffect(
        lua_isnoneornil(L, 1) ? "" : textArgument(L, 1, "SoundHelper.playEffect"), 0);
    return 0;
}

int getLanguageValue(lua_State* L) {
    push(L, Application::shared()->getLanguage()->getValue(textArgument(L, 1, "Language.getValue")));
    return 1;
}

int getLanguageRecord(lua_State* L) {
    const string kind = textArgument(L, 1, "Language.get");
    // Read before the kind is looked at, so a call without a usable index raises an error even for
    // an unknown kind.
    const optional<int> index = read<int>(L, 2);
    if (!index) return luaL_error(L, "#ferror in function Language.get");
    // An unknown kind returns no values instead of an error, which a script sees as nil when it
    // assigns the result.
    if (kind != "regionReward") return 0;

    const RegionReward& reward = Application::shared()->getLanguage()->getRegionReward(*index);
    // Pushes one table, given as pairs of field name and value.
    pushRecord(L, "id", reward.id, "name", reward.name, "title", reward.title, "des", reward.des, "cash",
               reward.cash);
    return 1;
}

void bindServices(lua_State* L) {
    Table(L, "PanelManager").def("isPanelShowing", [] {
        return PanelManager::sharePanelManager()->isPanelShowing();
    });
    Table(L, "SoundHelper")
        .set("BGM", SoundHelper::Music)
        .set("EFFECT", SoundHelper::Effect)
        .def("playEffect", playEffect);
    Table(L, "Language").def("getValue", getLanguageValue).def("get", getLanguageRecord);
    // networkAvailiable answers with the number 1 or 0. Lua treats 0 as true, so a script has to
    // compare the number and not test it directly.
    Table(L, "Platform")
        .def("setKeepScreenWake", Platform::setKeepScreenWake)
        .def("vibrate", [](optional<int> milliseconds) { Platform::vibrate(milliseconds.value_or(0)); })
        .def("networkAvailiable",
             [] { return Platform::getNetworkStatus() == Platform::NotReachable ? 0 : 1; })
        .def("getDocumentPath", Platform::getDocumentPath);
    Table(L, "Platform.Notification")
        .def("getEnabledRemoteTypes", Platform::Notification::getEnabledRemoteTypes)
        .def("registerRemote",
             [](optional<int> types) { Platform::Notification::registerRemote(types.value_or(0)); });
    Table(L, "Update.Cate")
        .set("Library", Update::Cate::Library)
        .set("Patch", Update::Cate::Patch)
        .set("Block", Update::Cate::Block);
    Table(L, "Update.Status")
        .set("LoadingFiles", Update::DownloadStatus::LoadingFiles)
        .set("Finished", Update::DownloadStatus::Finished);
}

} // namespace

// Has the signature of a lua_CFunction, so it can be handed to Lua as a module opener.
int luaopen_engine(lua_State* L) {
    bindArmatures(L);
    bindLayouts(L);
    bindNodes(L);
    bindServices(L);
    return 1;
}
