/*
 * Turns the text of a tapped link into a scene, a cell and an optional character, then walks the
 * player there through installed map hooks. The router keeps the pending step and the target
 * between calls: one pass starts the walk, and the walk-ended hook calls the same method again to
 * finish with the character. Hooks may be left empty, so each is tested before it is called.
 */
#include "game/ui/widgets/link_router.h"

#include <charconv>

#include "engine/base/log.h"
#include "game/data/model/data_manager.h"

namespace {

LinkMapHooks& hooks() {
    static LinkMapHooks installed;
    return installed;
}

// The number in the digits after the first colon at or after `from`; 0 when there is none.
int numberAfterColon(std::string_view text, std::size_t from, std::size_t* end = nullptr) {
    const std::size_t colon = from == std::string_view::npos ? from : text.find(':', from);
    if (colon == std::string_view::npos) return 0;
    // Parsing stops at the first character that is not part of the number. With no digits right
    // after the colon, or a number too large for an int, the result is 0.
    int value = 0;
    const char* first = text.data() + colon + 1;
    const auto [last, error] = std::from_chars(first, text.data() + text.size(), value);
    if (end) *end = static_cast<std::size_t>(last - text.data());
    return error == std::errc() ? value : 0;
}

}  // namespace

// Scene, x and y go by position and their names are not checked; only npc is searched for by name.
// "scene:3,x:12,y:7,npc:5" gives scene 3, cell (12, 7) and character 5, and parts left off the end
// become 0.
LinkTarget parseLink(std::string_view token) {
    LinkTarget link;
    link.scene = numberAfterColon(token, 0);
    const std::size_t first = token.find(',');
    link.x = first == std::string_view::npos ? 0 : numberAfterColon(token, first);
    const std::size_t second = first == std::string_view::npos ? first : token.find(',', first + 1);
    link.y = second == std::string_view::npos ? 0 : numberAfterColon(token, second);
    const std::size_t npc = second == std::string_view::npos ? second : token.find("npc", second);
    link.npc = npc == std::string_view::npos ? 0 : numberAfterColon(token, npc);
    return link;
}

CustomLabelLinkManage* CustomLabelLinkManage::getInstance() {
    static engine::Ref<CustomLabelLinkManage> router = engine::makeRef<CustomLabelLinkManage>();
    return router;
}

void CustomLabelLinkManage::setMapHooks(LinkMapHooks installed) {
    hooks() = std::move(installed);
}

void CustomLabelLinkManage::linkHandler(engine::Object* content) {
    if (const std::string* text = engine::unbox<std::string>(content)) linkHandler(std::string_view(*text));
}

void CustomLabelLinkManage::linkHandler(std::string_view content) {
    engine::Log::info("linkHandler****************************,{}", content);
    const LinkTarget link = parseLink(content);
    linkHandler(link.x, link.y, link.scene, link.npc);
}

void CustomLabelLinkManage::linkHandler(int x, int y, int sceneId, int npcId) {
    // Scene 0 is what a link without a number yields; it is ignored and a pending route stays as
    // it was.
    if (sceneId == 0) return;
    targetNpc_ = npcId;
    // The data model has no transfer points between scenes, so a route is the one step to the cell.
    route_.assign(1, Step{x, y, sceneId, sceneId});
    mapMoveHandler();
}

void CustomLabelLinkManage::mapMoveHandler() {
    LinkMapHooks& map = hooks();
    if (resume_ && !route_.empty()) {
        // Cleared before the call below, which comes straight back into this method and would
        // otherwise recurse without end.
        resume_ = false;
        const Step last = route_.back();
        linkHandler(last.x, last.y, last.targetScene, targetNpc_);
        return;
    }
    if (!route_.empty()) {
        // A copy, because the step is erased from the route before its cell is used.
        const Step step = route_.front();
        const int current = map.currentScene ? map.currentScene() : DataManager::getInstance()->currentSceneId;
        engine::Log::info("curSceneID:{},currentSceneID:{}", current, step.stepScene);
        if (current != step.stepScene) {
            // In another scene the step stays in the route, so a later call can still carry it out
            // once that scene is current.
            if (map.setWalkEnded) map.setWalkEnded({});
            return;
        }
        // The hook is set and the step removed before the player moves, so even a walk that ends
        // at once finds an empty route and goes on to the character.
        if (map.setWalkEnded) map.setWalkEnded([this] { mapMoveHandler(); });
        route_.erase(route_.begin());
        DataManager* model = DataManager::getInstance();
        if (model->getTaskRun()) {
            // A running task only has its flag cleared here; the player is not sent anywhere in
            // this pass.
            model->setTaskRun(false);
        } else if (map.movePlayerTo) {
            map.movePlayerTo(engine::Vec2(static_cast<float>(step.x), static_cast<float>(step.y)));
        }
        return;
    }
    // The route is used up: the hook is removed so that later walks do not end up here, and the
    // target is reset so that the character is looked up once.
    if (map.setWalkEnded) map.setWalkEnded({});
    if (targetNpc_ > 0 && targetNpc_ != kNoNpc && map.findNpc) map.findNpc(targetNpc_);
    targetNpc_ = kNoNpc;
}
