/*
 * Hands out the social lists by kind and adds up the wire size of their entries.
 */
#include "game/data/model/social_data.h"

#include "game/data/model/data_manager.h"

SocialData* SocialData::getInstance() {
    return DataManager::getInstance()->getSocialData();
}

// Kinds index lists_ directly, which leaves slot 0 unused; a kind outside 1 to 5 gives null.
std::map<int, Ref<engine::Object>>* SocialData::getSocialDataWithType(int kind) {
    return kind >= 1 && kind <= 5 ? &lists_[static_cast<std::size_t>(kind)] : nullptr;
}

int SocialData::socialSize(int kind) const {
    int size = 0;
    for (const auto& [id, entry] : lists_[static_cast<std::size_t>(kind)]) {
        if (const auto* social = dynamic_cast<const SocialBaseData*>(entry.get())) size += social->getDataSize();
    }
    return size;
}

// SearchData is no SocialBaseData, so the cast in socialSize() would count none of these.
int SocialData::getSearchDictlen() const {
    int size = 0;
    for (const auto& [id, entry] : lists_[5]) {
        if (const auto* found = dynamic_cast<const SearchData*>(entry.get())) size += found->getDataSize();
    }
    return size;
}
