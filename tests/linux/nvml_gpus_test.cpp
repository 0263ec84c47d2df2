#include "platform/linux/nvml_gpus.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

namespace ostrel {
namespace {

bool StandInLoaded() {
    void* handle = dlopen(OSTREL_NVML_STAND_IN, RTLD_NOW | RTLD_NOLOAD);
    if (handle != nullptr) dlclose(handle);
    return handle != nullptr;
}

TEST(NvmlGpuReader, AppendsEveryCardWithTheFiguresItGives) {
    NvmlGpuReader reader(OSTREL_NVML_STAND_IN);
    std::vector<GpuReading> gpus(1, GpuReading{10.0, 40.0, 1.0, 2.0});  // a card of the kernel's
    ASSERT_EQ(reader.Append(gpus), 1);
    ASSERT_EQ(gpus.size(), 3u);
    EXPECT_DOUBLE_EQ(gpus[0].busyPercent, 10.0);  // what was there stays first
    EXPECT_DOUBLE_EQ(gpus[1].busyPercent, 42.0);
    EXPECT_DOUBLE_EQ(gpus[1].temperature, 61.0);
    EXPECT_DOUBLE_EQ(gpus[1].memoryUsed, 2.0 * 1024 * 1024 * 1024);
    EXPECT_DOUBLE_EQ(gpus[1].memoryTotal, 8.0 * 1024 * 1024 * 1024);
    // The second card gives only its temperature: the rest is no value, not 0.
    EXPECT_TRUE(std::isnan(gpus[2].busyPercent));
    EXPECT_DOUBLE_EQ(gpus[2].temperature, 55.0);
    EXPECT_TRUE(std::isnan(gpus[2].memoryUsed));
    EXPECT_TRUE(std::isnan(gpus[2].memoryTotal));

    gpus.clear();
    ASSERT_EQ(reader.Append(gpus), 1);  // the next second asks the open library again
    EXPECT_EQ(gpus.size(), 2u);
}

TEST(NvmlGpuReader, NoLibraryOrAFailedStartGivesNothingAndIsNotTriedAgain) {
    for (const char* file : {"", "libostrel-no-such-library.so.1"}) {
        NvmlGpuReader reader(file);
        std::vector<GpuReading> gpus;
        EXPECT_EQ(reader.Append(gpus), 0) << file;
        EXPECT_TRUE(gpus.empty()) << file;
    }

    setenv("OSTREL_NVML_STAND_IN_FAIL", "1", 1);
    {
        NvmlGpuReader reader(OSTREL_NVML_STAND_IN);
        std::vector<GpuReading> gpus;
        EXPECT_EQ(reader.Append(gpus), 0);
        EXPECT_FALSE(StandInLoaded());  // a library that failed to start is let go
        unsetenv("OSTREL_NVML_STAND_IN_FAIL");
        EXPECT_EQ(reader.Append(gpus), 0);  // a driver that refused once is not asked again
        EXPECT_TRUE(gpus.empty());
    }
}

}  // namespace
}  // namespace ostrel
