// The XML mapping rules on small documents.
#include <gtest/gtest.h>

#include <string>

#include "app/records/ExchangeAnswerRecords.h"
#include "app/records/PlayAnswerRecords.h"
#include "app/records/RecordDocument.h"
#include "platform/core/LogCapture.h"

namespace {

// Wraps the body in the root element that the reader demands. If the read fails, the failure is
// recorded and an empty tree is returned, because a helper with a return value cannot use the
// ASSERT macros.
WOBBLIX Tree(const std::string& body) {
  auto tree = ParseGameInfo("<QUENLOR>" + body + "</QUENLOR>");
  EXPECT_TRUE(tree.has_value());
  return tree.value_or(WOBBLIX{});
}

// Lists the stage levels in tree order. A missing section or list gives an empty result, and a
// stage without the attribute shows as "<absent>", so it differs from one whose level is empty.
std::vector<std::string> Levels(const WOBBLIX& t) {
  std::vector<std::string> out;
  if (t.GAMEINFO && t.GAMEINFO->GAMEs)
    for (auto& g : *t.GAMEINFO->GAMEs) out.push_back(g.game_level.value_or("<absent>"));
  return out;
}

}  // namespace

TEST(RecordMapping, AbsentDiffersFromEmpty) {
  auto t = Tree(R"(<GAMEINFO><GAME game_level="" moves="0"/></GAMEINFO><FRIENDSINFO/>)");
  const WX_GAME& g = t.GAMEINFO->GAMEs->at(0);
  ASSERT_TRUE(g.game_level.has_value());
  EXPECT_EQ(*g.game_level, "");
  EXPECT_EQ(g.moves, "0");
  EXPECT_FALSE(g.board_data.has_value());
  EXPECT_FALSE(g.RANKINFO.has_value());
  // A present owner without items: the list stays absent, not empty.
  ASSERT_TRUE(t.FRIENDSINFO.has_value());
  EXPECT_FALSE(t.FRIENDSINFO->FRIENDSs.has_value());
  EXPECT_FALSE(t.ITEMINFO.has_value());
  EXPECT_FALSE(t.uid.has_value());
}

TEST(RecordMapping, EmptyWrappersKeepTheirListsAbsent) {
  // Three owners in one document: two wrappers with nothing inside, and a section holding one of
  // its two lists. The element KEYSENDER fills the member KEYSENDERs, so the names differ by a
  // letter.
  auto t = Tree(R"(<GAMEINFO><GAME><RANKINFO/></GAME></GAMEINFO>
                   <TBOXINFO><TBOX tid="1"><KEYSENDER/></TBOX></TBOXINFO>
                   <DAILYCARDINFO><DAILYCARD day="1"/></DAILYCARDINFO>)");
  const WX_GAME& g = t.GAMEINFO->GAMEs->at(0);
  ASSERT_TRUE(g.RANKINFO.has_value());
  EXPECT_FALSE(g.RANKINFO->RANKs.has_value());
  const WX_TBOX& box = t.TBOXINFO->TBOXs->at(0);
  ASSERT_TRUE(box.KEYSENDERs.has_value());
  EXPECT_FALSE(box.KEYSENDERs->SENDERs.has_value());
  EXPECT_FALSE(box.STARKEYINFO.has_value());
  EXPECT_TRUE(t.DAILYCARDINFO->DAILYCARDs.has_value());
  EXPECT_FALSE(t.DAILYCARDINFO->DAILYBONUSREWARDs.has_value());
}

TEST(RecordMapping, ListsKeepDocumentOrderAcrossOtherElements) {
  // The stray RANK is a name the mapping knows, but not directly under GAMEINFO, so it is passed
  // over like NOTE. The second section mixes two kinds of element, and each list must keep its own
  // order.
  auto t = Tree(R"(<GAMEINFO>
      <GAME game_level="1"/><NOTE/><GAME game_level="2"/>
      <RANK uid="x"/>text between<GAME game_level="3"/><!-- c --><GAME game_level="4"/>
    </GAMEINFO>
    <DAILYCARDINFO>
      <DAILYBONUSREWARD rid="10"/><DAILYCARD day="1"/><DAILYBONUSREWARD rid="11"/><DAILYCARD day="2"/>
    </DAILYCARDINFO>)");
  EXPECT_EQ(Levels(t), (std::vector<std::string>{"1", "2", "3", "4"}));
  const auto& cards = *t.DAILYCARDINFO->DAILYCARDs;
  const auto& wheel = *t.DAILYCARDINFO->DAILYBONUSREWARDs;
  ASSERT_EQ(cards.size(), 2u);
  ASSERT_EQ(wheel.size(), 2u);
  EXPECT_EQ(cards[1].day, "2");
  EXPECT_EQ(wheel[0].rid, "10");
  EXPECT_EQ(wheel[1].rid, "11");
}

