/*
 * Lists the shop's members for a visitor. A price sits three levels down: `coinsPurchaseShopDatas`
 * by global stage, `packDatas` by pack, then `price`.
 */
#include "game/content/ShopDataSO.h"

#include "engine/base/RecordVisitor.h"

void CoinsPurchasePackData::Fields(RecordVisitor& field) {
    field("price", price);
}

void CoinsPurchaseShopData::Fields(RecordVisitor& field) {
    field("packDatas", packDatas);
}

void ShopData::Fields(RecordVisitor& field) {
    field("coinsPurchaseShopDatas", coinsPurchaseShopDatas);
}

void ShopDataSO::Fields(RecordVisitor& field) {
    field("shopData", shopData);
}
