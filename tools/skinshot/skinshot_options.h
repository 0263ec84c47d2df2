#pragma once
#include <string>

namespace ostrel {

// ostrel-skinshot [--values FILE] [--ticks N] SKIN.ini OUT.png
// ostrel-skinshot --check SKIN.ini
// ostrel-skinshot --print-values [--ticks N]
struct SkinshotOptions {
    std::string valuesFile;  // empty: live metrics
    int ticks = 8;           // sampling ticks before the frame; the tick counter then stands at N
    std::string skinIni;
    std::string outputPng;  // empty with --check
    bool check = false;     // report every section instead of drawing a frame
    bool printValues = false;  // print the live values after the ticks instead of drawing
    bool help = false;
};

inline constexpr int kMostTicks = 14400;

// 1, or 0 with `problem` saying what is wrong with the command line.
int ParseSkinshotOptions(int argc, const char* const* argv, SkinshotOptions& options,
                         std::string& problem);

const char* SkinshotUsage();

}  // namespace ostrel
