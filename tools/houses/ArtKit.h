#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "Model.h"

// Building pieces shared by the house designs. Positions are on the ground (y = 0 under the
// piece) unless a name says otherwise; fronts face -z, towards the house camera.
namespace kit {

using glm::vec2;
using glm::vec3;
using glm::vec4;

// Walls of `size` standing on `ground` with a gabled roof whose ridge runs along x (or z).
void GabledBlock(Model& m, vec3 ground, vec3 size, float roofHeight, vec4 wall, vec4 roof,
                 bool ridgeAlongZ = false);
// A gabled roof filling a box of `size` around centre, its ridge along x (or z).
void Roof(Model& m, vec3 centre, vec3 size, vec4 color, bool ridgeAlongZ = false);
// Walls with a flat roof slab that overhangs a little.
void FlatBlock(Model& m, vec3 ground, vec3 size, vec4 wall, vec4 roof);
// A door and a window on the front face at depth frontZ; x and height place them.
void Door(Model& m, float x, float frontZ, float groundY = 0.0f, vec4 color = vec4(-1.0f));
void Window(Model& m, float x, float y, float frontZ, vec2 size = vec2(0.55f, 0.5f));
// A window on a side face at side x, facing away from the centre along x.
void SideWindow(Model& m, float sideX, float y, float z, vec2 size = vec2(0.5f, 0.5f));
void Chimney(Model& m, vec3 base, float height, vec4 color);
// A flat slab of `size` (x, z) and height, its top at base.y + height.
void Slab(Model& m, vec3 base, vec2 size, float height, vec4 color);
void RoundSlab(Model& m, vec3 base, vec2 diameters, float height, vec4 color);

void Tree(Model& m, vec3 base, float scale = 1.0f);
void Palm(Model& m, vec3 base, float scale = 1.0f, float lean = 8.0f);
void Bush(Model& m, vec3 base, float size, vec4 color);
void Flowers(Model& m, vec3 base, vec2 bed);
// A fence of posts and two rails from one ground point to another.
void Fence(Model& m, vec3 from, vec3 to, int posts, vec4 color);
void Lamp(Model& m, vec3 base, float height = 1.6f);
void Rock(Model& m, vec3 base, float size);
// A round tower with a pointed roof.
void Tower(Model& m, vec3 base, float diameter, float height, vec4 wall, vec4 roof);
// Merlons along the top edge of a box of `size` whose top is at top.
void Battlements(Model& m, vec3 top, vec2 size, vec4 color);
// A small flag on a pole whose foot stands at base, the cloth in a group `groupName`.
Model& FlagPole(Model& m, vec3 base, float height, vec4 cloth, const char* groupName = "Flag");

}  // namespace kit
