#pragma once
#include <string>

// Times writing 131,072 four-byte values, flushed one by one, to "0.test.bin"
// through an unbuffered stream (seconds[0]) and to "1.test.bin" through a
// buffered one (seconds[1]), both in the user data folder, which keeps them.
// Returns why a file could not be written (its partial file removed), or why
// there is no data folder; empty when both were timed.
std::string profileFileStreams(double seconds[2]);
