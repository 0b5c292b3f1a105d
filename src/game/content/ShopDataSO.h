#pragma once

#include <vector>

class RecordVisitor;

/// A pack of coins. How many it holds follows from the price of the next evolution.
struct CoinsPurchasePackData {
    /// Crystals.
    int price = 0;

    void Fields(RecordVisitor& field);
};

struct CoinsPurchaseShopData {
    /// By pack id.
    std::vector<CoinsPurchasePackData> packDatas;

    void Fields(RecordVisitor& field);
};

struct ShopData {
    /// By global stage.
    std::vector<CoinsPurchaseShopData> coinsPurchaseShopDatas;

    void Fields(RecordVisitor& field);
};

/// What the shop charges.
struct ShopDataSO {
    ShopData shopData;

    void Fields(RecordVisitor& field);

    static constexpr int PackCount = 3;
};
