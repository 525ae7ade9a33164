#pragma once
// Internal: reads the rows of key-value tables straight from the pages of a
// damaged database file, without SQLite. SQLite gives up on a table at the
// first page it cannot read; this walks each table's tree from its root and
// steps over such pages, then reads the pages the walk could not reach (an
// inner page past a cut holds the way to leaves that are still there).
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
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

  // The rows of each table (key text, kind integer, value): those its tree
  // reaches from its root, and those of unreached pages whose keys lie
  // wholly where the tree lost a page, which is where SQLite had them. A
  // page no tree lost a place for (a free page, an old copy) gives nothing.
  // Absent tables and unreadable roots give no rows and `complete` false.
  std::map<std::string, PageRows> Tables(const std::vector<std::string>& names) const;

 private:
  struct Column {
    enum Type { Null, Int, Real, Text, Blob } type = Null;
    std::int64_t i = 0;
    std::string bytes;
  };
  using Record = std::vector<Column>;
  // Keys strictly between lo and hi; an absent end is open.
  struct Span {
    std::optional<std::string> lo, hi;
    bool Holds(const std::string& key) const { return (!lo || *lo < key) && (!hi || key < *hi); }
  };
  // What one walk found.
  struct Walked {
    std::vector<Record> records;
    std::vector<Span> lost;    // where a child page could not be read
    std::vector<std::uint32_t> pages;  // read
    bool complete = true;
    bool metClaimed = false;   // it led into a page another walk read
  };

  // Empty when the file lacks the page; a page the log holds newer is left
  // out unless `stale` allows it.
  std::string_view Page(std::uint32_t n, bool stale = false) const;
  bool Payload(std::string_view page, std::size_t at, std::uint64_t size, std::size_t maxLocal, std::string& out) const;
  static bool DecodeRecord(const std::string& payload, Record& out);
  static std::optional<std::string> KeyOf(const Record& r);
  int TypeOf(std::uint32_t n) const;
  // Visits the records of a tree; `index` chooses index pages over table
  // pages. Root numbers never move, so the schema may be read from a stale
  // page. False when the page itself could not be read; a child that could
  // not be read leaves its span in `out.lost`.
  bool Walk(std::uint32_t page, bool index, bool stale, int depth, const Span& span, std::set<std::uint32_t>& seen,
            const std::set<std::uint32_t>& claimed, Walked& out) const;
  // The table's root page; the schema's pages join `pages`.
  std::uint32_t RootOf(const std::string& table, std::set<std::uint32_t>& pages) const;
  // Pages on the free list, as far as it can be followed.
  void FreePages(std::set<std::uint32_t>& out) const;
  // The child pages an inner index page names.
  std::vector<std::uint32_t> Children(std::uint32_t n) const;

  std::string bytes_;
  std::size_t pageSize_ = 4096;
  std::size_t usable_ = 4096;
  std::set<std::uint32_t> stale_;  // pages the write-ahead log holds newer copies of
};

}  // namespace engine::detail
