#pragma once

#include "game/levelgen/fill_request.h"
#include "game/levelgen/handle_tile_fill_data.h"
#include "game/levelgen/handle_tile_fill_data_new.h"
#include "game/levelgen/rules/adaptive_faces.h"
#include "game/levelgen/rules/deal.h"
#include "game/levelgen/rules/layout.h"

namespace ZtGame {

// All that a board asks of level generation; each board hub has one.
class LevelDealer {
 public:
  LevelDealer();

  // The layout of a fill id, from the game type's folder. Throws `ContentError` when it is missing or has no tiles.
  static PTileMap ReadLayout(TileGameType gameType, int fillId);

  // Deals the stage by the fill that the request's fill id selects, and records and reports the seed.
  Deal Fill(const PTilePart& part, const FillRequest& request);
  // The classic and the challenge fill, whatever the fill id.
  Deal NewFillFunction(const PTilePart& part, const FillRequest& request) {
    return handleTileFillDataNew.TileFillFunction(part, request);
  }
  Deal OldFillFunction(const PTilePart& part, const FillRequest& request) {
    return handleTileFillData.TileFillFunction(part, request);
  }

  // The classic fill, the challenge fill, and the choice of faces for tiles that leave a shell.
  HandleTileFillDataNew handleTileFillDataNew;
  HandleTileFillData handleTileFillData;
  HandleDynamicDifficulty handleDynamicDifficulty;
};

// The fill of explore fill ids, which no seed decides.
namespace HandleTileFillDataExplore {
Deal TileFillFunction(const PTilePart& part, int reduction);
}

// The fill of triple fill ids, whose kinds come from the table "tt_list".
namespace HandleTileFillDataTriple {
Deal TileFillFunction(const PTilePart& part, int fillId, int levelGrade);
}

}  // namespace ZtGame
