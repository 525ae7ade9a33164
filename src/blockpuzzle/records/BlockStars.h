#pragma once
// The one rule for a block stage's stars and its clear reward, for every
// place that shows or keeps them: the lamps on the top bar, the stars
// stored at a clear, the level-clear popup and the coins the answerer pays.
namespace blockpuzzle {

struct GAME;

namespace BlockStars {

// 3, 2 or 1 for a score at or above that star point, 0 below the first.
int For(double p1, double p2, double p3, double score);
int For(const GAME& record, double score);
// Coins a clear pays: the reward of its star count (star_reward_1 for one
// star up to star_reward_3 for three), a clear below the first star paid
// as one; 0 for a field that is no number.
int Reward(const GAME& record, int stars);

}  // namespace BlockStars
}  // namespace blockpuzzle
