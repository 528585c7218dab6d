// Item-side records beside the bag: goods by container in four kinds, a descriptive bag item, another player's stall,
// and the elixir recipes of the alchemy furnace with their inputs.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "game/data/model/record.h"

class BaseGoods : public engine::Object {
    DATA_VALUE(int, Id, 0)
    DATA_VALUE(std::int16_t, Index, 0)
    DATA_VALUE(std::uint8_t, Quality, 0)
    DATA_VALUE(std::uint8_t, Binding, 0)
    DATA_VALUE(int, Durability, 0)
    DATA_VALUE(std::uint8_t, Expire, 0)
    DATA_VALUE(int, Count, 0)
    DATA_VALUE(bool, IsEquip, false)

public:
    // The jewel value of a count of goods: gems 20001-20013 and the jewel 30002; 0 for anything else.
    static int getJewelSum(int goodsId, int count);
};

class BoothGoods : public BaseGoods {
    DATA_VALUE(int, Cash, 0)
    DATA_VALUE(int, GameGold, 0)
    DATA_VALUE(int, GoodStrengthCount, 0)
    DATA_VALUE(int, GoodIsFullStar, 0)
};

class StorageGoods : public BaseGoods {
    DATA_VALUE(std::uint8_t, IntensifySuccessCount, 0)
};

class PackageGoods : public BaseGoods {
    DATA_VALUE(std::int16_t, QuickIndex, 0)
    DATA_VALUE(int, CreateTime, -1)
};

class BodyGoods : public BaseGoods {
    DATA_VALUE(int, Count, 1)
    DATA_VALUE(std::uint8_t, IntensifyLevel, 0)
    DATA_VALUE(std::uint8_t, FullStar, 0)
    DATA_VALUE(std::uint8_t, MaxNewGems, 0)
    DATA_VALUE(std::uint8_t, IntensifyCount, 0)
    DATA_VALUE(std::uint8_t, Totem, 0)
    DATA_VALUE(std::uint8_t, TopGem, 0)
    DATA_VALUE(std::uint8_t, TopLevel, 0)
    DATA_VALUE(std::uint8_t, FullBorn, 0)
};

// Goods by container (GoodsType 1, 2, 3, 4, 7, 8), each keyed by the goods' index in it.
class GoodsData : public engine::Object {
public:
    static GoodsData* create() { return engine::create<GoodsData>(); }
    GoodsData() {
        for (int type : {1, 2, 3, 4, 7, 8}) containers_[type];
    }

    std::map<int, Ref<BaseGoods>>* getGoods(int type);
    void clearGoods(int type);
    void addGoodsToDict(BaseGoods* goods, int type);
    void removeGoodsForIndex(int type, int index);
    void removeGoodsForObejct(int type, const BaseGoods* goods);
    BaseGoods* getEquipPoint(int point);
    BaseGoods* getItem(int index);
    // Unexpired goods of that id in the bag container.
    int getPackageItemNum(int goodsId);

private:
    BaseGoods* find(int type, int index);

    std::map<int, std::map<int, Ref<BaseGoods>>> containers_;
};

class PackageItemData : public engine::Object {
    DATA_VALUE(unsigned, Item, 0)
    DATA_VALUE(unsigned, ItemType, 0)
    DATA_VALUE(std::string, ItemTextureName, {})
    DATA_VALUE(std::string, ItemName, {})
    DATA_VALUE(unsigned, ItemState, 0)
    DATA_VALUE(std::string, ItemDetails, {})
    DATA_VALUE(unsigned, UseLevel, 0)
    DATA_VALUE(unsigned, UsedType, 0)
    DATA_VALUE(unsigned, UsedValue, 0)
    DATA_VALUE(unsigned, WearpartType, 0)
    DATA_VALUE(std::string, WearpartString, {})
    DATA_VALUE(unsigned, EquipLevel, 0)
    DATA_VALUE(unsigned, Faction, 0)
    DATA_VALUE(std::string, FactionString, {})
    DATA_VALUE(unsigned, Duraby, 0)
    DATA_VALUE(unsigned, StrongLevel, 0)
    DATA_VALUE(unsigned, BaseAttributeType, 0)
    DATA_VALUE(unsigned, BaseAttributeValue, 0)
    DATA_VALUE(bool, Used, false)
    DATA_VALUE(unsigned, ItemPrice, 0)
    DATA_VALUE(unsigned, ItemTax, 0)

public:
    static PackageItemData* createPackageItemData() { return engine::create<PackageItemData>(); }

