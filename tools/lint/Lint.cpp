/*
 * Builds the assets, templates and tables against one shared report, then runs the checks in turn
 * and returns that report.
 */
#include "tools/lint/Lint.h"

#include "tools/lint/Assets.h"
#include "tools/lint/Checks.h"
#include "tools/lint/ContentTables.h"

namespace PELQ {

LintReport RunLint(const LintOptions& options) {
    LintReport report;
    const Assets assets(options.assets);
    ContentTemplates templates(options.templates, options.assets, report);
    templates.CheckAll();
    // Counted after the template check, so template faults stop neither the table checks nor
    // SimulateCopies, which runs only if no fault was added since.
    const std::size_t before = report.Faults().size();
    const ContentTables tables(options.tableFolders, report);
    // The other checks read the tables: they need all of them loaded.
    if (report.Faults().size() > before) return report;
    CheckCells(tables);
    CheckReferences(tables, assets, templates);
    CheckFixedRows(tables);
    CheckChapters(tables);
    CheckFighters(tables);
    CheckLadders(tables);
    CheckEconomy(tables);
    CheckOtherPlayers(tables);
    CheckCompanionsAndBuilding(tables, templates);
    CheckItemUse(tables, templates);
    if (report.Faults().size() == before) SimulateCopies(tables);
    return report;
}

}  // namespace PELQ
