/*
 * Stores loosely typed values under text keys and reads them back as numbers, flags or text. Each
 * entry keeps its value beside a type tag, and the typed getters convert from that tag. The bag's
 * getters look the key up and hand the conversion to the entry, passing the caller's default
 * along. A missing key or an unsuitable type gives the default, while a number outside the range
 * of the requested integer type throws.
 */
#include "app/fsm/OCDictionary.h"

#include <cmath>
#include <limits>
#include <stdexcept>

#include "base/Numbers.h"

namespace PELQ {

// The match is on the exact stored type, with no conversions, so each supported type needs its own
// line. An empty value and a null C string both give empty text; nullopt means that the type has
// no text form here.
std::optional<std::string> TextForm(const std::any& value) {
    if (!value.has_value()) return std::string();
    if (const auto* text = std::any_cast<std::string>(&value)) return *text;
    if (const auto* text = std::any_cast<const char*>(&value)) return *text ? std::string(*text) : std::string();
    if (const auto* text = std::any_cast<std::string_view>(&value)) return std::string(*text);
    if (const auto* number = std::any_cast<int>(&value)) return base::ToString(*number);
    if (const auto* number = std::any_cast<long>(&value)) return base::ToString(*number);
    if (const auto* number = std::any_cast<long long>(&value)) return base::ToString(*number);
    if (const auto* number = std::any_cast<short>(&value)) return base::ToString(*number);
    if (const auto* number = std::any_cast<unsigned>(&value)) return base::ToString(*number);
    if (const auto* number = std::any_cast<float>(&value)) return base::ToString(*number);
    if (const auto* number = std::any_cast<double>(&value)) return base::ToString(*number);
    if (const auto* flag = std::any_cast<bool>(&value)) return std::string(*flag ? "true" : "false");
    return std::nullopt;
}

namespace Private {

// The tag must be set together with the value, because the numeric getters cast by the tag alone.
// Types without a tag of their own, such as short and unsigned, take the last branch: for a short
// 5, GetInt(7) gives 7 while GetString gives "5".
void OCDictionaryData::ChangeValue(std::any newData) {
    basedata = std::move(newData);
    const std::type_info& type = basedata.type();
    if (type == typeid(std::int32_t)) {
        dataType = DataType::Int;
    } else if (type == typeid(long) || type == typeid(long long)) {
        dataType = DataType::Long;
    } else if (type == typeid(float)) {
        dataType = DataType::Float;
    } else if (type == typeid(double)) {
        dataType = DataType::Double;
    } else if (type == typeid(bool)) {
        dataType = DataType::Bool;
    } else {
        dataType = DataType::Refrence;
    }
}

std::optional<double> OCDictionaryData::Number() const {
    switch (dataType) {
        case DataType::Float: return std::any_cast<float>(basedata);
        case DataType::Double: return std::any_cast<double>(basedata);
        case DataType::Int: return std::any_cast<std::int32_t>(basedata);
        // The Long tag covers both long and long long, which are distinct types to std::any, so
        // WholeNumber finds out which one is held. With this tag it always has a value.
        case DataType::Long: return static_cast<double>(*WholeNumber());
        default: return std::nullopt;
    }
}

std::optional<std::int64_t> OCDictionaryData::WholeNumber() const {
    if (dataType == DataType::Int) return std::any_cast<std::int32_t>(basedata);
    if (dataType != DataType::Long) return std::nullopt;
    if (const auto* value = std::any_cast<long>(&basedata)) return *value;
    return std::any_cast<long long>(basedata);
}

namespace {

// The caller must make sure that at least one argument is set, since `number` is read unchecked
// when `whole` is empty. A whole value takes precedence, as its double form may have lost digits.
template <class Integer>
Integer ConvertChecked(std::optional<std::int64_t> whole, std::optional<double> number) {
    using Limits = std::numeric_limits<Integer>;
    if (whole) {
        if (*whole < Limits::min() || *whole > Limits::max()) throw std::overflow_error("value is out of range");
        return static_cast<Integer>(*whole);
    }
    // Rounding comes before the range check, so for int 2147483647.4 passes as 2147483647, but
    // 2147483647.5 becomes 2147483648 and throws. For int the upper bound below works out as -2.0
    // * -1073741824 = 2147483648. NaN needs its own test because it compares false with both
    // bounds.
    const double rounded = std::nearbyint(*number);  // The default rounding mode sends halves to the even neighbour.
    // The upper limit of a 64-bit int is not a double; 2^63 is, and is already out of range.
    if (std::isnan(rounded) || rounded < static_cast<double>(Limits::min()) ||
        rounded >= -2.0 * static_cast<double>(Limits::min() / 2)) {
        throw std::overflow_error("value is out of range");
    }
    return static_cast<Integer>(rounded);
}

}  // namespace

// The default covers only values that are not numeric, which includes flags and text such as "12".
// A long 3000000000 is numeric but does not fit, so it throws std::overflow_error.
int OCDictionaryData::GetInt(int defaultValue) const {
    const auto number = Number();
    if (!number) return defaultValue;
    return ConvertChecked<int>(WholeNumber(), number);
}

std::int64_t OCDictionaryData::GetLong(std::int64_t defaultValue) const {
    const auto number = Number();
    if (!number) return defaultValue;
    // Passing the whole value keeps large integers exact: 9007199254740993 would come back as
    // 9007199254740992 if it went through a double.
    return ConvertChecked<std::int64_t>(WholeNumber(), number);
}

float OCDictionaryData::GetFloat(float defaultValue) const {
    // Converting straight from the integer rounds once; going through double first could round
    // twice.
    if (const auto whole = WholeNumber()) return static_cast<float>(*whole);
    if (dataType == DataType::Float) return std::any_cast<float>(basedata);
    const auto number = Number();
    return number ? static_cast<float>(*number) : defaultValue;
}

double OCDictionaryData::GetDouble(double defaultValue) const {
    if (const auto whole = WholeNumber()) return static_cast<double>(*whole);
    const auto number = Number();
    return number ? *number : defaultValue;
}

bool OCDictionaryData::GetBool(bool defaultValue) const {
    return dataType == DataType::Bool ? std::any_cast<bool>(basedata) : defaultValue;
}

// An empty stored value has the text form "", so it gives that and not the default. The default is
// left for types that TextForm does not know.
std::string OCDictionaryData::GetString(std::string defaultValue) const {
    auto text = TextForm(basedata);
    return text ? std::move(*text) : std::move(defaultValue);
}

}  // namespace Private

OCDictionary::OCDictionary(std::initializer_list<std::any> paramKeyValue) {
    // The loop steps by two and reads the element after each key, so an odd count would run past
    // the end of the list.
    if (paramKeyValue.size() % 2 != 0) throw std::invalid_argument("ZPData initiation error: param number asymmetry");
    for (auto item = paramKeyValue.begin(); item != paramKeyValue.end(); item += 2) {
        // An empty key is refused here because TextForm would turn it into "". Other keys are
        // stored by their text, so the int 1 and the string "1" name the same entry, and the later
        // pair wins.
        const auto key = item->has_value() ? TextForm(*item) : std::nullopt;
        if (!key) throw std::invalid_argument("a key of the bag has no text form");
        Insert(*key, *(item + 1));
    }
}

void OCDictionary::Insert(std::string_view key, std::any value) {
    baseData.insert_or_assign(std::string(key), Private::OCDictionaryData(std::move(value)));
}

void OCDictionary::Change(std::string_view key, std::any value) {
    const auto found = baseData.find(std::string(key));
    if (found != baseData.end()) {
        found->second.ChangeValue(std::move(value));
    } else {
        Insert(key, std::move(value));
    }
}

const Private::OCDictionaryData* OCDictionary::Find(std::string_view key) const {
    const auto found = baseData.find(std::string(key));
    return found == baseData.end() ? nullptr : &found->second;
}

// Reading a missing key adds nothing to the bag. It gives an empty value, the same as a key stored
// with an empty value.
std::any OCDictionary::operator[](std::string_view key) const {
    const auto* entry = Find(key);
    return entry ? entry->GetObject() : std::any();
}

std::any OCDictionary::GetObject(std::string_view key, std::any defaultValue) const {
    const auto* entry = Find(key);
    // The default stands in for a missing key only; a stored value is returned whatever its type.
    return entry ? entry->GetObject() : defaultValue;
}

// The default applies at two levels: here when the key is missing, and in the entry when its value
// is not numeric. With 2.5 stored the result is 2, as halves round to even.
int OCDictionary::GetInt(std::string_view key, int defaultValue) const {
    const auto* entry = Find(key);
    return entry ? entry->GetInt(defaultValue) : defaultValue;
}

std::int64_t OCDictionary::GetLong(std::string_view key, std::int64_t defaultValue) const {
    const auto* entry = Find(key);
    return entry ? entry->GetLong(defaultValue) : defaultValue;
}

float OCDictionary::GetFloat(std::string_view key, float defaultValue) const {
    const auto* entry = Find(key);
    return entry ? entry->GetFloat(defaultValue) : defaultValue;
}

double OCDictionary::GetDouble(std::string_view key, double defaultValue) const {
    const auto* entry = Find(key);
    return entry ? entry->GetDouble(defaultValue) : defaultValue;
}

// Numbers are not read as flags, so a stored 1 gives the default.
bool OCDictionary::GetBool(std::string_view key, bool defaultValue) const {
    const auto* entry = Find(key);
    return entry ? entry->GetBool(defaultValue) : defaultValue;
}

std::string OCDictionary::GetString(std::string_view key, std::string defaultValue) const {
    const auto* entry = Find(key);
    return entry ? entry->GetString(std::move(defaultValue)) : defaultValue;
}

}  // namespace PELQ
