#include "data/Table.h"

#include "data/TableLoadError.h"

namespace PELQ {

TableBase::TableBase(std::string_view className) : className_(className), fileName_(FileNameOf(className)) {}

std::string TableBase::FileNameOf(std::string_view className) {
    std::string name = "dict";
    std::string_view words = className.starts_with("Dict") ? className.substr(4) : className;
    for (const char c : words) {
        if (c >= 'A' && c <= 'Z') {
            name += '_';
            name += static_cast<char>(c - 'A' + 'a');
        } else {
            name += c;
        }
    }
    return name + ".txt";
}

void TableBase::Load(std::string_view path, DictString_LoadFinishedCallBack callBack, TableFileSource& source) {
    m_loadFinishedCallBack = std::move(callBack);
    std::string filePath(path);
    if (!filePath.ends_with('/')) filePath += '/';
    filePath += GetFileName();
    Parse([&](DictFileReader::LoadFinishedCallBack parse) { DictFileReader(filePath, std::move(parse), source); });
}

void TableBase::LoadBytes(std::string_view storedBytes, DictString_LoadFinishedCallBack callBack) {
    m_loadFinishedCallBack = std::move(callBack);
    Parse([&](DictFileReader::LoadFinishedCallBack parse) {
        DictFileReader(GetFileName(), storedBytes, std::move(parse));
    });
}

void TableBase::Parse(const std::function<void(DictFileReader::LoadFinishedCallBack)>& read) {
    try {
        read([this](DictFileReader& reader) { DoParse(reader); });
    } catch (const TableLoadError& error) {
        throw TableLoadError(className_ + ": " + error.what());
    }
}

}  // namespace PELQ
