/*
 * Makes a uniquely named folder under the system's temporary one and removes it with its contents,
 * ignoring failures, since a destructor must not throw.
 */
#include "bare_engine.h"

#include <cstdlib>

#include "engine/core/failures.h"

ScratchFolder::ScratchFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "pulp-bench-XXXXXX";
    if (!mkdtemp(pattern.data()))
        throw FatalError("Cannot make " + pattern + "; set TMPDIR to a writable folder");
    _path = pattern;
}

ScratchFolder::~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}
