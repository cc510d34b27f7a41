#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/list_view.h"
#include "game/prelude.h"

// The curve viewer's list of lines.
namespace ZtGame {

struct CurveLineInfoCellData {
  int FillId = 0;  // the number of the cell's curve line
  bool IsSelected = false;
};

// The viewer marks the records and the cells follow.
using CurveLineCells = std::vector<std::shared_ptr<CurveLineInfoCellData>>;

// A cell: the label "text", and the mark "selected".
class NameItemRenderForList : public Component {
 public:
  void UpdateData();

  std::shared_ptr<const CurveLineInfoCellData> Data;
  std::function<void(int)> OnSelectCell;

 private:
  void OnFrame() override;
};

class CellReelDelegate : public Object, public IListSource {
 public:
  int GetNumberOfCells() override { return static_cast<int>(DataSource.size()); }
  float GetCellViewSize(int) override { return CellSize.y; }
  Node& GetCellView(ListView& list, int dataIndex) override;

  Vec2 CellSize{0};
  std::string CellTemplate;
  CurveLineCells DataSource;
  std::function<void(int)> OnSelectCell;
};

}  // namespace ZtGame
