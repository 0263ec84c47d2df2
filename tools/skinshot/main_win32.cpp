// ostrel-skinshot on Windows: the same tool drawn with GDI+.
#include <string>
#include <vector>

#include "platform/win32/command_line_arguments.h"
#include "skinshot_command.h"
#include "skinshot_options.h"

int main() {
    // UTF-8: main's own arguments are in the ANSI code page.
    std::vector<std::string> arguments = ostrel::CommandLineArguments();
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
