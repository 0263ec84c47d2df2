// The --values file of the skin tool: written by hand, or by scripts that get
// it wrong.
#include <cstdint>
#include <memory>
#include <string>

#include "fuzz_input.h"
#include "metrics/fixed_values.h"
#include "metrics/metric_store.h"

using namespace ostrel;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text = fuzz::AsText(data, size);
    auto store = std::make_unique<MetricStore>();
    InitMetricStore(*store);
    int32_t tickCounter = 0;
    std::string problem;
    const int applied = ApplyFixedValues(text, *store, tickCounter, problem);
    // A refusal says why in one line; a success says nothing.
    fuzz::Require(applied == 1 ? problem.empty() : !problem.empty());
    fuzz::Require(problem.find('\n') == std::string::npos);
    return 0;
}