    void initNormalData(unsigned type, std::string texture, std::string name, unsigned state, std::string details,
                        unsigned useLevel) {
        setItemTextureName(std::move(texture));
        describe(type, std::move(name), state, std::move(details), useLevel);
    }
    // Keeps the texture name.
    void initBeusedData(unsigned type, std::string name, unsigned state, std::string details, unsigned useLevel,
                        unsigned usedType, unsigned usedValue) {
        describe(type, std::move(name), state, std::move(details), useLevel);
        setUsedType(usedType);
        setUsedValue(usedValue);
    }
    struct Equipment {
        unsigned wearpartType = 0;
        std::string wearpartString;
        unsigned equipLevel = 0, faction = 0;
        std::string factionString;
        unsigned duraby = 0, strongLevel = 0, baseAttributeType = 0, baseAttributeValue = 0;
    };
    // Keeps the texture name.
    void initEquipData(unsigned type, std::string name, unsigned state, std::string details, unsigned useLevel,
                       Equipment equipment) {
        describe(type, std::move(name), state, std::move(details), useLevel);
        setWearpartType(equipment.wearpartType);
        setWearpartString(std::move(equipment.wearpartString));
        setEquipLevel(equipment.equipLevel);
        setFaction(equipment.faction);
        setFactionString(std::move(equipment.factionString));
        setDuraby(equipment.duraby);
        setStrongLevel(equipment.strongLevel);
        setBaseAttributeType(equipment.baseAttributeType);
        setBaseAttributeValue(equipment.baseAttributeValue);
    }

private:
    void describe(unsigned type, std::string name, unsigned state, std::string details, unsigned useLevel) {
        setItemType(type);
        setItemName(std::move(name));
        setItemState(state);
        setItemDetails(std::move(details));
        setUseLevel(useLevel);
    }
};

// A plain goods description.
struct GoodsItem {
    int id = 0;
    std::string name, icon, desc, note;
    std::array<int, 11> values{};
    std::array<std::uint8_t, 8> flags{};
    int grade = 0;
    std::string source, use, extra;
    int price = 0;
};

// Another player's stall.
struct OtherPlayStallListItem : engine::Object {
    int id = 0;
    std::string name;
    int grade = 0;
    std::string title;
    int count = 0;
    std::map<int, Ref<BaseGoods>> goods;
};

struct NetOtherPlayerStallList : engine::Object {
    std::map<int, Ref<OtherPlayStallListItem>> stalls;
    int a = 0, b = 0, c = 0;
};

// One input of an elixir recipe.
struct AlchemyMaterial : engine::Object {
    static AlchemyMaterial* create() { return engine::create<AlchemyMaterial>(); }
    int goodsId = 0;
    int count = 0;
};

// One elixir recipe.
class DangYao : public engine::Object {
    DATA_VALUE(int, Id, -1)
    DATA_VALUE(int, goodId, -1)
    DATA_VALUE(std::string, showName, {})
    DATA_VALUE(int, Probability, 0)
    DATA_VALUE(int, add_exp, 0)

public:
    static DangYao* create() { return engine::create<DangYao>(); }
    void setneedGood(std::string text) { needGoods_ = std::move(text); }
    // The inputs from "id,count" items joined by ";"; items of another shape are skipped.
    RefList<AlchemyMaterial> getNeedgGoods() const;

    // The recipes of the ids ("id,id,..."), in id order.
    static RefList<DangYao> queryDangYao(const std::string& ids);
    // The same recipes grouped by their group key; they need the goods of their group.
    static std::map<int, RefList<DangYao>> queryDangYaoAssort(const std::string& ids);

private:
    std::string needGoods_;
};
