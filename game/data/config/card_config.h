#pragma once

#include <boost/describe/class.hpp>
#include <string>

namespace ZtGame {

// A row of "card_collectable".
struct CardCollectableItemCfg {
  int Id = 0;
  std::string CardId;  // ends in "_" and the card's goods id
  std::string ThemeId;
  int IsGoldCard = 0;
};
BOOST_DESCRIBE_STRUCT(CardCollectableItemCfg, (), (Id, CardId, ThemeId, IsGoldCard))

// A row of "card_theme".
struct CardThemeItemCfg {
  int Id = 0;
  std::string ThemeId;
  std::string ThemeImg;
};
BOOST_DESCRIBE_STRUCT(CardThemeItemCfg, (), (Id, ThemeId, ThemeImg))

// A card and the number of its picture.
struct CardCollection {
  int Id = 0;
  int ImgName = 0;
};
BOOST_DESCRIBE_STRUCT(CardCollection, (), (Id, ImgName))

}  // namespace ZtGame
