#pragma once
// The friends of the game data as the rows of a recycling list, ranked by
// stage level, then stars (equal friends share a rank). The map's friend
// boards list them so: rows are made only for the friends in view and
// reused as the list scrolls, so thousands of friends cost what a
// screenful does.
#include <functional>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/toolkit/RecyclingList.h"

class WorldMap_Friend_slot;

class FriendRankRows : public engine::RecyclingListSource {
 public:
  // One row's place along the list.
  static constexpr float ItemLength = 98;

  std::function<WorldMap_Friend_slot*(engine::GameObject* parent)> Prefab_Friend_slot;

  // Friends listed, and the rows made for those in view.
  int RowCount() const { return static_cast<int>(ranks_.size()); }
  std::vector<WorldMap_Friend_slot*> ShownRows() const;

  int GetNumberOfCells(engine::RecyclingList& list) override;
  float GetCellViewSize(engine::RecyclingList& list, int dataIndex) override;
  engine::GameObject* GetCellView(engine::RecyclingList& list, int dataIndex, int cellIndex) override;

 protected:
  // The list the rows go to.
  virtual engine::RecyclingList* Rows() const = 0;
  // Ranks the tree's friends afresh and refills the list; none without a
  // friends array.
  void RankFriends();
  // No rows.
  void EmptyRows();

 private:
  std::vector<int> ranks_;  // of the tree's friends, in their order
};
