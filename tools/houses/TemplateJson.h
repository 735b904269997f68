#pragma once

#include <nlohmann/json.hpp>

#include "Model.h"

// A model as a template of the engine: its shapes become children with MeshRenderers, its
// groups nested objects, and its root carries HouseShow (the pop-in) and, when the model
// moves, an Animation that HouseShow starts once the model has grown. The model's placement
// in its house is left to the template that nests it.
nlohmann::ordered_json ModelTemplate(const Model& model);

// The same without HouseShow or placement: scenery that is always there.
nlohmann::ordered_json SceneryTemplate(const Model& model);

// A number rounded to thousandths, so the files hold 0.66 rather than 0.6600000262260437.
double Tidy(float value);
// [x, y, z] for the engine's vector fields, tidied.
nlohmann::ordered_json VectorJson(glm::vec3 v);
