// Stands for an app's process, which knows nothing of the shell: it opens the app's library, locally, and runs it.

#include <dlfcn.h>

#include <cstdlib>
#include <iostream>

int main(int /*argc*/, char** argv) {
  void* library = dlopen(argv[1], RTLD_NOW | RTLD_LOCAL);
  if (library == nullptr) {
    std::cerr << dlerror() << '\n';
    return EXIT_FAILURE;
  }
  const auto run = reinterpret_cast<bool (*)(const char*, const char*)>(dlsym(library, "Run"));
  return run(argv[2], argv[3]) ? EXIT_SUCCESS : EXIT_FAILURE;
}
