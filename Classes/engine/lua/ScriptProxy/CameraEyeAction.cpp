#include "engine/lua/ScriptProxy/CameraEyeAction.h"

rt::Action* CameraEyeAction::clone() const {
    auto* copy = rt::make<CameraEyeAction>(duration(), changeIsUnaltered, givenChange);
    copy->givenStart = givenStart;
    return copy;
}

void CameraEyeAction::begin(rt::Node& node) {
    lastEye = rt::Viewpoint::of(node).eye;
    eyeChange = changeIsUnaltered ? givenChange : givenChange + lastEye;
    startEye = givenStart.value_or(lastEye);
}

void CameraEyeAction::apply(rt::Node& node, float progress) {
    rt::Vec3& eye = rt::Viewpoint::of(node).eye;
    startEye += eye - lastEye;
    eye = lastEye = startEye + eyeChange * progress;
}
