#include "Profile.h"

namespace bot {

const std::vector<Profile>& Profiles() {
  // Casual: a short look at the board, the first line of six seen (long
  // enough to feel good, short of the hunt for a magic piece), and one line
  // in five let go of before its end.
  static const std::vector<Profile> kProfiles = {
      {"expert", 3000, 0, 0},
      {"casual", 150, 6, 20},
  };
  return kProfiles;
}

const Profile* FindProfile(const std::string& name) {
  for (const Profile& p : Profiles())
    if (p.name == name) return &p;
  return nullptr;
}

std::string ProfileNames() {
  std::string out;
  for (const Profile& p : Profiles()) out += (out.empty() ? "" : ", ") + p.name;
  return out;
}

}  // namespace bot
