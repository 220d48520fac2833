// Helper threads for work that may run beside the game's thread, such as
// decoding the sheets. Signals are left to the game's thread.
#pragma once

struct Helper_Thread;

// Starts `work(data)` on a thread of its own that takes no signal; null when
// no thread could be started, and then nothing runs.
Helper_Thread *Start_Helper_Thread(void (*work)(void *), void *data);

// Waits until the helper's work has returned, then releases it.
void Wait_For_Helper_Thread(Helper_Thread *helper);
