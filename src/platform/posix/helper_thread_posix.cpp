// Helper threads on Linux: POSIX threads that block every signal, so that
// signals still go to the game's thread, as when it worked alone.
#include "platform/helper_thread.h"

#include <pthread.h>
#include <signal.h>

#include <new>

struct Helper_Thread {
    pthread_t thread;
    void (*work)(void *);
    void *data;
};

namespace {

void *Run_Helper(void *helper)
{
    sigset_t all;
    sigfillset(&all);
    pthread_sigmask(SIG_BLOCK, &all, nullptr);
    const Helper_Thread &h = *static_cast<Helper_Thread *>(helper);
    h.work(h.data);
    return nullptr;
}

}  // namespace

Helper_Thread *Start_Helper_Thread(void (*work)(void *), void *data)
{
    Helper_Thread *helper = new (std::nothrow) Helper_Thread{pthread_t(), work, data};
    if (helper && pthread_create(&helper->thread, nullptr, Run_Helper, helper) != 0) {
        delete helper;
        helper = nullptr;
    }
    return helper;
}

void Wait_For_Helper_Thread(Helper_Thread *helper)
{
    pthread_join(helper->thread, nullptr);
    delete helper;
}
