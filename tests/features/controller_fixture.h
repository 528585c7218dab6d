// A test of one feature's controller over the built pack: the feature registered, a fresh data model, the controller
// at hand, and every screen of it closed after.
#pragma once

#include <gtest/gtest.h>

#include "game/data/model/data_manager.h"
#include "game/ui/screen/tips.h"
#include "game/ui/screen/ui_manager.h"
#include "tests/features/feature_fixture.h"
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

// A controller test whose texts with names and figures are filled by the host, as the desktop's fills them.
template <class Logic, void (*registerFeature)()>
class TextFillingControllerTest : public ControllerTest<Logic, registerFeature> {
public:
    void SetUp() override {
        ControllerTest<Logic, registerFeature>::SetUp();
        engine::Host::install(hostFillingTexts());
    }
    void TearDown() override {
        engine::Host::install(nullptr);
        ControllerTest<Logic, registerFeature>::TearDown();
    }
};
