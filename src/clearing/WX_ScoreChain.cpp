/*
 * Turns clearing awards into score: the chain counter shapes only the chain awards, and the
 * optional callbacks run after the fields are updated.
 */
#include "clearing/WX_ScoreChain.h"

#include "clearing/WX_ClearingRules.h"

int WX_ScoreChain::AddScore() {
  // Reads the counter before it goes up, so a chain's first piece counts as k = 0: 200 points, or
  // 400 with the factor at 2.
  const int points = WX_ClearingRules::ChainPoints(chain_, DoublePoint);
  ++chain_;
  Score += points;
  if (OnScoreChanged) OnScoreChanged();
  return points;
}

int WX_ScoreChain::Add(int base) {
  const int points = base * DoublePoint;
  Score += points;
  if (OnScoreChanged) OnScoreChanged();
  return points;
}

void WX_ScoreChain::EndAddScore() {
  chain_ = 0;
  if (OnChainEnded) OnChainEnded();
}
