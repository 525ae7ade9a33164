/*
 * Decodes SQLite's file format straight from bytes, without calling the library, so that rows of
 * key-value tables can be read around broken pages. The constructor loads the main file and notes
 * which pages the "-wal" file mentions; later reads use that memory. Tables drives the rest: it
 * finds a tree's root through the schema, walks the tree and keeps the key ranges of subtrees it
 * could not enter. If there are such ranges, a second pass fits otherwise unreached index pages
 * into them by their keys.
 */
#include "platform/stores/StorePages.h"

#include <algorithm>
#include <climits>
#include <fstream>
#include <iterator>

namespace fs = std::filesystem;

namespace engine::detail {
namespace {

std::string ReadAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  if (!in) return {};
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Big-endian, at most 4 bytes: 0x10 0x00 gives 4096. Nothing is bounds-checked here, so the caller
// must know that all n bytes exist.
std::uint32_t Be(std::string_view s, std::size_t at, int n) {
  std::uint32_t v = 0;
  for (int i = 0; i < n; ++i) v = (v << 8) | static_cast<unsigned char>(s[at + static_cast<std::size_t>(i)]);
  return v;
}

bool ValidPageSize(std::size_t n) { return n >= 512 && n <= 65536 && (n & (n - 1)) == 0; }

// SQLite's variable-length integer; false when it runs past the end.
bool Varint(std::string_view s, std::size_t& at, std::uint64_t& v) {
  // The first eight bytes carry seven bits each, high ones first, and a set top bit means that
  // more follow: 0x81 0x00 is 128. A ninth byte gives all its eight bits, which makes 64.
  v = 0;
  for (int i = 0; i < 9; ++i) {
    if (at >= s.size()) return false;
    const auto b = static_cast<unsigned char>(s[at++]);
    if (i == 8) {
      v = (v << 8) | b;
      return true;
    }
    v = (v << 7) | (b & 0x7f);
    if (!(b & 0x80)) return true;
  }
  return true;
}

constexpr int kMaxDepth = 40;

}  // namespace

StorePages::StorePages(const fs::path& file) : bytes_(ReadAll(file)) {
  if (bytes_.size() >= 100) {
    std::size_t size = Be(bytes_, 16, 2);
    if (size == 1) size = 65536;
    const std::size_t reserved = static_cast<unsigned char>(bytes_[20]);
    // 480 usable bytes is the format's minimum and keeps the subtractions in Payload and Walk from
    // wrapping below zero. A header that fails leaves both members at their initial values.
    if (ValidPageSize(size) && size - reserved >= 480) {
      pageSize_ = size;
      usable_ = size - reserved;
    }
  }
  // A page cut short reads as if the rest were zeros, as SQLite reads it.
  if (const std::size_t part = bytes_.size() % pageSize_) bytes_.append(pageSize_ - part, '\0');

  fs::path walFile = file;
  walFile += "-wal";
  const std::string wal = ReadAll(walFile);
  if (wal.size() >= 32) {
    const std::size_t size = Be(wal, 8, 4);
    // A frame is a 24-byte header, which begins with the page number, and then one page. No commit
    // mark is checked: a page counts as stale as soon as a frame names it.
    if (ValidPageSize(size))
      for (std::size_t at = 32; at + 24 <= wal.size(); at += 24 + size) stale_.insert(Be(wal, at, 4));
  }
}

std::string_view StorePages::Page(std::uint32_t n, bool stale) const {
  if (n == 0 || (!stale && stale_.count(n))) return {};
  const std::size_t at = static_cast<std::size_t>(n - 1) * pageSize_;
  if (at + pageSize_ > bytes_.size()) return {};
  return std::string_view(bytes_).substr(at, usable_);
}

// Follows overflow pages when the payload is larger than maxLocal. In an index page with 4096
// usable bytes minLocal is 489 and maxLocal 1002. A size of 5000 gives k = 489 + 4511 % 4092 =
// 908, kept in the cell, and the other 4092 bytes fill one overflow page. A size of 2000 gives k =
// 2000, too much, so 489 bytes stay local.
bool StorePages::Payload(std::string_view page, std::size_t at, std::uint64_t size, std::size_t maxLocal,
                         std::string& out) const {
  if (size > bytes_.size()) return false;  // more than the whole file holds
  const std::size_t u = usable_;
  const std::size_t minLocal = (u - 12) * 32 / 255 - 23;
  std::size_t local = static_cast<std::size_t>(size);
  if (size > maxLocal) {
    const std::size_t k = minLocal + (static_cast<std::size_t>(size) - minLocal) % (u - 4);
    local = k <= maxLocal ? k : minLocal;
  }
  if (at + local > page.size()) return false;
  out.assign(page.substr(at, local));
  if (out.size() == size) return true;
  if (at + local + 4 > page.size()) return false;
  std::uint32_t next = Be(page, at + local, 4);
  // The step count is bound to the number of pages in the file, so a chain that loops still ends.
  // A next page of 0 fails through the empty view.
  for (std::size_t steps = bytes_.size() / pageSize_ + 1; out.size() < size; --steps) {
    const std::string_view over = Page(next);
    if (steps == 0 || over.size() < 4) return false;
    const std::size_t take = std::min<std::size_t>(static_cast<std::size_t>(size) - out.size(), u - 4);
    out.append(over.substr(4, take));
    next = Be(over, 0, 4);
  }
  return true;
}

// A record is a header of type numbers, then the values in the same order. After false, `out` may
// hold the columns decoded so far.
bool StorePages::DecodeRecord(const std::string& payload, Record& out) {
  out.clear();
  std::size_t at = 0;
  std::uint64_t headerSize = 0;
  if (!Varint(payload, at, headerSize) || headerSize > payload.size() || headerSize < at) return false;
  std::size_t data = static_cast<std::size_t>(headerSize);
  while (at < headerSize) {
    std::uint64_t t = 0;
    if (!Varint(std::string_view(payload).substr(0, static_cast<std::size_t>(headerSize)), at, t)) return false;
    Column c;
    std::size_t n = 0;
    if (t >= 1 && t <= 6) {
      static constexpr std::size_t kIntBytes[] = {0, 1, 2, 3, 4, 6, 8};
      n = kIntBytes[t];
      if (data + n > payload.size()) return false;
      std::uint64_t v = 0;
      for (std::size_t i = 0; i < n; ++i) v = (v << 8) | static_cast<unsigned char>(payload[data + i]);
      // The single byte 0xFF becomes -1, not 255. Eight-byte values are left out because a shift
      // by 64 is undefined.
      if (n < 8 && (v >> (8 * n - 1)) & 1) v |= ~std::uint64_t{0} << (8 * n);  // sign
      c.type = Column::Int;
      c.i = static_cast<std::int64_t>(v);
    } else if (t == 7) {
      n = 8;
      c.type = Column::Real;
    } else if (t == 8 || t == 9) {
      c.type = Column::Int;
      c.i = t == 9;
    } else if (t >= 12) {
      // Checked before the cast and the sum below, so a huge length cannot wrap. Type 23 is odd:
      // text of (23 - 12) / 2 = 5 bytes.
      if ((t - 12) / 2 > payload.size()) return false;
      n = static_cast<std::size_t>((t - 12) / 2);
      c.type = t % 2 ? Column::Text : Column::Blob;
      if (data + n > payload.size()) return false;
      c.bytes.assign(payload, data, n);
    } else if (t != 0) {
      return false;  // reserved types
    }
    if (data + n > payload.size()) return false;
    data += n;
    out.push_back(std::move(c));
  }
  return true;
}

std::optional<std::string> StorePages::KeyOf(const Record& r) {
  if (r.empty() || r[0].type != Column::Text) return std::nullopt;
  return r[0].bytes;
}

int StorePages::TypeOf(std::uint32_t n) const {
  const std::string_view page = Page(n);
  const std::size_t h = n == 1 ? 100 : 0;
  return page.size() > h ? static_cast<unsigned char>(page[h]) : -1;
}

// False means that page n itself could not be used; out.complete also turns false for a broken
// cell or a subtree further down. `seen` is shared by the whole recursion, while out.pages lists
// what this walk added to it, so that a caller can take it back.
bool StorePages::Walk(std::uint32_t n, bool index, bool stale, int depth, const Span& span,
                      std::set<std::uint32_t>& seen, const std::set<std::uint32_t>& claimed, Walked& out) const {
  if (claimed.count(n)) {
    out.metClaimed = true;
    return false;
  }
  const std::string_view page = Page(n, stale);
  // A page met twice is a loop that a damaged pointer made.
  if (page.empty() || depth > kMaxDepth || !seen.insert(n).second) {
    out.complete = false;
    return false;
  }
  out.pages.push_back(n);
  const std::size_t h = n == 1 ? 100 : 0;
  const int type = static_cast<unsigned char>(page[h]);
  const bool leaf = type == (index ? 0x0A : 0x0D);
  const bool interior = type == (index ? 0x02 : 0x05);
  const std::size_t cells = leaf || interior ? Be(page, h + 3, 2) : 0;
  const std::size_t pointers = h + (leaf ? 8 : 12);
  if ((!leaf && !interior) || pointers + 2 * cells > page.size()) {
    out.complete = false;
    return false;
  }
  const std::size_t maxLocal = index ? (usable_ - 12) * 64 / 255 - 23 : usable_ - 35;
  // Every cell first: an inner page's children lie between its keys.
  struct Cell {
    std::uint32_t child = 0;
    std::optional<Record> record;
  };
  std::vector<Cell> list(cells);
  std::string payload;
  for (std::size_t c = 0; c < cells; ++c) {
    // SQLite masks a cell's offset into the page; so do we, to read what it reads.
    std::size_t at = Be(page, pointers + 2 * c, 2) & (pageSize_ - 1);
    if (interior) {
      if (at + 4 > page.size()) {
        out.complete = false;
        continue;
      }
      list[c].child = Be(page, at, 4);
      at += 4;
      if (!index) continue;  // a table's inner cells hold only a row id
    }
    std::uint64_t size = 0, rowid = 0;
    Record record;
    if (!Varint(page, at, size) || (!index && !Varint(page, at, rowid)) || !Payload(page, at, size, maxLocal, payload) ||
        !DecodeRecord(payload, record)) {
      // The child number stored above stays in the list, so an unreadable key costs its own record
      // but not the subtree beside it.
      out.complete = false;
      continue;
    }
    list[c].record = std::move(record);
  }
  std::vector<std::optional<std::string>> keys(cells);
  // Copied before the records are moved out below, because later children still look back at the
  // keys of earlier cells.
  for (std::size_t c = 0; c < cells; ++c)
    if (list[c].record) keys[c] = KeyOf(*list[c].record);
  // A child's span: from the nearest key read before it to the nearest after.
  auto child = [&](std::uint32_t page, std::size_t before, std::size_t after) {
    // Unreadable keys widen the span. With the keys "b", unreadable, "m", the children of the
    // second and third cells both get "b" to "m". Where no key is left on a side, the parent's own
    // bound stays.
    Span s = span;
    for (std::size_t c = before; c-- > 0;)
      if (keys[c]) {
        s.lo = keys[c];
        break;
      }
    for (std::size_t c = after; c < cells; ++c)
      if (keys[c]) {
        s.hi = keys[c];
        break;
      }
    if (!Walk(page, index, stale, depth + 1, s, seen, claimed, out)) {
      out.complete = false;
      if (index) out.lost.push_back(std::move(s));
    }
  };
  for (std::size_t c = 0; c < cells; ++c) {
    if (interior && list[c].child) child(list[c].child, c, c);
    if (list[c].record) out.records.push_back(std::move(*list[c].record));
  }
  if (interior) child(Be(page, h + 8, 4), cells, cells);
  return true;
}

// Walks the schema tree at page 1 with stale pages allowed, so the root comes from the main file
// even when the "-wal" file has a newer copy. Returns 0 when no entry matches; the schema's pages
// join `pages` either way.
std::uint32_t StorePages::RootOf(const std::string& table, std::set<std::uint32_t>& pages) const {
  std::uint32_t root = 0;
  Walked schema;
  std::set<std::uint32_t> seen;
  Walk(1, false, true, 0, Span{}, seen, {}, schema);
  pages.insert(seen.begin(), seen.end());
  for (const Record& r : schema.records)
    if (r.size() >= 4 && r[0].type == Column::Text && r[0].bytes == "table" && r[1].type == Column::Text &&
        r[1].bytes == table && r[3].type == Column::Int && r[3].i > 0 && r[3].i <= UINT32_MAX && root == 0)
      root = static_cast<std::uint32_t>(r[3].i);
  return root;
}

// Freed pages can still hold deleted rows, and listing them here keeps Tables from bringing those
// rows back. The leaf count is clamped to what fits in the trunk page.
void StorePages::FreePages(std::set<std::uint32_t>& out) const {
  if (bytes_.size() < 100) return;
  // The list as the file's own header gives it; a trunk past a cut ends it.
  std::set<std::uint32_t> trunks;
  for (std::uint32_t t = Be(bytes_, 32, 4); t != 0 && trunks.insert(t).second;) {
    const std::string_view page = Page(t, true);
    if (page.size() < 8) return;
    out.insert(t);
    const std::size_t leaves = std::min<std::size_t>(Be(page, 4, 4), (page.size() - 8) / 4);
    for (std::size_t i = 0; i < leaves; ++i) out.insert(Be(page, 8 + 4 * i, 4));
    t = Be(page, 0, 4);
  }
}

std::vector<std::uint32_t> StorePages::Children(std::uint32_t n) const {
  std::vector<std::uint32_t> out;
  const std::string_view page = Page(n);
  const std::size_t h = n == 1 ? 100 : 0;
  if (page.size() < h + 12 || static_cast<unsigned char>(page[h]) != 0x02) return out;
  const std::size_t cells = Be(page, h + 3, 2);
  if (h + 12 + 2 * cells > page.size()) return out;
  for (std::size_t c = 0; c < cells; ++c) {
    const std::size_t at = Be(page, h + 12 + 2 * c, 2) & (pageSize_ - 1);
    if (at + 4 <= page.size()) out.push_back(Be(page, at, 4));
  }
  out.push_back(Be(page, h + 8, 4));
  return out;
}

namespace {
// How many leading bytes two keys share.
std::size_t Shared(const std::string& a, const std::string& b) {
  return static_cast<std::size_t>(std::mismatch(a.begin(), a.begin() + std::min(a.size(), b.size()), b.begin()).first - a.begin());
}

// A row of a key-value table: key text, kind integer, value.
template <class Record>
std::optional<std::pair<std::string, KvRow>> RowOf(const Record& r) {
  using C = typename Record::value_type;
  if (r.size() < 3 || r[0].type != C::Text || r[1].type != C::Int || r[1].i < INT_MIN || r[1].i > INT_MAX ||
      (r[2].type != C::Blob && r[2].type != C::Text))
    return std::nullopt;
  return std::pair{r[0].bytes, KvRow{static_cast<int>(r[1].i), r[2].bytes}};
}
}  // namespace

// Each name gets an entry, even when its table is not found. Rows added by the second pass never
// turn `complete` back to true, and emplace lets a row read through the tree win over a rescued
// one with the same key.
std::map<std::string, PageRows> StorePages::Tables(const std::vector<std::string>& names) const {
  std::map<std::string, PageRows> out;
  std::map<std::string, std::vector<Span>> lost;
  std::set<std::uint32_t> claimed;
  for (const auto& name : names) {
    PageRows& rows = out[name];
    const std::uint32_t root = RootOf(name, claimed);
    if (root == 0) {
      rows.complete = false;
      continue;
    }
    Walked w;
    std::set<std::uint32_t> seen;
    // An unusable root loses the whole table, so its span has no bounds.
    if (!Walk(root, true, false, 0, Span{}, seen, {}, w)) w.lost.push_back(Span{});
    claimed.insert(seen.begin(), seen.end());
    rows.complete = w.complete;
    for (const Record& r : w.records) {
      if (auto row = RowOf(r)) {
        rows.rows.emplace(std::move(row->first), std::move(row->second));
      } else {
        rows.complete = false;
      }
    }
    if (!w.lost.empty()) lost[name] = std::move(w.lost);
  }
  if (lost.empty()) return out;

  // The index pages no tree reached, nor the free list: where the way to
  // them was lost, they are what the tree held there.
  FreePages(claimed);
  std::vector<std::uint32_t> unreached;
  std::set<std::uint32_t> named;  // children of unreached inner pages
  for (std::uint32_t n = 2; n <= bytes_.size() / pageSize_; ++n) {
    if (claimed.count(n)) continue;
    const int type = TypeOf(n);
    // TypeOf gives -1 for stale pages, so an outdated copy is not a candidate.
    if (type != 0x0A && type != 0x02) continue;
    unreached.push_back(n);
    if (type == 0x02)
      for (std::uint32_t c : Children(n)) named.insert(c);
  }
  std::set<std::uint32_t> walked;
  auto take = [&](std::uint32_t n) {
    Walked w;
    // A page given up on may still be taken alone.
    auto giveUp = [&] {
      // w.pages holds what this walk added, so pages taken earlier stay marked. If an inner page's
      // leaves fit no single gap together, the last loop can still place each leaf by itself.
      for (std::uint32_t p : w.pages) walked.erase(p);
    };
    // A way into a tree's own pages: an old copy of that tree's page.
    if (!Walk(n, true, false, 0, Span{}, walked, claimed, w) || w.metClaimed) return giveUp();
    std::vector<std::pair<std::string, KvRow>> found;
    for (const Record& r : w.records)
      if (auto row = RowOf(r)) found.push_back(std::move(*row));
    if (found.empty()) return giveUp();
    const auto [lo, hi] = std::minmax_element(found.begin(), found.end(),
                                              [](const auto& a, const auto& b) { return a.first < b.first; });
    // The tables that lost a place where all of it fits; where several did,
    // the one whose keys border it most closely (the true neighbours share
    // the longest beginnings with its first and last keys).
    std::vector<std::string> fits;
    std::size_t best = 0;
    for (const auto& [name, spans] : lost)
      for (const Span& s : spans) {
        if (!s.Holds(lo->first) || !s.Holds(hi->first)) continue;
        // For a gap from "level_10" to "level_20" and a page from "level_11" to "level_19" this is
        // 7 + 6 = 13. A missing bound adds 0, so an unbounded gap wins only when nothing scores
        // higher.
        const std::size_t near = (s.lo ? Shared(*s.lo, lo->first) : 0) + (s.hi ? Shared(*s.hi, hi->first) : 0);
        if (fits.empty() || near > best) {
          fits = {name};
          best = near;
        } else if (near == best && fits.back() != name) {
          // On a tie the rows go to each of the tables. Comparing with the last name is enough,
          // since one table's spans are visited in a row.
          fits.push_back(name);
        }
      }
    if (fits.empty()) return giveUp();
    for (const auto& name : fits)
      for (const auto& [key, row] : found) out[name].rows.emplace(key, row);
  };
  // Roots of what was cut off first, then what only loops reach, and the
  // pages of a whole given up on, each alone.
  for (std::uint32_t n : unreached)
    if (!named.count(n)) take(n);
  for (std::uint32_t n : unreached)
    if (!walked.count(n)) take(n);
  return out;
}

}  // namespace engine::detail
