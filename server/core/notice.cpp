/*
 * Reads the announcement's two texts from the settings table; each falls back to its own default
 * when the lookup gives nothing.
 */
#include "server/core/notice.h"

namespace server {

Notice currentNotice(Storage::Transaction& db) {
    const auto setting = [&](std::string_view key) { return db.text("SELECT value FROM settings WHERE key = ?", key); };
    return {setting("notice_title").value_or("Welcome to Brenmoor"),
            setting("notice_content")
                .value_or("The roads are open again. Gather your heroes and ride out from the town.")};
}

}  // namespace server
