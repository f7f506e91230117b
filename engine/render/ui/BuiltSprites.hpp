#pragma once
/// The sprite atlas's texels as the build drew them: tools/bake_sprites.cpp runs
/// SpriteAtlas::Generate when the game is built and writes them into a source of the engine, so
/// a start only copies them (SpriteAtlas::FromDrawn). A change to the drawing code builds them
/// again. Empty where the build cannot run its own tools (a cross build); the atlas is then drawn
/// at start.

#include <cstdint>
#include <span>

namespace sr::uidraw {

std::span<const uint8_t> BuiltSpriteTexels();

} // namespace sr::uidraw
