#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/core/NrbfGraph.h"
#include "game/core/StringList.h"

// Reads the members of one object of a save graph by name. Classes are matched by their own
// names and members, never by library. The first problem is kept, named by the member's path
// ("PlayData.tasks[1].coin"); after it every read returns a default, so a caller checks once.
class SavedObjectReader {
 public:
  SavedObjectReader(const NrbfGraph& graph, const NrbfObject& object, std::string path,
                    std::string& error);

  // The root object if it is a class of that name; otherwise records the problem.
  static const NrbfObject* RootClass(const NrbfGraph& graph, const char* className,
                                     std::string& error);

  bool Failed() const { return !error_.empty(); }

  int Int32(const char* member);
  bool Boolean(const char* member);
  float Single(const char* member);
  // A string member; nullopt when it is null.
  std::optional<std::string> String(const char* member);
  std::vector<bool> BooleanArray(const char* member);
  StringList List(const char* member);
  // The elements of an array of objects of class `className`; none may be null.
  std::vector<const NrbfObject*> ClassArray(const char* member, const char* className);

  SavedObjectReader Nested(const NrbfObject& object, const std::string& path) const {
    return SavedObjectReader(graph_, object, path, error_);
  }
  std::string PathOf(const char* member) const { return path_ + "." + member; }

 private:
  const NrbfValue* Member(const char* member);
  const NrbfObject* ArrayMember(const char* member);
  // False unless the value is null (`text` empty) or a string.
  bool ReadString(const NrbfValue& value, std::optional<std::string>& text) const;
  void Fail(const std::string& path, const std::string& problem);

  const NrbfGraph& graph_;
  const NrbfObject& object_;
  std::string path_;
  std::string& error_;
};
