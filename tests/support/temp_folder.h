#pragma once

#include <filesystem>
#include <string>

/// A fresh folder that is removed with this object.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return _path; }
    /// Empty when the file is missing.
    std::string Read(const std::string& name) const;
    /// Returns the file's path.
    std::filesystem::path Write(const std::string& name, const std::string& content) const;

private:
    std::filesystem::path _path;
};
