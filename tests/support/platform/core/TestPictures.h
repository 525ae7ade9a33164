#pragma once
// Picture files made on the spot: a JPEG of a given size, and the same
// with its frame header claiming another size (a "bomb": a few hundred
// bytes that ask for gigabytes).
#include <cstdint>
#include <string>
#include <vector>

namespace engine::test {

std::vector<std::uint8_t> Jpeg(int width, int height);
std::vector<std::uint8_t> ClaimingSize(std::vector<std::uint8_t> jpeg, int width, int height);
// A small JPEG that claims width x height pixels, as text (an HTTP body).
std::string JpegBomb(int width = 16000, int height = 16000);

}  // namespace engine::test
