// The block data tree and the block answers as documents: what each element
// and attribute binds to, what is skipped, what is refused.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "app/records/RecordDocument.h"
#include "blockpuzzle/records/BlockAnswerRecords.h"
#include "blockpuzzle/records/BlockRecords.h"

namespace {

using namespace blockpuzzle;

TEST(BlockRecords, BindTheDocumentShape) {
  // Only coin and credit: everything else stays absent.
  auto root = ParseRecordDocument<ZESTREL>(R"(<ZESTREL coin="1200" credit="7" Coin="9"/>)");
  ASSERT_TRUE(root);
  // Names match by exact case: the attribute Coin="9" neither replaces the 1200 read from coin nor
  // gets the document refused.
  EXPECT_EQ(root->coin, "1200");
  EXPECT_EQ(root->credit, "7");
  EXPECT_FALSE(root->game_level);
  EXPECT_FALSE(root->GAMEINFO);
  EXPECT_FALSE(root->ITEMINFO);

  // Each oddity in this text feeds one check below: a decoy att_checked attribute, a GAMEs wrapper
  // between two GAME items, and holder names spelled with a hyphen or an underscore.
  auto tree = ParseRecordDocument<ZESTREL>(R"(<ZESTREL>
      <GAMEINFO>
        <GAME game_level="1" checked="yes" att_checked="no"><RANKINFO><RANK uid="u1" rank="1"/></RANKINFO></GAME>
        <GAMEs><GAME game_level="9"/></GAMEs>
        <GAME game_level="2"/>
      </GAMEINFO>
      <ITEMINFO/>
      <MESSAGEINFO><MESSAGE-NOR><MESSAGE/><MESSAGE/></MESSAGE-NOR><MESSAGE_REQ><MESSAGE/></MESSAGE_REQ></MESSAGEINFO>
    </ZESTREL>)");
  ASSERT_TRUE(tree);
  const auto& games = tree->GAMEINFO->GAMEs;
  ASSERT_EQ(games.size(), 2u);  // items wrapped in "GAMEs" are skipped
  // The field att_checked is filled from the attribute "checked", hence "yes"; the attribute that
  // bears the field's own name, with "no", is ignored.
  EXPECT_EQ(games[0].att_checked, "yes");
  EXPECT_EQ(games[0].RANKINFO->RANKs.at(0).uid, "u1");
  // Level 2 at index 1 shows that the direct items keep document order and that the wrapped level
  // 9 takes no slot.
  EXPECT_EQ(games[1].game_level, "2");
  EXPECT_FALSE(games[1].RANKINFO);
  // A holder without items is an empty list, not none.
  ASSERT_TRUE(tree->ITEMINFO);
  EXPECT_TRUE(tree->ITEMINFO->ITEMs.empty());
  // The field MESSAGE_NOR binds to the element MESSAGE-NOR, with a hyphen. MESSAGE_REQ written
  // with an underscore is not bound, so its holder stays absent although it has a MESSAGE inside.
  EXPECT_EQ(tree->MESSAGEINFO->MESSAGE_NOR->MESSAGEs.size(), 2u);
  EXPECT_FALSE(tree->MESSAGEINFO->MESSAGE_REQ);
}

TEST(BlockRecords, RefuseAnotherRootOrBrokenText) {
  EXPECT_FALSE(ParseRecordDocument<ZESTREL>(R"(<QUENLOR coin="1"/>)"));
  // The right root name, but the tag is never closed: broken text gives no record at all, not one
  // with the coin read so far.
  EXPECT_FALSE(ParseRecordDocument<ZESTREL>(R"(<ZESTREL coin="1">)"));
  EXPECT_FALSE(ParseRecordDocument<ZESTREL_GameStart>(R"(<WOBBLIX result="success"/>)"));
}

TEST(BlockAnswerRecords, ReadTheirFields) {
  auto start = ParseRecordDocument<ZESTREL_GameStart>(
      R"(<ZESTREL result="success" session_key="k1" zr_checked="a" checked="b" cube_map_image="1^2"/>)");
  ASSERT_TRUE(start);
  EXPECT_EQ(start->result, "success");
  EXPECT_EQ(start->session_key, "k1");
  EXPECT_EQ(start->zr_checked, "b");  // only the attribute "checked"
  // The map stays the raw attribute text; the reader does not split it at the caret.
  EXPECT_EQ(start->cube_map_image, "1^2");
  auto end = ParseRecordDocument<ZESTREL_GameEnd>(R"(<ZESTREL result="Success" game_level="4"/>)");
  ASSERT_TRUE(end);
  EXPECT_EQ(end->game_level, "4");
  auto exchange = ParseRecordDocument<ZESTREL_Exchange_Credit>(
      R"(<ZESTREL coin="10" credit="3"><ITEMINFO><ITEM iid="2" left_count="4"/></ITEMINFO></ZESTREL>)");
  ASSERT_TRUE(exchange);
  EXPECT_EQ(exchange->credit, "3");
  EXPECT_EQ(exchange->ITEMINFO->ITEMs.at(0).left_count, "4");
  // The item carries only its iid; absent fields such as left_count do not refuse the answer.
  auto use = ParseRecordDocument<ZESTREL_Use_Item>(R"(<ZESTREL><ITEMINFO><ITEM iid="5"/></ITEMINFO></ZESTREL>)");
  ASSERT_TRUE(use);
  EXPECT_EQ(use->ITEMINFO->ITEMs.at(0).iid, "5");
  EXPECT_EQ(ParseRecordDocument<ZESTREL_Buy_Credit>(R"(<ZESTREL credit="9"/>)")->credit, "9");
}

TEST(BlockRecords, OurBlockGameDataReadsAndWritesBackTheSame) {
  // Binary mode keeps the line endings as stored, which the text comparison at the end relies on.
  std::ifstream in(std::string(WOBBLIX_SOURCE_DIR) + "/assets/BlockInfo.xml", std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  auto tree = ParseRecordDocument<ZESTREL>(text.str());
  ASSERT_TRUE(tree);
  EXPECT_GE(tree->GAMEINFO->GAMEs.size(), 30u);
  EXPECT_EQ(tree->ITEMINFO->ITEMs.size(), 5u);
  // The comparison is exact, so BlockInfo.xml must stay in the writer's own layout: a hand edit
  // that changes spacing, or adds something the records do not bind, fails here.
  EXPECT_EQ(WriteRecordDocument(*tree), text.str());
}

}  // namespace
