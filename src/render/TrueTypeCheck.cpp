/*
 * Checks the tables of a font file and returns the first problem as text, or an empty string when
 * it finds none. The steps in Run depend on their order: the directory fills tables_, the metrics
 * set the glyph count and the index format, and the outline check uses both and records the parts
 * of composite glyphs before their nesting is followed. The character maps come last.
 */
#include "render/TrueTypeCheck.h"

#include <map>
#include <vector>

namespace render {
namespace {

constexpr int kMaxCompositeDepth = 8;

// Big-endian reads that are checked by their callers through Has().
class Bytes {
 public:
  explicit Bytes(std::span<const std::uint8_t> data) : data_(data) {}
  std::size_t Size() const { return data_.size(); }
  bool Has(std::uint64_t offset, std::uint64_t count) const {
    // Subtracts instead of adding, so that a huge offset and count cannot wrap around. With 100
    // bytes, offset 90 and count 20 fail because 20 is more than the 10 left.
    return offset <= data_.size() && count <= data_.size() - offset;
  }
  std::uint16_t U16(std::size_t at) const {
    return static_cast<std::uint16_t>((data_[at] << 8) | data_[at + 1]);
  }
  std::int16_t S16(std::size_t at) const { return static_cast<std::int16_t>(U16(at)); }
  std::uint32_t U32(std::size_t at) const {
    return (static_cast<std::uint32_t>(U16(at)) << 16) | U16(at + 2);
  }
  std::uint8_t U8(std::size_t at) const { return data_[at]; }

 private:
  std::span<const std::uint8_t> data_;
};

struct Table {
  std::uint32_t offset = 0;
  std::uint32_t length = 0;
};

class Checker {
 public:
  explicit Checker(std::span<const std::uint8_t> font) : font_(font) {}

  std::string Run() {
    if (std::string problem = ReadDirectory(); !problem.empty()) return problem;
    if (std::string problem = ReadMetrics(); !problem.empty()) return problem;
    if (std::string problem = CheckGlyphs(); !problem.empty()) return problem;
    return CheckCmap();
  }

 private:
  std::string ReadDirectory() {
    if (!font_.Has(0, 12)) return "too short for a font header";
    std::uint32_t version = font_.U32(0);
    if (version != 0x00010000 && version != 0x74727565) {  // 1.0 or 'true'
      return "not a TrueType font (it starts with " + std::to_string(version) + ")";
    }
    std::uint16_t count = font_.U16(4);
    if (count == 0 || !font_.Has(12, 16ull * count)) return "the table directory is cut short";
    for (std::uint16_t i = 0; i < count; ++i) {
      // An entry has 16 bytes: the tag at 0, the offset at 8 and the length at 12. The checksum at
      // 4 is not read.
      std::size_t entry = 12 + 16u * i;
      std::string tag;
      for (int k = 0; k < 4; ++k) tag += static_cast<char>(font_.U8(entry + k));
      Table table{font_.U32(entry + 8), font_.U32(entry + 12)};
      // Later checks compare only with a table's length, which relies on the whole table lying
      // inside the file.
      if (!font_.Has(table.offset, table.length)) return "table '" + tag + "' lies past the end";
      tables_[tag] = table;
    }
    // The later steps look these tables up without asking whether they exist.
    for (const char* tag : {"cmap", "head", "hhea", "hmtx", "loca", "glyf", "maxp"}) {
      if (!tables_.count(tag)) return std::string("the table '") + tag + "' is missing";
    }
    return {};
  }

  std::string ReadMetrics() {
    const Table head = tables_["head"], maxp = tables_["maxp"], hhea = tables_["hhea"];
    // These lengths reach past the furthest fields read below, at 50 in head, 4 in maxp and 34 in
    // hhea.
    if (head.length < 54 || maxp.length < 6 || hhea.length < 36) return "a header table is short";
    if (font_.U16(head.offset + 18) == 0) return "the font has zero units per em";
    longLoca_ = font_.S16(head.offset + 50);
    if (longLoca_ != 0 && longLoca_ != 1) return "the glyph index format is unknown";
    glyphs_ = font_.U16(maxp.offset + 4);
    std::uint16_t metrics = font_.U16(hhea.offset + 34);
    if (glyphs_ == 0 || metrics == 0 || metrics > glyphs_) return "the glyph counts disagree";
    // The first glyphs have four bytes each and the rest only two: 100 glyphs with 10 full metrics
    // need 40 + 180 = 220 bytes. More metrics than glyphs were refused above, so the subtraction
    // cannot wrap.
    std::uint64_t hmtxNeeds = 4ull * metrics + 2ull * (glyphs_ - metrics);
    if (tables_["hmtx"].length < hmtxNeeds) return "the horizontal metrics are cut short";
    // The index has one entry more than there are glyphs, because a glyph ends where the next one
    // starts.
    if (tables_["loca"].length < (glyphs_ + 1ull) * (longLoca_ ? 4 : 2)) {
      return "the glyph index is cut short";
    }
    return {};
  }

