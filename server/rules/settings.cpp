// The player's settings: music, sound effects and skill names, kept for the role and sent back at every login; and
// the scene notes a client sends as it moves between town and battle, and its farewell when the player quits.
#include "game/protocol/scene.h"
#include "server/core/roles.h"
#include "server/rules/features.h"

namespace server {
namespace {

using namespace Packets;

void settings(Context& context) {
    GCGameSet message;
    message.music = static_cast<std::uint8_t>(Roles::value(context.db, context.link.roleId, "setting_music", 1));
    message.effects = static_cast<std::uint8_t>(Roles::value(context.db, context.link.roleId, "setting_effects", 1));
    message.skillNames = static_cast<std::uint8_t>(Roles::value(context.db, context.link.roleId, "setting_names", 1));
    context.send(message);
}

void saveSettings(Context& context, const CGGameSet& request) {
    // A setting is on only when its byte is 1.
    Roles::setValue(context.db, context.link.roleId, "setting_music", request.music == 1);
    Roles::setValue(context.db, context.link.roleId, "setting_effects", request.effects == 1);
    Roles::setValue(context.db, context.link.roleId, "setting_names", request.skillNames == 1);
}

// A client finished loading a scene: nothing to keep, and nothing to answer.
void intoScene(Context&, const CGIntoScene&) {}

// A client went back to town after a battle; there is nothing to tell it.
void goHome(Context& context, const CGGoHome&) {
    context.send(GCGoHome());
}

// The player confirmed quitting: the client ends, and its link closes with it, which logs the role out.
void farewell(Context&, const CGGameEnd&) {}

}  // namespace

void addSettingsRules(Rules& rules) {
    rules.on<CGGameSet>(Access::Role, saveSettings);
    rules.on<CGIntoScene>(Access::Role, intoScene);
    rules.on<CGGoHome>(Access::Role, goHome);
    rules.on<CGGameEnd>(Access::Role, farewell);
    rules.onEnter(80, settings);
}

}  // namespace server
