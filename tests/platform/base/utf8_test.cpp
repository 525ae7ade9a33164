// UTF-8 as names come and players type: whole characters, and lower case
// for the letters of the scripts names are written in.
#include <gtest/gtest.h>

#include <string>

#include "platform/base/Utf8.h"

namespace u = engine::utf8;

TEST(Utf8, LowerFoldsAccentedGreekAndCyrillicLettersAndLeavesTheRest) {
  const std::pair<const char*, const char*> cases[] = {
      {"ANN", "ann"},
      {"JOSÉ ÁLVAREZ", "josé álvarez"},
      {"ÅSA ÖBERG ÇAĞLA ŞAHİN", "åsa öberg çağla şahin"},
      {"ŁUCJA WĄSIK ŽOFIE ŇUŇO Ÿ", "łucja wąsik žofie ňuňo ÿ"},
      {"ΝΊΚΟΣ ΠΑΠΠΆΣ", "νίκοσ παππάσ"},
      {"ДМИТРИЙ ЁЛКИН", "дмитрий ёлкин"},
      {"2×3 王小明 🌸", "2×3 王小明 🌸"},
  };
  for (auto [in, want] : cases) EXPECT_EQ(u::Lower(in), want) << in;
}

TEST(Utf8, CharactersAreNeverCutInHalf) {
  EXPECT_EQ(u::Head("Zoë Brontë", 3), "Zoë");
  EXPECT_EQ(u::Head("王小明", 2), "王小");
  EXPECT_EQ(u::Head("Bo", 5), "Bo");
  std::string s = "José";
  u::PopBack(s);
  EXPECT_EQ(s, "Jos");
  s = "🌸";
  u::PopBack(s);
  EXPECT_EQ(s, "");
  // Broken and cut-short sequences read as U+FFFD, a byte at a time.
  for (std::string broken : {std::string("\xC3"), std::string("\xE7\x8E"), std::string("\xFF"), std::string("\x80")}) {
    std::size_t at = 0;
    EXPECT_EQ(u::Next(broken, at), u::kReplacement);
    EXPECT_EQ(at, 1u);
  }
  std::string out;
  for (char32_t c : {U'a', U'é', U'王', U'🌸'}) u::Append(out, c);
  EXPECT_EQ(out, "aé王🌸");
}
