// The guest's changes to the game-data tree: only they are kept, and laid
// over a freshly built tree, which keeps what the shipped data added since.
#include <gtest/gtest.h>

#include "app/progress/GuestProgress.h"
#include "app/records/WOBBLIX.h"

namespace {

WOBBLIX Shipped(int gates, int items) {
  WOBBLIX t;
  t.level_zone = "1";
  t.dailyspin = "1";
  t.TBOXINFO.emplace();
  t.TBOXINFO->TBOXs.emplace();
  for (int g = 1; g <= gates; ++g) {
    WX_TBOX b;
    b.tid = std::to_string(g);
    b.opened = "false";
    b.key_price = "10";
    t.TBOXINFO->TBOXs->push_back(b);
  }
  t.ITEMINFO.emplace();
  t.ITEMINFO->ITEMs.emplace();
  for (int i = 1; i <= items; ++i) {
    WX_ITEM item;
    item.iid = std::to_string(i);
    item.price = "6";
    item.leftCount = "0";
    t.ITEMINFO->ITEMs->push_back(item);
  }
  return t;
}

TEST(GuestProgress, TheChangesComeBackOverANewerTreeAndNothingElseIsTaken) {
  WOBBLIX played = Shipped(2, 4);
  played.level_zone = "3";
  played.dailyspin = "0";
  (*played.TBOXINFO->TBOXs)[0].opened = "true";
  (*played.TBOXINFO->TBOXs)[1].KEYSENDERs.emplace();
  (*played.TBOXINFO->TBOXs)[1].KEYSENDERs->SENDERs.emplace(2, WX_SENDER{"-1"});
  (*played.ITEMINFO->ITEMs)[3].leftCount = "2";
  played.MESSAGEINFO.emplace();
  played.MESSAGEINFO->MESSAGEs.emplace(1, WX_MESSAGE{"DailyBonus_1", "0", "Guest", {}, {}, {}, {}});
  const std::string record = GuestProgress::Capture(played);

  // The next release adds a gate and an item and changes a price.
  WOBBLIX fresh = Shipped(3, 5);
  (*fresh.ITEMINFO->ITEMs)[3].price = "9";
  ASSERT_TRUE(GuestProgress::Apply(fresh, record));
  EXPECT_EQ(fresh.level_zone, "3");
  EXPECT_EQ(fresh.dailyspin, "0");
  EXPECT_EQ((*fresh.TBOXINFO->TBOXs)[0].opened, "true");
  EXPECT_EQ((*fresh.TBOXINFO->TBOXs)[1].KEYSENDERs->SENDERs->size(), 2u);
  EXPECT_EQ((*fresh.TBOXINFO->TBOXs)[2].opened, "false");  // new content as shipped
  EXPECT_EQ((*fresh.ITEMINFO->ITEMs)[3].leftCount, "2");
  EXPECT_EQ((*fresh.ITEMINFO->ITEMs)[3].price, "9");  // prices are the data's, not the record's
  EXPECT_EQ((*fresh.ITEMINFO->ITEMs)[4].leftCount, "0");
  EXPECT_EQ(fresh.MESSAGEINFO->MESSAGEs->front().type, "DailyBonus_1");
  EXPECT_EQ((*fresh.TBOXINFO->TBOXs)[0].key_price, "10");
}

TEST(GuestProgress, AnUnreadableRecordLeavesTheTreeAsShipped) {
  WOBBLIX fresh = Shipped(1, 1);
  const WOBBLIX before = fresh;
  EXPECT_FALSE(GuestProgress::Apply(fresh, "<QUENLOR level_zone="));
  EXPECT_EQ(fresh, before);
}

}  // namespace
