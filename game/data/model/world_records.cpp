/*
 * Turns a transfer point row into a route step of kind 1, copying its values; a null row gives
 * null.
 */
#include "game/data/model/world_records.h"

#include "game/data/tables/rows_world.h"

TransOutItem* TransOutItem::create(const T_TRANSPORT* point) {
    if (!point) return nullptr;
    TransOutItem* step = create();
    step->setId(point->id);
    step->setX(point->x);
    step->setY(point->y);
    step->setKind(1);
    step->setTargetScene(point->targetSceneId);
    step->setScene(point->sceneId);
    return step;
}
