/*
 * Creates a uniquely named folder under the system's temporary directory and deletes it with its
 * contents on destruction.
 */
#include "support/temp_folder.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

TempFolder::TempFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "pulp-test-XXXXXX";
    // mkdtemp replaces the X's in place, so pattern then holds the real path.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("Cannot create " + pattern);
    _path = pattern;
}

TempFolder::~TempFolder() {
    // With an error code, a failed removal does not throw out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

std::string TempFolder::Read(const std::string& name) const {
    std::ostringstream content;
    content << std::ifstream(_path / name, std::ios::binary).rdbuf();
    return content.str();
}

std::filesystem::path TempFolder::Write(const std::string& name, const std::string& content) const {
    std::ofstream(_path / name, std::ios::binary) << content;
    return _path / name;
}
