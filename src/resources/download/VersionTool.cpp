/*
 * Answers address lookups from the global configuration, with a fallback for when no source is set
 * or the key is absent.
 */
#include "resources/download/VersionTool.h"

namespace PELQ {

std::string VersionTool::DefaultPage() {
    return defaultPageUrl.empty() ? url + "notice" : defaultPageUrl;
}

std::string VersionTool::cdnDownloadUrl() {
    return config_ ? config_->GlobalConfigInfo("cdn_download_url").value_or("") : "";
}

std::string VersionTool::gonggaoUrl() {
    // Only an absent entry falls back; one that is present but empty is returned as it is.
    const auto configured = config_ ? config_->GlobalConfigInfo("gongao_url") : std::nullopt;
    return configured ? *configured : DefaultPage();
}

std::string VersionTool::helpUrl() {
    const auto configured = config_ ? config_->GlobalConfigInfo("help_url") : std::nullopt;
    return configured ? *configured : DefaultPage();
}

}  // namespace PELQ
