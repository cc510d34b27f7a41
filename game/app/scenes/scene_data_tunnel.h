#pragma once

#include <concepts>
#include <map>
#include <memory>

#include "engine/core/singleton.h"
#include "game/app/scenes/scene_data.h"

namespace ZtGame {

// Holds one record for each scene. A record stays until it is replaced or cleaned.
class SceneDataTunnel : public engine::Singleton<SceneDataTunnel> {
 public:
  template <std::derived_from<ISceneData> Record>
  void PushData(Record data) {
    const EnumSceneName name = data.Name();
    records_[name] = std::make_shared<Record>(std::move(data));
  }

  // Null when there is no record, or one of another type.
  template <class Record = ISceneData>
  std::shared_ptr<Record> PullData(EnumSceneName name) const {
    const auto found = records_.find(name);
    return found == records_.end() ? nullptr : std::dynamic_pointer_cast<Record>(found->second);
  }

  void CleanData(EnumSceneName name) { records_.erase(name); }

 private:
  std::map<EnumSceneName, std::shared_ptr<ISceneData>> records_;
};

}  // namespace ZtGame
