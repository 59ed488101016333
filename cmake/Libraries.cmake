find_package(PkgConfig REQUIRED)
pkg_check_modules(curl REQUIRED IMPORTED_TARGET libcurl)
pkg_check_modules(gles REQUIRED IMPORTED_TARGET glesv2)
pkg_check_modules(httplib REQUIRED IMPORTED_TARGET cpp-httplib)
pkg_check_modules(luajit REQUIRED IMPORTED_TARGET luajit)
pkg_check_modules(pango REQUIRED IMPORTED_TARGET pangocairo)
pkg_check_modules(pugixml REQUIRED IMPORTED_TARGET pugixml)
pkg_check_modules(sdl REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(sdl_image REQUIRED IMPORTED_TARGET SDL2_image)
pkg_check_modules(sdl_mixer REQUIRED IMPORTED_TARGET SDL2_mixer)
pkg_check_modules(zlib REQUIRED IMPORTED_TARGET zlib)

# These pass on the feature macros of their own dependencies, which would set the precompiled header aside.
set_target_properties(PkgConfig::sdl_image PkgConfig::sdl_mixer PROPERTIES INTERFACE_COMPILE_OPTIONS "")

# tolua++ runs on LuaJIT here, so its own package description, which names Lua 5.1, is passed over.
find_library(TOLUA_LIBRARY tolua++5.1 REQUIRED)

file(GLOB JAVA_HOME "/usr/lib/jvm/java-17-openjdk-*")
list(GET JAVA_HOME 0 JAVA_HOME)
set(JNI_INCLUDE_DIRS "${JAVA_HOME}/include" "${JAVA_HOME}/include/linux")
set(JVM_LIBRARY "${JAVA_HOME}/lib/server/libjvm.so")

# Debian's Pillow belongs to the system's Python, which need not be the first on the path.
set(PYTHON /usr/bin/python3)
