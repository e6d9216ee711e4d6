#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "resources/download/AssetResDownloadTool.h"

namespace PELQ {

/// The login's download of one kind: it compares the fetched manifest with the built-in one, reuses files already on
/// disk, fetches each file from the content-delivery address first and from the resource server on every later
/// attempt, and hands the fetched manifest to the kind's file choice instead of saving it.
class DynamicResDownload : public AssetResDownloadTool {
public:
    using AssetResDownloadTool::AssetResDownloadTool;

    /// The tools of the tables, textures and atlases, in that order, set up against `VersionTool`'s addresses.
    static std::vector<std::unique_ptr<DynamicResDownload>> ForLogin(WebClient& web, base::Clock& clock);

protected:
    bool CheckNeedUpdateAsset() override;
    void StartOneModeDownload(AssetResSignalDownloadTool& transfer) override;
    void SuccessHandler() override;

private:
    std::map<std::string, int> fileLoadCount;
};

}  // namespace PELQ
