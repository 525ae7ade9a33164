/*
 * Turns a JSON profile into a player with friends and keeps a login session on top of it.
 * Configure reads and parses the file, then hands the result to SetProfile, which also logs in.
 * Lookups of friends go through Friends, so logging out hides them all while the profile stays in
 * memory for the next Login. The parser forgives bad optional fields and bad friends, but gives up
 * without a player id.
 */
#include "platform/services/SocialNetwork.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <memory>
#include <set>
#include <sstream>

#include "platform/base/Log.h"

namespace engine {

int SocialFriend::StarsOf(int stage) const {
  // Stages count from 1 and the list from 0: with stars {3, 2}, stage 2 gives 2, and stages 0 and
  // 3 give 0.
  if (stage < 1 || stage > static_cast<int>(stars.size())) return 0;
  return stars[stage - 1];
}

namespace {
// An id written as a number is taken as its text, so 42 and "42" are the same id. Other types
// count as absent.
std::optional<std::string> TextMember(const nlohmann::json& j, const char* name) {
  auto it = j.find(name);
  if (it == j.end()) return std::nullopt;
  if (it->is_string()) return it->get<std::string>();
  if (it->is_number_integer()) return std::to_string(it->get<long long>());
  return std::nullopt;
}

// A picture path, taken from the profile's folder unless it is absolute.
std::filesystem::path Picture(const nlohmann::json& j, const std::filesystem::path& baseDir) {
  auto pic = TextMember(j, "picture");
  if (!pic || pic->empty()) return {};
  std::filesystem::path path(*pic);
  return path.is_absolute() ? path : baseDir / path;
}
}  // namespace

std::optional<SocialProfile> ParseSocialProfile(const std::string& text, const std::filesystem::path& baseDir) {
  // With exceptions turned off, broken JSON comes back as a discarded value, which the object test
  // below turns away too.
  auto j = nlohmann::json::parse(text, nullptr, false);
  if (!j.is_object()) {
    spdlog::error("social profile: not a JSON object");
    return std::nullopt;
  }
  SocialProfile p;
  p.id = TextMember(j, "id").value_or("");
  if (p.id.empty()) {
    spdlog::error("social profile: the player has no \"id\"");
    return std::nullopt;
  }
  p.name = TextMember(j, "name").value_or("");
  p.token = TextMember(j, "token").value_or("");
  p.picture = Picture(j, baseDir);
  if (auto perm = j.find("permissions"); perm != j.end() && perm->is_boolean()) p.permissions = perm->get<bool>();
  // Starts with the player's own id, so a friend entry repeating it fails the insert below just as
  // a repeated friend does.
  std::set<std::string> seen{p.id};
  auto friends = j.find("friends");
  if (friends != j.end() && !friends->is_array()) spdlog::warn("social profile: \"friends\" is not a list");
  if (friends != j.end() && friends->is_array()) {
    int index = 0;
    for (const auto& f : *friends) {
      // Counted before any test, so the number in a warning is the entry's place in the file, from
      // 1, skipped entries included.
      ++index;
      if (!f.is_object()) {
        spdlog::warn("social profile: friend {} is not an object, left out", index);
        continue;
      }
      SocialFriend fr;
      fr.id = TextMember(f, "id").value_or("");
      if (fr.id.empty() || !seen.insert(fr.id).second) {
        spdlog::warn("social profile: friend {} has no id of its own, left out", index);
        continue;
      }
      fr.name = TextMember(f, "name").value_or("");
      // Limited while still a long long, since narrowing first could wrap: 5000000000 becomes
      // 100000, and -3 becomes 1.
      if (auto lv = f.find("level"); lv != f.end() && lv->is_number_integer())
        fr.level = std::max(1, static_cast<int>(std::min<long long>(lv->get<long long>(), 100000)));
      // A wrong entry becomes 0 and is not skipped, because the position is the stage: [3, "x", 5]
      // reads as 3, 0, 3.
      if (auto st = f.find("stars"); st != f.end() && st->is_array())
        for (const auto& s : *st) fr.stars.push_back(s.is_number_integer() ? std::clamp(s.get<int>(), 0, 3) : 0);
      fr.picture = Picture(f, baseDir);
      if (auto plays = f.find("plays"); plays != f.end() && plays->is_boolean()) fr.plays = plays->get<bool>();
      p.friends.push_back(std::move(fr));
    }
  }
  return p;
}

std::optional<SocialProfile> ReadSocialProfile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    spdlog::error("social profile: cannot read {}", file.string());
    return std::nullopt;
  }
  std::ostringstream text;
  text << in.rdbuf();
  auto p = ParseSocialProfile(text.str(), file.parent_path());
  if (!p) spdlog::error("social profile: {} was not taken", file.string());
  return p;
}

namespace {
// Held by pointer so that Reset can destroy the object; a reference taken from Instance before
// that must not be used afterwards.
std::unique_ptr<SocialNetwork>& Slot() {
  static std::unique_ptr<SocialNetwork> slot;
  return slot;
}
}  // namespace

SocialNetwork& SocialNetwork::Instance() {
  auto& slot = Slot();
  if (!slot) slot = std::make_unique<SocialNetwork>();
  return *slot;
}

void SocialNetwork::Reset() { Slot().reset(); }

bool SocialNetwork::Configure(const std::filesystem::path& profileFile) {
  // The old profile and session go first, so a failed read leaves no profile rather than the
  // previous one.
  profile_.reset();
  loggedIn_ = false;
  if (profileFile.empty()) return false;
  auto p = ReadSocialProfile(profileFile);
  if (!p) return false;
  SetProfile(std::move(*p));
  return true;
}

void SocialNetwork::SetProfile(SocialProfile profile) {
  spdlog::info("social network (local stand-in): profile with {} friends", profile.friends.size());
  profile_ = std::move(profile);
  loggedIn_ = true;
}

bool SocialNetwork::Login() {
  // loggedIn_ is true only while profile_ holds a value. Player, Friends and GrantPermissions
  // dereference profile_ on the strength of that flag alone.
  loggedIn_ = profile_.has_value();
  return loggedIn_;
}

bool SocialNetwork::GrantPermissions() {
  if (!loggedIn_) return false;
  profile_->permissions = true;
  spdlog::info("social network (local stand-in): permissions granted");
  return true;
}

const std::vector<SocialFriend>& SocialNetwork::Friends() const {
  // The function returns a reference, so the logged-out answer needs an empty list that outlives
  // the call.
  static const std::vector<SocialFriend> none;
  return loggedIn_ ? profile_->friends : none;
}

// The pointer leads into the stored profile and ends with it, at the next Configure, SetProfile or
// Reset. Logged out, the result is null for every id.
const SocialFriend* SocialNetwork::FindFriend(const std::string& id) const {
  for (const auto& f : Friends())
    if (f.id == id) return &f;
  return nullptr;
}

// Order and repeats of the ids are kept: asking for a, x, a when only a is a friend gives
// {"to":["a","a"]}. Logged out, the list is empty.
std::string SocialNetwork::AppRequest(const std::string& what, const std::vector<std::string>& ids) const {
  nlohmann::json to = nlohmann::json::array();
  for (const auto& id : ids)
    if (FindFriend(id)) to.push_back(id);
  spdlog::info("social network (local stand-in): app request \"{}\" to {} friends", what, to.size());
  return nlohmann::json{{"to", to}}.dump();
}

}  // namespace engine
