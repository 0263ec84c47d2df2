/*
 * Turns parsed options into one action and an exit status: help wins over the values listing, that
 * wins over the skin check, and a frame is drawn when none of them is set.
 */
#include "skinshot_command.h"

#include <cstdio>

#include "skin_check.h"
#include "skinshot.h"

namespace ostrel {

int RefuseSkinshot(const std::string& problem, int status) {
    std::fprintf(stderr, "ostrel-skinshot: %s\n", problem.c_str());
    return status;
}

int RunSkinshotCommand(const SkinshotOptions& options) {
    if (options.help) {
        std::fputs(SkinshotUsage(), stdout);
        return 0;
    }
    if (options.printValues) {
        std::fputs(LiveValuesText(options).c_str(), stdout);
        return 0;
    }
    std::string problem;
    if (options.check) {
        SkinCheckReport report;
        if (!CheckSkin(options.skinIni, report, problem)) return RefuseSkinshot(problem, 1);
        std::fputs(report.text.c_str(), stdout);
        // The report is printed even when sections were rejected, so only the status separates the
        // two outcomes.
        return report.rejected == 0 ? 0 : 1;
    }
    if (!RunSkinshot(options, problem)) return RefuseSkinshot(problem, 1);
    return 0;
}

}  // namespace ostrel
