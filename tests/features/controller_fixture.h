// A test of one feature's controller over the built pack: the feature registered, a fresh data model, the controller
// at hand, and every screen of it closed after.
#pragma once

#include <gtest/gtest.h>

#include "game/data/model/data_manager.h"
#include "game/ui/screen/tips.h"
#include "game/ui/screen/ui_manager.h"
#include "tests/ui/pack_fixture.h"

template <class Logic, void (*registerFeature)()>
class ControllerTest : public PackTest {
public:
    void SetUp() override {
        PackTest::SetUp();
        DataManager::purgeSharedDataManager();
        UIManager::clearLogicList();
        registerFeature();
        logic = UIManager::getInstance()->logic<Logic>();
        ASSERT_NE(logic, nullptr);
    }
    void TearDown() override {
        if (logic) logic->deleteUI();
        UITipsWaiting::hideUI();
        logic = nullptr;
        UIManager::clearLogicList();
        DataManager::purgeSharedDataManager();
        PackTest::TearDown();
    }

    Logic* logic = nullptr;
};
