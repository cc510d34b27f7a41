#pragma once

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>
#include <string>
#include <vector>

namespace ZtGame {

enum class EProductType { OncePack = 1, RemoveAd, ValuePack, CoinPack, LobbyPack, LimitedActiviyPack };
BOOST_DESCRIBE_ENUM(EProductType, OncePack, RemoveAd, ValuePack, CoinPack, LobbyPack, LimitedActiviyPack)

// A row of "match_tbgoodsconfig".
struct GoodsConfig {
  int CostCoin = 0;
  int Goodtype = 0;  // an EnumGoodType; 6 for pet food
  int Id = 0;
  std::string Image1;
  std::string Image2;  // the common icon
  std::string Image3;
  int Initial = 0;  // what a new player holds; minutes for a timed good
  std::string Key;
  std::string Name;
  int Type = 0;   // kCounted or kTimed
  int Valid = 0;  // map level from which it can be used
  int GoodsRatio = 0;

  static constexpr int kCounted = 1;
  static constexpr int kTimed = 2;
};
BOOST_DESCRIBE_STRUCT(GoodsConfig, (),
                      (CostCoin, Goodtype, Id, Image1, Image2, Image3, Initial, Key, Name, Type, Valid, GoodsRatio))

// One slot of a chest: Num of one of the goods.
struct ChestItem {
  std::vector<int> GoodsIds;
  int Num = 0;
};
BOOST_DESCRIBE_STRUCT(ChestItem, (), (GoodsIds, Num))

// A row of "match_tboceanchestconfig".
struct ChestConfig {
  int AnimationId = 0;
  int Id = 0;
  std::vector<ChestItem> Items;
  std::string Name;
  int Pearlcost = 0;
};
BOOST_DESCRIBE_STRUCT(ChestConfig, (), (AnimationId, Id, Items, Name, Pearlcost))

// A row of "goods_in_googlestore".
struct ShopConig {
  std::string Desc;
  std::string Desckey;
  std::string Iapid;  // the store's product id
  int Id = 0;
  std::string Key;
  std::string Name;
  float Price = 0;
  int Product = 0;
  EProductType Type{};
};
BOOST_DESCRIBE_STRUCT(ShopConig, (), (Desc, Desckey, Iapid, Id, Key, Name, Price, Product, Type))

}  // namespace ZtGame
