#pragma once
// Internal: reads the rows of a key-value table straight from the pages of a
// damaged database file, without SQLite. SQLite gives up on a table at the
// first page it cannot read; this walks the table's tree from its root and
// steps over such pages, so the rows on every page still there are kept.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/stores/StoreState.h"

namespace engine::detail {

struct PageRows {
  std::map<std::string, KvRow> rows;
  bool complete = true;  // every page and cell of the tree was read
};

class StorePages {
 public:
  explicit StorePages(const std::filesystem::path& file);

  // The rows of `table` (key text, kind integer, value): absent tables and
  // unreadable roots give no rows and `complete` false.
  PageRows Rows(const std::string& table) const;

 private:
  struct Column {
    enum Type { Null, Int, Real, Text, Blob } type = Null;
    std::int64_t i = 0;
    std::string bytes;
  };
  using Record = std::vector<Column>;

  // Empty when the file lacks the page; a page the log holds newer is left
  // out unless `stale` allows it.
  std::string_view Page(std::uint32_t n, bool stale = false) const;
  bool Payload(std::string_view page, std::size_t at, std::uint64_t size, std::size_t maxLocal, std::string& out) const;
  static bool DecodeRecord(const std::string& payload, Record& out);
  // Visits the records of a tree; `index` chooses index pages over table pages.
  // Root numbers never move, so the schema may be read from a stale page.
  void Walk(std::uint32_t page, bool index, bool stale, int depth, std::set<std::uint32_t>& seen, bool& complete,
            const std::function<void(const Record&)>& visit) const;
  std::uint32_t RootOf(const std::string& table, bool& complete) const;

  std::string bytes_;
  std::size_t pageSize_ = 4096;
  std::size_t usable_ = 4096;
  std::set<std::uint32_t> stale_;  // pages the write-ahead log holds newer copies of
};

}  // namespace engine::detail
