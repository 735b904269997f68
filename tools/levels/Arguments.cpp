/*
 * Sorts command-line words into positional words, flags and options with values, all in the
 * constructor. The other methods only look up what it stored.
 */
#include "levels/Arguments.h"

#include <cerrno>
#include <cstdlib>

namespace levels {

Arguments::Arguments(std::vector<std::string> words, std::set<std::string> valued,
                     std::set<std::string> flags) {
  // Stops at the first problem, so that one is kept and the words after it go unread.
  for (size_t i = 0; i < words.size() && problem_.empty(); ++i) {
    const std::string& word = words[i];
    // Only a leading "--" makes an option; "-5" is positional.
    if (word.rfind("--", 0) != 0) {
      positional_.push_back(word);
    } else if (flags.count(word)) {
      flagsSeen_.insert(word);
    } else if (!valued.count(word)) {
      problem_ = "unknown option " + word;
    } else if (i + 1 == words.size()) {
      problem_ = word + " needs a value";
    } else if (values_.count(word)) {
      problem_ = word + " is given twice";
    } else {
      // Takes the next word whatever it looks like, even one starting with "--", and steps over
      // it.
      values_[word] = words[++i];
    }
  }
}

bool Arguments::Has(const std::string& name) const {
  return flagsSeen_.count(name) || values_.count(name);
}

std::optional<std::string> Arguments::Value(const std::string& name) const {
  const auto it = values_.find(name);
  if (it == values_.end()) return std::nullopt;
  return it->second;
}

// An empty result means either that the option is absent, with error untouched, or that its value
// was refused, with error set.
std::optional<long long> Arguments::Integer(const std::string& name, long long low, long long high,
                                            std::string& error) const {
  const auto text = Value(name);
  if (!text) return std::nullopt;
  // strtoll sets errno on overflow but never clears it.
  errno = 0;
  char* end = nullptr;
  const long long value = std::strtoll(text->c_str(), &end, 10);
  // The end check refuses trailing text such as "12x".
  if (text->empty() || *end != '\0' || errno == ERANGE || value < low || value > high) {
    error = name + " wants a whole number from " + std::to_string(low) + " to " +
            std::to_string(high) + ", not \"" + *text + "\"";
    return std::nullopt;
  }
  return value;
}

}  // namespace levels
