/*
 * Asks for the splash scene, by the name that LoadingManager gives it, once the component starts.
 */
#include "app/splash/EmptyScene.h"

#include "app/splash/LoadingManager.h"
#include "engine/reflect/Type.h"
#include "engine/scene/Scenes.h"

namespace lf {
namespace {

const RegisterTypes<EmptyScene> registered;

}  // namespace

void EmptyScene::OnStarted() { Scenes::Load(LoadingManager::kSceneName); }

}  // namespace lf
