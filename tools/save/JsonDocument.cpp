/*
 * Parses JSON text and turns the parser's exceptions into failed results that start with the given
 * name. A callback passes each parse event to a DocumentPlace, which keeps a stack of the open
 * objects and arrays. When the parser throws part way, that stack still stands where reading
 * stopped, and the handlers spell it out as a path.
 */
#include "JsonDocument.h"

#include <vector>

namespace {

using nlohmann::json;

// Where the parser is in the document, kept from its callbacks.
class DocumentPlace {
 public:
  void Note(json::parse_event_t event, const json& parsed) {
    switch (event) {
      case json::parse_event_t::object_start:
      case json::parse_event_t::array_start:
        levels_.push_back({event == json::parse_event_t::array_start, {}, 0});
        break;
      case json::parse_event_t::object_end:
      case json::parse_event_t::array_end:
        if (!levels_.empty()) levels_.pop_back();
        // Counted after the pop, so a closed container is one element of the array around it: in
        // [[1,2],3] the outer count is 1 when 3 is read.
        CountElement();
        break;
      case json::parse_event_t::key:
        if (!levels_.empty()) levels_.back().key = parsed.get<std::string>();
        break;
      case json::parse_event_t::value:
        CountElement();
        break;
    }
  }

  std::string Path() const {
    std::string path;
    for (const Level& level : levels_) {
      if (level.array) {
        // The count of finished elements is also the zero-based index of the one being read.
        path += "[" + std::to_string(level.elements) + "]";
      } else {
        path += (path.empty() ? "" : ".") + level.key;
      }
    }
    return path.empty() ? "the document" : path;
  }

 private:
  struct Level {
    bool array;
    std::string key;       // the member being read, in an object
    std::size_t elements;  // the elements read so far, in an array
  };

  void CountElement() {
    if (!levels_.empty() && levels_.back().array) ++levels_.back().elements;
  }

  std::vector<Level> levels_;
};

}  // namespace

ReadResult<json> JsonDocument::Parse(const std::string& text, const std::string& name) {
  DocumentPlace place;
  const json::parser_callback_t note = [&place](int, json::parse_event_t event, json& parsed) {
    place.Note(event, parsed);
    // Returning false would drop the value from the result.
    return true;
  };
  try {
    return ReadResult<json>::Ok(json::parse(text, note));
  } catch (const json::parse_error& error) {
    return ReadResult<json>::Fail(name + " is not valid JSON: " + error.what());
  } catch (const json::out_of_range&) {
    // The parser's only such refusal is a number beyond a double's range.
    return ReadResult<json>::Fail(name + ": " + place.Path() +
                                  " is a number too large for any field");
  } catch (const json::exception& error) {
    return ReadResult<json>::Fail(name + ": " + place.Path() + " cannot be read: " + error.what());
  }
}
