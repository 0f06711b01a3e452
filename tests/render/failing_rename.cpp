// Stands in for rename() in the renderer's process (LD_PRELOAD): a rename onto the file that
// SADDLEPLOT_FAILING_RENAME names fails with EIO, as a rename can fail part way through a group
// of files; every other rename, putting back a kept file among them, goes through.
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>

extern "C" int rename(const char* from, const char* to) {
    using Rename = int (*)(const char*, const char*);
    static const auto real = reinterpret_cast<Rename>(dlsym(RTLD_NEXT, "rename"));
    const char* failing = std::getenv("SADDLEPLOT_FAILING_RENAME");
    const char* slash = std::strrchr(to, '/');
    const char* name = slash != nullptr ? slash + 1 : to;
    if (failing != nullptr && std::strcmp(name, failing) == 0 &&
        std::strstr(from, ".kept-") == nullptr) {
        errno = EIO;
        return -1;
    }
    return real(from, to);
}
