// A static database placed from the built content pack into a temporary save folder, with the installed version
// kept in memory; and the same with a fresh model over it.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/assets/files.h"
#include "game/data/model/data_manager.h"
#include "game/data/tables/db_manager.h"
#include "tests/support/folders.h"

class PackDatabase : public testing::Test {
protected:
    void SetUp() override {
        engine::Files::setSearchPaths({packFolder()});
        DBManager::purgeSharedDBManager();
        DBManager::setPlace(place());
    }
    void TearDown() override {
        DBManager::purgeSharedDBManager();
        // The place's callbacks hold this fixture: they must not outlive it.
        DBManager::setPlace(DatabasePlace{});
        engine::Files::setSearchPaths({});
    }

    virtual std::filesystem::path packFolder() const { return contentFolder(); }

    DatabasePlace place() {
        DatabasePlace place;
        place.saveFolder = save.path();
        place.readVersion = [this] { return installedVersion; };
        place.writeVersion = [this](const std::string& version) { installedVersion = version; };
        return place;
    }

    DBManager& database() {
        DBManager* manager = DBManager::getInstance();
        if (!manager) throw std::runtime_error("the static database did not open");
        return *manager;
    }

    TempFolder save;
    std::string installedVersion;
};

// The database with the pack's files found as the game finds them, the high-resolution folder first; a test is
// skipped where no pack was built, and a derived SetUp returns when IsSkipped().
class PackFiles : public PackDatabase {
protected:
    void SetUp() override {
        PackDatabase::SetUp();
        if (!std::filesystem::exists(contentFolder() / "high" / "kx5_gamedata")) GTEST_SKIP() << "no content pack built";
        engine::Files::setSearchPaths({contentFolder() / "high", contentFolder()});
    }
};

// The database open and a model of its own for each test.
class PackModel : public PackDatabase {
protected:
    void SetUp() override {
        PackDatabase::SetUp();
        DataManager::purgeSharedDataManager();
        database();
    }
    void TearDown() override {
        DataManager::purgeSharedDataManager();
        PackDatabase::TearDown();
    }
    DataManager& model() { return *DataManager::getInstance(); }
};
