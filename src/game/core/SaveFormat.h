#pragma once

#include <string>

// The two names the save files carry that our own code does not decide: the full name of the
// library that holds the saved classes, and the platform's full type name of a list of strings.
// Readers never depend on them; the writer puts them into every file.
struct SaveFormat {
  static constexpr const char* kDefaultLibrary =
      "Unpark, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
  static constexpr const char* kDefaultStringListType =
      "System.Collections.Generic.List`1[[System.String, mscorlib, Version=4.0.0.0, "
      "Culture=neutral, PublicKeyToken=b77a5c561934e089]]";

  std::string library = kDefaultLibrary;
  std::string stringListType = kDefaultStringListType;
};