TEST(RecordMapping, NamesAreExactAndUnknownOnesAreSkipped) {
  // Just one stage may come through. Level "99" sits inside an unknown element, which is skipped
  // with all it holds; "5" has a name in lower case; "6" carries a prefix, which counts as part of
  // the name.
  auto t = Tree(R"(<GAMEINFO extra="1">
      <GAME game_level="1" Game_Level="9" unknown="x"><Junk a="b"><GAME game_level="99"/></Junk></GAME>
      <game game_level="5"/><x:GAME xmlns:x="urn:x" game_level="6"/>
    </GAMEINFO>
    <EVENTDAILYBONUS><History day="1"/><history day="2"><Reward reward_type="coin"/><reward reward_type="jewel"/></history></EVENTDAILYBONUS>
    <PATHS a="1"><P/></PATHS><Mystery><GAMEINFO/></Mystery>)");
  EXPECT_EQ(Levels(t), (std::vector<std::string>{"1"}));
  const auto& days = *t.EVENTDAILYBONUS->WX_HISTORYs;
  ASSERT_EQ(days.size(), 1u);
  EXPECT_EQ(days[0].day, "2");
  ASSERT_EQ(days[0].WX_REWARDs->size(), 1u);
  EXPECT_EQ(days[0].WX_REWARDs->at(0).reward_type, "jewel");
  EXPECT_TRUE(t.PATHS.has_value());
  // An unknown attribute is dropped on reading, so it cannot reappear when the record is written.
  EXPECT_EQ(WriteRecordDocument(*t.PATHS, false).find("a=\"1\""), std::string::npos);
}

TEST(RecordMapping, CheckedAttributeFillsWxChecked) {
  struct Case {
    const char* attrs;
    std::optional<std::string> expected;
  };
  // Only the exact name "checked" counts. In the third row it is present but empty, and the result
  // is the empty string: the value "0" under the other name is not used as a fallback.
  const Case cases[] = {
      {R"(checked="1")", "1"},
      {R"(wx_checked="1")", std::nullopt},
      {R"(wx_checked="0" checked="")", ""},
      {R"(Checked="1")", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.attrs);
    auto tree = Tree(std::string("<GAMEINFO><GAME ") + c.attrs + "/></GAMEINFO>");
    EXPECT_EQ(tree.GAMEINFO->GAMEs->at(0).wx_checked, c.expected);
    auto start = ParseAnswer<WOBBLIX_GameStart>(std::string("<QUENLOR ") + c.attrs + "/>");
    ASSERT_TRUE(start.has_value());
    EXPECT_EQ(start->wx_checked, c.expected);
  }
}

TEST(RecordMapping, BadDocumentsYieldNoRecordAndOneLogLine) {
  const char* cases[] = {
      "",
      "not xml at all",
      "<QUENLOR>",
      "<QUENLOR><GAMEINFO></QUENLOR>",
      "<quenlor/>",
      "<WOBBLIX uid=\"Guest\"/>",
      "<x:QUENLOR xmlns:x=\"urn:x\"/>",
      "<QUENLOR/><QUENLOR/>",
      "<QUENLOR/>trailing",
      "<html><body>502 Bad Gateway</body></html>",
  };
  // Some of these are not well-formed, while others parse but have the wrong root, a second root
  // or text after it. Both kinds must end the same way, with no record and a log line that names
  // the class asked for.
  for (const char* xml : cases) {
    SCOPED_TRACE(xml);
    engine::test::LogCapture log;
    EXPECT_FALSE(ParseGameInfo(xml).has_value());
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Contains("WOBBLIX"));
    engine::test::LogCapture answerLog;
    EXPECT_FALSE(ParseAnswer<QUENLOR_Version>(xml).has_value());
    EXPECT_TRUE(answerLog.Contains("QUENLOR_Version"));
  }
}

// The answer classes share one root element, so the caller's choice of class decides what is read,
// not the document. A wrong choice is therefore no error: it gives a record whose unmatched fields
// are absent.
TEST(RecordMapping, AnyAnswerClassReadsAnyQuenlorDocument) {
  const std::string version = R"(<?xml version="1.0"?><QUENLOR version_check="0" force_update="1" coin="7"><ITEMINFO/></QUENLOR>)";
  auto v = ParseAnswer<QUENLOR_Version>(version);
  ASSERT_TRUE(v.has_value());
  EXPECT_EQ(v->version_check, "0");
  EXPECT_EQ(v->force_update, "1");
  auto end = ParseAnswer<WOBBLIX_GameEnd>(version);
  ASSERT_TRUE(end.has_value());
  EXPECT_EQ(end->coin, "7");
  EXPECT_FALSE(end->reward_coin.has_value());
  // No fields at all: still a record.
  EXPECT_TRUE(ParseAnswer<WOBBLIX_Activation>(R"(<QUENLOR result="ok"><X/></QUENLOR>)").has_value());
}

TEST(RecordMapping, EntitiesAndWhitespaceInValues) {
  // The second name has blanks before, between and after its letters, so both trimming and the
  // collapsing of inner blanks would be noticed.
  auto t = Tree(R"(<MESSAGEINFO><MESSAGE fb_name="Tom &amp; Jo &lt;3" fb_fname="  a  b "/></MESSAGEINFO>)");
  const WX_MESSAGE& m = t.MESSAGEINFO->MESSAGEs->at(0);
  EXPECT_EQ(m.fb_name, "Tom & Jo <3");
  EXPECT_EQ(m.fb_fname, "  a  b ");  // kept as written, never trimmed
}
