// Whole documents: the tree fixture with every record, the shipped game data,
// every answer class, and writing back.
#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <functional>
#include <string>
#include <vector>

#include "app/records/ExchangeAnswerRecords.h"
#include "app/records/PlayAnswerRecords.h"
#include "app/records/RecordDocument.h"
#include "app/records/RecordFixtures.h"
#include "app/records/RecordValue.h"
#include "platform/base/Paths.h"

using records_test::ReadFixture;
using records_test::XmlDifference;

// The written text is compared with the source, and not just read again, because a field missing
// from the mapping would be lost on both reads and the two trees would still be equal. The second
// read then shows that the writer's own output is accepted and gives the same values.
TEST(RecordDocuments, TreeFixtureWritesBackAsRead) {
  const std::string text = ReadFixture("tree.xml");
  auto tree = ParseGameInfo(text);
  ASSERT_TRUE(tree.has_value());
  const std::string written = WriteRecordDocument(*tree);
  // Every attribute and element of every record class survives, in order.
  EXPECT_EQ(XmlDifference(text, written), "");
  auto again = ParseGameInfo(written);
  ASSERT_TRUE(again.has_value());
  EXPECT_TRUE(*again == *tree);
  // The compact layout, without line breaks between elements, must carry the same content as the
  // default one.
  EXPECT_EQ(XmlDifference(text, WriteRecordDocument(*tree, false)), "");
}

