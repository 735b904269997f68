#include "TempFolder.h"

#include <stdlib.h>

#include <stdexcept>
#include <string>

TempFolder::TempFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "unpark-save-XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot create " + pattern);
  path_ = pattern;
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}
