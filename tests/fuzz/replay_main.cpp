// Runs the fuzzer's input handler over files and directories of inputs
// without libFuzzer or the sanitizers, so valgrind can watch the library's
// own reads and writes, which the sanitizers do not instrument.
//   asset_checks_replay FILE_OR_DIR...
#include <dirent.h>
#include <sys/stat.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "file_bytes.h"

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv);
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size);

namespace {

int Replayed = 0;

void Replay_File(const std::string &path)
{
    Bytes bytes;
    if (!Read_Bytes(path, bytes)) {
        std::perror(path.c_str());
        return;
    }
    LLVMFuzzerTestOneInput(bytes.data(), bytes.size());
    Replayed++;
}

void Replay(const std::string &path)
{
    struct stat status;
    if (stat(path.c_str(), &status) != 0) {
        std::perror(path.c_str());
        return;
    }
    if (!S_ISDIR(status.st_mode)) {
        Replay_File(path);
        return;
    }
    if (DIR *d = opendir(path.c_str())) {
        while (dirent *entry = readdir(d))
            if (entry->d_name[0] != '.')
                Replay(path + "/" + entry->d_name);
        closedir(d);
    }
}

}  // namespace

int main(int argc, char **argv)
{
    if (LLVMFuzzerInitialize(&argc, &argv) != 0)
        return 1;
    for (int i = 1; i < argc; i++)
        Replay(argv[i]);
    std::printf("replayed %d inputs\n", Replayed);
    return 0;
}
