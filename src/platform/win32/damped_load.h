#pragma once

namespace ostrel {

// Windows keeps no load average, so the monitor makes one the way Linux does:
// the number of threads running or ready to run, damped exponentially over
// one, five and fifteen minutes. Linux folds a count in every five seconds;
// here each reading folds in its count weighted by the time since the one
// before, so readings at any spacing give the same curve. The averages start
// at the first count (they cover only the time the monitor has been reading,
// not the time since boot).
class DampedLoad {
public:
    void Add(double runnable, double secondsSinceLast);
    bool started() const { return started_; }
    double load1() const { return load1_; }
    double load5() const { return load5_; }
    double load15() const { return load15_; }

private:
    bool started_ = false;
    double load1_ = 0.0;
    double load5_ = 0.0;
    double load15_ = 0.0;
};

}  // namespace ostrel
