#pragma once
#include <memory>

#include "metrics/metric_store.h"

namespace ostrel::test {

// A store in its start-up state; on the heap, as it is large.
inline std::unique_ptr<MetricStore> FreshStore() {
    auto store = std::make_unique<MetricStore>();
    InitMetricStore(*store);
    return store;
}

}  // namespace ostrel::test
