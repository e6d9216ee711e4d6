#pragma once

#include <filesystem>
#include <string>
#include <string_view>

/// The files of the driver's local server that scripts change: its settings file and the downloads it offers. The
/// server reads both at its start, so the driver restarts it after each change.
namespace ServerFolder {

/// Sets the entry NAME of the settings file `server.conf` in `folder` to VALUE: the first line of that name is
/// replaced and any later ones dropped, or the entry is added at the end.
void WriteSetting(const std::filesystem::path& folder, const std::string& name, std::string_view value);

/// Writes below `folder`/download the shipped manifests and the data table file TABLE, in which the row whose first
/// cell is KEY has VALUE in its second; the table's manifest names it at a higher version. `argument` is
/// "TABLE KEY VALUE". Gives the download folder, for the server's setting `download_folder`.
std::filesystem::path PublishTable(const std::filesystem::path& folder, std::string_view argument);

}  // namespace ServerFolder
