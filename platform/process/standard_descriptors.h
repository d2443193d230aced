#pragma once

namespace platform {

// Makes sure descriptors 0, 1 and 2 are open before the program opens any file: started with one
// of them closed, the next file it opened would get that number, and what the program reads from
// standard input or writes to standard output or error would come from or go into that file.
// A closed descriptor is opened on /dev/null against its direction (standard input for writing,
// the outputs for reading), so that using it still fails as it did when it was closed: a program
// whose output cannot be written can say so. Call it first thing in main.
void holdStandardDescriptors();

}  // namespace platform
