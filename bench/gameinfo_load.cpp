// module: app/records
// Loading the game-data tree: pugixml's own parse of the text against the
// full load into records (parse plus mapping), for a tree of 850 stages.
#include <benchmark/benchmark.h>
#include <pugixml.hpp>

#include <string>

#include "app/records/RecordDocument.h"

namespace {

// The attributes of one GAME element. Board and background must both be 126 characters: 7 x 9
// cells at two characters a cell.
std::string StageAttributes(int n) {
  std::string board;
  // The test for 9 comes first, so cells 0 and 45, multiples of both 9 and 5, become XA. That
  // makes 7 cells of XA, 11 of 20 and 45 of 00.
  for (int k = 0; k < 63; ++k) board += (k % 9 == 0) ? "XA" : (k % 5 == 0 ? "20" : "00");
  const std::string s = std::to_string(n);
  // Integer division puts stages 1 to 9 in area 1, 10 to 19 in area 2, and stage 850 in area 86.
  return "gid=\"" + s + "\" wid=\"1\" game_level=\"" + s + "\" area_id=\"" + std::to_string(n / 10 + 1) +
         "\" name=\"Stage " + s +
         "\" start_script_id=\"0\" ending_script_id=\"0\" lobby_script_id=\"0\" character_id=\"0\""
         " board_width=\"7\" board_height=\"9\" board_data=\"" + board + "\" boardbg_data=\"" +
         std::string(126, '0') +
         "\" bg_src=\"\" moves=\"25\" penalty_block=\"0\" power_block=\"0\" block_pool=\"31\" mission=\"1\""
         " score_star_requirement=\"0\" target_break_blocks=\"0\" target_drop_blocks=\"0\" target_tile_blocks=\"0\""
         " star_point_1=\"2000\" star_point_2=\"4000\" star_point_3=\"6000\" star_reward_1=\"10\""
         " star_reward_2=\"20\" star_reward_3=\"30\" checked=\"0\" map_x=\"0\" map_y=\"0\" preset_iid=\"0\""
         " bgm_bid=\"1\" bomb_drop_count=\"0\" bomb_limit_count=\"0\"";
}

const std::string& Document() {
  // Built once, on the first call, and shared after that. Both benchmarks fetch it before their
  // timed loop, so they read the same bytes and building the text is not measured.
  static const std::string doc = [] {
    std::string d = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<QUENLOR uid=\"Guest\" level_zone=\"1\">\n";
    d += "  <GAMEOPTION><OPTION option=\"MOBILE_MAX_LEVEL\" value=\"850\" /></GAMEOPTION>\n  <GAMEINFO>\n";
    for (int n = 1; n <= 850; ++n) d += "    <GAME " + StageAttributes(n) + " />\n";
    d += "  </GAMEINFO>\n  <ITEMINFO>\n";
    for (int i = 1; i <= 9; ++i)
      d += "    <ITEM iid=\"" + std::to_string(i) + "\" unlock_level=\"3\" price=\"8\" leftCount=\"3\" />\n";
    d += "  </ITEMINFO>\n  <TBOXINFO>\n";
    // Requirements run from 10 to 840, so each box asks for a level within the 850 stages.
    for (int t = 1; t <= 84; ++t)
      d += "    <TBOX tid=\"" + std::to_string(t) + "\" level_requirement=\"" + std::to_string(t * 10) +
           "\" level_zone=\"" + std::to_string(t) + "\" opened=\"false\"><STARKEYINFO><STARKEY kid=\"1\" "
           "star_requirement=\"10\" /><STARKEY kid=\"2\" star_requirement=\"20\" /><STARKEY kid=\"3\" "
           "star_requirement=\"30\" /></STARKEYINFO></TBOX>\n";
    d += "  </TBOXINFO>\n</QUENLOR>\n";
    return d;
  }();
  return doc;
}

void BM_PugixmlParse(benchmark::State& state) {
  const std::string& text = Document();
  for (auto _ : state) {
    // A new document each time, so freeing the previous tree is timed too. load_buffer parses a
    // private copy and leaves the shared text unchanged for the next iteration.
    pugi::xml_document doc;
    benchmark::DoNotOptimize(doc.load_buffer(text.data(), text.size()));
  }
  // Both benchmarks report bytes of the same text, so their throughputs compare directly.
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_PugixmlParse)->Unit(benchmark::kMillisecond);

void BM_LoadRecords(benchmark::State& state) {
  const std::string& text = Document();
  for (auto _ : state) {
    auto tree = ParseGameInfo(text);
    // The null test must come first, since the count is read through the tree. 850 has to match
    // the number of stages Document writes; a partial load then shows as an error, not as a fast
    // time.
    if (!tree || tree->GAMEINFO->GAMEs->size() != 850) state.SkipWithError("tree did not load");
    benchmark::DoNotOptimize(tree);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_LoadRecords)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
