// Holds the monitor's single-instance name as a running monitor does, until
// its standard input ends: the packaging test's stand-in for a monitor that
// the user left running.
#include <cstdio>
#include <string>

#include "platform/win32/win32_single_instance.h"
#include "shell/monitor_program.h"

int main() {
    ostrel::Win32SingleInstance instance;
    if (instance.Claim(std::string(ostrel::kInstanceName)) != ostrel::InstanceClaim::First) {
        std::fputs("the name is held already\n", stderr);
        return 1;
    }
    std::puts("holding");
    std::fflush(stdout);
    while (std::getchar() != EOF) {
    }
    return 0;
}
