#include "LineSearch.h"

#include <algorithm>
#include <array>

#include "board/WX_JubbetDragManager.h"
#include "board/WX_Jubbet_Checker.h"
#include "platform/base/Random.h"

namespace bot {

namespace {

constexpr int kW = WX_GamePlayDatas::kColumns;
constexpr int kH = WX_GamePlayDatas::kRows;
constexpr int kCells = kW * kH;
constexpr int kLine = 3;  // the shortest line that clears
// A piece under an ice cream counts this much more than another: clearing it
// brings the ice cream down, which is what an ice-cream stage is won by.
constexpr int kUnderIceCream = 4;
constexpr int kNearerExit = 2;     // more for each row an ice cream has come down
constexpr int kBesideIceCream = 1;

// The board read once into flat arrays of who may start and who may follow
// whom, so the search itself touches nothing live.
class Searcher {
 public:
  Searcher(const WX_GamePlayDatas::Grid& board, std::mt19937_64& rng) : rng_(rng) {
    for (int x = 0; x < kW; ++x)
      for (int y = 0; y < kH; ++y) {
        start_[Index(x, y)] = LineSearch::CanStart(board[x][y]);
      }
    // The lower an ice cream stands, the more its cells count: a player
    // brings the nearest one home first.
    for (int x = 0; x < kW; ++x) {
      int under = 0;  // worth of a cell under the lowest ice cream above it so far
      for (int y = kH - 1; y >= 0; --y) {
        if (board[x][y].JubbetType() == WX_DefType::JUBBET_TYPE::BRING) {
          const int nearer = kH - 1 - y;
          under = kUnderIceCream + kNearerExit * nearer;
          // Around the piece it stands on: a line there changes what that
          // piece can join when it has no partner of its colour.
          for (int dx = -1; dx <= 1; ++dx)
            for (int ny = y - 2; ny <= y; ++ny) {
              const int nx = x + dx;
              if ((dx || ny == y - 2) && nx >= 0 && ny >= 0 && nx < kW && ny < kH)
                weight_[Index(nx, ny)] += kBesideIceCream + nearer / 2;
            }
          // On a hole or a piece that holds still it can only slide aside,
          // once the two cells of a neighbouring column beside and below it
          // clear together: those count as under it.
          if (y > 0 && WX_Jubbet_Checker::IsIceCreamBlocker(board[x][y - 1]))
            for (int side : {-1, 1}) {
              const int sx = x + side;
              if (sx < 0 || sx >= kW || WX_Jubbet_Checker::IsIceCreamBlocker(board[sx][y]) ||
                  WX_Jubbet_Checker::IsIceCreamBlocker(board[sx][y - 1]))
                continue;
              weight_[Index(sx, y)] += under;
              weight_[Index(sx, y - 1)] += under;
            }
        } else if (board[x][y].JubbetType() == WX_DefType::JUBBET_TYPE::EMPTY_1) {
          under = 0;  // nothing cleared under a hole brings it down
        } else if (under) {
          weight_[Index(x, y)] += under;
        }
      }
    }
    // Directed edges: who may follow whom, next to each other.
    for (int x = 0; x < kW; ++x)
      for (int y = 0; y < kH; ++y) {
        int i = Index(x, y);
        for (int dx = -1; dx <= 1; ++dx)
          for (int dy = -1; dy <= 1; ++dy) {
            int nx = x + dx, ny = y + dy;
            if ((dx == 0 && dy == 0) || nx < 0 || ny < 0 || nx >= kW || ny >= kH) continue;
            int j = Index(nx, ny);
            if (LineSearch::CanFollow(board[x][y], board[nx][ny])) next_[i][count_[i]++] = j;
          }
      }
  }

  LineChoice Run(int budget, int goodEnough) {
    // A glance that sees an ice cream looks for a line under it: the bar of
    // a good-enough line rises by the most a cell under one is worth.
    if (goodEnough > 0) goodEnough += *std::max_element(std::begin(weight_), std::end(weight_));
    std::vector<int> starts;
    for (int i = 0; i < kCells; ++i)
      if (start_[i] && count_[i] > 0) starts.push_back(i);
    engine::Random::Shuffle(rng_, starts.begin(), starts.end());
    // The cells a line from here could ever reach bound its length; the
    // biggest groups are searched first and hopeless starts skipped.
    std::vector<std::pair<int, int>> order;  // bound, start
    for (int s : starts) order.emplace_back(Reach(s), s);
    std::stable_sort(order.begin(), order.end(), [](auto& a, auto& b) { return a.first > b.first; });

    for (std::size_t k = 0; k < order.size(); ++k) {
      auto [bound, s] = order[k];
      if (bound <= BestValue() || nodes_ >= budget || (goodEnough > 0 && BestValue() >= goodEnough)) break;
      // Until there is a line at all, one start may spend the whole budget
      // on finding one; then equal shares among the starts that could still
      // beat the best, a small group handing its rest on.
      int left = 0;
      for (std::size_t m = k; m < order.size() && order[m].first > BestValue(); ++m) ++left;
      limit_ = bestLen_ < kLine ? budget : nodes_ + std::max(1, (budget - nodes_) / left);
      bound_ = goodEnough > 0 ? std::min(bound, goodEnough) : bound;
      visited_ = Bit(s);
      path_[0] = s;
      len_ = 1;
      value_ = 1 + weight_[s];
      Dfs(s);
    }
    LineChoice out;
    out.nodes = nodes_;
    for (int k = 0; k < bestLen_; ++k) out.cells.push_back({best_[k] / kH, best_[k] % kH});
    return out;
  }

