/*
 * Turns a fatal signal or an uncaught exception into a text file with its cause and stack. Init
 * fills fixed buffers that the handlers read later, so it has to run before a report can be
 * written: while the folder path is empty, WriteReport returns at once. OnSignal and OnTerminate
 * share one flag, so a crash that passes through both gives a single report.
 */
#include "engine/device/CrashReporter.h"

#include <array>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <exception>
#include <system_error>
#include <typeinfo>

#include <execinfo.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {
namespace {

// Everything a signal handler needs is prepared beforehand: it may not allocate.
std::array<char, 4096> folderPath{};
std::array<char, 128> application{};
volatile std::sig_atomic_t debugMode = 0;
volatile std::sig_atomic_t reporting = 0;
constexpr std::array kFatalSignals{SIGSEGV, SIGABRT, SIGFPE, SIGILL, SIGBUS};

// The buffer must already hold a terminated string. Text that does not fit is cut: a buffer of 8
// holding "abc" takes only "defg" of "defgh", which leaves the last byte for the terminator.
void Append(char* buffer, std::size_t size, const char* text) {
    const std::size_t used = std::strlen(buffer);
    for (std::size_t i = 0; text[i] != '\0' && used + i + 1 < size; ++i) {
        buffer[used + i] = text[i];
        buffer[used + i + 1] = '\0';
    }
}

void AppendNumber(char* buffer, std::size_t size, long long number) {
    char digits[24];
    int count = 0;
    // Negating as unsigned also works for the smallest long long, whose positive counterpart does
    // not fit the signed type.
    unsigned long long rest = number < 0 ? 0ULL - static_cast<unsigned long long>(number) : number;
    // Digits come out lowest first, so 120 is stored as 0, 2, 1 and copied backwards below. The
    // body runs at least once, so zero gives "0".
    do {
        digits[count++] = static_cast<char>('0' + rest % 10);
        rest /= 10;
    } while (rest > 0 && count < 23);
    char text[26];
    int at = 0;
    if (number < 0) text[at++] = '-';
    while (count > 0) text[at++] = digits[--count];
    text[at] = '\0';
    Append(buffer, size, text);
}

// write may take only part of the text, so the loop goes on from where it stopped.
void WriteAll(int file, const char* text) {
    std::size_t left = std::strlen(text);
    while (left > 0) {
        const ssize_t written = write(file, text, left);
        if (written <= 0) return;
        text += written;
        left -= static_cast<std::size_t>(written);
    }
}

/// Writes one report; safe in a signal handler.
void WriteReport(const char* cause, const char* detail) {
    if (folderPath[0] == '\0') return;
    // The result is ignored because the folder may exist already. Only the last folder of the path
    // is made, so its parent must exist.
    mkdir(folderPath.data(), 0700);
    char path[4200] = {};
    Append(path, sizeof path, folderPath.data());
    Append(path, sizeof path, "/crash-");
    AppendNumber(path, sizeof path, static_cast<long long>(std::time(nullptr)));
    Append(path, sizeof path, "-");
    AppendNumber(path, sizeof path, static_cast<long long>(getpid()));
    Append(path, sizeof path, ".txt");
    char header[1024] = {};
    Append(header, sizeof header, "application: ");
    Append(header, sizeof header, application.data());
    Append(header, sizeof header, "\ntime: ");
    AppendNumber(header, sizeof header, static_cast<long long>(std::time(nullptr)));
    Append(header, sizeof header, "\ncause: ");
    Append(header, sizeof header, cause);
    Append(header, sizeof header, "\n");
    if (detail) {
        Append(header, sizeof header, "message: ");
        Append(header, sizeof header, detail);
        Append(header, sizeof header, "\n");
    }
    Append(header, sizeof header, "stack:\n");
    void* frames[64];
    const int depth = backtrace(frames, 64);
    // A failed open gives -1, as does debug mode being off, so either target can be skipped
    // without losing the other.
    for (const int file : {open(path, O_WRONLY | O_CREAT | O_TRUNC, 0600), debugMode ? STDERR_FILENO : -1}) {
        if (file < 0) continue;
        WriteAll(file, header);
        // Writes straight to the descriptor, where backtrace_symbols would allocate its result.
        backtrace_symbols_fd(frames, depth, file);
        if (file != STDERR_FILENO) close(file);
    }
}

const char* SignalName(int number) {
    switch (number) {
        case SIGSEGV: return "signal SIGSEGV (invalid memory access)";
        case SIGABRT: return "signal SIGABRT (abort)";
        case SIGFPE: return "signal SIGFPE (arithmetic error)";
        case SIGILL: return "signal SIGILL (illegal instruction)";
        case SIGBUS: return "signal SIGBUS (bus error)";
        default: return "a fatal signal";
    }
}

void OnSignal(int number) {
    if (!reporting) {
        // Set before the report is written, so that a different fatal signal raised meanwhile goes
        // straight to the default action.
        reporting = 1;
        WriteReport(SignalName(number), nullptr);
    }
    // With the default action restored, raising the signal again ends the process by that signal,
    // which its parent can then see.
    std::signal(number, SIG_DFL);
    std::raise(number);
}

void OnTerminate() {
    if (!reporting) {
        reporting = 1;
        std::string message = "no exception";
        if (const std::exception_ptr current = std::current_exception()) {
            try {
                std::rethrow_exception(current);
            } catch (const std::exception& error) {
                message = std::string(typeid(error).name()) + ": " + error.what();
            } catch (...) {
                message = "an exception of an unknown type";
            }
        }
        WriteReport("uncaught exception", message.c_str());
    }
    // This raises SIGABRT; if OnSignal catches it, the flag is already set and no second report is
    // written.
    std::abort();
}

}  // namespace

void CrashReporter::SetDebugMode(bool on) {
    debugMode = on ? 1 : 0;
}

void CrashReporter::Init(const std::string& applicationId, const std::filesystem::path& folder) {
    std::error_code error;
    // Made absolute so that a later change of working directory does not move the reports.
    const std::string absolute = std::filesystem::absolute(folder, error).string();
    folderPath.fill('\0');
    application.fill('\0');
    std::strncpy(folderPath.data(), absolute.c_str(), folderPath.size() - 1);
    std::strncpy(application.data(), applicationId.c_str(), application.size() - 1);
    // Loads the unwinder now: its first use may allocate, which a signal handler must not.
    void* frame = nullptr;
    backtrace(&frame, 1);
}

void CrashReporter::EnableExceptionHandler() {
    std::set_terminate(&OnTerminate);
    for (const int number : kFatalSignals) std::signal(number, &OnSignal);
}

}  // namespace engine
