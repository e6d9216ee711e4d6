#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace PELQ {

/// Shows the localised text of `id` in the text on its object, once, when the scene starts.
class LanguageLabel : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    std::string id = "key";

protected:
    void OnStart() override;
};

/// Sets the pictures that the UI auto-load table lists for its template, so that art changed by a downloaded table,
/// atlas or texture reaches templates without rebuilding them. Before the tables are loaded it leaves them alone.
class UIAutoReloadTex : public engine::Component {
public:
    /// The table's key of an object: its name without "(Clone)", in lower case.
    static std::string KeyOf(const std::string& objectName);
    void Apply();

protected:
    void OnCreated() override { Apply(); }
};

/// Marks a big-texture image; it has no behaviour.
class UITexture : public engine::Component {};

}  // namespace PELQ
