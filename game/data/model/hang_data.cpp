/*
 * Parses the text of collected goods into two lists that match index by index.
 */
#include "game/data/model/hang_data.h"

#include "game/data/model/text_split.h"

void HangData::setGoodStr(const std::string& text) {
    // Read before the lists are cleared, because the old count is needed for the comparison below.
    const std::size_t before = goodsIds.size();
    goodsIds.clear();
    goodsAmounts.clear();
    const std::vector<std::string> entries = splitText(text, ',');
    for (const std::string& entry : entries) {
        const std::vector<std::string> parts = splitText(entry, '#');
        if (parts.size() < 2) continue;
        goodsIds.push_back(textNumber(parts[0]));
        goodsAmounts.push_back(textNumber(parts[1]));
    }
    setShowGoodIdTips(before < entries.size());
}
