// The loading screen between world scenes: it loads the target's assets and map a step a frame, fills its bar, and
// hands over to the world scene once the server's scene data have come.
#pragma once

#include <array>
#include <memory>

#include "engine/scene/progress_timer.h"
#include "engine/scene/sprite.h"
#include "engine/text/label.h"
#include "game/scenes/base_loading.h"
#include "game/scenes/loading_progress.h"
#include "game/ui/screen/screen.h"

class CCBLoader;

namespace scenes {

class LoadingGameScene : public Screen<LoadingGameScene, UIBaseLogic, BaseLoading> {
public:
    static constexpr const char* kLayout = "20130603/Files/Login/LoadingGameScene.ccbi";

    // The loading scene of a target; an empty scene when the layout's root is no loading screen.
    static engine::Scene* scene(int sceneId, engine::Vec2 cell);
    // The loading screen of the running scene, or null.
    static LoadingGameScene* running();

    // The sheets of the scene being left go from the frame cache; those of the loading go with the loading.
    LoadingGameScene();
    ~LoadingGameScene() override;

    void bind(Binder& layout);
    void initLoading(int sceneId, engine::Vec2 cell);
    void update(float dt) override;
    // The captions, and every pooled effect node given back before the next scene.
    void onEnter() override;
    // Sheets loaded on the loader thread fill the bar as they come; once all are in, the map follows and the
    // loading ends.
    void loadAssetAsyncCallBack() override;
    int sceneId() const { return sceneId_; }
    const LoadingProgress* progress() const { return progress_.get(); }
    float barPercent() const { return bar_ ? bar_->percentage() : 0; }

private:
    Member<engine::Sprite> barSprite_{this, "UILoginLoadingBar"};
    Member<engine::Label> desc1_{this, "LoadingGameSceneDescLabel01"};
    Member<engine::Label> desc2_{this, "LoadingGameSceneDescLabel02"};
    Member<engine::Label> desc3_{this, "LoadingGameSceneDescLabel03"};
    engine::Ref<engine::ProgressTimer> bar_;
    std::array<engine::Ref<engine::Node>, 26> presentation_;
    std::unique_ptr<LoadingProgress> progress_;
    int sceneId_ = 20223;
    engine::Vec2 cell_;
};

// The layout classes of the scenes.
void addSceneClasses(CCBLoader& classes);

}  // namespace scenes
