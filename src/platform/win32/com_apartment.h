#pragma once

namespace ostrel {

// COM for the calling thread while the scope lasts, in the single-threaded
// apartment the shell's objects want on a UI thread. A thread that already
// has COM keeps it as it is (a second initialisation only counts up, and one
// in another model is left alone); each successful initialisation is undone
// at the end of the scope.
class ComApartment {
public:
    ComApartment();
    ~ComApartment();
    ComApartment(const ComApartment&) = delete;
    ComApartment& operator=(const ComApartment&) = delete;

    // Whether COM calls can be made on this thread now.
    bool ready() const { return ready_; }

private:
    bool ready_ = false;
    bool owned_ = false;
};

}  // namespace ostrel
