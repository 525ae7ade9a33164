/*
 * Turns a score into a star count and a star count into coins, reading the star points and rewards
 * from the stage record's texts.
 */
#include "blockpuzzle/records/BlockStars.h"

#include <algorithm>

#include "app/records/RecordValue.h"
#include "blockpuzzle/records/BlockRecords.h"

namespace blockpuzzle::BlockStars {

int For(double p1, double p2, double p3, double score) {
  if (score >= p3) return 3;
  if (score >= p2) return 2;
  if (score >= p1) return 1;
  return 0;
}

int For(const GAME& record, double score) {
  return For(ParseLenient<double>(record.star_point_1), ParseLenient<double>(record.star_point_2),
             ParseLenient<double>(record.star_point_3), score);
}

int Reward(const GAME& record, int stars) {
  const RecordText* rewards[3] = {&record.star_reward_1, &record.star_reward_2, &record.star_reward_3};
  // Stars outside 1 to 3 are clamped, so 0 reads star_reward_1, and a negative reward pays 0.
  return std::max(0, ParseTolerant<int>(*rewards[std::clamp(stars, 1, 3) - 1], 0));
}

}  // namespace blockpuzzle::BlockStars
