#include "engine/ui/Text.h"

#include <array>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/scene/FieldSet.h"
#include "engine/ui/EnumField.h"

namespace engine {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Length of a sequence from its lead byte, 0 for a byte that cannot start one.
int SequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

// The code point at text[at] of the given length; nothing for overlong forms, surrogates,
// values past U+10FFFF and missing continuation bytes.
std::optional<char32_t> DecodeAt(const std::string& text, size_t at, int length) {
  if (length == 0 || at + length > text.size()) return std::nullopt;
  const unsigned char lead = static_cast<unsigned char>(text[at]);
  char32_t value = length == 1 ? lead : lead & (0x7F >> length);
  for (int i = 1; i < length; ++i) {
    const unsigned char next = static_cast<unsigned char>(text[at + i]);
    if ((next & 0xC0) != 0x80) return std::nullopt;
    value = (value << 6) | (next & 0x3F);
  }
  static constexpr std::array<char32_t, 5> kSmallest{0, 0, 0x80, 0x800, 0x10000};
  if (value < kSmallest[length] || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
    return std::nullopt;
  return value;
}

}  // namespace

void Text::DeclareFields(FieldSet& fields) {
  Graphic::DeclareFields(fields);
  fields.Add("text", text);
  fields.Add("keyArgs", keyArgs);
  // Applied with the references, after the plain fields, so the key's text wins over "text"
  // whatever order the template lists them in.
  fields.Custom("key", true, [this](const Json& j, FieldContext& context) -> std::string {
    if (!j.is_string()) return "expected a string key";
    key = j.get<std::string>();
    if (key.empty()) return {};
    std::optional<std::string> found = context.FindString(key, keyArgs);
    if (!found) return "no text for the key '" + key + "'";
    text = std::move(*found);
    return {};
  });
  fields.Add("fontSize", fontSize);
  AddEnumField(fields, "alignment", alignment,
               std::array<std::string_view, 9>{"UpperLeft", "UpperCenter", "UpperRight",
                                               "MiddleLeft", "MiddleCenter", "MiddleRight",
                                               "LowerLeft", "LowerCenter", "LowerRight"});
  fields.Add("bold", bold);
  fields.Add("lineSpacing", lineSpacing);
}

std::u32string Text::Codepoints() const {
  std::u32string decoded;
  decoded.reserve(text.size());
  size_t at = 0;
  while (at < text.size()) {
    const int length = SequenceLength(static_cast<unsigned char>(text[at]));
    const std::optional<char32_t> value = DecodeAt(text, at, length);
    decoded.push_back(value.value_or(kReplacement));
    // A bad sequence costs one byte, so the next good character is not swallowed.
    at += value ? length : 1;
  }
  return decoded;
}

}  // namespace engine
