#pragma once
// A promotion server of our own on this machine, serving what a launch of
// the game asks for: the video promotion's lists and films, the more-games
// list with one picture, and a banner. Its files can be swapped for others
// (a failing or hostile server) before the game starts.
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/net/FileServer.h"

namespace promotion_test {

// A small PNG of one colour: a film's poster frame and a tile's picture.
std::string TinyPng();

// A game of the video promotion's list, with its film and A/B weights.
nlohmann::json Game(const std::string& id, const std::string& file, int a = 50, int b = 50);

// This game ("wobblix", always group a), two other games with films, the
// more-games list with one picture (/more/img/7.jpg), a banner (its icon
// /banner/icon.png, its picture /banner/big.png).
struct Promotion {
  engine::test::FileServer server;
  explicit Promotion(nlohmann::json games = nullptr);
  // The settings that send the game's promotions here.
  nlohmann::json Settings(double timeout = 10) const;
  // The video promotion's requests, by file name, in order.
  std::vector<std::string> Promo() const;
};

// The player's own settings.json in the data folder.
void WriteSettings(const std::filesystem::path& dir, const nlohmann::json& j);

}  // namespace promotion_test
