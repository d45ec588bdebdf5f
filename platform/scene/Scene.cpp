/*
 * Sizes a root node to the window, read once in init(), so the director must know it first.
 */
#include "platform/scene/Scene.h"

#include "platform/director/Director.h"

namespace engine {

Scene::Scene()
{
    ignoreAnchorPointForPosition(true);
    setAnchorPoint({0.5f, 0.5f});
}

Scene* Scene::create()
{
    return createWithInit<Scene>();
}

bool Scene::init()
{
    setContentSize(Director::shared().getWinSize());
    return true;
}

} // namespace engine
