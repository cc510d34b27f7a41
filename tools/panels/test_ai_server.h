#pragma once

#include "engine/scene/component.h"
#include "engine/task/task.h"
#include "game/prelude.h"

namespace ZtGame {

class AILearningClient;

// Tries the AI service by hand. It gives the game a test identity and the server "dev.ai_host" for the rest of the run.
class TestAIServer : public Component {
 public:
  // Sends a large made-up behaviour record.
  void OnUploadAction();
  // Sends a fixed difficulty query.
  void OnGetAIData();

 private:
  void OnFirstFrame() override;
  void OnFrame() override;
  // Moves the game's one link, which may already be open, to the test server.
  Task<> Reconnect();

  Ref<AILearningClient> _AILearningClient;
};

}  // namespace ZtGame
