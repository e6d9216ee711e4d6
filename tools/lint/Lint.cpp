#include "tools/lint/Lint.h"

#include "tools/lint/Assets.h"
#include "tools/lint/Checks.h"
#include "tools/lint/ContentTables.h"

namespace PELQ {

LintReport RunLint(const LintOptions& options) {
    LintReport report;
    const Assets assets(options.assets);
    const ContentTables tables(options.tableFolders, report);
    if (!report.Clean()) return report;
    CheckCells(tables);
    CheckReferences(tables, assets);
    CheckFixedRows(tables);
    CheckChapters(tables);
    CheckFighters(tables);
    CheckLadders(tables);
    CheckEconomy(tables);
    if (report.Clean()) SimulateCopies(tables);
    return report;
}

}  // namespace PELQ
