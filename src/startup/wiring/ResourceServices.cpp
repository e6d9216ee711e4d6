/*
 * Builds the resource managers on top of each other and lends the stage machine pointers to them.
 * The loader needs the store and the factory needs the loader, so the order of the members in the
 * class matters. The release steps only store a call; the managers they empty are looked up when a
 * step runs.
 */
#include "startup/wiring/ResourceServices.h"

#include "engine/frame/Application.h"
#include "resources/atlas/SpritePackerManager.h"
#include "resources/atlas/TextureManager.h"
#include "resources/pool/GameObjectPoolManager.h"
#include "startup/stages/StageMgr.h"

namespace PELQ {

ResourceServices::ResourceServices(engine::Application& app, engine::Templates& templates)
    : app_(app),
      store_(app, templates),
      loader_(store_, app.GetScene()),
      scenes_(app.Scenes()),
      factory_(loader_, GameObjectPoolManager::Instance(app.GetScene()), app.GetScene(), &scenes_),
      pools_([this] { GameObjectPoolManager::Instance(app_.GetScene()).Release(); }),
      textures_([] { TextureManager::Instance().Release(); }),
      atlases_([] { SpritePackerManager::Instance().Release(); }),
      assets_([this] { loader_.Release(); }) {}

ResourceServices::~ResourceServices() {
    Navigator::SetSceneLoading(nullptr);
}

// The stage machine gets plain pointers into this object, which must therefore outlive their use.
void ResourceServices::PlugInto(StageMgr& stages) {
    Navigator::SetSceneLoading(&scenes_);
    stages.SetLoaderFactory(&factory_);
    stages.teardown.pools = &pools_;
    stages.teardown.textures = &textures_;
    stages.teardown.atlases = &atlases_;
    stages.teardown.assets = &assets_;
}

void ResourceServices::UnLoadSkillAtlas() {
    SpritePackerManager::Instance().UnLoadSkillAtlas();
}

}  // namespace PELQ
