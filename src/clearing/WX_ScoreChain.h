#pragma once
// The stage score as the clearing engine adds to it: one chain counter shared
// by every clearing routine, and every award times the double-point factor.
// The stage's score manager shows the totals through `OnScoreChanged` and
// notes a reached score goal through `OnChainEnded`.
#include <functional>

class WX_ScoreChain {
 public:
  // 1, or 2 with the double-points boost.
  int DoublePoint = 1;
  int Score = 0;

  void StartAddScore() { chain_ = 0; }
  // The next chain piece: (200 + 50 * floor(k / 3)) * factor, then k + 1.
  int AddScore();
  int AddScore_MagicJubbet() { return Add(200); }
  int AddScore200_Jubbet() { return Add(200); }
  int AddScore50_Jubbet() { return Add(50); }
  int AddScore1000_Jubbet() { return Add(1000); }
  void EndAddScore();

  int ChainCount() const { return chain_; }

  std::function<void()> OnScoreChanged;
  std::function<void()> OnChainEnded;

 private:
  int Add(int base);
  int chain_ = 0;
};
