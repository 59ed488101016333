# Fails the build when a source of the game or the runtime includes a library's header outside the runtime folder
# that wraps that library. These headers live on the compiler's own search path, so no include path can hide them.
#   cmake -DROOT=<source folder> -DSTAMP=<file to touch> -P CheckIncludes.cmake

# A header's prefix, and the only folder whose sources may include it.
set(rules
    "GLES2/|GLES3/|GL/|EGL/|KHR/=runtime/render/"
    "curl/=runtime/net/"
    "pugixml=runtime/assets/"
    "SDL_image=runtime/assets/"
    "SDL_mixer=runtime/audio/"
    "SDL[_.2/]=runtime/(audio|assets)/"
    "httplib=-")

file(GLOB_RECURSE sources "${ROOT}/Classes/*.cpp" "${ROOT}/Classes/*.h" "${ROOT}/runtime/*.cpp" "${ROOT}/runtime/*.h")
set(faults "")
foreach(source IN LISTS sources)
    file(STRINGS "${source}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*<")
    file(RELATIVE_PATH path "${ROOT}" "${source}")
    foreach(line IN LISTS includes)
        string(REGEX REPLACE "^[^<]*<([^>]*)>.*" "\\1" header "${line}")
        foreach(rule IN LISTS rules)
            string(REPLACE "=" ";" rule "${rule}")
            list(GET rule 0 prefix)
            list(GET rule 1 home)
            if(header MATCHES "^(${prefix})")
                if(NOT path MATCHES "^${home}")
                    string(APPEND faults "\n  ${path} includes <${header}>")
                endif()
                break()
            endif()
        endforeach()
    endforeach()
endforeach()

if(faults)
    message(FATAL_ERROR "These includes reach past the runtime folder that wraps their library:${faults}")
endif()
file(TOUCH "${STAMP}")
