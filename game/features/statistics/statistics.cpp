#include "game/features/statistics/statistics.h"

#include <string>

#include "game/core/diagnostics/assert.h"
#include "game/core/host/util_jni.h"
#include "game/core/text/language.h"
#include "game/ui/screen/ui_manager.h"

namespace {

constexpr auto kDone = Events::EVENT_EXE_DONE;

// A text handed over as a boxed string or as characters; null when there is none.
const std::string* boxed(engine::Object* object) {
    return object ? engine::unbox<std::string>(object) : nullptr;
}

std::string textOf(const char* characters, engine::Object* object) {
    if (characters) return characters;
    const std::string* text = boxed(object);
    return text ? *text : std::string();
}

}  // namespace

Events::EVENT_EXE Statistics::onSetUser(Events::EventInfo& info) {
    if (const Events::EVENTPARAM* p = info.param)
        UtilJNI::setUserId(p->i0, p->i4, p->i8, textOf(p->text192, p->obj192));
    return kDone;
}

Events::EVENT_EXE Statistics::onSetLevel(Events::EventInfo& info) {
    if (info.param) UtilJNI::setLevel(info.param->i0);
    return kDone;
}

Events::EVENT_EXE Statistics::onReward(Events::EventInfo& info) {
    if (const std::string* text = info.param ? boxed(info.param->obj184) : nullptr)
        UtilJNI::onReward(info.param->i0, *text);
    return kDone;
}

Events::EVENT_EXE Statistics::onPurchase(Events::EventInfo& info) {
    if (const std::string* text = info.param ? boxed(info.param->obj180) : nullptr)
        UtilJNI::onPurchase(*text, info.param->i4, static_cast<double>(info.param->i8));
    return kDone;
}

Events::EVENT_EXE Statistics::onUse(Events::EventInfo& info) {
    if (const std::string* text = info.param ? boxed(info.param->obj180) : nullptr)
        UtilJNI::onUse(*text, info.param->i4);
    return kDone;
}

Events::EVENT_EXE Statistics::onBegin(Events::EventInfo& info) {
    if (const std::string* text = info.param ? boxed(info.param->obj180) : nullptr) UtilJNI::onBegin(*text);
    return kDone;
}

Events::EVENT_EXE Statistics::onCompleted(Events::EventInfo& info) {
    if (const std::string* text = info.param ? boxed(info.param->obj180) : nullptr) UtilJNI::onCompleted(*text);
    return kDone;
}

Events::EVENT_EXE Statistics::onFailed(Events::EventInfo& info) {
    // Why a mission failed, by the kind the raiser gives; another kind is not reported.
    static constexpr int kReasons[] = {900531, 900532, 900533};
    const std::string* text = info.param ? boxed(info.param->obj180) : nullptr;
    const int kind = info.param ? info.param->i4 : -1;
    if (text && kind >= 0 && kind < 3) UtilJNI::onFailed(*text, Language::GetText(kReasons[kind]));
    return kDone;
}

Events::EVENT_EXE Statistics::onTrackEvent(Events::EventInfo& info) {
    if (const Events::EVENTPARAM* p = info.param) {
        UtilJNI::setAppsFlyer(p->i0, p->i4, p->i8, textOf(p->text196, p->obj196), p->i12);
    } else {
        MY_ASSERT("pParam", "onEvent: event %d without parameters", info.id);
    }
    return kDone;
}

Events::EVENT_EXE Statistics::onStep(Events::EventInfo& info) {
    if (const Events::EVENTPARAM* p = info.param) {
        UtilJNI::setAppTalkingData(textOf(p->text180, p->obj180));
    } else {
        MY_ASSERT("pParam", "onEvent: event %d without parameters", info.id);
    }
    return kDone;
}

void registerStatisticsFeature() {
    if (!UIManager::hasLogic("Statistics")) UIManager::addLogic<Statistics>("Statistics");
}
