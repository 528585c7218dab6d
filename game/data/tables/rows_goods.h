// Rows of the static tables of goods, equipment and treasures.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>

// One row of "t_goods_model": a goods model.
struct T_GOODMODEL {
    static constexpr std::string_view table = "t_goods_model";

    int id = 0;
    std::string nameI18n;
    std::string name;
    std::string descI18n;
    std::string desc;
    int type = 0;
    int iconId = 0;
    int bind = 0;
    int stack = 0;
    int sale = 0;
    int moneyType = 0;
    int salePrice = 0;
    int grade = 0;
    std::string useDesc;
    int quality = 0;
    int maxCount = 0;
    int occupation = 0;
    int usable = 0;
    int useKind = 0;
    int useValue = 0;
    std::string source;
    int sourceKind = 0;
    int score = 0;

    static auto fields(auto& r) {
        return std::tie(r.id, r.nameI18n, r.name, r.descI18n, r.desc, r.type, r.iconId, r.bind, r.stack, r.sale,
                        r.moneyType, r.salePrice, r.grade, r.useDesc, r.quality, r.maxCount, r.occupation, r.usable,
                        r.useKind, r.useValue, r.source, r.sourceKind, r.score);
    }
};

// One row of "t_equipment": an equipment piece.
struct T_EQUIPMENT {
    static constexpr std::string_view table = "t_equipment";

    int id = 0;
    int goodsId = 0;
    std::string nameI18n;
    std::string name;
    std::string descI18n;
    std::string desc;
    int grade = 0;
    int occupation = 0;
    int bind = 0;
    // The first six part ids of the suit whose "f_suit_id" is this goods id (0 where there are fewer); the loader fills
    // them.
    std::array<int, 6> suitParts{};

    static auto fields(auto& r) {
        return std::tie(r.id, r.goodsId, r.nameI18n, r.name, r.descI18n, r.desc, r.grade, r.occupation, r.bind);
    }
};

// One row of "t_equipment_suit": one part of an equipment suit.
struct T_EQUIPMENTSUIT {
    static constexpr std::string_view table = "t_equipment_suit";

    int id = 0;
    int suitId = 0;
    int partId = 0;

    static auto fields(auto& r) { return std::tie(r.id, r.suitId, r.partId); }
};

// One row of "t_ornament": a treasure kind.
struct T_ORNAMENT {
    static constexpr std::string_view table = "t_ornament";

    int id = 0;
    int type = 0;
    std::string nameI18n;
    std::string name;
    int iconId = 0;
    std::string descI18n;
    std::string desc;
    int exclusiveHero = 0;
    int quality = 0;

    static auto fields(auto& r) {
        return std::tie(r.id, r.type, r.nameI18n, r.name, r.iconId, r.descI18n, r.desc, r.exclusiveHero, r.quality);
    }
};

// One row of "t_ornament_type": a treasure instance type.
struct T_ORNAMENTTYPE {
    static constexpr std::string_view table = "t_ornament_type";

    int ornamentTypeId = 0;
    std::string nameI18n;
    std::string name;
    int iconId = 0;
    std::string desc;
    int openGrade = 0;
    std::string openTime;
    std::string closeTime;
    std::string days;
    std::string rewardText;
    int spCost = 0;
    std::string noteI18n;
    std::string note;
    int order = 0;

    static auto fields(auto& r) {
        return std::tie(r.ornamentTypeId, r.nameI18n, r.name, r.iconId, r.desc, r.openGrade, r.openTime, r.closeTime,
                        r.days, r.rewardText, r.spCost, r.noteI18n, r.note, r.order);
    }
};

// One row of "t_ornament_instance": a timed treasure instance.
struct T_ORNAMENTINSTANCE {
    static constexpr std::string_view table = "t_ornament_instance";

    int id = 0;
    int instanceId = 0;
    std::string nameI18n;
    std::string name;
    int type = 0;
    int grade = 0;
    int index = 0;
    int spCost = 0;

    static auto fields(auto& r) {
        return std::tie(r.id, r.instanceId, r.nameI18n, r.name, r.type, r.grade, r.index, r.spCost);
    }
};

// One row of "t_property_exchange": how one attribute converts into another.
struct T_PROPERTYEXCHANGECONFIG {
    static constexpr std::string_view table = "t_property_exchange";

    int property = 0;
    int from = 0;
    int to = 0;

    static auto fields(auto& r) { return std::tie(r.property, r.from, r.to); }
};

// One row of "t_horse_model": a mount.
struct T_HORSE_MODEL {
    static constexpr std::string_view table = "t_horse_model";

    int id = 0;
    std::string name;
    int iconId = 0;
    int avatarId = 0;
    int value = 0;
    int next = 0;
    std::array<int, 4> goods{};
    int jinjie = 0;

    static auto fields(auto& r) {
        return std::tie(r.id, r.name, r.iconId, r.avatarId, r.value, r.next, r.goods[0], r.goods[1], r.goods[2],
                        r.goods[3], r.jinjie);
    }
};

// One row of "t_fabao": a magic treasure.
struct T_CIMELIA {
    static constexpr std::string_view table = "t_fabao";

    int id = 0;
    std::string name;
    int modelId = 0;
    int level = 0;

    static auto fields(auto& r) { return std::tie(r.id, r.name, r.modelId, r.level); }
};

// One row of "t_lianyaohu_text": a text of the alchemy furnace.
struct T_LIANYAOHU_TEXT {
    static constexpr std::string_view table = "t_lianyaohu_text";

    int id = 0;
    int key = 0;
    std::string text;

    static auto fields(auto& r) { return std::tie(r.id, r.key, r.text); }
};

// One row of "t_lianyaoshi": a level of the alchemy furnace.
struct T_LIANYAOSHI {
    static constexpr std::string_view table = "t_lianyaoshi";

    int id = 0;
    std::string name;
    int needExp = 0;
    int hp = 0;
    int attack = 0;
    int defend = 0;
    int mp = 0;
    int sp = 0;
    int critical = 0;
    int dodge = 0;
    std::string elixirs;

    static auto fields(auto& r) {
        return std::tie(r.id, r.name, r.needExp, r.hp, r.attack, r.defend, r.mp, r.sp, r.critical, r.dodge, r.elixirs);
    }
};

// One row of "t_liandan": an elixir recipe.
struct T_LIANDAN {
    static constexpr std::string_view table = "t_liandan";

    int id = 0;
    int goodsId = 0;
    int group = 0;
    std::string needsOfGroup;
    std::string needs;
    std::string showName;
    int addExp = 0;
    int probability = 0;

    static auto fields(auto& r) {
        return std::tie(r.id, r.goodsId, r.group, r.needsOfGroup, r.needs, r.showName, r.addExp, r.probability);
    }
};
