/*
 * Picks the loader class for a requested kind and passes it the services it needs.
 */
#include "resources/preload/ResLoaderFactory.h"

#include "resources/preload/ComResLoader.h"
#include "resources/preload/SceneLoader.h"

namespace PELQ {

std::unique_ptr<LoaderBase> ResLoaderFactory::Make(ELoaderType type) {
    switch (type) {
        case ELoaderType::eLoadComResAsync: return std::make_unique<ComResLoaderAsync>(assets_, pools_);
        case ELoaderType::eLoadComResSync: return std::make_unique<ComResLoaderSync>(assets_, pools_);
        case ELoaderType::eLoadScene:
            // Without scene loading the result is null, as for an unhandled kind; AddRes then logs
            // the kind and queues nothing.
            if (scenes_) return std::make_unique<SceneLoader>(*scenes_, runner_);
            return nullptr;
        default: return nullptr;
    }
}

}  // namespace PELQ
