/*
 * Turns delimited texts into lists and lists or maps back into delimited texts, and looks up a
 * record's number by name. The joiners write the separator after every item, so an empty input
 * gives an empty text.
 */
#include "app/util/CommonUtil.h"

#include "base/Numbers.h"

namespace PELQ {

std::vector<std::string> CommonUtil::GetSplitString(std::string_view source, char split, SplitOptions s) {
    return base::Split(source, std::string_view(&split, 1), s);
}

std::vector<std::string> CommonUtil::GetSplitString(std::string_view source, std::string_view splits, SplitOptions s) {
    return base::Split(source, splits, s);
}

std::vector<int> CommonUtil::GetIntSplitString(std::string_view source, char split, SplitOptions s) {
    std::vector<int> numbers;
    // A joined text such as "1,2," needs the option that drops empty parts, since the empty part
    // after the last comma is not a whole number.
    for (const auto& part : GetSplitString(source, split, s)) numbers.push_back(base::Parse<int>(part));
    return numbers;
}

std::string CommonUtil::CombineList(const std::vector<int>& datas, std::string_view split) {
    std::string joined;
    for (const int item : datas) joined += base::ToString(item) + std::string(split);
    return joined;
}

std::string CommonUtil::CombineList(const std::vector<std::string>& datas, std::string_view split) {
    std::string joined;
    for (const auto& item : datas) joined += item + std::string(split);
    return joined;
}

std::string CommonUtil::CombineDict(const base::OrderedMap<std::string, int>& data, std::string_view split) {
    std::string joined;
    // Entries follow the map's own order: a=1 and b=2 with "," give "a:1,b:2,".
    for (const auto& [key, value] : data) joined += key + ":" + base::ToString(value) + std::string(split);
    return joined;
}

std::string CommonUtil::CombineDict(const base::OrderedMap<std::string, double>& data, std::string_view split) {
    std::string joined;
    for (const auto& [key, value] : data) joined += key + ":" + base::ToString(value) + std::string(split);
    return joined;
}

std::string CommonUtil::CombineArray(const std::vector<std::string>& hero_array, std::string_view split) {
    std::string joined;
    for (std::size_t i = 0; i < hero_array.size(); ++i) {
        // The position, counted from 0, serves as the key: "x" and "y" with ";" give "0:x;1:y;".
        joined += std::to_string(i) + ":" + hero_array[i] + std::string(split);
    }
    return joined;
}

double CommonUtil::GetRefVal(const NamedNumbers* o, std::string_view val) {
    if (!o) return 0;
    // An unknown name and a null record both read as 0, just like a member that holds 0.
    return o->NumberNamed(val).value_or(0);
}

}  // namespace PELQ
