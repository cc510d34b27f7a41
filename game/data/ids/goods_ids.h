#pragma once

// The goods that the code knows by id.
namespace ZtGame::GoodsIDs {

inline constexpr int InvalidId = -1;

inline constexpr int CoinId = 1001;
inline constexpr int LifeId = 1002;
inline constexpr int PearlId = 1003;
inline constexpr int EighthSpaceId = 2001;
inline constexpr int MagnetId = 2002;
inline constexpr int MagicHatId = 2003;

// Timed goods, whose quantities are minutes.
inline constexpr int LifeInfiniteId = 1012;
inline constexpr int EighthSpaceInfiniteId = 2011;
inline constexpr int MagnetInfiniteId = 2012;
inline constexpr int MagicHatInfiniteId = 2013;

inline constexpr int GourGlassId = 3001;  // undo
inline constexpr int MagicWandId = 3002;  // match
inline constexpr int MagicGloveId = 3003;
inline constexpr int DiceId = 3004;   // shuffle
inline constexpr int LightId = 3005;  // hint
inline constexpr int AddSlot = 4001;
inline constexpr int NoAd = 5001;
inline constexpr int ReliveLife = 9001;

inline constexpr int InitialChest = 6001;
inline constexpr int WoodenChest = 6002;
inline constexpr int CopperChest = 6003;
inline constexpr int SilverChest = 6004;
inline constexpr int GoldChest = 6005;
inline constexpr int PurpleGoldChest = 6006;
inline constexpr int ChallengeJuniorChest = 7001;
inline constexpr int ChallengeSeniorChest = 7002;
inline constexpr int ChallengeAdvancedChest = 7003;
inline constexpr int DailyContestChest = 8001;

inline constexpr int SaveFishActivityFlag = 10000;   // the heart of the save-the-fish tasks
inline constexpr int CardCollectionStartId = 10000;  // cards begin above it

}  // namespace ZtGame::GoodsIDs
