/*
 * Supplies what differs between the modes of the save-the-fish levels: the templates, the scene
 * component, the items and the points they fly to. MakeSaveFishFeature picks the class from the
 * level's row, and SaveFishBase then calls its overrides as the level is built and keys arrive.
 * The bottle mode also listens for an event that brings multipliers, and keeps these until the
 * bottles are counted.
 */
#include "game/play/features/fish/save_fish_features.h"

#include "engine/core/log.h"
#include "engine/particles/particle_system.h"
#include "framework/events/zt_event_center.h"
#include "game/data/map/game_map_data_manager.h"
#include "game/data/zt_event_type.h"
#include "game/levelgen/game_scene_config_mgr.h"
#include "game/play/board/tile_item_manager.h"
#include "game/play/features/fish/fish_items.h"
#include "game/play/features/fish/save_fish_base.h"
#include "game/play/features/fish/save_fish_magic_bottle_node.h"
#include "game/play/features/fish/save_fish_node.h"
#include "game/play/features/fish/save_fish_water_node.h"

namespace ZtGame {
namespace {

constexpr int kWaterMode = 1;
constexpr int kBottleMode = 2;
constexpr float kLockEffectSeconds = 2.5f;

template <class Item>
Item& MakeItem(TileItemManager& hub, std::string_view templateName, const PTileInfo& info) {
  const PTilePart& part = hub.CurrentPart();
  return hub.CreateItemBase<Item>(*hub.tra_tilePar, info, part.layer_minx(), part.layer_miny(), templateName);
}

class SaveFishFeature : public SaveFishBase {
 public:
  explicit SaveFishFeature(const SaveFishKeyConfig& row)
      : SaveFishBase(row, {.scene = "SaveFishRoot", .item = "tileItemsavefish", .icon = "SpecialLevel_Key"}) {}

 private:
  // The scene is a template of its own below the root, whereas the other modes put their component
  // on the root itself.
  FishScene& CreateFishNode(Node& root) override {
    node_ = CreateObject("SaveFishNode", root).GetOrAdd<SaveFishNode>();
    return *node_;
  }

  TileItemHandle& CreateItem(int /*index*/, const PTileInfo& info) override {
    return MakeItem<TileItemHandleSaveFish>(*tileManager, assets_.item, info);
  }

  // Ids start at 1 and the list at 0, so the point of lock 1 stands at index 0.
  std::vector<Vec2> LockPositions() const override {
    return {node_->GetStickGlobalPosWithId(1), node_->GetStickGlobalPosWithId(2), node_->GetStickGlobalPosWithId(3)};
  }

  void OnKeyCounted(int key) override {
    Node& effect = node_->GetStickNode(key).At("LockEffect");
    effect.SetActive(true);
    effect.Require<ParticleSystem>().Play();
    DelayedCall(effect, kLockEffectSeconds, [&effect] { effect.SetActive(false); });
  }

  Ref<SaveFishNode> node_;
};

// The water mode, in which all barrels share one target, the countdown's progress bar.
class SaveFishWaterFeature : public SaveFishBase {
 public:
  explicit SaveFishWaterFeature(const SaveFishKeyConfig& row)
      : SaveFishBase(
            row, {.scene = "SaveFishWaterPool", .item = "tileItemsavewaterfish", .icon = "SpecialLevel_WaterBarrel"}) {}

 private:
  FishScene& CreateFishNode(Node& root) override { return root.GetOrAdd<SaveFishWaterNode>(); }

  TileItemHandle& CreateItem(int /*index*/, const PTileInfo& info) override {
    return MakeItem<TileItemHandleSaveFishWater>(*tileManager, assets_.item, info);
  }

  std::vector<Vec2> LockPositions() const override { return {ima_saveFishProgress->GetNode().WorldPosition()}; }
};

// The bottle mode, in which each bottle multiplies the small fish's strength. The multiplier is
// applied when the bottle is counted, not when its event comes in.
class SaveFishMagicBottleFeature : public SaveFishBase {
 public:
  explicit SaveFishMagicBottleFeature(const SaveFishKeyConfig& row)
      : SaveFishBase(
            row, {.scene = "SaveBigFishRoot", .item = "tileItemsavemagicbottlefish", .icon = "SpecialLevel_Bottle"}) {}

