#pragma once

#include <string>

namespace PELQ {

/// One item reference with its count, as a reward or a cost: class "player", "hero", "equip" or "good", the prop key
/// for a player prop, the table id otherwise.
struct Drop {
    Drop() = default;
    Drop(std::string className, std::string propName, std::string objName, int objNum)
        : className(std::move(className)), propName(std::move(propName)), objName(std::move(objName)), objNum(objNum) {}

    std::string className;
    std::string propName;
    std::string objName;
    int objNum = 0;

    friend bool operator==(const Drop&, const Drop&) = default;
};

}  // namespace PELQ
