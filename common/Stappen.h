#pragma once
#include "common/Fout.h"

#include <QAnyStringView>
#include <QString>
#include <cstdint>
#include <utility>
#include <vector>

// One counted failure: where it happened and why.
struct Stapfout {
    int64_t regel = 0;   // line number in the file; 0 before the first line
    QString onderwerp;   // the member of the import line, or the table or column
    QString reden;       // the error's own text
    QString gevonden;    // the text that did not fit, where the error tells it
    int64_t aantal = 1;  // failures it stands for (reads beyond the end are counted at once)
};

// The error rule of an import run: every test and assignment is a step. A step that throws
// Fout stores nothing (the lambda assigns only after its value is computed), is recorded,
// and the work goes on with the next step. A failing test takes the branch of a test that
// held. Anything else (an Omgevingsfout, a programming error) is not a line's fault: it
// leaves the run, which ends with its text. The records are collected here until the run
// takes them to count.
class Stappen {
public:
    void zetRegel(int64_t regel) { regel_ = regel; }
    int64_t regel() const { return regel_; }

    template <class F>
    bool stap(QAnyStringView onderwerp, F&& f) {
        try {
            f();
            return true;
        } catch (const Omgevingsfout&) {
            throw;
        } catch (const Fout& e) {
            fout(onderwerp, e.beschrijving(), 1, e.gevonden());
            return false;
        }
    }

    template <class F>
    bool test(QAnyStringView onderwerp, F&& f) {
        try {
            return static_cast<bool>(f());
        } catch (const Omgevingsfout&) {
            throw;
        } catch (const Fout& e) {
            fout(onderwerp, e.beschrijving(), 1, e.gevonden());
            return true;
        }
    }

    // Records a failure that was found without an exception.
    void fout(QAnyStringView onderwerp, const QString& reden, int64_t aantal = 1, const QString& gevonden = {}) {
        fouten_.push_back({regel_, onderwerp.toString(), reden, gevonden, aantal});
    }

    // The failures recorded since the last call, oldest first.
    std::vector<Stapfout> neem() { return std::exchange(fouten_, {}); }
    // The same, left in place.
    const std::vector<Stapfout>& lopend() const { return fouten_; }

private:
    int64_t regel_ = 0;
    std::vector<Stapfout> fouten_;
};
