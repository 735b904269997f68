#pragma once

#include <string>
#include <vector>

#include "engine/ui/Graphic.h"

namespace engine {

enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};

// A string drawn inside the widget's rectangle. The text is UTF-8 (Chinese captions
// included); the renderer draws it from Codepoints().
class Text : public Graphic {
 public:
  ENGINE_COMPONENT(Text)
  void DeclareFields(FieldSet& fields) override;

  std::string text;
  // When set, the text comes from the string table of the screens' language under this key,
  // replacing the template's own text (which stays the default language's, for reading).
  std::string key;
  std::vector<std::string> keyArgs;  // what the key's "{0}", "{1}"... stand for
  int fontSize = 40;                 // canvas units
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool bold = false;
  float lineSpacing = 1.0f;

  // The text decoded from UTF-8; a malformed byte sequence shows as U+FFFD, one per bad byte.
  std::u32string Codepoints() const;
};

}  // namespace engine
