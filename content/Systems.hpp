#pragma once
/// The engine systems every game world runs, in their frame order. Whoever makes a world (the
/// runners, scene tests) adds them before the first scene is built: canvases, animators and
/// physics bodies join their system when they become live.

namespace sr {
class World;
}

namespace content {

void AddGameSystems(sr::World& world);

} // namespace content
