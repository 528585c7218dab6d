// A save folder and a writable folder of a test's own, with an empty store of resource settings; all put back after.
#pragma once

#include <filesystem>

#include "engine/assets/files.h"
#include "game/core/host/device.h"
#include "game/core/storage/files.h"
#include "game/core/storage/res_config.h"
#include "tests/support/folders.h"

struct TestSaveFolders {
    TestSaveFolders() {
        Utils::m_strSDcardPath = storage.path().string() + "/";
        Utils::m_strPackageName = "org.example.game";
        engine::Files::setWritablePath(writable.path());
        PlistHandler::deletePlistContent();
    }
    TestSaveFolders(const TestSaveFolders&) = delete;
    ~TestSaveFolders() {
        PlistHandler::deletePlistContent();
        engine::Files::setWritablePath({});
        Utils::m_strSDcardPath.clear();
    }
    std::filesystem::path save() const { return Utils::getSaveFilePath(); }

    TempFolder storage, writable;
};
