// The preferences file as it may be found on a device: opened, read, and written through with a change.
#include <fstream>

#include "base/TemporaryFolder.h"
#include "engine/store/Preferences.h"
#include "tests/fuzz/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = fuzz::Text(data, size);
    static const base::TemporaryFolder folder;
    // The folder is static and outlives each input, so it is emptied first; otherwise a file
    // written for the last input could be read in this one.
    std::filesystem::remove_all(folder.Path());
    std::filesystem::create_directories(folder.Path());
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before Preferences opens it.
    std::ofstream(folder.Path() / "preferences.json", std::ios::binary).write(text.data(), std::ssize(text));
    engine::Preferences preferences(folder.Path());
    for (const char* key : {"", "volume", "account", "a"}) {
        preferences.GetInt(key);
        preferences.GetFloat(key);
        preferences.GetString(key);
    }
    preferences.SetString("account", text.substr(0, 16));
    preferences.SetInt("volume", static_cast<int>(size));
    // Opened while the first object still lives, so the value must already be on disk and not wait
    // for a destructor.
    engine::Preferences again(folder.Path());
    return again.GetInt("volume") == static_cast<int>(size) ? 0 : (__builtin_trap(), 0);
}
