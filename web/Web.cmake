# The browser build's libraries: SDL2 and Bullet built for WebAssembly by scripts/web-deps.sh,
# and the header-only libraries copied beside them, all under one prefix.
set(SR_WEB_PREFIX "${PROJECT_SOURCE_DIR}/build-web/deps/prefix" CACHE PATH "SDL2 and Bullet built for the browser")
if(NOT EXISTS "${SR_WEB_PREFIX}/lib/libSDL2.a")
    message(FATAL_ERROR "no SDL2 for the browser in ${SR_WEB_PREFIX}: run scripts/setup.sh --web")
endif()
list(APPEND CMAKE_FIND_ROOT_PATH "${SR_WEB_PREFIX}")

add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json SYSTEM INTERFACE "${SR_WEB_PREFIX}/include")

add_library(sr_web_sdl2 INTERFACE)
target_include_directories(sr_web_sdl2 SYSTEM INTERFACE "${SR_WEB_PREFIX}/include/SDL2" "${SR_WEB_PREFIX}/include")
target_link_libraries(sr_web_sdl2 INTERFACE "${SR_WEB_PREFIX}/lib/libSDL2.a")

add_library(sr_web_bullet INTERFACE)
target_include_directories(sr_web_bullet SYSTEM INTERFACE "${SR_WEB_PREFIX}/include/bullet")
target_link_libraries(sr_web_bullet INTERFACE "${SR_WEB_PREFIX}/lib/libBulletDynamics.a"
                      "${SR_WEB_PREFIX}/lib/libBulletCollision.a" "${SR_WEB_PREFIX}/lib/libLinearMath.a")

# Exceptions are thrown and caught in the game's file and number handling: without this a throw
# ends the program.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)
# Timed sequences are coroutines, which this libc++ has under their old name only
# (engine/core/Coroutine.hpp); and this clang takes a conversion used only inside `requires`
# (PlayerData's field count) for an undefined function.
add_compile_options(-Wno-deprecated-experimental-coroutine -Wno-undefined-internal)
