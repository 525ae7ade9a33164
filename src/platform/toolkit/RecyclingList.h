#pragma once
// A scroll list that keeps only the rows in view (plus a look-ahead) as
// objects and reuses rows that scroll out for the rows that scroll in. The
// rows come from a data source, which asks the list for a recycled or new
// row of a template and fills it for its data index.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/toolkit/ScrollArea.h"

namespace engine {

class RecyclingList;

class RecyclingListSource {
 public:
  virtual ~RecyclingListSource() = default;
  virtual int GetNumberOfCells(RecyclingList& list) = 0;
  // Length of row dataIndex along the list's axis.
  virtual float GetCellViewSize(RecyclingList& list, int dataIndex) = 0;
  // The filled row for dataIndex, normally from list.GetCellView(...).
  virtual GameObject* GetCellView(RecyclingList& list, int dataIndex, int cellIndex) = 0;
};

class RecyclingList : public ScrollArea {
 public:
  using Factory = std::function<GameObject*(GameObject* parent)>;

  RecyclingList() = default;
  explicit RecyclingList(Vec2 viewport, Axis axis = Axis::Vertical) : ScrollArea(viewport, axis) {}

  // A source that is a component is forgotten when it is destroyed.
  void SetSource(RecyclingListSource* source);
  RecyclingListSource* source() const;

  void SetSpacing(float s) { spacing_ = s; }
  float spacing() const { return spacing_; }
  void SetPadding(float start, float end);
  // Rows this far beyond the view are kept too (smoother flicks).
  void SetLookAhead(float units) { lookAhead_ = units; }

  // A recycled row made from this template path, or a new one.
  GameObject* GetCellView(std::string_view templatePath);
  // The same with rows made by a factory, recycled under the identifier.
  GameObject* GetCellView(std::string_view identifier, const Factory& make);

  // Asks the source again for the count and sizes and refills the view,
  // keeping the scroll position where it still fits.
  void ReloadData();
  // Puts the point cellOffset (0 start, 1 end) of row dataIndex at the point
  // scrollerOffset (0 start, 1 end) of the view; duration 0 jumps.
  void JumpToDataIndex(int dataIndex, float scrollerOffset = 0, float cellOffset = 0, bool useSpacing = true,
                       float duration = 0);

  int NumberOfCells() const { return static_cast<int>(sizes_.size()); }
  // The row showing dataIndex, or null when it is not in view.
  GameObject* CellViewAt(int dataIndex) const;
  int ActiveCellCount() const { return static_cast<int>(active_.size()); }
  int RecycledCount() const;
  // Rows ever made by this list.
  int CreatedCount() const { return created_; }
  float CellStart(int dataIndex) const;

  void Awake() override;

 private:
  struct Row {
    ObjectRef obj;
    std::string id;
  };
  void Refresh();
  void Recycle(Row row);

  RecyclingListSource* source_ = nullptr;
  std::shared_ptr<detail::LifeToken> sourceLife_;
  float spacing_ = 0, padStart_ = 0, padEnd_ = 0, lookAhead_ = 0;
  std::vector<float> sizes_, starts_;
  std::unordered_map<int, Row> active_;
  std::unordered_map<std::string, std::vector<ObjectRef>> recycled_;
  std::unordered_map<GameObject*, std::string> ids_;
  int created_ = 0;
  bool refreshing_ = false;
};

}  // namespace engine
