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

std::uint32_t Be(std::string_view s, std::size_t at, int n) {
  std::uint32_t v = 0;
  for (int i = 0; i < n; ++i) v = (v << 8) | static_cast<unsigned char>(s[at + static_cast<std::size_t>(i)]);
  return v;
}

bool ValidPageSize(std::size_t n) { return n >= 512 && n <= 65536 && (n & (n - 1)) == 0; }

// SQLite's variable-length integer; false when it runs past the end.
bool Varint(std::string_view s, std::size_t& at, std::uint64_t& v) {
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
  for (std::size_t steps = bytes_.size() / pageSize_ + 1; out.size() < size; --steps) {
    const std::string_view over = Page(next);
    if (steps == 0 || over.size() < 4) return false;
    const std::size_t take = std::min<std::size_t>(static_cast<std::size_t>(size) - out.size(), u - 4);
    out.append(over.substr(4, take));
    next = Be(over, 0, 4);
  }
  return true;
}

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

void StorePages::Walk(std::uint32_t n, bool index, bool stale, int depth, std::set<std::uint32_t>& seen,
                      bool& complete, const std::function<void(const Record&)>& visit) const {
  const std::string_view page = Page(n, stale);
  // A page met twice is a loop that a damaged pointer made.
  if (page.empty() || depth > kMaxDepth || !seen.insert(n).second) {
    complete = false;
    return;
  }
  const std::size_t h = n == 1 ? 100 : 0;
  const int type = static_cast<unsigned char>(page[h]);
  const bool leaf = type == (index ? 0x0A : 0x0D);
  const bool interior = type == (index ? 0x02 : 0x05);
  if (!leaf && !interior) {
    complete = false;
    return;
  }
  const std::size_t cells = Be(page, h + 3, 2);
  const std::size_t pointers = h + (leaf ? 8 : 12);
  if (pointers + 2 * cells > page.size()) {
    complete = false;
    return;
  }
  const std::size_t u = usable_;
  const std::size_t maxLocal = index ? (u - 12) * 64 / 255 - 23 : u - 35;
  std::string payload;
  Record record;
  for (std::size_t c = 0; c < cells; ++c) {
    // SQLite masks a cell's offset into the page; so do we, to read what it reads.
    std::size_t at = Be(page, pointers + 2 * c, 2) & (pageSize_ - 1);
    if (interior) {
      if (at + 4 > page.size()) {
        complete = false;
        continue;
      }
      Walk(Be(page, at, 4), index, stale, depth + 1, seen, complete, visit);
      at += 4;
      if (!index) continue;  // a table's inner cells hold only a row id
    }
    std::uint64_t size = 0, rowid = 0;
    if (!Varint(page, at, size) || (!index && !Varint(page, at, rowid)) || !Payload(page, at, size, maxLocal, payload) ||
        !DecodeRecord(payload, record)) {
      complete = false;
      continue;
    }
    visit(record);
  }
  if (interior) Walk(Be(page, h + 8, 4), index, stale, depth + 1, seen, complete, visit);
}

std::uint32_t StorePages::RootOf(const std::string& table, bool& complete) const {
  std::uint32_t root = 0;
  std::set<std::uint32_t> seen;
  bool schemaComplete = true;
  Walk(1, false, true, 0, seen, schemaComplete, [&](const Record& r) {
    if (r.size() >= 4 && r[0].type == Column::Text && r[0].bytes == "table" && r[1].type == Column::Text &&
        r[1].bytes == table && r[3].type == Column::Int && r[3].i > 0 && r[3].i <= UINT32_MAX && root == 0)
      root = static_cast<std::uint32_t>(r[3].i);
  });
  if (root == 0) complete = false;
  return root;
}

PageRows StorePages::Rows(const std::string& table) const {
  PageRows out;
  const std::uint32_t root = RootOf(table, out.complete);
  if (root == 0) return out;
  std::set<std::uint32_t> seen;
  Walk(root, true, false, 0, seen, out.complete, [&](const Record& r) {
    if (r.size() < 3 || r[0].type != Column::Text || r[1].type != Column::Int || r[1].i < INT_MIN ||
        r[1].i > INT_MAX || (r[2].type != Column::Blob && r[2].type != Column::Text)) {
      out.complete = false;
      return;
    }
    out.rows.emplace(r[0].bytes, KvRow{static_cast<int>(r[1].i), r[2].bytes});
  });
  return out;
}

}  // namespace engine::detail