// Checks values field by field, which a round trip cannot do: two fields with their attributes
// swapped on both reading and writing would still write back correctly. Lists are mostly read with
// at(), which throws on a short list, so the test fails instead of reading past the end.
TEST(RecordDocuments, EveryTreeRecordReadsItsValues) {
  auto t = ParseGameInfo(ReadFixture("tree.xml")).value();
  EXPECT_EQ(t.uid, "u-100");
  EXPECT_EQ(t.level_zone, "2");
  EXPECT_EQ(t.month, "May");
  // An attribute that is present but empty reads as an empty string, not as an absent field.
  EXPECT_EQ(t.mobile_event, "");
  // Where the fixture has no telling value, the attribute holds its own name, so a field filled
  // from the wrong attribute shows which one it took.
  EXPECT_EQ(t.new_year_event_left_time, "new_year_event_left_time");

  EXPECT_EQ(t.MBOXINFO->GAMEs->at(0).game_level, "77");
  // Only the presence of these sections is checked here, not anything inside them.
  ASSERT_TRUE(t.PATHS && t.BACKUPPATHS && t.BALLINFO && t.BGMINFO && t.BONUSINFO && t.ITEMTYPEINFO);

  const auto& options = *t.GAMEOPTION->OPTIONs;
  ASSERT_EQ(options.size(), 2u);
  EXPECT_EQ(options[0].option, "MOBILE_MAX_LEVEL");
  EXPECT_EQ(options[0].value, "20");
  EXPECT_EQ(options[1].value, "");

  const auto& stages = *t.GAMEINFO->GAMEs;
  ASSERT_EQ(stages.size(), 2u);
  const WX_GAME& s1 = stages[0];
  EXPECT_EQ(s1.board_data->size(), 126u);
  EXPECT_EQ(s1.board_data->substr(0, 4), "01XA");
  EXPECT_EQ(ParseStrict(s1.block_pool), 63);
  EXPECT_EQ(s1.mission, "3");
  EXPECT_EQ(s1.target_break_blocks, "4");
  EXPECT_EQ(s1.star_point_3, "3000");
  EXPECT_EQ(s1.star_reward_2, "20");
  EXPECT_EQ(s1.wx_checked, "1");
  EXPECT_EQ(s1.bomb_limit_count, "8");
  const auto& ranks = *s1.RANKINFO->RANKs;
  ASSERT_EQ(ranks.size(), 2u);
  EXPECT_EQ(ranks[1].uid, "f-7");
  EXPECT_EQ(ParseLenient(ranks[1].best_score), 3900);
  EXPECT_EQ(ranks[0].star_point, "2");
  EXPECT_FALSE(stages[1].RANKINFO.has_value());
  EXPECT_EQ(stages[1].target_drop_blocks, "2");

  const auto& items = *t.ITEMINFO->ITEMs;
  // Position and id part ways in this list: the item at index 4 has iid "5", but the one at index
  // 8 has iid "15". Code that takes an item by position can rely on that only for the leading
  // ones.
  ASSERT_EQ(items.size(), 9u);
  EXPECT_EQ(items[4].iid, "5");
  EXPECT_EQ(items[4].unlock_level, "10");
  EXPECT_EQ(items[8].iid, "15");
  EXPECT_EQ(ParseLenient(items[8].price), 25);
  EXPECT_EQ(items[6].leftCount, "3");

  // The comparison is with the decoded text, a plain ampersand, not with the entity that XML needs
  // in its place.
  EXPECT_EQ(t.GAMETEXTINFO->GAMETEXTs->at(0).game_text, "Hello & welcome");
  const auto& messages = *t.MESSAGEINFO->MESSAGEs;
  EXPECT_EQ(messages[0].type, "key_request");
  EXPECT_EQ(messages[0].target_box, "1");
  EXPECT_EQ(messages[1].senduid, "f-8");

  EXPECT_EQ(t.COINPRICEINFO->COINPRICEs->at(2).coin, "1500");
  EXPECT_EQ(t.JEWELPRICEINFO->JEWELPRICEs->at(0).jewel, "10");
  EXPECT_EQ(t.LIFEPRICEINFO->LIFEPRICEs->at(1).param_count, "2");

  const auto& boxes = *t.TBOXINFO->TBOXs;
  ASSERT_EQ(boxes.size(), 2u);
  // Flags come in two spellings. Gates use a word, read by IsTrueWord, while the daily history
  // further down uses "1", read by IsOneFlag, so the two helpers are not interchangeable.
  EXPECT_TRUE(IsTrueWord(boxes[0].opened));
  EXPECT_FALSE(IsTrueWord(boxes[1].opened));
  EXPECT_EQ(ParseStrict<long long>(boxes[0].free_key_waiting_time), 86400);
  EXPECT_EQ(boxes[0].STARKEYINFO->STARKEYs->at(2).star_requirement, "24");
  EXPECT_EQ(boxes[0].KEYSENDERs->SENDERs->at(0).uid, "-1");
  EXPECT_FALSE(boxes[1].STARKEYINFO.has_value());

  EXPECT_EQ(t.ZONEINFO->ZONEs->at(0).zid, "1");
  EXPECT_EQ(t.ZONEINFO->ZONEs->at(0).molehole_type, "molehole_type");
  EXPECT_EQ(t.TUTORIALINFO->TUTORIALs->at(0).need_item_count, "need_item_count");
  EXPECT_EQ(t.DAILYCARDINFO->DAILYCARDs->at(1).coin, "200");
  EXPECT_EQ(t.DAILYCARDINFO->DAILYBONUSREWARDs->at(0).r_index, "5");
  EXPECT_EQ(t.FRIENDSINFO->FRIENDSs->at(0).fb_fname, "Ottoline");
  EXPECT_EQ(t.FRIENDSINFO->FRIENDSs->at(0).waiting, "0");
  EXPECT_EQ(t.INVITEINFO->INVITEs->at(0).uid, "f-9");
  const WX_HISTORY& day = t.EVENTDAILYBONUS->WX_HISTORYs->at(0);
  EXPECT_TRUE(IsOneFlag(day.opened));
  EXPECT_FALSE(IsOneFlag(day.get));
  EXPECT_EQ(day.WX_REWARDs->at(1).reward_index, "6");
  EXPECT_EQ(t.APPLIST->WX_LISTs->at(0).appname, "Other");
  EXPECT_EQ(t.SPECIAL_OFFER->end_date, "2024-05-08 00:00:00");
  EXPECT_EQ(t.CROSS_PROMOTION_INFO->PROMOTIONS->at(0).use_yn, "use_yn");
}

