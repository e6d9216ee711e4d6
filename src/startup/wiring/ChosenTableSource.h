#pragma once

#include "data/TableFileSource.h"

namespace engine {
class AssetStore;
}

namespace PELQ {

/// Reads a data table file from its downloaded copy when the tables' manifests name a newer one, and from the
/// built-in store otherwise.
class ChosenTableSource final : public TableFileSource {
public:
    explicit ChosenTableSource(const engine::AssetStore& store) : store_(store) {}
    std::optional<std::string> ReadTableFile(std::string_view filePath) override;

private:
    const engine::AssetStore& store_;
};

}  // namespace PELQ
