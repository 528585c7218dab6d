/*
 * Cuts the numbered server list into pages of getEachNumber() entries. refreshData() has to run
 * after the lists change, since it raises the page size to at least 1 and decides whether a
 * last-played page shifts the others by one.
 */
#include "game/data/model/server_list_data.h"

#include "game/core/text/language.h"

namespace {

constexpr int kLastPlayed = 900632;
constexpr int kServerRange = 900633;
constexpr int kSingleServer = 900634;

}  // namespace

void ServerListData::refreshData() {
    if (getEachNumber() < 1) setEachNumber(1);
    setIsLast(!lastServers_.empty() && lastServers_.front() >= 1);
    pageNames_.clear();
    if (getIsLast()) pageNames_.push_back(Language::GetText(kLastPlayed));
    const int n = static_cast<int>(servers_.size());
    const int e = getEachNumber();
    // (n - 1) / e rounds toward zero, so an empty list still names one page.
    for (int i = 0; i <= (n - 1) / e; ++i) {
        const int first = i * e + 1;
        // With 5 servers and 2 to a page, the names cover 1 to 2, then 3 to 4, then server 5
        // alone.
        if (n >= e * (i + 1)) {
            pageNames_.push_back(Language::GetText(kServerRange, "%d%d", first, e * (i + 1)));
        } else if (n - i * e < 2) {
            pageNames_.push_back(Language::GetText(kSingleServer, "%d", n));
        } else {
            pageNames_.push_back(Language::GetText(kServerRange, "%d%d", first, n));
        }
    }
}

int ServerListData::getEachServerLen(int page) const {
    const int n = static_cast<int>(servers_.size());
    const int e = getEachNumber();
    // The last page gets the rest: for 5 servers by 2, page 2 has 5 + 2 - 6 = 1.
    if (!getIsLast()) return (page + 1) * e < n ? e : n + e - (page + 1) * e;
    if (page == 0) return static_cast<int>(lastServers_.size());
    return page * e < n ? e : n + e - page * e;
}

ServerItemData* ServerListData::getEachServerItemData(int page, int index) const {
    const int e = getEachNumber();
    if (!getIsLast()) return getServerItemData(page * e + index + 1);
    if (page == 0) {
        // An index outside the last-played list falls back to key 1, the first server.
        const int key = index >= 0 && index < static_cast<int>(lastServers_.size())
                            ? lastServers_[static_cast<std::size_t>(index)]
                            : 1;
        return getServerItemData(key);
    }
    return getServerItemData((page - 1) * e + index + 1);
}
