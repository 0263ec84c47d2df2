// ostrel-skinshot on Windows: the same tool drawn with GDI+.
#include <windows.h>
#include <shellapi.h>

#include <string>
#include <vector>

#include "platform/win32/wide_text.h"
#include "skinshot_command.h"
#include "skinshot_options.h"

namespace {

// The arguments as the system has them, in UTF-8: main's own are in the
// ANSI code page, which cannot name every file.
std::vector<std::string> Utf8Arguments() {
    std::vector<std::string> arguments;
    int count = 0;
    LPWSTR* wide = CommandLineToArgvW(GetCommandLineW(), &count);
    if (wide == nullptr) return arguments;
    for (int i = 0; i < count; ++i) arguments.push_back(ostrel::Utf8FromWide(wide[i]));
    LocalFree(wide);
    return arguments;
}

}  // namespace

int main() {
    std::vector<std::string> arguments = Utf8Arguments();
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    ostrel::SkinshotOptions options;
    std::string problem;
    if (!ostrel::ParseSkinshotOptions(static_cast<int>(arguments.size()), argv.data(), options,
                                      problem)) {
        return ostrel::RefuseSkinshot(problem, 2);
    }
    return ostrel::RunSkinshotCommand(options);
}
