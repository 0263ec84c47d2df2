/*
 * Checks the lookup between function codes and their names in both directions, where a name is
 * found only for the use kinds passed as a bit mask.
 */
#include "metrics/function_code.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ostrel {
namespace {

TEST(FunctionCode, NamesRoundTripForTheirKinds) {
    // The loop takes Exit as the highest enumerator and the values as contiguous from 0, so a code
    // added after Exit would go untested until the bound moves.
    for (int i = 0; i <= static_cast<int>(FunctionCode::Exit); ++i) {
        const auto code = static_cast<FunctionCode>(i);
        const std::string name(FunctionName(code));
        ASSERT_FALSE(name.empty()) << i;
        FunctionCode found = FunctionCode::Exit;
        EXPECT_EQ(FindFunctionCode(name, FunctionUses(code), found), 1) << name;
        EXPECT_EQ(found, code) << name;
    }
}

TEST(FunctionCode, MatchesNamesIgnoringCaseWithinKinds) {
    struct Case {
        std::string name;
        uint8_t use;
        int result;
        FunctionCode code;
    };
    const std::vector<Case> cases = {
        {"cpuusage", kUseLabel, 1, FunctionCode::CpuUsage},
        {"MEMORYUSED%", kUseGraph, 1, FunctionCode::MemoryUsedPercent},
        {"text", kUseLabel, 1, FunctionCode::Text},
        {"Hour", kUseClock, 1, FunctionCode::Hour},
        {"drive", kUsePicture, 1, FunctionCode::Drive},
        {"exit", kUseButton, 1, FunctionCode::Exit},
        {"BatteryLifeTime", kUseLabel, 1, FunctionCode::BatteryLifeTime},
        {"Month", kUseLabel, 0, FunctionCode::Text},
        {"Hour", kUseLabel, 0, FunctionCode::Text},
        {"MemoryUsed", kUseGraph, 0, FunctionCode::Text},
        {"Exit", kUseLabel, 0, FunctionCode::Text},
        {"CpuUsage ", kUseLabel, 0, FunctionCode::Text},
        {"", kUseLabel, 0, FunctionCode::Text},
        {"Nothing", kUseLabel | kUsePicture | kUseButton, 0, FunctionCode::Text},
    };
    for (const Case& c : cases) {
        // A failed lookup must not store another code: Month with kUseLabel returns 0 and the
        // variable has to hold Text afterwards, as it did before the call.
        FunctionCode code = FunctionCode::Text;
        EXPECT_EQ(FindFunctionCode(c.name, c.use, code), c.result) << c.name;
        EXPECT_EQ(code, c.code) << c.name;
    }
}

}  // namespace
}  // namespace ostrel
