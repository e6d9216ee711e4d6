/*
 * Draws each of the 16 characters on its own, uniformly from 62 letters and digits, straight from
 * the random device with no seeded generator between.
 */
#include "server/Keys.h"

#include <random>
#include <string_view>

namespace PELQ {

std::string NewSessionKey() {
    static constexpr std::string_view alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device device;
    std::uniform_int_distribution<std::size_t> pick(0, alphabet.size() - 1);
    std::string key(16, ' ');
    for (auto& c : key) c = alphabet[pick(device)];
    return key;
}

}  // namespace PELQ
