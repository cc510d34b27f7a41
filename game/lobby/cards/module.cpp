/*
 * Adds two developer screens that fill the card collection from the config table, one with some of
 * the first cards and one with the whole book, which it then opens.
 */
#include "game/lobby/cards/module.h"

#include "framework/ui/dialogs/popup_mgr.h"
#include "game/app/dev_screens.h"
#include "game/data/cards/card_collection_data_manager.h"
#include "game/data/cards/card_rules.h"
#include "game/data/config/card_config.h"
#include "game/data/config/configs.h"
#include "game/data/config/table_rows.h"
#include "game/lobby/cards/dialog_card_collection.h"

namespace ZtGame {
namespace {

// Collects every `step`th card of the table's first `count`.
void Collect(std::size_t count, std::size_t step) {
  // The count is capped at the table's size, so SIZE_MAX means the whole table. The step must not
  // be zero, or the loop would not end. Collect(16, 2) takes the indices 0, 2 and so on up to 14.
  const auto cards = TableRows<CardCollectableItemCfg>(Configs::CARD_COLLECTABLE_CFG);
  for (std::size_t i = 0; i < std::min(count, cards.size()); i += step)
    CardCollectionDataManager::Instance().CollectionCard(CardRules::CardIdOf(cards[i]));
}

// Makes the same two calls in the same order as the dialog's OpenBook, so the book has been
// through them once before it is shown.
void PrepareCompleteBook() {
  Collect(SIZE_MAX, 1);
  CardCollectionDataManager::Instance().GetCollectionUIData();
  CardCollectionDataManager::Instance().OpenCollectionDialog();
}

void OpenBook() { PopupMgr::Instance().Open<DialogCardCollection>(); }

}  // namespace

void RegisterCardBook() {
  DevScreens& screens = DevScreens::Instance();
  screens.Add({.Name = "home-new-cards", .Prepare = [] { Collect(16, 2); }});
  screens.Add({.Name = "cards-complete", .Prepare = PrepareCompleteBook, .Open = OpenBook});
}

}  // namespace ZtGame
