/*
 * Fills a local file server with canned answers for three services as soon as a Promotion is
 * built: the video promotion, the more-games list and the banners. Settings returns the JSON that
 * points the game at that same server, and WriteSettings stores such JSON in a data folder, which
 * has to happen before the game reads its settings. Promo goes the other way and picks the video
 * promotion's requests out of the server's log.
 */
#include "promotion/PromotionServer.h"

#include <SDL_image.h>

#include <fstream>

#include "platform/render/SdlHandles.h"

namespace promotion_test {

std::string TinyPng() {
  engine::sdl::Surface surface(SDL_CreateRGBSurfaceWithFormat(0, 16, 9, 32, SDL_PIXELFORMAT_RGBA32));
  SDL_FillRect(surface.get(), nullptr, SDL_MapRGBA(surface->format, 63, 169, 255, 255));
  // A memory stream cannot grow, so the buffer is made 16 KiB at first, ample for 16 by 9 pixels
  // of one colour, and is cut to the written length afterwards.
  std::string out(1 << 14, '\0');
  SDL_RWops* rw = SDL_RWFromMem(out.data(), int(out.size()));
  // The 0 keeps the stream open, because its position is the PNG's length and has to be read
  // before SDL_RWclose.
  IMG_SavePNG_RW(surface.get(), rw, 0);
  out.resize(std::size_t(SDL_RWtell(rw)));
  SDL_RWclose(rw);
  return out;
}

nlohmann::json Game(const std::string& id, const std::string& file, int a, int b) {
  return {{"id", id}, {"name", "Game " + id}, {"bundle_id_android", "com.maker." + id}, {"file", file},
          {"per_a", a}, {"per_b", b}};
}

Promotion::Promotion(nlohmann::json games) {
  // Null alone, the default argument, brings in the built-in list; an empty array is served as it
  // is, a list without games.
  if (games.is_null())
    games = {Game("wobblix", "self.gif", 100, 0), Game("fizz", "fizz.gif"), Game("buzz", "buzz.gif")};
  server.Set("/promo/info.json", {200, games.dump()});
  server.Set("/promo/wobblix_a.json", {200, R"([{"id":"fizz","per":1},{"id":"buzz","per":3}])"});
  for (const char* film : {"/promo/fizz.gif", "/promo/buzz.gif", "/promo/self.gif"}) server.Set(film, {200, TinyPng()});
  // Entry 1 has the app_id that Settings gives the game itself, and entry 8 has no link. Entry 7
  // is the one with both a foreign id and a picture served below.
  server.Set("/more/MoreGame%20-%20aos.json",
             {200, R"([{"id":7,"linkaos":"https://play.google.com/store/apps/details?id=com.maker.seven"},)"
                   R"({"id":1,"linkaos":"https://x.test/self"},{"id":8}])"});
  server.Set("/more/img/7.jpg", {200, TinyPng()});
  server.Set("/mobile_xpromo/list.php",
             {200, "<QUENLOR><LIST><BANNER><id>9</id><destination_app>PUZ</destination_app>"
                   "<store_url>https://play.google.com/store/apps/details?id=com.maker.puz</store_url>"
                   "<icon_url>" + server.Url() + "/banner/icon.png</icon_url><image_url>" + server.Url() +
                       "/banner/big.png</image_url></BANNER></LIST></QUENLOR>"});
  server.Set("/mobile_xpromo/log.php", {200, "ok"});
  server.Set("/banner/icon.png", {200, TinyPng()});
  server.Set("/banner/big.png", {200, TinyPng()});
}

nlohmann::json Promotion::Settings(double timeout) const {
  return {{"services",
           {{"crosspromo", {{"url", server.Url() + "/promo/"}, {"id", "wobblix"}, {"request_timeout_seconds", timeout}}},
            {"more_games", {{"root_url", server.Url() + "/more"}, {"app_id", 1}}},
            {"banner", {{"url", server.Url()}, {"project_codes", {"WBX", "PUZ", "C", "D", "E"}}}}}}};
}

std::vector<std::string> Promotion::Promo() const {
  std::vector<std::string> out;
  // The prefix is seven characters long, so "/promo/fizz.gif" comes out as "fizz.gif"; requests to
  // the other services are left out and repeated ones stay.
  for (const auto& p : server.Paths())
    if (p.starts_with("/promo/")) out.push_back(p.substr(7));
  return out;
}

void WriteSettings(const std::filesystem::path& dir, const nlohmann::json& j) {
  // The stream is a temporary that closes at the end of the statement, so the file is complete on
  // return; an earlier settings.json is overwritten.
  std::ofstream(dir / "settings.json") << j.dump();
}

}  // namespace promotion_test
