/*
 * Reads and replaces whole files through POSIX descriptors that close themselves on every way out.
 * A replacement is written in full to a temporary file beside the target, flushed, and then
 * renamed over it. A lock on the folder keeps writers apart for the whole of that sequence.
 * Setting a damaged file aside is built from the same reading and replacing.
 */
#include "engine/platform/files.h"

#include <array>
#include <cerrno>
#include <cstdio>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "engine/core/log.h"

namespace fs = std::filesystem;

namespace {

class Descriptor {
public:
    explicit Descriptor(int number) : _number(number) {}
    Descriptor(const Descriptor&) = delete;
    ~Descriptor() {
        if (IsOpen()) close(_number);
    }

    bool IsOpen() const { return _number >= 0; }

    /// Waits for any other holder. The lock ends with the descriptor, also when the process is killed.
    void Lock() const {
        while (flock(_number, LOCK_EX) != 0 && errno == EINTR) continue;
    }

    std::optional<std::string> ReadAll() const {
        std::string content;
        std::array<char, 16 * 1024> block;
        // A count of 0 is the end of the file and ends the loop; a read interrupted by a signal
        // gives -1 with EINTR and is simply tried again.
        while (const ssize_t count = read(_number, block.data(), block.size())) {
            if (count < 0 && errno != EINTR) return std::nullopt;
            if (count > 0) content.append(block.data(), static_cast<std::size_t>(count));
        }
        return content;
    }

    bool WriteAndFlush(std::string_view content) const {
        while (!content.empty()) {
            const ssize_t count = write(_number, content.data(), content.size());
            if (count < 0 && errno != EINTR) return false;
            // A write may take only part of the content, so the rest stays in the view for the
            // next round.
            if (count > 0) content.remove_prefix(static_cast<std::size_t>(count));
        }
        return fdatasync(_number) == 0;
    }

private:
    int _number;
};

}  // namespace

std::optional<std::string> Files::Read(const fs::path& path) {
    const Descriptor file(open(path.c_str(), O_RDONLY | O_CLOEXEC));
    return file.IsOpen() ? file.ReadAll() : std::nullopt;
}

bool Files::Replace(const fs::path& path, std::string_view content) {
    const fs::path folder = path.has_parent_path() ? path.parent_path() : ".";
    std::error_code ignored;
    fs::create_directories(folder, ignored);

    // Writers take turns, so one temporary name serves them all and each clears what a killed one left.
    const Descriptor turn(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // The lock belongs to this one opening of the folder, so it also holds off other threads of
    // the same process, which open it anew.
    turn.Lock();
    const std::string temporary = path.string() + ".new";
    // Must go before the open below, because O_EXCL refuses a name that exists.
    unlink(temporary.c_str());

    const Descriptor file(
        open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR));
    // The order matters: the content is flushed before the rename, so the final name does not come
    // to stand for data that has yet to reach the disk.
    if (file.IsOpen() && file.WriteAndFlush(content) && rename(temporary.c_str(), path.c_str()) == 0)
        return true;

    // Taken before the unlink, which may overwrite errno.
    const std::string reason = std::generic_category().message(errno);
    if (file.IsOpen()) unlink(temporary.c_str());
    Log::Fault(Format("Cannot save {0}: {1}", path.string(), reason));
    return false;
}

void Files::KeepAside(const fs::path& path) {
    const std::optional<std::string> content = Read(path);
    std::error_code error;
    fs::path copy = path.string() + ".damaged";
    // Tries "x.damaged", "x.damaged2", "x.damaged3" and so on up to a free name. A copy with the
    // same content ends the search without a new copy or a log line; with unreadable content
    // nothing is compared.
    for (int number = 2; fs::exists(copy, error); ++number) {
        if (content && Read(copy) == content) return;
        copy = Format("{0}.damaged{1}", path.string(), number);
    }
    // What cannot even be read can still be moved out of the way.
    const bool kept = content ? Replace(copy, *content) : rename(path.c_str(), copy.c_str()) == 0;
    if (kept)
        Log::Fault(Format("{0} is damaged; it is kept as {1}", path.string(), copy.filename().string()));
}
