/*
 * Keeps a weak reference to the newest board's callback in a singleton. Each new reporter replaces
 * it, and Current() calls it for fresh facts, or returns nothing once no reporter holds it.
 */
#include "game/online/telemetry/board_reporter.h"

#include "engine/core/singleton.h"

namespace ZtGame {
namespace {

struct NewestBoard : engine::Singleton<NewestBoard> {
  std::weak_ptr<std::function<BoardFacts()>> describe;
};

}  // namespace

BoardReporter::BoardReporter(std::function<BoardFacts()> describe)
    : describe_(std::make_shared<std::function<BoardFacts()>>(std::move(describe))) {
  NewestBoard::Instance().describe = describe_;
}

std::optional<BoardFacts> BoardReporter::Current() {
  const auto describe = NewestBoard::Instance().describe.lock();
  return describe ? std::optional((*describe)()) : std::nullopt;
}

}  // namespace ZtGame
