#pragma once
// Social profiles for tests: the repo's own (also the session bot's) and
// small ones written on the spot.
#include <filesystem>
#include <string>

namespace engine::test {
class HeadlessEngine;
}

namespace social_test {

// tests/support/social/friends.json: a player, five friends who play and one
// who does not.
std::filesystem::path RepoProfile();
// tests/support/social/friends60.json: 60 friends, long, accented, emoji and
// CJK names, pictures missing, eight who do not play (the session bot's too).
std::filesystem::path Profile60();

// A profile of `friends` friends "Friend 1" ... with ids "3001" ... in dir.
std::filesystem::path WriteProfile(const std::filesystem::path& dir, int friends, const std::string& extra = "");

// Frames go on, a millisecond of real time apart, until the picture cache
// has decoded every picture asked of it (it decodes on a thread of its own).
void StepUntilPicturesDecoded(engine::test::HeadlessEngine& eng);

}  // namespace social_test
