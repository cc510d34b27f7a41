#pragma once

#include <functional>
#include <glm/vec2.hpp>
#include <vector>

#include "game/data/ids/enums.h"
#include "game/data/messages.h"
#include "schemas/VozozIzadAI.pb.h"

namespace ZtGame {

// A board at one moment, as far as a snapshot describes it.
struct BoardPicture {
  struct Tile {
    int number = 0;
    int face = 0;
    int order = 0;  // Higher is drawn nearer the front.
    glm::vec2 relativePos{};
    std::vector<int> upTiles;  // The numbers of the tiles lying on it, and of those that it lies on.
    std::vector<int> downTiles;
    bool heldBySquid = false;
  };

  TileGameType gameType = TileGameType::Normal;
  int levelId = 0;
  float difficulty = 0;
  float totalProgress = 0;
  int waitingShells = 0;
  std::vector<Tile> tiles;     // Those still on the board, in the board's order.
  std::vector<int> slotFaces;  // Without the tiles that are still flying in.
};

// Records what the player could see and take at each move of a map level, and sends the series to the AI service.
class HandleUserActionToAI {
 public:
  explicit HandleUserActionToAI(std::function<BoardPicture()> board) : board_(std::move(board)) {}

  // Takes the first snapshot, or silences the recorder for a level that is not reported.
  void GameStartData();
  // Takes a snapshot; `a` is the number of the tapped tile.
  void HandleTileData(bool done, int reward, bool finish, int a);
  // Short wins and early losses are not sent.
  void SendMTUserBehavior(bool isSuccess);

  const MTUserBehaviorRequest& Request() const { return request_; }

 private:
  std::function<BoardPicture()> board_;
  MTUserBehaviorRequest request_;
  bool silent_ = false;
};

}  // namespace ZtGame
