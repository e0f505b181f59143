// Runs the program on a stack of its own, in the test's thread, and comes back whenever it is about to wait.
#pragma once

#include <functional>

namespace support {

// Starts a message loop there. Any that was running has ended.
void startProgramStack();
// Lets it run until it waits or ends; false once it has ended.
bool resumeProgram();
// Has whichever loop is running call `work`.
void runOnProgramStack(std::function<void()> work);
int unfinishedWork();

}  // namespace support
