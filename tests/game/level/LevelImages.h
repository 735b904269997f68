#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Texture.h"

// Level images for the tests, drawn from rows of characters from the top row down, as
// tests/data/levels/make_levels.py draws the committed ones: '.' black, '#' white, '*' red,
// and a letter or digit for a car, each key with a colour of its own.
class LevelImages {
 public:
  static std::shared_ptr<engine::Texture> Draw(const std::vector<std::string>& rows);
  // tests/data/levels/<name>.png, decoded; null when it cannot be read.
  static std::shared_ptr<engine::Texture> Read(const std::string& name);
  static std::filesystem::path Folder();
  // The colour a car key is drawn in.
  static engine::Rgba8 CarColour(char key);
  static engine::Color CarColor(char key);
};
