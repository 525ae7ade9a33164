/*
 * Places objects one after another along an axis and keeps the resulting length for Extent.
 * Setters lay out again at once, so the length matches the new settings. ListLayout works from its
 * own item list, while GridLayout reads its object's children anew on each pass.
 */
#include "platform/toolkit/Layout.h"

#include <algorithm>

namespace engine {

void ListLayout::SetAxis(Axis a) {
  axis_ = a;
  Reposition();
}
void ListLayout::SetSpacing(float s) {
  spacing_ = s;
  Reposition();
}
void ListLayout::SetPadding(float start, float end) {
  padStart_ = start;
  padEnd_ = end;
  Reposition();
}

void ListLayout::Add(GameObject* item, float length) {
  if (!item) return;
  item->SetParent(gameObject(), false);
  items_.push_back({item, std::max(0.0f, length)});
  Reposition();
}

void ListLayout::Clear(bool destroy) {
  if (destroy)
    for (auto& it : items_)
      if (GameObject* o = it.obj.get()) GameObject::Destroy(o);
  items_.clear();
  Reposition();
}

int ListLayout::Count() const {
  return static_cast<int>(std::count_if(items_.begin(), items_.end(), [](const Item& i) { return bool(i.obj); }));
}

GameObject* ListLayout::ItemAt(int i) const {
  // The index counts down only on items that still exist, so destroyed ones leave no holes in the
  // numbering.
  for (auto& it : items_)
    if (it.obj && i-- == 0) return it.obj.get();
  return nullptr;
}

void ListLayout::Reposition() {
  std::erase_if(items_, [](const Item& i) { return !i.obj; });
  // With start padding 10, spacing 5 and lengths 40 and 20, the middles fall at 30 and 65 and the
  // extent is 75 plus the end padding.
  float at = padStart_;
  for (auto& it : items_) {
    GameObject* o = it.obj.get();
    Vec3 p = o->localPosition();
    float mid = at + it.length / 2;
    if (axis_ == Axis::Vertical) o->SetLocalPosition({p.x, -mid, p.z});
    else o->SetLocalPosition({mid, p.y, p.z});
    at += it.length + spacing_;
  }
  // The last item has no gap after it; an empty list never added one.
  if (!items_.empty()) at -= spacing_;
  extent_ = at + padEnd_;
}

void GridLayout::SetAxis(Axis a) {
  axis_ = a;
  Reposition();
}
void GridLayout::SetColumns(int n) {
  // Reposition divides by the column count, so zero must not get through.
  columns_ = std::max(1, n);
  Reposition();
}
void GridLayout::SetCellSize(Vec2 c) {
  cell_ = c;
  Reposition();
}
void GridLayout::SetSpacing(Vec2 s) {
  spacing_ = s;
  Reposition();
}

void GridLayout::Reposition() {
  if (!gameObject()) return;
  int n = 0;
  bool vertical = axis_ == Axis::Vertical;
  // Across the axis the grid is centred on the origin.
  float across = vertical ? cell_.x : cell_.y, along = vertical ? cell_.y : cell_.x;
  float gapAcross = vertical ? spacing_.x : spacing_.y, gapAlong = vertical ? spacing_.y : spacing_.x;
  float width = columns_ * across + (columns_ - 1) * gapAcross;
  for (GameObject* c : gameObject()->children()) {
    // Inactive children take no cell. Switching one on or off closes or opens the gap only at the
    // next Reposition.
    if (!c->activeSelf()) continue;
    int line = n / columns_, slot = n % columns_;
    // Three cells of 100 with gaps of 10 make a width of 320, so the slots sit at -110, 0 and 110.
    float a = -width / 2 + slot * (across + gapAcross) + across / 2;
    float b = line * (along + gapAlong) + along / 2;
    Vec3 p = c->localPosition();
    if (vertical) c->SetLocalPosition({a, -b, p.z});
    else c->SetLocalPosition({b, -a, p.z});
    ++n;
  }
  // Rounds up: 7 children in 3 columns need 3 lines.
  int lines = (n + columns_ - 1) / columns_;
  extent_ = lines == 0 ? 0 : lines * along + (lines - 1) * gapAlong;
}

}  // namespace engine
