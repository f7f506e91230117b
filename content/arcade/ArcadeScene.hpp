#pragma once
/// The arcade scene (scene 2): score runs on the night street. The arcade run manager with its
/// hero templates, spawn point, five part ends with their markers and colour table; the two
/// street segments, whose middle markers move the one behind the hero ahead so the street never
/// ends; the arcade HUD; the follow camera; the floor and the fall zone; the rival, who races in
/// his own plane beside the hero's on catch boxes of his own; traffic and music.

namespace sr {
class World;
}

namespace content::arcade {

void BuildArcadeScene(sr::World& world);

} // namespace content::arcade
