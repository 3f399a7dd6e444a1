#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

/// Stored files. Nothing here throws, and any thread may call it.
namespace Files {

/// Empty when the file is missing or cannot be read.
std::optional<std::string> Read(const std::filesystem::path& path);

/// The one way to write a stored file: a kill or a full disk leaves the old content or the new, and only
/// the owner can read it. Missing folders are made. A failure is logged and gives false. The "<name>.new"
/// that a kill may leave behind goes with the next write.
bool Replace(const std::filesystem::path& path, std::string_view content);

/// Copies a damaged file to "<name>.damaged" (numbered if that is taken by other content), so that the next
/// `Replace` does not cost what could still be rescued by hand.
void KeepAside(const std::filesystem::path& path);

}  // namespace Files
