/*
 * Fills a reel's cells from shared records: the delegate takes a cell, hands it its record and
 * click callback, then lets it draw the number, while the cell itself reads the selected mark
 * again on each frame.
 */
#include "tools/panels/curve_line_list.h"

#include <fmt/format.h>

#include "engine/text/text.h"
#include "game/lobby/lobby_ui.h"

namespace ZtGame {

void NameItemRenderForList::UpdateData() {
  GetNode().At<Text>("text").SetText(std::to_string(Data->FillId));
  GetNode().At("selected").SetActive(false);
  BindClick(GetNode(), this, [this] { OnSelectCell(Data->FillId); });
}

void NameItemRenderForList::OnFrame() { GetNode().At("selected").SetActive(Data && Data->IsSelected); }

Node& CellReelDelegate::GetCellView(ListView& list, int dataIndex) {
  Node& node = list.TakeCell(CellTemplate);
  node.SetScale(1);
  node.SetName(fmt::format("{}_{}", CellTemplate, dataIndex));
  auto& cell = node.GetOrAdd<NameItemRenderForList>();
  cell.Data = DataSource.at(dataIndex);
  cell.OnSelectCell = OnSelectCell;
  // Comes last because it reads the record assigned above.
  cell.UpdateData();
  return node;
}

}  // namespace ZtGame