// Guards the shipped data itself, so an edit to that file can fail here with no change in the
// code. The first half checks that the record classes cover its elements, the second that its
// numbering and sizes hold.
TEST(RecordDocuments, ShippedGameInfoHoldsEveryRecordKind) {
  auto text = engine::Resources::LoadText("GameInfo");
  ASSERT_TRUE(text.has_value());
  auto t = ParseGameInfo(*text);
  ASSERT_TRUE(t.has_value());
  // The written form of the tree names every element the shipped file has.
  pugi::xml_document doc;
  // The paths are looked up in the rewritten text, not in the source, so a hit proves that the
  // element was both read into a record and written out again.
  ASSERT_TRUE(doc.load_string(WriteRecordDocument(*t).c_str()));
  for (const char* path :
       {"MBOXINFO", "PATHS", "BACKUPPATHS", "GAMEOPTION/OPTION", "GAMEINFO/GAME/RANKINFO/RANK", "BALLINFO",
        "ITEMINFO/ITEM", "ITEMTYPEINFO", "GAMETEXTINFO/GAMETEXT", "MESSAGEINFO/MESSAGE", "COINPRICEINFO/COINPRICE",
        "JEWELPRICEINFO/JEWELPRICE", "LIFEPRICEINFO/LIFEPRICE", "BGMINFO", "BONUSINFO",
        "TBOXINFO/TBOX/STARKEYINFO/STARKEY", "TBOXINFO/TBOX/KEYSENDER/SENDER", "ZONEINFO/ZONE",
        "TUTORIALINFO/TUTORIAL", "DAILYCARDINFO/DAILYCARD", "DAILYCARDINFO/DAILYBONUSREWARD", "FRIENDSINFO/FRIENDS",
        "INVITEINFO/INVITE", "EVENTDAILYBONUS/history/reward", "APPLIST/LIST", "SPECIAL_OFFER",
        "CROSSPROMOTIONINFO/CROSSPROMOTION"}) {
    // The search tries the later siblings when the first one leads nowhere, so a path such as
    // GAMEINFO/GAME/RANKINFO/RANK needs just one stage that has a rank.
    EXPECT_TRUE(doc.document_element().first_element_by_path(path)) << path;
  }

  // What the readers rely on: stage n at position n - 1, full boards, items
  // "1" to "7" first, gates in order, one option per chapter count.
  const auto& stages = *t->GAMEINFO->GAMEs;
  for (std::size_t i = 0; i < stages.size(); ++i) {
    SCOPED_TRACE(i);
    const WX_GAME& g = stages[i];
    // The record at index 0 must be level "1", the one at index 41 level "42". Inserting or
    // removing a stage in the middle would shift the ones after it and fail from there on.
    EXPECT_EQ(g.game_level, std::to_string(i + 1));
    // An absent board counts as length 0 and fails the check, where reading through the empty
    // optional would be undefined.
    EXPECT_EQ(g.board_data.value_or("").size(), 126u);
    EXPECT_EQ(g.boardbg_data.value_or("").size(), 126u);
    // The list holds pointers so that the fields are looked at in place, without copying their
    // strings.
    for (auto* f : {&g.board_width, &g.board_height, &g.moves, &g.block_pool, &g.star_point_1, &g.star_point_2,
                    &g.star_point_3, &g.star_reward_1, &g.star_reward_2, &g.star_reward_3, &g.bomb_limit_count})
      EXPECT_TRUE(ParseStrict(*f).has_value());
    // Equal thresholds are allowed, falling ones are not. An empty optional compares as less than
    // a number, so these two lines mean something only together with the check above that the
    // fields parse.
    EXPECT_LE(ParseStrict(g.star_point_1), ParseStrict(g.star_point_2));
    EXPECT_LE(ParseStrict(g.star_point_2), ParseStrict(g.star_point_3));
  }
  EXPECT_GE(stages.size(), 100u);  // ten chapters at least; stage 1's board is the guest board
  const auto& items = *t->ITEMINFO->ITEMs;
  ASSERT_GE(items.size(), 7u);
  for (int i = 0; i < 7; ++i) EXPECT_EQ(items[i].iid, std::to_string(i + 1));
  int lastTid = 0;
  for (const WX_TBOX& box : *t->TBOXINFO->TBOXs) {
    // The tids must rise strictly, though gaps are fine. One that is missing or not a number
    // counts as 0, which can never exceed the running value and so fails.
    EXPECT_GT(ParseStrict(box.tid).value_or(0), lastTid);
    lastTid = ParseStrict(box.tid).value_or(0);
  }
  // The first option of this name wins, and a later duplicate is ignored. Its value has to equal
  // the number of stages, so adding stages means changing the option too.
  std::optional<std::string> maxLevel;
  for (const WX_OPTION& o : *t->GAMEOPTION->OPTIONs)
    if (o.option == "MOBILE_MAX_LEVEL" && !maxLevel) maxLevel = o.value;
  EXPECT_EQ(ParseStrict(maxLevel), static_cast<int>(stages.size()));
}

