#include "game/components/firstgifts/FirstGifts.h"

// TODO(unbuilt): delete this file once the gifts are built.
__attribute__((weak)) void FirstGifts::registerFirstGift(lua_State*) {}
