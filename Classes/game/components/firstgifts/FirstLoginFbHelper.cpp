#include "game/components/firstgifts/FirstLoginFbHelper.h"

FirstLoginFbHelper* FirstLoginFbHelper::getInstance() {
    static auto& helper = *new FirstLoginFbHelper;
    return &helper;
}

void FirstLoginFbHelper::onLoginFb() {
    // TODO(unbuilt)
}
