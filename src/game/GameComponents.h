#pragma once

// Registers every component type of the game with the engine's registry, so the scene file
// and the templates can name them.
void RegisterGameComponents();
