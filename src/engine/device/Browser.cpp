/*
 * Hands a web address to a separately started program and does not wait for that program to
 * finish.
 */
#include "engine/device/Browser.h"

#include <cstring>
#include <thread>

#include <spawn.h>
#include <sys/wait.h>

#include "base/Log.h"
#include "engine/web/WebAddress.h"

extern char** environ;

namespace engine {

bool OpenInBrowser(const std::string& url, const std::string& opener) {
    if (!IsWebAddress(url)) {
        base::LogError("not opened, because it is not an http or https address: \"" + url + "\"");
        return false;
    }
    // The argument array needs writable, null-terminated character pointers, so both constant
    // strings are copied first.
    std::string program = opener;
    std::string address = url;
    char* arguments[] = {program.data(), address.data(), nullptr};
    pid_t child = 0;
    // posix_spawnp returns the error number itself, so strerror gets that result and not errno.
    const int failed = posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments, environ);
    if (failed != 0) {
        base::LogError("cannot start " + opener + " to open " + url + ": " + std::strerror(failed));
        return false;
    }
    // The opener returns soon; its exit is collected aside so that it leaves no zombie.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
    return true;
}

}  // namespace engine
