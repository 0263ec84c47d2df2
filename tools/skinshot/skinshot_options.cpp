/*
 * Reads the command line in two steps: a loop collects options and at most two positional
 * arguments, then the chosen mode decides whether the combination is valid. The mode can't be
 * judged inside the loop, because flags and paths may come in any order. A failure returns 0 with
 * the reason in `problem`, and `options` may be partly filled by then, so its contents count only
 * after a 1.
 */
#include "skinshot_options.h"

#include <charconv>
#include <string_view>

namespace ostrel {
namespace {

// Takes the whole text or nothing: "12x" stops at the x before the end, "-1" parses but is below
// zero, and a number too large for int comes back as an error. `ticks` keeps its earlier value
// whenever this returns 0.
int ParseTicks(std::string_view text, int& ticks) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || value < 0 ||
        value > kMostTicks) {
        return 0;
    }
    ticks = value;
    return 1;
}

// --check draws no frame: it takes the skin alone.
int CheckArguments(const std::string_view (&positional)[2], int count, bool framing,
                   SkinshotOptions& options, std::string& problem) {
    // Even "--ticks 8", the default, is refused here, because `framing` records that the option
    // was given, not its value.
    if (framing) {
        problem = "--check draws no frame and takes no --values or --ticks";
        return 0;
    }
    if (count != 1) {
        problem = "--check takes one SKIN.ini (see --help)";
        return 0;
    }
    options.skinIni = std::string(positional[0]);
    return 1;
}

// --print-values samples this machine and draws nothing: no skin, no file.
int PrintValuesArguments(int count, bool valuesFile, bool check, std::string& problem) {
    // --ticks is left out of this test because it sets how long the sampling runs; that is why the
    // caller passes the state of the values file and not `framing`.
    if (valuesFile || check) {
        problem = "--print-values shows the live values and takes no --values or --check";
        return 0;
    }
    if (count != 0) {
        problem = "--print-values takes no SKIN.ini or OUT.png (see --help)";
        return 0;
    }
    return 1;
}

}  // namespace

const char* SkinshotUsage() {
    return "usage: ostrel-skinshot [--values FILE] [--ticks N] SKIN.ini OUT.png\n"
           "       ostrel-skinshot --check SKIN.ini\n"
           "       ostrel-skinshot --print-values [--ticks N]\n"
           "\n"
           "Builds the skin and writes one fully composed frame of it to OUT.png.\n"
           "  --values FILE  fixed values instead of live metrics: one Name=value line\n"
           "                 each, named as the skin's Function values (CpuUsage=42,\n"
           "                 CpuUsage:1=80, NetworkUp:1=20480, Date=2008-02-14 09:05:03);\n"
           "                 a comma-separated list fills a history newest first\n"
           "  --ticks N      sampling ticks of 250 ms before the frame (default 8); with\n"
           "                 --values nothing is sampled and the tick counter stands at N\n"
           "                 unless the file sets TickCounter\n"
           "  --check        draw nothing: print the skin's SkinName, Author and the\n"
           "                 encoding SKIN.ini was read in, then every section with its\n"
           "                 line, as \"SKIN.ini:LINE: [Name] accepted\" or \"... rejected:\n"
           "                 REASON\", each followed by its \"SKIN.ini:LINE: warning: ...\"\n"
           "                 lines (warnings reject nothing)\n"
           "  --print-values draw nothing: sample this machine for N ticks and print every\n"
           "                 value a skin can show, in the --values format (interfaces and\n"
           "                 drives by the numbers skins use, each named in a comment)\n"
           "Exit status 0 when the PNG was written or every section was accepted, 1 when\n"
           "not (with the reason), 2 for a wrong command line.\n";
}

int ParseSkinshotOptions(int argc, const char* const* argv, SkinshotOptions& options,
                         std::string& problem) {
    // Views into argv, copied into `options` only once the mode's checks have passed.
    std::string_view positional[2];
    int count = 0;
    bool framing = false;  // an option that only drawing a frame takes
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // Ends the parse at once, so later arguments go unchecked, while a mistake before it is
        // still reported.
        if (arg == "--help" || arg == "-h") {
            options.help = true;
            return 1;
        }
        if (arg == "--check") {
            options.check = true;
            continue;
        }
        if (arg == "--print-values") {
            options.printValues = true;
            continue;
        }
        if (arg == "--values" || arg == "--ticks") {
            if (i + 1 >= argc) {
                problem = std::string(arg) + " needs a value";
                return 0;
            }
            // The next argument is consumed whatever it looks like: "--values --check" names a
            // file called --check.
            const std::string_view value = argv[++i];
            framing = true;
            if (arg == "--values") {
                options.valuesFile = std::string(value);
            } else if (!ParseTicks(value, options.ticks)) {
                // The limit is spelled out here and in kMostTicks, so both must change together;
                // at 250 ms a tick, 14400 ticks are one hour.
                problem = "--ticks takes a whole number from 0 to 14400, not '" +
                          std::string(value) + "'";
                return 0;
            }
            continue;
        }
        // A lone "-" is not an option and falls through to the positional arguments.
        if (arg.size() > 1 && arg[0] == '-') {
            problem = "unknown option " + std::string(arg);
            return 0;
        }
        // Keeps the write below inside the two-element array.
        if (count == 2) {
            problem = "too many arguments: '" + std::string(arg) + "'";
            return 0;
        }
        positional[count++] = arg;
    }
    // Tested before --check, so that giving both reaches the refusal in PrintValuesArguments.
    if (options.printValues) {
        return PrintValuesArguments(count, !options.valuesFile.empty(), options.check, problem);
    }
    if (options.check) return CheckArguments(positional, count, framing, options, problem);
    if (count < 2) {
        problem = "expected SKIN.ini and OUT.png (see --help)";
        return 0;
    }
    options.skinIni = std::string(positional[0]);
    options.outputPng = std::string(positional[1]);
    return 1;
}

}  // namespace ostrel
