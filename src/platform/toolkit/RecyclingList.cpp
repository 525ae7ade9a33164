/*
 * Turns a scroll position into the set of row objects that should exist. ReloadData asks the
 * source for all sizes and builds the start offsets; Refresh then compares them with the view,
 * returns rows that left to a pool per identifier, and asks the source for those that came in. The
 * source usually calls back into GetCellView, which takes from that pool before making anything.
 */
#include "platform/toolkit/RecyclingList.h"

#include <algorithm>

#include "platform/base/Log.h"
#include "platform/core/Templates.h"

namespace engine {

void RecyclingList::Awake() {
  ScrollArea::Awake();
  // Every change of position refreshes the rows through this listener.
  AddOnValueChanged([this](float) { Refresh(); });
}

void RecyclingList::SetSource(RecyclingListSource* source) {
  source_ = source;
  auto* comp = dynamic_cast<Component*>(source);
  // A source that isn't a component has no life token, so its owner must replace it here before it
  // goes away.
  sourceLife_ = comp ? comp->lifeToken() : nullptr;
}

RecyclingListSource* RecyclingList::source() const {
  if (sourceLife_ && !sourceLife_->alive) return nullptr;
  return source_;
}

void RecyclingList::SetPadding(float start, float end) {
  padStart_ = start;
  padEnd_ = end;
}

GameObject* RecyclingList::GetCellView(std::string_view templatePath) {
  std::string path(templatePath);
  return GetCellView(path, [path](GameObject* parent) { return Templates::Instantiate(path, parent); });
}

GameObject* RecyclingList::GetCellView(std::string_view identifier, const Factory& make) {
  std::string id(identifier);
  auto& free = recycled_[id];
  // Rows destroyed while they lay in the pool are dropped on the way to a usable one.
  while (!free.empty()) {
    GameObject* o = free.back().get();
    free.pop_back();
    if (o) {
      o->SetActive(true);
      return o;
    }
  }
  GameObject* o = make ? make(content()) : nullptr;
  if (!o) {
    Log::WarnOnce("recycling-list:" + id, "recycling list: no row could be made for \"" + id + "\"");
    return nullptr;
  }
  ++created_;
  // Refresh looks the identifier up here to know which pool the row returns to.
  ids_[o] = id;
  return o;
}

int RecyclingList::RecycledCount() const {
  int n = 0;
  for (auto& [id, v] : recycled_)
    for (auto& r : v) n += r ? 1 : 0;
  return n;
}

GameObject* RecyclingList::CellViewAt(int dataIndex) const {
  auto it = active_.find(dataIndex);
  return it == active_.end() ? nullptr : it->second.obj.get();
}

float RecyclingList::CellStart(int dataIndex) const {
  if (dataIndex < 0 || dataIndex >= NumberOfCells()) return 0;
  return starts_[dataIndex];
}

void RecyclingList::Recycle(Row row) {
  GameObject* o = row.obj.get();
  if (!o) return;
  o->SetActive(false);
  recycled_[row.id].push_back(o);
}

void RecyclingList::ReloadData() {
  // Returning the rows first lets the refill below reuse them.
  for (auto& [i, row] : active_) Recycle(row);
  active_.clear();
  sizes_.clear();
  starts_.clear();
  RecyclingListSource* src = source();
  int n = src ? std::max(0, src->GetNumberOfCells(*this)) : 0;
  float at = padStart_;
  for (int i = 0; i < n; ++i) {
    // Negative sizes become 0, as the start offsets should not run backwards.
    float s = std::max(0.0f, src->GetCellViewSize(*this, i));
    sizes_.push_back(s);
    starts_.push_back(at);
    at += s + (i + 1 < n ? spacing_ : 0);
  }
  // This may move the position and so refresh at once, which is why both arrays are filled before
  // it.
  SetContentLength(at + padEnd_);
  ScrollTo(std::clamp(position(), 0.0f, MaxPosition()));
  // Needed even after ScrollTo, because an unchanged position notifies no listener.
  Refresh();
}

void RecyclingList::JumpToDataIndex(int dataIndex, float scrollerOffset, float cellOffset, bool useSpacing,
                                    float duration) {
  if (NumberOfCells() == 0) return;
  dataIndex = std::clamp(dataIndex, 0, NumberOfCells() - 1);
  float start = starts_[dataIndex], len = sizes_[dataIndex];
  if (useSpacing) {
    // Half the gap on either side counts as part of the row: a start of 100 with spacing 10
    // becomes 95.
    start -= spacing_ / 2;
    len += spacing_;
  }
  ScrollTo(start + cellOffset * len - scrollerOffset * ViewLength(), duration);
  Refresh();
}

void RecyclingList::Refresh() {
  RecyclingListSource* src = source();
  // A source that scrolls the list while filling a row would come back in here and change active_
  // in the middle of the work; the flag stops that.
  if (refreshing_ || !src || !content()) return;
  refreshing_ = true;
  float lo = position() - lookAhead_, hi = position() + ViewLength() + lookAhead_;
  auto inView = [&](int i) { return starts_[i] + sizes_[i] > lo && starts_[i] < hi; };
  // Rows that left the view go back first, so the new ones can reuse them.
  for (auto it = active_.begin(); it != active_.end();) {
    // The count is checked first because inView indexes the arrays.
    if (it->first >= NumberOfCells() || !inView(it->first) || !it->second.obj) {
      Recycle(it->second);
      it = active_.erase(it);
    } else {
      ++it;
    }
  }
  // Finds the first row starting after lo; the one before it may still reach into view. With
  // starts 0, 50, 100 and lo 70 the loop begins at row 1.
  auto first = std::upper_bound(starts_.begin(), starts_.end(), lo) - starts_.begin();
  for (int i = std::max<int>(0, static_cast<int>(first) - 1); i < NumberOfCells() && starts_[i] < hi; ++i) {
    if (!inView(i) || active_.count(i)) continue;
    GameObject* row = src->GetCellView(*this, i, i);
    // A row the source couldn't supply isn't recorded, so the next refresh asks for it again.
    if (!row) continue;
    if (row->parent() != content()) row->SetParent(content(), false);
    Vec3 p = row->localPosition();
    float mid = starts_[i] + sizes_[i] / 2;
    row->SetLocalPosition(axis() == Axis::Vertical ? Vec3{p.x, -mid, p.z} : Vec3{mid, p.y, p.z});
    auto id = ids_.find(row);
    active_[i] = Row{row, id == ids_.end() ? std::string() : id->second};
  }
  refreshing_ = false;
}

}  // namespace engine
