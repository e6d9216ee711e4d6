#include "data/TableFileSource.h"

#include "base/Files.h"

namespace PELQ {

std::optional<std::string> FolderTableSource::ReadTableFile(std::string_view filePath) {
    return base::ReadFile(root_ / std::filesystem::path(filePath));
}

}  // namespace PELQ
