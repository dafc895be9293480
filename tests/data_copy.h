// A private copy of the generated data/ folder as this test process's
// resources: a test may damage an asset there without touching the files the
// other tests read side by side.
#pragma once

#include <string>

// Copies data/ below a fresh temporary folder and makes that folder the
// resources folder of every cache made from now on. Returns the copy's data
// folder with a trailing "/", or "" when it could not be made. The framework
// must be started first.
std::string use_data_copy();

// The whole file as bytes ("" when it cannot be read), and writing them back
// in its place: how a test damages a file of the copy.
std::string read_bytes(const std::string &path);
void write_bytes(const std::string &path, const std::string &bytes);
