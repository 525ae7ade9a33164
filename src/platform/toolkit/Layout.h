#pragma once
// Layouts for the content of a scroll area (or any parent). Both lay out
// from their object's origin: a vertical layout downward from a top-centre
// origin, a horizontal one rightward from a left-middle origin.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace engine {

enum class Axis { Vertical, Horizontal };

class LayoutGroup : public Component {
 public:
  // Length of the laid-out content along its axis (and across it).
  virtual float Extent() const = 0;
  virtual void Reposition() = 0;
};

// A list of items of fixed lengths, in the order they were added.
class ListLayout : public LayoutGroup {
 public:
  ListLayout() = default;
  explicit ListLayout(Axis axis, float spacing = 0) : axis_(axis), spacing_(spacing) {}

  Axis axis() const { return axis_; }
  void SetAxis(Axis a);
  void SetSpacing(float s);
  void SetPadding(float start, float end);

  // Parents the item here (keeping its local values) and appends it.
  void Add(GameObject* item, float length);
  // Forgets the items; with destroy they are destroyed too.
  void Clear(bool destroy = false);
  int Count() const;
  GameObject* ItemAt(int i) const;

  float Extent() const override { return extent_; }
  void Reposition() override;

 private:
  struct Item {
    ObjectRef obj;
    float length = 0;
  };
  Axis axis_ = Axis::Vertical;
  float spacing_ = 0, padStart_ = 0, padEnd_ = 0;
  std::vector<Item> items_;
  float extent_ = 0;
};

// The active children in rows of `columns` cells (vertical) or columns of
// `columns` cells (horizontal), centred across the axis.
class GridLayout : public LayoutGroup {
 public:
  GridLayout() = default;
  GridLayout(int columns, Vec2 cell, Vec2 spacing = {}) : columns_(columns), cell_(cell), spacing_(spacing) {}

  void SetAxis(Axis a);
  void SetColumns(int n);
  void SetCellSize(Vec2 c);
  void SetSpacing(Vec2 s);

  float Extent() const override { return extent_; }
  void Reposition() override;

  void Start() override { Reposition(); }

 private:
  Axis axis_ = Axis::Vertical;
  int columns_ = 1;
  Vec2 cell_{100, 100};
  Vec2 spacing_;
  float extent_ = 0;
};

}  // namespace engine
