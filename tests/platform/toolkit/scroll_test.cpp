// Scroll areas: dead zone, rubber band and spring back, momentum, and the
// recycling list's reuse of rows.
#include <set>
#include <string>

#include "ToolkitFixture.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/toolkit/Clickable.h"
#include "platform/toolkit/RecyclingList.h"
#include "platform/toolkit/ScrollArea.h"
#include "platform/toolkit/TextMesh.h"

using namespace engine;

namespace {

class ScrollTest : public toolkit_test::ToolkitTest {
 protected:
  // A 400x300 vertical area holding 900 units of content, with a button in
  // the content's first 100 units.
  ScrollArea* MakeArea() {
    GameObject* o = GameObject::Create("Panel_Scroll");
    auto* area = o->AddComponent<ScrollArea>(Vec2{400, 300});
    area->SetContentLength(900);
    GameObject* b = GameObject::Create("Row", area->content());
    b->SetLocalPosition({0, -50, 0});
    b->AddComponent<BoxCollider>(Vec2{380, 90});
    button = b->AddComponent<Clickable>();
    button->AddListener([this] { ++clicks; });
    Frames(1);
    return area;
  }
  Clickable* button = nullptr;
  int clicks = 0;
};

TEST_F(ScrollTest, ShortDragStaysATapAndALongerOneScrollsInstead) {
  ScrollArea* area = MakeArea();
  // The button's row is at the top of the view (y 150 - 50).
  Drag({0, 100}, {0, 106}, 3);
  EXPECT_EQ(area->position(), 0);
  EXPECT_EQ(clicks, 1);

  Drag({0, 100}, {0, 160}, 6, false);
  EXPECT_FALSE(button->pressed());
  float held = area->position();
  // Follows the finger from where the drag began (past the 10-unit dead
  // zone, at 20), without jumping.
  EXPECT_FLOAT_EQ(held, 40);
  Release({0, 160});
  EXPECT_EQ(clicks, 1);
}

TEST_F(ScrollTest, DraggedPastTheEndSpringsBackWithinItsTime) {
  ScrollArea* area = MakeArea();
  area->SetInertia(false);
  Drag({0, 0}, {0, -200}, 10);  // pulls the top down, past the start
  float stretched = area->position();
  EXPECT_LT(stretched, 0);
  EXPECT_GT(stretched, -200);  // the rubber band gives less than the pull
  EXPECT_TRUE(area->springing());
  // 0.3 s of spring are 18 frames; the release frame was the first.
  Frames(8);
  EXPECT_GT(area->position(), stretched);
  EXPECT_LT(area->position(), 0);
  Frames(10);
  EXPECT_EQ(area->position(), 0);
  EXPECT_FALSE(area->moving());

  // The far end, in Clamped mode, never goes past.
  area->SetMovement(ScrollArea::Movement::Clamped);
  area->ScrollTo(area->MaxPosition());
  Drag({0, 0}, {0, 200}, 10);
  EXPECT_EQ(area->position(), area->MaxPosition());
}

TEST_F(ScrollTest, FlickCarriesOnAndStopsInsideTheEnds) {
  ScrollArea* area = MakeArea();
  Drag({0, -100}, {0, 20}, 4);  // fast: 30 units a frame
  float released = area->position();
  EXPECT_GT(area->velocity(), 0);
  Frames(5);
  EXPECT_GT(area->position(), released);
  Frames(600);
  EXPECT_FALSE(area->moving());
  EXPECT_GE(area->position(), 0);
  EXPECT_LE(area->position(), area->MaxPosition());

  area->SetNormalizedPosition(0.5f);
  EXPECT_FLOAT_EQ(area->position(), 300);
  area->ScrollTo(5000, 0.5f);  // glides, clamped to the end
  Frames(31);
  EXPECT_FLOAT_EQ(area->position(), 600);
}

class Rows : public Component, public RecyclingListSource {
 public:
  int count = 100;
  int asks = 0;
  int GetNumberOfCells(RecyclingList&) override { return count; }
  float GetCellViewSize(RecyclingList&, int) override { return 50; }
  GameObject* GetCellView(RecyclingList& list, int dataIndex, int) override {
    ++asks;
    GameObject* row = list.GetCellView("Row", [](GameObject* parent) {
      GameObject* r = GameObject::Create("Row", parent);
      r->AddComponent<TextMesh>();
      return r;
    });
    row->GetComponent<TextMesh>()->SetText(std::to_string(dataIndex));
    return row;
  }
};

TEST_F(ScrollTest, RecyclingListReusesRowsWhileScrolling) {
  GameObject* o = GameObject::Create("Scroller");
  auto* rows = o->AddComponent<Rows>();
  auto* list = o->AddComponent<RecyclingList>(Vec2{400, 300});
  list->SetSource(rows);
  list->ReloadData();
  EXPECT_EQ(list->ActiveCellCount(), 6);
  EXPECT_FLOAT_EQ(list->contentLength(), 5000);

  // Half a row scrolled: seven rows show, which is the most there can be.
  list->ScrollTo(25);
  int made = list->CreatedCount();
  EXPECT_EQ(made, 7);
  int objects = detail::World::ObjectCount();
  for (float p = 25; p <= 4700; p += 37) list->ScrollTo(p);
  Drag({0, 0}, {0, -250}, 10);
  Frames(120);
  for (float p = 4700; p >= 0; p -= 53) list->ScrollTo(p);
  EXPECT_EQ(list->CreatedCount(), made);
  EXPECT_EQ(detail::World::ObjectCount(), objects);

  // Each row in view shows its own data at its own place.
  list->JumpToDataIndex(40, 0.5f, 0.5f);
  for (int i = 38; i <= 42; ++i) {
    GameObject* row = list->CellViewAt(i);
    ASSERT_TRUE(row) << i;
    EXPECT_EQ(row->GetComponent<TextMesh>()->text(), std::to_string(i));
    EXPECT_FLOAT_EQ(row->localPosition().y, -(i * 50 + 25.0f));
  }
  EXPECT_FALSE(list->CellViewAt(30));
  EXPECT_FLOAT_EQ(list->position(), 40 * 50 + 25 - 150);

  // Fewer rows: the view moves back inside and spare rows wait for reuse.
  rows->count = 3;
  list->ReloadData();
  EXPECT_EQ(list->position(), 0);
  EXPECT_EQ(list->ActiveCellCount(), 3);
  EXPECT_EQ(list->RecycledCount(), made - 3);
}

}  // namespace