namespace {

// One row of the answer table. The function object hides the record class, so classes of different
// types fit in one array and one loop; the count and the child names describe what the written
// document must hold.
struct AnswerCase {
  const char* name;
  std::function<std::optional<std::string>(const std::string&)> roundTrip;
  std::size_t attributes;
  std::vector<std::string> children;
};

// Reads a document as T and writes it straight back, so that only what T maps is left in the text.
// A failed read gives no value, which keeps it apart from a record without fields.
template <class T>
std::function<std::optional<std::string>(const std::string&)> RoundTrip() {
  return [](const std::string& xml) -> std::optional<std::string> {
    auto rec = ParseAnswer<T>(xml);
    if (!rec) return std::nullopt;
    return WriteRecordDocument(*rec);
  };
}

}  // namespace

// One document carries the attributes and children of all the classes, and each class should pick
// out its own. A field added to a class changes its count here, and the fixture needs the matching
// attribute, or the field stays absent and is not written.
TEST(RecordDocuments, EveryAnswerClassTakesExactlyItsFields) {
  const AnswerCase cases[] = {
      {"WOBBLIX_GameStart", RoundTrip<WOBBLIX_GameStart>(), 36, {}},
      {"WOBBLIX_GameEnd", RoundTrip<WOBBLIX_GameEnd>(), 25, {}},
      {"WOBBLIX_UseItem", RoundTrip<WOBBLIX_UseItem>(), 29, {"ITEMINFO"}},
      {"WOBBLIX_Ticket", RoundTrip<WOBBLIX_Ticket>(), 1, {}},
      {"WOBBLIX_CheckFreeKey", RoundTrip<WOBBLIX_CheckFreeKey>(), 29, {"TBOXINFO"}},
      {"WOBBLIX_NewYearReward", RoundTrip<WOBBLIX_NewYearReward>(), 1, {}},
      {"WOBBLIX_Activation", RoundTrip<WOBBLIX_Activation>(), 0, {}},
      {"WOBBLIX_ErrorReport", RoundTrip<WOBBLIX_ErrorReport>(), 0, {}},
      {"QUENLOR_Exchange_Jewel", RoundTrip<QUENLOR_Exchange_Jewel>(), 23, {"ITEMINFO"}},
      {"QUENLOR_Accept_Gift", RoundTrip<QUENLOR_Accept_Gift>(), 25, {}},
      {"QUENLOR_Open_Tbox", RoundTrip<QUENLOR_Open_Tbox>(), 4, {}},
      {"QUENLOR_Daily_Card", RoundTrip<QUENLOR_Daily_Card>(), 12, {"DAILYBONUSINFO"}},
      {"QUENLOR_Action_Booster_Accept", RoundTrip<QUENLOR_Action_Booster_Accept>(), 11, {}},
      {"QUENLOR_Action_Booster_Send", RoundTrip<QUENLOR_Action_Booster_Send>(), 11, {}},
      {"QUENLOR_Buy_Jewel", RoundTrip<QUENLOR_Buy_Jewel>(), 1, {}},
      {"QUENLOR_Buy_Jewel_NF", RoundTrip<QUENLOR_Buy_Jewel_NF>(), 1, {}},
      {"QUENLOR_Collect_Friend_Bonus", RoundTrip<QUENLOR_Collect_Friend_Bonus>(), 1, {}},
      {"QUENLOR_Version", RoundTrip<QUENLOR_Version>(), 2, {}},
      {"BuySummerPackRes", RoundTrip<BuySummerPackRes>(), 2, {"ITEMINFO"}},
  };
  const std::string all = ReadFixture("answers.xml");
  for (const AnswerCase& c : cases) {
    SCOPED_TRACE(c.name);
    auto written = c.roundTrip(all);
    ASSERT_TRUE(written.has_value());
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string(written->c_str()));
    pugi::xml_node root = doc.document_element();
    EXPECT_STREQ(root.name(), "QUENLOR");
    std::size_t n = 0;
    for (pugi::xml_attribute a : root.attributes()) {
      ++n;
      // The fixture gives each attribute its own name with "v_" in front, so coin holds "v_coin".
      EXPECT_EQ(std::string("v_") + a.name(), a.value());  // each field kept its own attribute
      // The field named wx_checked is written as "checked", so its member name must not turn up in
      // the output.
      EXPECT_STRNE(a.name(), "wx_checked");
    }
    EXPECT_EQ(n, c.attributes);
    std::vector<std::string> children;
    // Other node kinds, such as text between elements, are not children in the sense of the table.
    for (pugi::xml_node k : root.children())
      if (k.type() == pugi::node_element) children.push_back(k.name());
    // Comparing the lists checks names, number and order together. A class whose row is empty must
    // write no child at all.
    EXPECT_EQ(children, c.children);
  }
  // The loop saw only top-level names, so these lines look inside the nested records and at the
  // fields themselves.
  auto card = ParseAnswer<QUENLOR_Daily_Card>(all).value();
  EXPECT_EQ(card.DAILYBONUSINFO->reward_index, "3");
  EXPECT_EQ(card.DAILYBONUSINFO->DAILYBONUSREWARDs->at(0).r_amount, "50");
  auto key = ParseAnswer<WOBBLIX_CheckFreeKey>(all).value();
  EXPECT_EQ(key.TBOXINFO->TBOXs->at(0).free_key_waiting_time, "600");
  EXPECT_EQ(key.coin, "v_coin");
  EXPECT_EQ(key.BONUS_TERM, "v_BONUS_TERM");
}

