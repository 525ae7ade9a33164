#pragma once
// The kinds of player the bot plays as. `expert` searches long for the
// longest line; `casual` is a model of a person: a short look at the board,
// the first good line seen, and now and then a line let go of early.
#include <string>
#include <vector>

namespace bot {

struct Profile {
  std::string name;
  int nodeBudget = 3000;   // search nodes per line
  int goodEnough = 0;      // a line this long is taken at once; 0: the longest found
  int shorterPercent = 0;  // chance in 100 that the finger lifts early
};

const std::vector<Profile>& Profiles();
// Null for a name no profile has.
const Profile* FindProfile(const std::string& name);
// "expert, casual": for help texts and messages.
std::string ProfileNames();

}  // namespace bot
