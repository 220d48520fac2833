// What a web page gives the game beside its canvas: the page's clock and a
// sleep that lets the browser run on meanwhile, one thread and no helpers,
// and the data files fetched from the server the page came from.
#include "platform/system.h"

#include <emscripten.h>

#include <cmath>

// The clock: performance.now(), in milliseconds since the page began. A
// sleep hands the thread back to the browser (emscripten_sleep, through
// Asyncify), which runs the library's timer ticks and the key events
// meanwhile, and comes back when the time is up or a little after.

namespace {

constexpr double NS_PER_MS = 1e6;

}  // namespace

int64_t Now_Ns()
{
    return static_cast<int64_t>(emscripten_get_now() * NS_PER_MS);
}

void Sleep_Until_Ns(int64_t when_ns)
{
    const double wait_ms = static_cast<double>(when_ns - Now_Ns()) / NS_PER_MS;
    if (wait_ms > 0)
        emscripten_sleep(static_cast<unsigned>(std::ceil(wait_ms)));
}

// Timer slack: a page's timeouts keep to the browser's own, whatever a
// thread asks.

int64_t Lend_Timer_Slack(int64_t)
{
    return 0;
}

void Take_Back_Timer_Slack(int64_t)
{
}

// Helper threads: none. Threads in a page need it served with the headers
// of cross-origin isolation, which a plain web server does not send; the
// sheets are decoded on the game's thread.

struct Helper_Thread {
};

Helper_Thread *Start_Helper_Thread(void (*)(void *), void *)
{
    return nullptr;
}

void Wait_For_Helper_Thread(Helper_Thread *)
{
}

// Data files: each fetched from the folder data beside the page, the game
// waiting meanwhile while the page runs on. A file the server does not
// have (404, 410) is missing; any other answer but 200, or a fetch the
// browser refuses, is the reason the file cannot be opened.

namespace {

// What the fetch came to, by the numbers it returns; the bytes wait in the
// page until they are taken.
enum Fetch_Outcome {
    FETCHED = 0,
    FETCH_MISSING = 1,
    FETCH_A_FOLDER = 2,
    FETCH_TOO_LARGE = 3,
    FETCH_REFUSED = 4,
    FETCH_BROKEN = 5,
};

// Fetches data/NAME; the size fetched into *size, or the reason into `detail`.
EM_ASYNC_JS(int, Fetch_Data_File, (const char *name, double size_limit, double *size, char *detail, int detail_size), {
    const say = (words) => { stringToUTF8(words, detail, detail_size); };
    const url = new URL('data/' + encodeURIComponent(UTF8ToString(name)), document.baseURI);
    let response;
    try {
        response = await fetch(url, { cache: 'no-cache' });
    } catch (error) {
        say(location.protocol === 'file:'
            ? 'a page opened from a folder may fetch nothing: it must come from a web server'
            : 'the browser could not fetch it: ' + error.message);
        return 4;
    }
    if (response.status === 404 || response.status === 410)
        return 1;
    if (!response.ok) {
        say(('the server answered ' + response.status + ' ' + response.statusText).trim());
        return 4;
    }
    if (response.redirected && response.url.endsWith('/'))
        return 2;
    if (Number(response.headers.get('Content-Length')) > size_limit)
        return 3;
    let bytes;
    try {
        bytes = new Uint8Array(await response.arrayBuffer());
    } catch (error) {
        say('the connection broke off: ' + error.message);
        return 5;
    }
    if (bytes.length > size_limit)
        return 3;
    Module.fetchedDataFile = bytes;
    HEAPF64[size >> 3] = bytes.length;
    return 0;
});

// Copies the bytes last fetched into `into`, and lets the page forget them.
EM_JS(void, Take_Fetched_Data_File, (unsigned char *into), {
    HEAPU8.set(Module.fetchedDataFile, into);
    Module.fetchedDataFile = null;
});

// The data folder's address, into `folder`; its length, which leaves it
// cut short when that is `size` or more.
EM_JS(int, Data_Folder_Address, (char *folder, int size), {
    const address = new URL('data', document.baseURI).href;
    stringToUTF8(address, folder, size);
    return lengthBytesUTF8(address);
});

// The reason a fetch failed, which lasts until the next one.
char Fetch_Detail[256];

}  // namespace

Data_File_Reading Read_Data_File(const char *name, int64_t size_limit, std::vector<unsigned char> &bytes)
{
    double size = 0;
    Fetch_Detail[0] = '\0';
    switch (Fetch_Data_File(name, static_cast<double>(size_limit), &size, Fetch_Detail, sizeof Fetch_Detail)) {
    case FETCHED:
        bytes.resize(static_cast<std::size_t>(size));
        Take_Fetched_Data_File(bytes.data());
        return {DATA_FILE_READ, ""};
    case FETCH_MISSING:
        return {DATA_FILE_MISSING, ""};
    case FETCH_A_FOLDER:
        return {DATA_FILE_NOT_PLAIN, "a folder"};
    case FETCH_TOO_LARGE:
        return {DATA_FILE_TOO_LARGE, ""};
    case FETCH_REFUSED:
        return {DATA_FILE_CANNOT_OPEN, Fetch_Detail};
    case FETCH_BROKEN:
        break;
    }
    return {DATA_FILE_CANNOT_READ, Fetch_Detail};
}

int64_t Data_File_Size(const char *)
{
    // Not known before the fetch; on one thread the order the sheets are
    // taken in makes no difference.
    return 0;
}

bool Current_Folder(char *folder, int size)
{
    return Data_Folder_Address(folder, size) < size;
}

const char *How_To_Start_In_Data_Folder()
{
    return "in a browser its page fetches it from the folder data beside the page, on the server the page "
           "came from.";
}

const char *Library_Start_Failure()
{
    return "Vasteron cannot start: the page gave it no canvas to draw in";
}
