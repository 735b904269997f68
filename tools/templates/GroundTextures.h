#pragma once

#include <string>

// The pictures laid on the lot's markings, as PNG bytes.
class GroundTextures {
 public:
  // "Scene/Tex/bays": one parking bay, two units wide along the picture's height: the white
  // dividing line along its top edge and the bay's painted end along its left edge. The bay
  // strips tile it once across their depth and once per two units along the lot's width.
  static std::string Bays();
  // "Scene/Tex/concrete": the lot's ground, a quiet concrete speckle that tiles.
  static std::string Concrete();

 private:
  static std::string Png(int width, int height, const unsigned char* rgba);
};
