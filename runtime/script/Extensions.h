#pragma once

#include "runtime/net/Http.h"
#include "runtime/scene/Viewpoint.h"
#include "runtime/script/Values.h"

namespace rt::script {

/// A request that a script is putting together.
struct HttpRequestObject final : Object {
    HttpRequest request;
};

/// {x, y, z}
template <>
struct Value<Vec3> : TableValue {
    static Vec3 get(lua_State* L, int index);
    static void push(lua_State* L, Vec3 point);
};

/// {succeeded, status, body, error, url}
template <>
struct Value<HttpResponse> {
    static void push(lua_State* L, const HttpResponse& response);
};

/// Adds the classes that a state does not start with: controls, scroll and list views, scene files, tile
/// maps, shapes, shader programs and HTTP.
void bindExtensions(lua_State* L);

} // namespace rt::script
