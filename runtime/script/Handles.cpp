// Counted objects as tolua++ usertypes. tolua++ supplies the classes, their inheritance and the fields that
// scripts add to an object. The userdata is made here, because tolua++ knows an object only by its address
// and would take a new object at an old address for the old one.

#include "runtime/script/Binding.h"
#include "runtime/script/RuntimeBindings.h"

#include <tolua++.h>

#include <typeindex>
#include <unordered_map>

namespace rt::script {
namespace {

// Gives each counted object one userdata for as long as it lives. declareClass fills `classes`,
// from which handleFor picks a new handle's metatable. `handles` maps an object's address to a
// weak reference, the userdata and its registry slot; pushObject reads the slot, and toObject goes
// from the userdata back through the same map. Entries of dead objects stay until their address
// turns up again or a sweep runs.
constexpr const char* handleMark = ".counted";
constexpr std::size_t firstSweep = 256;

struct BoundClass {
    std::string name;
    int depth;
    bool (*isInstance)(const Object*);
};

struct Handle {
    Weak<Object> object;
    Object** box; ///< The userdata. Emptied when the handle is forgotten.
    int slot;     ///< Keeps the userdata, and with it the script's fields, for as long as the object lives.
    int scriptHolds = 0;
};

auto& classes = *new std::unordered_map<std::type_index, BoundClass>;
auto& handles = *new std::unordered_map<const Object*, Handle>;
std::size_t nextSweep = firstSweep;

// Throws unless Object is bound first. An object of an unbound class gets its deepest bound base:
// an unbound subclass of Sprite matches both Node and Sprite, and Sprite wins.
const BoundClass& mostDerivedClass(const Object* object) {
    const BoundClass* best = &classes.at(typeid(Object));
    for (const auto& [type, bound] : classes)
        if (bound.depth > best->depth && bound.isInstance(object)) best = &bound;
    return *best;
}

// The box is emptied before the slot is freed, because after that Lua may collect the userdata.
// Erasing the map entry is left to the caller.
bool forgetIfGone(lua_State* L, const Handle& handle) {
    if (handle.object) return false;
    *handle.box = nullptr;
    luaL_unref(L, LUA_REGISTRYINDEX, handle.slot);
    return true;
}

void sweep(lua_State* L) {
    std::erase_if(handles, [L](const auto& entry) { return forgetIfGone(L, entry.second); });
    // With 200 survivors the next sweep waits for 400 entries; with 100 it waits for the floor of
    // 256.
    nextSweep = std::max(firstSweep, 2 * handles.size());
}

Handle& handleFor(lua_State* L, Object* object) {
    if (const auto known = handles.find(object); known != handles.end()) {
        // A dead entry here belongs to an earlier object at this address. Emptying its box keeps
        // old handles from reaching the new object.
        if (!forgetIfGone(L, known->second)) return known->second;
        handles.erase(known);
    }
    if (handles.size() >= nextSweep) sweep(L);

    auto** box = static_cast<Object**>(lua_newuserdata(L, sizeof object));
    *box = object;
    luaL_getmetatable(L, mostDerivedClass(object).name.c_str());
    lua_setmetatable(L, -2);
    // A new userdata starts with the running function's environment, which tolua++ would take for
    // the object's own fields. This marks it as having none yet.
    lua_pushvalue(L, TOLUA_NOPEER);
    lua_setfenv(L, -2);
    return handles.emplace(object, Handle{object, box, luaL_ref(L, LUA_REGISTRYINDEX)}).first->second;
}

bool isHandle(lua_State* L, int index) {
    // The lookup is raw and ignores base classes, which is why declareClass marks each class
    // itself.
    if (lua_type(L, index) != LUA_TUSERDATA || !luaL_getmetafield(L, index, handleMark)) return false;
    lua_pop(L, 1);
    return true;
}

Object* livingObject(lua_State* L, int handleIndex) {
    // Call only after isHandle. A forgotten handle holds null, which finds no entry.
    const auto known = handles.find(*static_cast<Object**>(lua_touserdata(L, handleIndex)));
    return known == handles.end() ? nullptr : known->second.object.get();
}

int isAlive(lua_State* L) {
    push(L, isHandle(L, 1) && livingObject(L, 1));
    return 1;
}

int retain(lua_State* L) {
    retainForScripts(L, &check<Object>(L, 1));
    lua_settop(L, 1);
    return 1;
}

int release(lua_State* L) {
    Object& object = check<Object>(L, 1);
    int& holds = handleFor(L, &object).scriptHolds;
    // Scripts can give back only what retainForScripts counted: after two retains, the third
    // release is an error.
    if (holds == 0) return luaL_error(L, "release without a retain");
    --holds;
    // Taken before release(), after which the object may no longer be usable.
    object.holdForFrame();
    object.release();
    return 0;
}

} // namespace

void pushObject(lua_State* L, Object* object) {
    object ? lua_rawgeti(L, LUA_REGISTRYINDEX, handleFor(L, object).slot) : lua_pushnil(L);
}

Object* toObject(lua_State* L, int index) {
    if (!isHandle(L, index)) return nullptr;
    Object* object = livingObject(L, index);
    if (!object) luaL_error(L, "this %s has been destroyed", tolua_typename(L, absoluteIndex(L, index)));
    return object;
}

void retainForScripts(lua_State* L, Object* object) {
    ++handleFor(L, object).scriptHolds;
    object->retain();
}

const char* className(const std::type_info& type) {
    const auto bound = classes.find(type);
    return bound == classes.end() ? "object" : bound->second.name.c_str();
}

void detail::declareClass(lua_State* L, const char* name, const std::type_info& type,
                          const std::type_info& base, bool (*isInstance)(const Object*)) {
    if (classes.contains(type)) return;
    const auto found = classes.find(base);
    // The base must be declared earlier. An unknown one counts as depth 0 without a name, which
    // makes this class a root at depth 1.
    const BoundClass parent = found == classes.end() ? BoundClass{"", 0, nullptr} : found->second;
    classes.emplace(type, BoundClass{name, parent.depth + 1, isInstance});

    const StackGuard guard(L);
    tolua_usertype(L, name);
    tolua_beginmodule(L, nullptr);
    tolua_cclass(L, name, name, parent.name.c_str(), nullptr);
    Table(L, name).set(handleMark, true);
}

void bindObject(lua_State* L) {
    Class<Object>(L, "Object").def("retain", retain).def("release", release);
    Table(L).def("isAlive", isAlive);
}

} // namespace rt::script