  std::uint32_t LocaEntry(std::size_t glyph) const {
    const Table& loca = tables_.at("loca");
    // Short entries hold half the offset, so 150 stands for byte 300.
    return longLoca_ ? font_.U32(loca.offset + 4 * glyph) : 2u * font_.U16(loca.offset + 2 * glyph);
  }

  std::string CheckGlyphs() {
    const Table glyf = tables_["glyf"];
    children_.resize(glyphs_);
    for (std::size_t glyph = 0; glyph < glyphs_; ++glyph) {
      std::uint32_t start = LocaEntry(glyph), end = LocaEntry(glyph + 1);
      if (start > end || end > glyf.length) {
        return "glyph " + std::to_string(glyph) + " lies outside the glyph table";
      }
      // Equal offsets mean a glyph without an outline, such as a space.
      if (start == end) continue;
      if (std::string problem = CheckOutline(glyph, glyf.offset + start, end - start);
          !problem.empty()) {
        return "glyph " + std::to_string(glyph) + ": " + problem;
      }
    }
    // A second pass, because a part may have a higher number than the glyph that uses it, so
    // children_ has to be complete first.
    std::vector<int> state(glyphs_, 0);
    for (std::size_t glyph = 0; glyph < glyphs_; ++glyph) {
      if (!NestsBoundedly(glyph, 0, state)) {
        return "composite glyph " + std::to_string(glyph) + " nests too deep or in a cycle";
      }
    }
    return {};
  }

  // Here at is the glyph's place in the file, while pos and length count from the glyph's own
  // start.
  std::string CheckOutline(std::size_t glyph, std::size_t at, std::size_t length) {
    if (length < 10) return "its header is cut short";
    std::int16_t contours = font_.S16(at);
    if (contours < 0) return CheckComposite(glyph, at, length);
    std::size_t pos = 10 + 2u * contours;
    if (pos + 2 > length) return "its contour list is cut short";
    std::size_t points = 0;
    for (int c = 0; c < contours; ++c) {
      // Each entry holds the index of a contour's last point, so one more is the number of points
      // so far: 3 and 7 give 4 and 8.
      std::size_t last = font_.U16(at + 10 + 2u * c) + 1u;
      if (last < points) return "its contours run backwards";
      points = last;
    }
    // Steps over the instructions and their two-byte length. This may pass the end, which the
    // tests below catch.
    pos += 2 + font_.U16(at + pos);
    std::size_t coordinates = 0;
    for (std::size_t read = 0; read < points;) {
      if (pos >= length) return "its point flags are cut short";
      std::uint8_t flags = font_.U8(at + pos++);
      std::size_t repeat = 1;
      // This bit says that the next byte counts how many more points share the flags.
      if (flags & 8) {
        if (pos >= length) return "its point flags are cut short";
        repeat += font_.U8(at + pos++);
      }
      // Bytes one point takes for x and y together: one for a short coordinate, none for an
      // unchanged one, else two. Flags of 2 + 16 give 1 for x, as the short bit is tested first,
      // and 2 for y, so 3.
      std::size_t each = ((flags & 2)    ? 1
                          : (flags & 16) ? 0
                                         : 2) +
                         ((flags & 4)    ? 1
                          : (flags & 32) ? 0
                                         : 2);
      // A repeat that runs past the last point counts only for the points left.
      coordinates += each * std::min(repeat, points - read);
      read += repeat;
    }
    if (pos + coordinates > length) return "its coordinates are cut short";
    return {};
  }

  std::string CheckComposite(std::size_t glyph, std::size_t at, std::size_t length) {
    std::size_t pos = 10;
    // Starts with the bit for more parts set, so that at least one part is read; then each part's
    // own flags decide.
    for (std::uint16_t flags = 0x20; flags & 0x20;) {
      if (pos + 4 > length) return "its parts are cut short";
      flags = font_.U16(at + pos);
      std::uint16_t part = font_.U16(at + pos + 2);
      // Also keeps the number a valid index into children_ and state.
      if (part >= glyphs_) return "a part names glyph " + std::to_string(part);
      children_[glyph].push_back(part);
      // Flags and glyph number take four bytes, then come the two placement values and an optional
      // scale. Flags 1 and 8 together give 4 + 4 + 2 = 10.
      pos += 4 + ((flags & 1) ? 4 : 2) +
             ((flags & 8)      ? 2
              : (flags & 0x40) ? 4
              : (flags & 0x80) ? 8
                               : 0);
      if (pos > length) return "its parts are cut short";
    }
    return {};
  }

