#pragma once
#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <memory>

namespace ostrel {

// The entries of one sampled series. The store keeps a ring for each of 257
// processors, 20 interfaces and every sensor, GPU and disk slot, and a machine
// fills a handful of them; so a ring takes memory only once an entry is
// written, and until then reads as all `Empty()` (the bit pattern EmptyBits).
// Reading never allocates through a const ring; writing through operator[]
// does, and fill(Empty()) gives the memory back.
template <size_t N, uint64_t EmptyBits>
class HistoryRing {
public:
    using value_type = double;
    using Entries = std::array<double, N>;

    static constexpr double Empty() { return std::bit_cast<double>(EmptyBits); }
    static constexpr size_t size() { return N; }

    HistoryRing() = default;
    HistoryRing(const HistoryRing& other)
        : entries_(other.entries_ ? std::make_unique<Entries>(*other.entries_) : nullptr) {}
    HistoryRing& operator=(const HistoryRing& other) {
        if (this != &other) {
            entries_ = other.entries_ ? std::make_unique<Entries>(*other.entries_) : nullptr;
        }
        return *this;
    }
    HistoryRing(HistoryRing&&) noexcept = default;
    HistoryRing& operator=(HistoryRing&&) noexcept = default;

    double operator[](size_t i) const { return entries_ ? (*entries_)[i] : Empty(); }
    double& operator[](size_t i) { return Written()[i]; }

    void fill(double value) {
        if (std::bit_cast<uint64_t>(value) == EmptyBits) {
            entries_.reset();
        } else {
            Written().fill(value);
        }
    }

    // True once an entry has been written since the last fill(Empty()).
    bool HoldsEntries() const { return entries_ != nullptr; }

    const double* begin() const { return Shown().data(); }
    const double* end() const { return Shown().data() + N; }

private:
    Entries& Written() {
        if (!entries_) {
            entries_ = std::make_unique<Entries>();
            entries_->fill(Empty());
        }
        return *entries_;
    }
    const Entries& Shown() const {
        if (entries_) return *entries_;
        static const Entries unwritten = [] {
            Entries all;
            all.fill(Empty());
            return all;
        }();
        return unwritten;
    }

    std::unique_ptr<Entries> entries_;
};

}  // namespace ostrel
