#pragma once
// Shared by the fuzz targets: quiet logging (a bad input logs a line, and
// millions of them would be all the fuzzer does) and a way to fail.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Log.h"

namespace fuzz {

inline void Quiet() { spdlog::set_level(spdlog::level::off); }

inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// The input as `count` lines: the first `count`, padded with empty ones.
inline std::vector<std::string> Lines(const std::uint8_t* data, std::size_t size, std::size_t count) {
  std::vector<std::string> lines(1);
  for (char c : Text(data, size)) {
    if (c == '\n') lines.emplace_back();
    else lines.back() += c;
  }
  lines.resize(count);
  return lines;
}

// A property of the code does not hold: the fuzzer keeps the input.
[[noreturn]] inline void Fail(const char* what) {
  std::fprintf(stderr, "fuzz property broken: %s\n", what);
  std::abort();
}

}  // namespace fuzz
