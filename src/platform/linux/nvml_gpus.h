#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/extra_system_info.h"

namespace ostrel {

// NVIDIA cards under NVIDIA's own driver report nothing in /sys; their driver
// ships the NVIDIA Management Library instead. It is opened at run time, the
// first time the cards are asked for, so the monitor starts and runs the same
// where it is not installed (the cards then give no value).
class NvmlGpuReader {
public:
    // `library`: the file dlopen looks for (tests name a library of their
    // own); empty for none.
    explicit NvmlGpuReader(std::string library = "libnvidia-ml.so.1");
    ~NvmlGpuReader();
    NvmlGpuReader(const NvmlGpuReader&) = delete;
    NvmlGpuReader& operator=(const NvmlGpuReader&) = delete;

    // Appends a reading per card the library counts; a figure a card does not
    // give is not a number. 1 when the library answered, else 0.
    int Append(std::vector<GpuReading>& out);

private:
    struct Library;
    bool Open();

    std::string file_;
    std::unique_ptr<Library> library_;
    bool tried_ = false;
};

}  // namespace ostrel
