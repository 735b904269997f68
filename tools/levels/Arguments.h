#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace levels {

// A subcommand's arguments: positional words and "--name value" options (or "--flag").
// Anything not declared is an error, so a typo never silently runs with defaults.
class Arguments {
 public:
  // `valued` options take a value, `flags` do not.
  Arguments(std::vector<std::string> words, std::set<std::string> valued,
            std::set<std::string> flags);

  // Empty when the words parsed; otherwise what is wrong with them.
  const std::string& Problem() const { return problem_; }
  const std::vector<std::string>& Positional() const { return positional_; }
  bool Has(const std::string& name) const;
  std::optional<std::string> Value(const std::string& name) const;
  // The option as an integer in [low, high]; on a bad value, sets `error` and returns nothing.
  std::optional<long long> Integer(const std::string& name, long long low, long long high,
                                   std::string& error) const;

 private:
  std::vector<std::string> positional_;
  std::map<std::string, std::string> values_;
  std::set<std::string> flagsSeen_;
  std::string problem_;
};

}  // namespace levels