TEST(RecordDocuments, WritingKeepsTableOrderAndLeavesAbsentFieldsOut) {
  WOBBLIX tree;
  tree.month = "";
  // emplace and emplace_back return a reference to what they made, which lets one line build the
  // section, its list and its first gate. The gates are filled first on purpose, although they
  // must be written last of the three.
  tree.TBOXINFO.emplace().TBOXs.emplace().emplace_back().tid = "1";
  tree.GAMEOPTION.emplace().OPTIONs.emplace();  // an empty list: nothing to write
  WX_GAME& g = tree.GAMEINFO.emplace().GAMEs.emplace().emplace_back();
  g.wx_checked = "0";
  g.RANKINFO.emplace();
  const std::string text = WriteRecordDocument(tree, false);
  // The closing bracket directly after the attribute matters: it shows that the empty month was
  // written and that absent fields such as uid left nothing behind.
  EXPECT_NE(text.find(R"(<QUENLOR month="">)"), std::string::npos) << text;
  EXPECT_NE(text.find(R"(<GAME checked="0"><RANKINFO/></GAME>)"), std::string::npos) << text;
  // Children in table order, not in the order they were filled.
  EXPECT_LT(text.find("<GAMEOPTION"), text.find("<GAMEINFO"));
  // A tag that is not found gives npos, the largest possible position, so a missing GAMEINFO would
  // fail this line.
  EXPECT_LT(text.find("<GAMEINFO"), text.find("<TBOXINFO"));

  auto back = ParseGameInfo(text).value();
  EXPECT_EQ(back.month, "");
  EXPECT_FALSE(back.uid.has_value());
  EXPECT_TRUE(back.GAMEOPTION.has_value());
  EXPECT_FALSE(back.GAMEOPTION->OPTIONs.has_value());  // an empty list reads back absent
  EXPECT_TRUE(back.GAMEINFO->GAMEs->at(0).RANKINFO.has_value());
  EXPECT_EQ(back.TBOXINFO->TBOXs->at(0).tid, "1");

  // An answer built in memory, as the local answers do.
  WOBBLIX_GameEnd end;
  end.result = "success";
  end.coin = "1200";
  end.reward_coin = "30";
  auto read = ParseAnswer<WOBBLIX_GameEnd>(WriteRecordDocument(end));
  ASSERT_TRUE(read.has_value());
  // Equality also covers the fields that were never set: they have to come back absent, not as
  // empty strings.
  EXPECT_TRUE(*read == end);
}
