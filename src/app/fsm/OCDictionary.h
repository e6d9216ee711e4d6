#pragma once

#include <any>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace PELQ {

namespace Private {

/// One value of the bag, together with the kind that it was stored as.
class OCDictionaryData {
public:
    enum class DataType : std::int32_t { Int = 0, Long = 1, Float = 2, Double = 3, Bool = 4, Refrence = 5 };

    OCDictionaryData() = default;
    explicit OCDictionaryData(std::any value) { ChangeValue(std::move(value)); }

    /// Only exactly an int, a 64-bit int, a float, a double or a bool keeps its kind; anything else is a reference.
    void ChangeValue(std::any newData);

    const std::any& GetObject() const { return basedata; }
    DataType Kind() const { return dataType; }

    /// Numbers convert, rounding halves to even; a value outside the target range throws std::overflow_error.
    /// A bool or a reference gives the default.
    int GetInt(int defaultValue) const;
    std::int64_t GetLong(std::int64_t defaultValue) const;
    float GetFloat(float defaultValue) const;
    double GetDouble(double defaultValue) const;
    /// Numbers are not bools.
    bool GetBool(bool defaultValue) const;
    /// The text form; an empty text for a stored none, the default for a value that has no text form.
    std::string GetString(std::string defaultValue) const;

    /// A reference of type V gives its value, one of another type gives none; other kinds give the default.
    template <class V>
    std::optional<V> GetData(std::optional<V> defaultValue) const {
        if (dataType != DataType::Refrence || !basedata.has_value()) return defaultValue;
        if (const V* value = std::any_cast<V>(&basedata)) return *value;
        return std::nullopt;
    }

private:
    /// The numeric value of a number kind, or nothing.
    std::optional<double> Number() const;
    std::optional<std::int64_t> WholeNumber() const;

    std::any basedata;
    DataType dataType = DataType::Refrence;
};

}  // namespace Private

/// A bag of values by text key that remembers each value's kind and reads it back typed, with a default. It is the
/// enter data of the self-choosing state machine.
class OCDictionary {
public:
    OCDictionary() = default;
    /// Alternating keys and values. Throws std::invalid_argument for an odd count or a key without a text form.
    OCDictionary(std::initializer_list<std::any> paramKeyValue);

    void Insert(std::string_view key, std::any value);
    void Change(std::string_view key, std::any value);
    bool Contains(std::string_view key) const { return baseData.contains(std::string(key)); }

    /// The stored value, or none for a missing key.
    std::any operator[](std::string_view key) const;
    void Set(std::string_view key, std::any value) { Change(key, std::move(value)); }

    std::any GetObject(std::string_view key, std::any defaultValue) const;
    int GetInt(std::string_view key, int defaultValue) const;
    std::int64_t GetLong(std::string_view key, std::int64_t defaultValue) const;
    float GetFloat(std::string_view key, float defaultValue) const;
    double GetDouble(std::string_view key, double defaultValue) const;
    bool GetBool(std::string_view key, bool defaultValue) const;
    std::string GetString(std::string_view key, std::string defaultValue) const;
    template <class V>
    std::optional<V> GetData(std::string_view key, std::optional<V> defaultValue) const {
        const Private::OCDictionaryData* entry = Find(key);
        return entry ? entry->GetData<V>(std::move(defaultValue)) : defaultValue;
    }

private:
    const Private::OCDictionaryData* Find(std::string_view key) const;

    std::unordered_map<std::string, Private::OCDictionaryData> baseData;
};

/// The text form of a value, when it has one: texts, numbers and bools.
std::optional<std::string> TextForm(const std::any& value);

}  // namespace PELQ
