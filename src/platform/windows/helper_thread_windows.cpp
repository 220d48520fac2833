// Helper threads on Windows: threads of the C runtime, so that its per-thread
// state is made and released with them. Windows sends no signals to a
// thread; a console's control events come on a thread of their own.
#include "platform/helper_thread.h"

#include <windows.h>
#include <process.h>

#include <new>

struct Helper_Thread {
    HANDLE thread;
    void (*work)(void *);
    void *data;
};

namespace {

unsigned __stdcall Run_Helper(void *helper)
{
    const Helper_Thread &h = *static_cast<Helper_Thread *>(helper);
    h.work(h.data);
    return 0;
}

}  // namespace

Helper_Thread *Start_Helper_Thread(void (*work)(void *), void *data)
{
    Helper_Thread *helper = new (std::nothrow) Helper_Thread{nullptr, work, data};
    if (!helper)
        return nullptr;
    helper->thread = reinterpret_cast<HANDLE>(_beginthreadex(nullptr, 0, Run_Helper, helper, 0, nullptr));
    if (!helper->thread) {
        delete helper;
        return nullptr;
    }
    return helper;
}

void Wait_For_Helper_Thread(Helper_Thread *helper)
{
    WaitForSingleObject(helper->thread, INFINITE);
    CloseHandle(helper->thread);
    delete helper;
}
