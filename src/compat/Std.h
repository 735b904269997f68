#pragma once

// The few C++20 library pieces that an older standard library (the WebAssembly toolchain's
// libc++ 13) lacks, provided under their standard names so the code using them reads the same
// everywhere. With a complete library this header only includes the standard headers.

#include <bit>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <system_error>

#if __has_include(<coroutine>)
#include <coroutine>
#else
// The coroutine machinery exists, under std::experimental; the compiler looks for it in std.
#include <experimental/coroutine>
namespace std {
using std::experimental::coroutine_handle;
using std::experimental::coroutine_traits;
using std::experimental::noop_coroutine;
using std::experimental::noop_coroutine_handle;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace std
#endif

#if !defined(__cpp_lib_bit_cast)
namespace std {
template <class To, class From>
constexpr To bit_cast(const From& from) noexcept {
  static_assert(sizeof(To) == sizeof(From), "bit_cast between types of different sizes");
  return __builtin_bit_cast(To, from);
}
}  // namespace std
#endif

namespace compat {

// The shortest decimal text that reads back as exactly `value` (what std::to_chars writes).
inline std::to_chars_result ShortestChars(char* first, char* last, float value) {
#if defined(__cpp_lib_to_chars)
  return std::to_chars(first, last, value);
#else
  // Without floating-point to_chars: the fewest significant digits that round-trip.
  char text[32];
  int length = 0;
  for (int digits = 1; digits <= 9; ++digits) {
    length = std::snprintf(text, sizeof text, "%.*g", digits, static_cast<double>(value));
    if (std::strtof(text, nullptr) == value) break;
  }
  if (length < 0 || length > last - first) return {last, std::errc::value_too_large};
  for (int i = 0; i < length; ++i) first[i] = text[i];
  return {first + length, std::errc()};
#endif
}

}  // namespace compat
