#pragma once
// The social network as a desktop has it: a profile file of our own names the
// player and their friends, and this stand-in is logged in as that player.
// Without a profile nobody can log in, and the game plays as a guest.
//
// Profile file (JSON):
//   {"id": "...", "name": "...", "token": "...", "permissions": true, "picture": "me.png",
//    "friends": [{"id": "...", "name": "...", "level": 14, "stars": [3, 2],
//                 "picture": "pics/ann.png", "plays": false}]}
// "token", "picture", "level", "stars" and "plays" (true) may be left out; a
// picture path is taken from the profile file's folder. A friend who does
// not play yet is one to invite. Ids and tokens are never logged.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct SocialFriend {
  std::string id;
  std::string name;
  int level = 1;                 // the stage the friend has reached
  std::vector<int> stars;        // stars of stages 1, 2, ... (0 to 3)
  std::filesystem::path picture; // empty: no picture
  bool plays = true;             // false: has not the game yet, may be invited

  // Stars of a stage, 0 where the list says nothing.
  int StarsOf(int stage) const;
};

struct SocialProfile {
  std::string id;
  std::string name;
  std::string token;
  std::filesystem::path picture;  // the player's own; empty: none
  // Whether the player granted the friend-list permissions ("permissions").
  bool permissions = true;
  std::vector<SocialFriend> friends;
};

// Reads a profile; nullopt and one log line for a file that is missing, not
// JSON, or has no player id. Friends without an id, or whose id repeats the
// player's or an earlier friend's, are left out with a log line.
std::optional<SocialProfile> ReadSocialProfile(const std::filesystem::path& file);
std::optional<SocialProfile> ParseSocialProfile(const std::string& text, const std::filesystem::path& baseDir);

class SocialNetwork {
 public:
  static SocialNetwork& Instance();
  // Forgets the profile and the session (tests, a second launch).
  static void Reset();

  // Reads the profile; false (and the stand-in stays without one) when it
  // cannot. An empty path leaves it without a profile.
  bool Configure(const std::filesystem::path& profileFile);
  // For tests and tools that build a profile in code.
  void SetProfile(SocialProfile profile);
  bool HasProfile() const { return profile_.has_value(); }

  // A saved session: the stand-in starts logged in when it has a profile.
  bool LoggedIn() const { return loggedIn_; }
  // False when there is no profile to log in with.
  bool Login();
  void Logout() { loggedIn_ = false; }
  // The permission dialog: granted when logged in.
  bool GrantPermissions();

  // The logged-in player and friends; null / empty when logged out.
  const SocialProfile* Player() const { return loggedIn_ ? &*profile_ : nullptr; }
  const std::vector<SocialFriend>& Friends() const;
  const SocialFriend* FindFriend(const std::string& id) const;

  // An app-request dialog sent to these ids: logs what was asked and how many
  // (never who), and returns the dialog's result, {"to": [ids]}, as text.
  // Ids that are not friends are dropped from the result.
  std::string AppRequest(const std::string& what, const std::vector<std::string>& ids) const;

 private:
  std::optional<SocialProfile> profile_;
  bool loggedIn_ = false;
};

}  // namespace engine
