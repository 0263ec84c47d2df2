#include <cstdio>

// Entry point; the window and the platform wiring come with the window layer.
int main() {
    std::puts("Ostrel Monitor");
    return 0;
}
