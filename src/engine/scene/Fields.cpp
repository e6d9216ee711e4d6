/*
 * Collects a component's fields through its Describe and turns template text into typed values.
 * The parsers share one convention: an empty optional means success and a filled one carries the
 * error message. Each writes its target only once the whole text has been accepted, so a failed
 * parse leaves the old value in place.
 */
#include "engine/scene/Fields.h"

#include "base/Numbers.h"
#include "base/Strings.h"

namespace engine {

// Searches in the order of description, so the first of two equal names wins. The pointer is good
// only while this list exists unchanged.
const Fields::Field* Fields::Find(std::string_view name) const {
    for (const Field& field : fields_) {
        if (field.name == name) return &field;
    }
    return nullptr;
}

// The entries hold addresses inside the component, so the list must not be used after the
// component is gone. Writing through an address changes the component directly.
Fields Fields::Of(Component& component) {
    Fields fields;
    component.Describe(fields);
    return fields;
}

namespace {

std::optional<std::string> NotA(std::string_view what, std::string_view text) {
    return "\"" + std::string(text) + "\" is not " + std::string(what);
}

// Here an empty optional means failure, the reverse of Parse. One bad part rejects the whole text,
// and the list can hold any count, so callers check its size.
std::optional<std::vector<float>> Numbers(std::string_view text) {
    std::vector<float> numbers;
    for (const std::string& part : base::Split(text, " ,", base::EmptyParts::Drop)) {
        const auto number = base::TryParse<float>(part);
        if (!number) return std::nullopt;
        numbers.push_back(*number);
    }
    return numbers;
}

// Returns 0 to 15, or -1 for any other character, which callers must test before combining digits.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::optional<std::string> FieldText<bool>::Parse(std::string_view text, bool& value, const FieldContext&) {
    if (base::EqualsIgnoringCase(text, "true")) {
        value = true;
    } else if (base::EqualsIgnoringCase(text, "false")) {
        value = false;
    } else {
        return NotA("true or false", text);
    }
    return std::nullopt;
}

std::optional<std::string> FieldText<int>::Parse(std::string_view text, int& value, const FieldContext&) {
    const auto number = base::TryParse<int>(text);
    if (!number) return NotA("a whole number", text);
    value = *number;
    return std::nullopt;
}

std::optional<std::string> FieldText<float>::Parse(std::string_view text, float& value, const FieldContext&) {
    const auto number = base::TryParse<float>(text);
    if (!number) return NotA("a number", text);
    value = *number;
    return std::nullopt;
}

std::optional<std::string> FieldText<double>::Parse(std::string_view text, double& value, const FieldContext&) {
    const auto number = base::TryParse<double>(text);
    if (!number) return NotA("a number", text);
    value = *number;
    return std::nullopt;
}

std::optional<std::string> FieldText<std::string>::Parse(std::string_view text, std::string& value,
                                                         const FieldContext&) {
    // Any text is accepted as it stands, including an empty one.
    value = text;
    return std::nullopt;
}

std::optional<std::string> FieldText<Vec2>::Parse(std::string_view text, Vec2& value, const FieldContext&) {
    const auto numbers = Numbers(text);
    if (!numbers || numbers->empty() || numbers->size() > 2) return NotA("one or two numbers", text);
    // With a single number, front and back are the same element, so "2" gives (2, 2).
    value = {numbers->front(), numbers->back()};
    return std::nullopt;
}

/// "#rrggbb", "#rrggbbaa", or four numbers from 0 to 1.
std::optional<std::string> FieldText<Color>::Parse(std::string_view text, Color& value, const FieldContext&) {
    // The length test ensures complete digit pairs, so text[i + 1] below stays in range. A '#'
    // text of another length goes on to the number parsing.
    if (!text.empty() && text.front() == '#' && (text.size() == 7 || text.size() == 9)) {
        float channels[4] = {1, 1, 1, 1};
        for (std::size_t i = 1; i < text.size(); i += 2) {
            const int high = HexDigit(text[i]);
            const int low = HexDigit(text[i + 1]);
            if (high < 0 || low < 0) return NotA("a colour", text);
            // i runs over 1, 3, 5 and perhaps 7, giving channels 0 to 3. In "#ff8000" the pair
            // "80" at i = 3 is 8 * 16 + 0 = 128, so channel 1 becomes 128 / 255, about 0.502. With
            // six digits channel 3 keeps its initial 1.
            channels[(i - 1) / 2] = static_cast<float>(high * 16 + low) / 255.0F;
        }
        value = {channels[0], channels[1], channels[2], channels[3]};
        return std::nullopt;
    }
    const auto numbers = Numbers(text);
    if (!numbers || (numbers->size() != 3 && numbers->size() != 4)) return NotA("a colour", text);
    // Three numbers are accepted as well, with 1 as the fourth channel.
    value = {(*numbers)[0], (*numbers)[1], (*numbers)[2], numbers->size() == 4 ? (*numbers)[3] : 1.0F};
    return std::nullopt;
}

}  // namespace engine
