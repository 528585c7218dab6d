// Notification icons by tip type: proposals, flowers and faction requests (up to twenty of each), and plain notices
// (one of each type).
#pragma once

#include <string>

#include "game/data/model/record.h"

class BaseTipItem : public engine::Object {
    DATA_VALUE(int, TipType, 0)
    DATA_VALUE(int, Index, 0)
    DATA_VALUE(int, Time, 0)
    DATA_VALUE(std::string, SequenceName, {})

public:
    // Takes over the type and index alone; time and sequence name are left as they are. The
    // overrides call this first and then add their own fields when the other tip is of their
    // class.
    virtual void updateItem(const BaseTipItem& other) {
        setTipType(other.getTipType());
        setIndex(other.getIndex());
    }
};

class CommonTipItem : public BaseTipItem {
public:
    static CommonTipItem* create() { return engine::create<CommonTipItem>(); }
};

class MarriageTipItem : public BaseTipItem {
    DATA_VALUE(int, PlayerID, 0)
    DATA_VALUE(int, Icon, 0)
    DATA_VALUE(std::string, PlayerName, {})
    DATA_VALUE(int, Level, 0)
    DATA_VALUE(std::string, BHName, {})
    DATA_VALUE(int, MenPai, 0)
    DATA_VALUE(int, PropID, 0)
    DATA_VALUE(int, SkillID_1, 0)
    DATA_VALUE(int, PropID_1, 0)
    DATA_VALUE(int, SkillID_2, 0)
    DATA_VALUE(int, PropID_2, 0)

public:
    static MarriageTipItem* create() { return engine::create<MarriageTipItem>(); }
    void updateItem(const BaseTipItem& other) override;
};

class FlowerTipItem : public BaseTipItem {
    DATA_VALUE(int, PlayerID, 0)
    DATA_VALUE(std::string, PlayerName, {})
    DATA_VALUE(int, Count, 0)
    DATA_VALUE(int, Favor, 0)

public:
    static FlowerTipItem* create() { return engine::create<FlowerTipItem>(); }
    void updateItem(const BaseTipItem& other) override;
};

// Player and head ids start at -1 here, not 0 as the ids of the other tips do, so an item not yet
// filled differs from one holding id 0.
class FactionApplyJoinTipItem : public BaseTipItem {
    DATA_VALUE(int, PlayerID, -1)
    DATA_VALUE(std::string, PlayerName, {})
    DATA_VALUE(int, PlayerLv, 0)
    DATA_VALUE(int, PlayerJob, 0)
    DATA_VALUE(int, PlayerHeadID, -1)
    DATA_VALUE(std::string, Shentong, {})

public:
    static FactionApplyJoinTipItem* create() { return engine::create<FactionApplyJoinTipItem>(); }
    void updateItem(const BaseTipItem& other) override;
};

class TipIconFactory : public engine::Object {
public:
    static TipIconFactory* create() { return engine::create<TipIconFactory>(); }

    // Stores a new object or refreshes a held one and never keeps the argument itself. The
    // argument should be of the class that belongs to its type, otherwise the stored tip has
    // default values in its own fields.
    void addTipIconToDict(const BaseTipItem& tip);
    BaseTipItem* getTipIcon(int type, int index) const;
    int getItemCountByTipType(int type) const;
    bool removeTipIcon(int type, int index);
    bool removeTipIconByType(int type);
    bool removeAllTipIcon();

    // All types mixed, in order of first arrival; a refreshed notice keeps its place.
    RefList<BaseTipItem> tips;
};