  // The listener ends with the feature, however the level is left.
  void AwakeInit() override {
    SaveFishBase::AwakeInit();
    ZtEventCenter::Instance().AddListener(ZtEventType::E_NOTIFY_FISH_BLOOD, this,
                                          &SaveFishMagicBottleFeature::AddBloodTimes);
  }

  bool InitPage() override {
    saveFishMagicBottleNode->InitData(saveFishKeyConfig.SaveFishBlood, saveFishKeyConfig.BigFishBlood);
    return SaveFishBase::InitPage();
  }

  void GameFished() override {
    SaveFishBase::GameFished();
    ZtEventCenter::Instance().RemoveListeners(this);
  }

 private:
  FishScene& CreateFishNode(Node& root) override {
    saveFishMagicBottleNode = root.GetOrAdd<SaveFishMagicBottleNode>();
    return *saveFishMagicBottleNode;
  }

  TileItemHandle& CreateItem(int index, const PTileInfo& info) override {
    const std::vector<int>& values = saveFishKeyConfig.BottleValueList;
    // A bottle without a value in the row gets 1, which leaves the strength as it is: with two
    // values, the third bottle has index 2 and falls back to 1.
    const bool hasValue = index < std::ssize(values);
    if (!hasValue) Log::Error("save-the-fish row {}: bottle {} has no value", saveFishKeyConfig.LevelId, index + 1);
    auto& bottle = MakeItem<TileItemHandleSaveFishMagicBottle>(*tileManager, assets_.item, info);
    bottle.SetMultiplier(hasValue ? values[index] : 1);
    return bottle;
  }

  std::vector<Vec2> LockPositions() const override { return {saveFishNode->GetStickGlobalPosWithId(0)}; }

  void OnKeyCounted(int key) override {
    // Key 1 takes the first multiplier. With fewer multipliers than keys the last one serves
    // again: for a list of 3 and 2, key 3 takes index min(3, 2) - 1 = 1, which is 2. An empty list
    // leaves the strength alone.
    if (!bloodList.empty()) saveFishMagicBottleNode->UpdateBlood(bloodList[std::min<int>(key, bloodList.size()) - 1]);
  }

  void AddBloodTimes(int times) { bloodList.push_back(times); }

  Ref<SaveFishMagicBottleNode> saveFishMagicBottleNode;
  // The multipliers of the bottles, in the order in which they were freed.
  std::vector<int> bloodList;
};

}  // namespace

std::unique_ptr<IFeatures> MakeSaveFishFeature(const IGameSceneData& level) {
  if (level.GameFeature != EnumGameFeature::SaveFish) return nullptr;
  // The level's id finds its map row, and that row's SaveFishLevelId finds the fish row; a miss at
  // either step ends in the same error.
  const MapGameLevelConfig* mapRow = GameMapDataManager::Instance().GetMapGameLevelConfig(level.IntLevelId());
  const auto* row = mapRow ? GameSceneConfigMgr::Instance().GetSaveFishKeyConfig(mapRow->SaveFishLevelId) : nullptr;
  if (!row) {
    Log::Error("level {} has no save-the-fish row", level.LevelId());
    return nullptr;
  }
  // A challenge is forced to 0, which, like any mode but 1 and 2, falls to the keys. The feature
  // keeps a reference to the row, not a copy.
  switch (level.GameType == TileGameType::Challenge ? 0 : row->SaveMode) {
    case kWaterMode: return std::make_unique<SaveFishWaterFeature>(*row);
    case kBottleMode: return std::make_unique<SaveFishMagicBottleFeature>(*row);
    default: return std::make_unique<SaveFishFeature>(*row);
  }
}

}  // namespace ZtGame
