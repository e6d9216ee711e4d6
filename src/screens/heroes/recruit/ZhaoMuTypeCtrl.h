#pragma once

#include <cstdint>
#include <vector>

#include "model/Drop.h"

namespace PELQ {

class RandomUtil;
struct DictZhaomuZhaomuDropGoodModel;
struct DictZhaomuZhaomuDropItemModel;
struct DictZhaomuZhaomuDropTypeModel;

/// A single draw or ten draws.
enum class ZhaoMuType { CostOne = 0, CostTen = 1 };

/// One recruitment kind and its draws. A draw first tries every item of the kind, each against its own rate, and
/// picks one of those that passed; when none did, it tries the consolation goods the same way until one passes. A
/// ten-draw starts with one item of the kind's guaranteed pool. Every number comes from the given source, in a fixed
/// order: one per item row, one per pick, one per goods row of each goods round.
class ZhaoMuTypeCtrl {
public:
    using ItemRows = std::vector<const DictZhaomuZhaomuDropItemModel*>;
    using GoodRows = std::vector<const DictZhaomuZhaomuDropGoodModel*>;

    /// What a draw gives when no consolation good can ever pass: good "1", ten of them.
    static constexpr int kFallbackGoodNum = 10;

    /// The kind with its rows from the tables.
    explicit ZhaoMuTypeCtrl(const DictZhaomuZhaomuDropTypeModel& model);
    /// The kind with the rows given.
    ZhaoMuTypeCtrl(const DictZhaomuZhaomuDropTypeModel& model, ItemRows items, GoodRows goods);

    std::vector<Drop> GetDrops(ZhaoMuType kind, RandomUtil& random) const;
    Drop GetOneDrop(RandomUtil& random) const;
    /// One item of the guaranteed pool; a kind without one draws an ordinary item instead.
    Drop GetMustOneItem(RandomUtil& random) const;

    int Price(ZhaoMuType kind) const;
    /// The coins a draw of that kind gives beside its items: the setting of that name when it reads as a number,
    /// else the amount kept in the control.
    std::int32_t Coins(ZhaoMuType kind);

    const DictZhaomuZhaomuDropTypeModel* model = nullptr;
    ItemRows dropItems;
    ItemRows mustDropItems;
    GoodRows dropGoods;
    std::vector<Drop> drops;
    std::int32_t CostOneRubyGetTongqian = 270000;
    std::int32_t CostTenRubyGetTongqian = 2500000;

private:
    Drop GetGoodDrop(RandomUtil& random) const;
};

}  // namespace PELQ
