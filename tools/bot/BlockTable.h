#pragma once
// The block stages as our block data ships them, and the table of a long run:
// every stage played by every block profile, and a few short rows that CI
// plays again.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "StageTable.h"
#include "blockpuzzle/records/BlockRecords.h"

namespace bot {

// The stage records of assets/BlockInfo.xml (or $WOBBLIX_ASSETS), in stage
// order; empty, with the reason, when the file cannot be read.
std::vector<blockpuzzle::GAME> ReadBlockStages(std::string& error);

// The rows of a stage's board, and whether it drops new blocks.
int Rows(const blockpuzzle::GAME& stage);
bool Drops(const blockpuzzle::GAME& stage);

// The results of every run, by profile and stage.
using BlockResults = ProfileRuns;

// The stages of the CI rows: the first stage of each goal kind but the
// score, the first drop stage and the first tall one.
std::vector<int> BlockCheckStages(const std::vector<blockpuzzle::GAME>& stages);
// The CI rows of those stages, from the runs of seeds kCheckSeed on.
std::string BlockCheckRows(const std::vector<int>& checkStages, const BlockResults& results);

// The whole table in Markdown: per stage its goal, moves and star marks and
// each profile's shares won and of two and three stars; a summary by stage
// range; then the CI rows.
std::string BlockTable(const std::vector<blockpuzzle::GAME>& stages, const BlockResults& results, int runs,
                       std::uint64_t seed);

}  // namespace bot
