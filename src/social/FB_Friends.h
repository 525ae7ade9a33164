#pragma once
// A friend list as the social network gives it: {"data": [{"name", "id"}]}.
#include <string>
#include <vector>

struct FB_Friends_Data {
  std::string name;
  std::string id;
  bool operator==(const FB_Friends_Data&) const = default;
};

struct FB_Friends {
  std::vector<FB_Friends_Data> data;

  // Entries without a text id are skipped; a text that is not such an
  // object gives an empty list.
  static FB_Friends Parse(const std::string& json);
  std::string ToJson() const;
  // The entries whose name holds `text`, case not minded (accented, Greek
  // and Cyrillic letters too); all for "".
  FB_Friends Matching(const std::string& text) const;
};
