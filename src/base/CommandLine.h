#pragma once

#include <cstdio>
#include <exception>

#include <CLI/CLI.hpp>

namespace base {

/// The body of every `main`: parses the options and returns what `run` returns. A bad option or an exception gives one
/// line on standard error and a non-zero exit code.
template <class Run>
int RunProgram(CLI::App& app, int argc, char** argv, Run run) {
    try {
        app.parse(argc, argv);
        return run();
    } catch (const CLI::Success& request) {
        return app.exit(request);
    } catch (const CLI::ParseError& error) {
        std::fprintf(stderr, "%s: %s (see --help)\n", app.get_name().c_str(), error.what());
        return 2;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s: %s\n", app.get_name().c_str(), error.what());
        return 1;
    }
}

}  // namespace base