  // state: 0 unvisited, 1 on the current path, 2 done.
  bool NestsBoundedly(std::size_t glyph, int depth, std::vector<int>& state) {
    // A finished glyph is not walked again, however many others use it.
    if (state[glyph] == 2) return true;
    // Meeting a glyph in state 1 means that the path has come back to itself. The depth test also
    // bounds the recursion of this method.
    if (state[glyph] == 1 || depth > kMaxCompositeDepth) return false;
    state[glyph] = 1;
    for (std::size_t part : children_[glyph]) {
      if (!NestsBoundedly(part, depth + 1, state)) return false;
    }
    state[glyph] = 2;
    return true;
  }

  std::string CheckCmap() {
    const Table cmap = tables_["cmap"];
    if (cmap.length < 4) return "the character map is cut short";
    std::uint16_t count = font_.U16(cmap.offset + 2);
    if (4ull + 8ull * count > cmap.length) return "the character map's index is cut short";
    for (std::uint16_t i = 0; i < count; ++i) {
      // Each index record has eight bytes, and its last four hold an offset counted from the start
      // of the table.
      std::uint32_t offset = font_.U32(cmap.offset + 4 + 8u * i + 4);
      if (std::string problem = CheckSubtable(cmap, offset); !problem.empty()) {
        return "character map " + std::to_string(i) + ": " + problem;
      }
    }
    return {};
  }

  std::string CheckSubtable(const Table& cmap, std::uint32_t offset) {
    if (static_cast<std::uint64_t>(offset) + 8 > cmap.length) return "it lies past the map";
    std::size_t at = cmap.offset + offset;
    // Room reaches to the end of the whole table; the subtable's own length field is not
    // consulted.
    std::uint64_t room = cmap.length - offset;
    std::uint16_t format = font_.U16(at);
    if (format == 0) return room >= 262 ? "" : "it is cut short";
    if (format == 6) {
      // The order of the tests matters: the count at 8 is read only once ten bytes are known to be
      // there.
      return room >= 10 && room >= 10ull + 2ull * font_.U16(at + 8) ? "" : "it is cut short";
    }
    if (format == 12 || format == 13) {
      if (room < 16) return "it is cut short";
      // Worked out in 64 bits, so that a huge group count cannot wrap to a small size.
      return 16ull + 12ull * font_.U32(at + 12) <= room ? "" : "its groups are cut short";
    }
    if (format == 4) return CheckSegments(at, room);
    return {};  // formats the rasteriser does not read
  }

  std::string CheckSegments(std::size_t at, std::uint64_t room) {
    if (room < 16) return "it is cut short";
    std::uint16_t segmentsX2 = font_.U16(at + 6);
    std::uint16_t searchRange = font_.U16(at + 8), selector = font_.U16(at + 10);
    std::size_t segments = segmentsX2 / 2u;
    // Sixteen fixed bytes, then four arrays with two bytes per segment each.
    if (segments == 0 || 16ull + 8ull * segments > room) return "its segments are cut short";
    // The rasteriser's search walks the table with these, so they must be the true values.
    std::size_t power = 1;
    int log = 0;
    while (power * 2 <= segments) power *= 2, ++log;
    // For 39 segments power is 32 and log is 5, so the three fields must be 64, 5 and 78 - 64 =
    // 14.
    if (searchRange != 2 * power || selector != log ||
        font_.U16(at + 12) != segmentsX2 - searchRange) {
      return "its search values are wrong";
    }
    // A two-byte gap follows the ends, and the array between starts and ranges is stepped over
    // unread.
    std::size_t ends = at + 14, starts = ends + segmentsX2 + 2, ranges = starts + 2u * segmentsX2;
    for (std::size_t s = 0; s < segments; ++s) {
      std::uint16_t end = font_.U16(ends + 2 * s), start = font_.U16(starts + 2 * s);
      std::uint16_t range = font_.U16(ranges + 2 * s);
      // A range of zero means that the segment has no glyph list to check.
      if (start > end || range == 0) continue;
      // A range counts from its own place in the array. At byte 40 of the map, a range of 20 for
      // characters 65 to 74 ends at 40 + 20 + 18 + 2 = 80.
      std::uint64_t last = (ranges + 2 * s - at) + range + 2ull * (end - start) + 2;
      if (last > room) return "a segment's glyph list lies past the map";
    }
    return {};
  }

  Bytes font_;
  std::map<std::string, Table> tables_;
  int longLoca_ = 0;
  std::size_t glyphs_ = 0;
  std::vector<std::vector<std::size_t>> children_;
};

}  // namespace

std::string TrueTypeCheck::Problem(std::span<const std::uint8_t> font) {
  // Tested before any table is read, which limits the work a file can cause.
  if (font.size() > kMaxFileSize) return "larger than any font the game uses";
  return Checker(font).Run();
}

}  // namespace render
