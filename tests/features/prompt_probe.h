// Keeps the text and extra value of every prompt shown, for the feature tests that check what a refusal says.
#pragma once

#include <string>
#include <vector>

#include "engine/base/object.h"
#include "game/core/events/event_payloads.h"

class PromptProbe : public engine::Object {
public:
    std::vector<std::string> texts;
    std::vector<int> kinds;  // the extra value each prompt carried
    Events::EVENT_EXE onEvent(Events::EventInfo& info) {
        if (const auto prompt = Events::payloadOf<Events::ShowPrompt>(info); prompt && prompt->text) {
            texts.push_back(*prompt->text);
            kinds.push_back(prompt->kind);
        }
        return Events::EVENT_EXE_DONE;
    }
};
