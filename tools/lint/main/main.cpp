/*
 * Turns the command line into one of two runs. Without a balance time, the folders, assets and
 * templates go to RunLint, and the faults are printed with their count. With one, the tables are
 * loaded and, if they show no faults, the text of the simulated play is printed. In both runs the
 * callback gives 1 when the report is not clean, otherwise 0.
 */
#include <cstdio>

#include "base/CommandLine.h"
#include "base/Files.h"
#include "base/Log.h"
#include "tools/lint/Balance.h"
#include "tools/lint/ContentTables.h"
#include "tools/lint/Lint.h"

int main(int argc, char** argv) {
    CLI::App app("Loads the game's content through the real loaders and reports its faults with file and line",
                 "cloudstair-lint");
    std::vector<std::filesystem::path> folders{CLOUDSTAIR_TABLE_SOURCES, CLOUDSTAIR_CURVE_TABLES};
    std::filesystem::path assets = base::AssetFolder();
    std::filesystem::path templates = CLOUDSTAIR_TEMPLATE_SOURCES;
    // Zero stands for a plain lint run. The positive-number check refuses 0 on the command line,
    // so only leaving out the option selects it.
    double balance = 0;
    app.add_option("--tables", folders, "folders of table sources, searched in order");
    app.add_option("--assets", assets, "the packed assets that the tables and templates name");
    app.add_option("--templates", templates, "the folder of the interface's template sources");
    app.add_option(
           "--balance", balance,
           "instead, play a new player's first SECONDS with the main hero alone, once for each attribute choice")
        ->check(CLI::PositiveNumber);
    return base::RunProgram(app, argc, argv, [&] {
        base::SetLogEcho(false);
        if (balance > 0) {
            // The server's rules load the packed tables; the sources, loaded next, are what the run plays.
            PELQ::BalanceRun run(assets);
            PELQ::LintReport report;
            const PELQ::ContentTables tables(folders, report);
            for (const auto& fault : report.Faults()) std::printf("%s\n", fault.Text().c_str());
            // Faults are already printed by now; no play runs on tables that have them.
            if (!report.Clean()) return 1;
            std::printf("%s", PELQ::BalanceRun::Text(run.PlayEveryChoice(balance)).c_str());
            return 0;
        }
        const PELQ::LintReport report = PELQ::RunLint({folders, assets, templates});
        for (const auto& fault : report.Faults()) std::printf("%s\n", fault.Text().c_str());
        std::printf("cloudstair-lint: %zu faults\n", report.Faults().size());
        return report.Clean() ? 0 : 1;
    });
}
