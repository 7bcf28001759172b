#pragma once
#include "common/Fout.h"

#include <functional>
#include <utility>

// The error rule of an import run: every test and assignment is a step. A step that throws
// Fout stores nothing (the lambda assigns only after its value is computed), is counted, and
// the work goes on with the next step. A failing test takes the branch of a test that held.
// Anything else (an Omgevingsfout, a programming error) is not a line's fault: it leaves the
// run, which ends with its text.
class Stappen {
public:
    explicit Stappen(std::function<void()> bijFout) : bijFout_(std::move(bijFout)) {}

    template <class F>
    bool stap(F&& f) {
        try {
            f();
            return true;
        } catch (const Omgevingsfout&) {
            throw;
        } catch (const Fout&) {
            fout();
            return false;
        }
    }

    template <class F>
    bool test(F&& f) {
        try {
            return static_cast<bool>(f());
        } catch (const Omgevingsfout&) {
            throw;
        } catch (const Fout&) {
            fout();
            return true;
        }
    }

    // Counts a failure that was found without an exception.
    void fout() { bijFout_(); }

private:
    std::function<void()> bijFout_;
};
