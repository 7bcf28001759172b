#pragma once
#include <functional>

// How long the tool waits for the database when another program holds it locked, and who may
// end the wait. The question is asked at least every 50 ms while the tool waits (for a lock,
// for a server's login), so a Stop acts within a second even then.
struct Wachtbeleid {
    int wachttijd = 30;            // seconds a block may wait for locks, in total
    std::function<bool()> stoppen; // true: give the wait up (the operator asked to stop)
};
