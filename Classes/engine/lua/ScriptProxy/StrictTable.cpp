/*
 * Raises tolua++'s argument error; the "#f" prefix makes tolua_error add the argument's index and
 * types.
 */
#include "engine/lua/ScriptProxy/StrictTable.h"

#include <tolua++.h>

void StrictTable::raise(lua_State* L, int index, const char* expected, const std::string& function) {
    tolua_Error error{index, 0, expected};
    tolua_error(L, ("#ferror in function '" + function + "'.").c_str(), &error);
}