 private:
  static int Index(int x, int y) { return x * kH + y; }
  static std::uint64_t Bit(int i) { return std::uint64_t{1} << i; }

  // What a line of `len_` cells is worth: its length, and more for the
  // pieces under ice creams. Until there is a line of three, only length.
  int BestValue() const { return bestLen_ < kLine ? bestLen_ : bestValue_; }
  bool Better() const {
    if (len_ < kLine) return len_ > bestLen_;
    return bestLen_ < kLine || value_ > bestValue_;
  }

  // The most a line from `s` could be worth: every cell it could reach.
  int Reach(int s) const {
    std::uint64_t seen = Bit(s);
    int stack[kCells], top = 0, n = 1 + weight_[s];
    stack[top++] = s;
    while (top) {
      int i = stack[--top];
      for (int k = 0; k < count_[i]; ++k) {
        int j = next_[i][k];
        if (seen & Bit(j)) continue;
        seen |= Bit(j);
        stack[top++] = j;
        n += 1 + weight_[j];
      }
    }
    return n;
  }

  int Onward(int i) const {
    int n = 0;
    for (int k = 0; k < count_[i]; ++k) n += !(visited_ & Bit(next_[i][k]));
    return n;
  }

  void Dfs(int at) {
    if (Better()) {
      bestLen_ = len_;
      bestValue_ = value_;
      std::copy(path_, path_ + len_, best_);
    }
    if (BestValue() >= bound_ || nodes_ >= limit_) return;
    // Fewest onward moves first: long paths through a crowded group come
    // from using up its corners early. Ties by a random key.
    std::array<std::pair<std::uint32_t, int>, 8> cand;
    int n = 0;
    for (int k = 0; k < count_[at]; ++k) {
      int j = next_[at][k];
      if (visited_ & Bit(j)) continue;
      // A dead end that would leave the line short of three goes last.
      std::uint32_t onward = static_cast<std::uint32_t>(Onward(j));
      if (onward == 0 && len_ + 1 < kLine) onward = 0xff;
      // Under an ice cream first: that is where the stage is won.
      std::uint32_t key = (static_cast<std::uint32_t>(weight_[j] == 0) << 28) | (onward << 24) |
                          static_cast<std::uint32_t>(rng_() & 0xffffff);
      cand[n++] = {key, j};
    }
    // At most eight: an insertion sort (GCC's std::sort here warns falsely
    // of bounds at -O2).
    for (int a = 1; a < n; ++a)
      for (int b = a; b > 0 && cand[b] < cand[b - 1]; --b) std::swap(cand[b], cand[b - 1]);
    for (int k = 0; k < n; ++k) {
      if (nodes_ >= limit_) return;
      ++nodes_;
      int j = cand[k].second;
      visited_ |= Bit(j);
      path_[len_++] = j;
      value_ += 1 + weight_[j];
      Dfs(j);
      value_ -= 1 + weight_[j];
      --len_;
      visited_ &= ~Bit(j);
      if (BestValue() >= bound_) return;
    }
  }

  std::mt19937_64& rng_;
  bool start_[kCells] = {};
  int next_[kCells][8] = {};
  int count_[kCells] = {};
  int weight_[kCells] = {};  // extra worth of a cell, beyond its one
  std::uint64_t visited_ = 0;
  int path_[kCells] = {};
  int len_ = 0;
  int best_[kCells] = {};
  int bestLen_ = 0;
  int bestValue_ = 0;
  int value_ = 0;
  int nodes_ = 0;
  int limit_ = 0;
  int bound_ = 0;
};

}  // namespace

bool LineSearch::CanFollow(const WX_Data_Jubbet& last, const WX_Data_Jubbet& next) {
  return WX_JubbetDragManager::CanJoin(last, next);
}

LineChoice LineSearch::FindLongest(const WX_GamePlayDatas::Grid& board, int nodeBudget, std::mt19937_64& rng,
                                   int goodEnough) {
  Searcher s(board, rng);
  return s.Run(std::max(0, nodeBudget), goodEnough);
}

}  // namespace bot
