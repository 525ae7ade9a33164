#pragma once
// Whole-file reads and writes for the game's own folders.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace engine::Files {

// The bytes of a regular file of at most maxBytes; none when it is missing,
// larger or unreadable.
std::optional<std::vector<std::uint8_t>> Read(const std::filesystem::path& path, std::uintmax_t maxBytes);

// Written beside the target under a temporary name and renamed over it once
// whole, so no reader ever sees half a file; the folder is made when
// missing. False, with why in error, when it could not be.
bool WriteWhole(const std::filesystem::path& path, std::span<const std::uint8_t> bytes, std::string& error);

}  // namespace engine::Files
