#include "platform/win32/win32_command_line.h"

#include <windows.h>

#include <vector>

#include "platform/win32/wide_text.h"

namespace ostrel {
namespace {

struct OptionHelp {
    std::string_view names;
    std::string_view description;
};

std::string HelpText(const UiTexts& texts, std::string_view command) {
    const OptionHelp options[] = {
        {"-h, --help", texts.Translate("Show this help and exit.")},
        {"-v, --version", texts.Translate("Show the program's version and exit.")},
        {"--skin <FOLDER>",
         texts.Translate("Start this run with the skin in FOLDER (or the skin file FOLDER names); "
                         "the skin chosen in the menu stays saved.")},
        {"--verbose",
         texts.Translate("Write what the program finds at start (the settings file, the skin, "
                         "the notification area and the hotkeys) to standard error and to the "
                         "debugger, and at its end what its sampling ticks and frames cost.")},
    };
    std::string help = FillIn(texts.Translate("Usage: %s [options]"), {command}) + "\n" +
                       std::string(texts.Translate("A skinnable desktop system monitor.")) +
                       "\n\n" + std::string(texts.Translate("Options:")) + "\n";
    constexpr size_t kColumn = 20;
    for (const OptionHelp& option : options) {
        std::string line = "  " + std::string(option.names);
        line.append(line.size() < kColumn ? kColumn - line.size() : 1, ' ');
        help += line + std::string(option.description) + "\n";
    }
    return help;
}

MonitorOptions Mistake(const UiTexts& texts, std::string_view command, const std::string& problem) {
    MonitorOptions options;
    options.request = MonitorRequest::Mistake;
    options.text = std::string(command) + ": " + problem + "\n" +
                   FillIn(texts.Translate("Try '%s --help' for more information."), {command}) +
                   "\n";
    return options;
}

}  // namespace

MonitorOptions ParseMonitorOptions(std::span<const std::string> arguments, const UiTexts& texts,
                                   std::string_view command) {
    MonitorOptions options;
    bool help = false;
    bool version = false;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument == "-h" || argument == "--help" || argument == "/?") {
            help = true;
        } else if (argument == "-v" || argument == "--version") {
            version = true;
        } else if (argument == "--verbose") {
            options.verbose = true;
        } else if (argument == "--skin" || argument.rfind("--skin=", 0) == 0) {
            const bool separate = argument == "--skin";
            if (separate && i + 1 < arguments.size()) options.skin = arguments[++i];
            if (!separate) options.skin = argument.substr(7);
            if (options.skin.empty()) {
                return Mistake(texts, command,
                               FillIn(texts.Translate("missing value after '%s'"), {"--skin"}));
            }
        } else if (!argument.empty() && argument[0] == '-') {
            return Mistake(texts, command,
                           FillIn(texts.Translate("unknown option '%s'"), {argument}));
        } else {
            return Mistake(texts, command,
                           FillIn(texts.Translate("unexpected argument '%s'"), {argument}));
        }
    }
    if (help) {
        options.request = MonitorRequest::Help;
        options.text = HelpText(texts, command);
    } else if (version) {
        options.request = MonitorRequest::Version;
    }
    return options;
}

std::string FindSkinFileForOption(const std::string& given, const UiTexts& texts,
                                  std::string& problem) {
    const std::wstring path = WidePath(given);
    const DWORD length = GetFullPathNameW(path.c_str(), 0, nullptr, nullptr);
    std::wstring full(length, L'\0');
    if (length == 0 || GetFullPathNameW(path.c_str(), length, full.data(), nullptr) == 0) {
        problem = FillIn(texts.Translate("--skin: the folder '%s' does not exist"), {given});
        return {};
    }
    full.resize(wcslen(full.c_str()));
    const DWORD attributes = GetFileAttributesW(full.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        problem = FillIn(texts.Translate("--skin: the folder '%s' does not exist"), {given});
        return {};
    }
    if ((attributes & FILE_ATTRIBUTE_DIRECTORY) == 0) return ProgramPath(full);
    // The file system ignores case, as skins expect.
    if (!full.empty() && full.back() != L'\\') full += L'\\';
    full += L"skin.ini";
    const DWORD skinFile = GetFileAttributesW(full.c_str());
    if (skinFile == INVALID_FILE_ATTRIBUTES || (skinFile & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        problem = FillIn(texts.Translate("--skin: the folder '%s' holds no skin.ini"), {given});
        return {};
    }
    return ProgramPath(full);
}

}  // namespace ostrel
