#pragma once

// Keeps the process's memory out of core dumps from now on: once it holds a password, a
// crash must not write the connection string to disk in clear. Returns whether dumps are off.
bool schakelGeheugendumpsUit();
