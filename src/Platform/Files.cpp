#include "Platform/Files.h"

#include "Platform/FileDescriptor.h"
#include "Platform/FileFaults.h"
#include "Platform/Wording.h"

#include <wx/filefn.h>
#include <wx/log.h>
#include <wx/stream.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <optional>
#include <utility>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

constexpr mode_t kNewFileMode = 0666; // narrowed by the umask
constexpr mode_t kPermissionBits = 0777;
constexpr int kMaxLinkHops = 40;
constexpr std::size_t kWriteBufferSize = std::size_t{256} << 10;

eStatus fileFailure(const wxString& path, ePlatformText what, const wxString& reason)
{
    return eStatus::failure(formatPlatformText(what, path, reason));
}

eStatus fileFailure(const wxString& path, ePlatformText what, int error = errno)
{
    return fileFailure(path, what, wxSysErrorMsgStr(error));
}

/// The file operations of a save, each of which a test can make fail. One that answers false leaves its reason in
/// errno.
class eDescriptor {
public:
    int get() const { return m_fd.get(); }

    bool open(const fs::path& path, int flags, mode_t mode = kNewFileMode)
    {
        if (!injectFileFault(eFileOperation::Open))
            m_fd = eFileDescriptor(::open(path.c_str(), flags | O_CLOEXEC, mode));
        return m_fd.isOpen();
    }

    /// Fills `bytes`, shortening it when the file ends early.
    bool read(std::vector<std::uint8_t>& bytes) const
    {
        std::size_t done = 0;
        while (done < bytes.size()) {
            if (injectFileFault(eFileOperation::Read))
                return false;
            const ssize_t count = ::read(get(), bytes.data() + done, bytes.size() - done);
            if (count > 0)
                done += static_cast<std::size_t>(count);
            else if (count == 0)
                bytes.resize(done);
            else if (errno != EINTR)
                return false;
        }
        return true;
    }

    bool write(std::string_view bytes) const
    {
        while (!bytes.empty()) {
            if (injectFileFault(eFileOperation::Write))
                return false;
            const ssize_t count = ::write(get(), bytes.data(), bytes.size());
            if (count >= 0)
                bytes.remove_prefix(static_cast<std::size_t>(count));
            else if (errno != EINTR)
                return false;
        }
        return true;
    }

    /// A file system that has no such operation answers EINVAL; nothing more can be done there.
    bool sync(eFileOperation kind) const { return !injectFileFault(kind) && (::fsync(get()) == 0 || errno == EINVAL); }

    bool close() { return ::close(m_fd.release()) == 0 && !injectFileFault(eFileOperation::Close); }

private:
    eFileDescriptor m_fd;
};

constexpr std::string_view kTemporaryPrefix = ".qyx-";
constexpr std::string_view kTemporarySuffix = ".tmp";
/// A save in progress writes all the time; a file left alone for this long is not one, wherever its process runs.
constexpr auto kStaleAfter = std::chrono::minutes(1);

/// The process that a temporary file's name gives, when it is a name that `eTemporaryFile` makes.
std::optional<pid_t> writerOf(std::string_view name)
{
    if (!name.starts_with(kTemporaryPrefix) || !name.ends_with(kTemporarySuffix))
        return std::nullopt;
    name.remove_prefix(kTemporaryPrefix.size());
    name.remove_suffix(kTemporarySuffix.size());
    const std::size_t dash = name.find('-');
    const auto isNumber = [](std::string_view text) {
        return !text.empty() && text.size() < 10 &&
               std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
    };
    if (dash == std::string_view::npos || !isNumber(name.substr(0, dash)) || !isNumber(name.substr(dash + 1)))
        return std::nullopt;
    return static_cast<pid_t>(std::stol(std::string(name.substr(0, dash))));
}

bool isProcessGone(pid_t pid)
{
    return pid > 0 && pid != ::getpid() && ::kill(pid, 0) != 0 && errno == ESRCH;
}

void removeStaleTemporaries(const fs::path& folder)
{
    const auto now = fs::file_time_type::clock::now();
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        const std::optional<pid_t> writer = writerOf(entry->path().filename().native());
        std::error_code ignored;
        if (!writer || entry->is_symlink(ignored) || !entry->is_regular_file(ignored) || !isProcessGone(*writer))
            continue;
        const auto modified = fs::last_write_time(entry->path(), ignored);
        if (!ignored && now - modified > kStaleAfter)
            fs::remove(entry->path(), ignored);
    }
}

/// A file under a name that nothing else has; removed again unless it is committed.
class eTemporaryFile {
public:
    ~eTemporaryFile()
    {
        if (!m_path.empty())
            ::unlink(m_path.c_str());
    }

    const eDescriptor& file() const { return m_file; }

    bool create(const fs::path& folder, mode_t mode)
    {
        static std::atomic<unsigned> serial;
        do {
            fs::path path = folder / (std::string(kTemporaryPrefix) + std::to_string(::getpid()) + "-" +
                                      std::to_string(++serial) + std::string(kTemporarySuffix));
            if (m_file.open(path, O_WRONLY | O_CREAT | O_EXCL, mode)) {
                m_path = std::move(path);
                return true;
            }
        } while (errno == EEXIST);
        return false;
    }

    bool commit(const fs::path& target)
    {
        if (!m_file.sync(eFileOperation::Sync) || !m_file.close() || injectFileFault(eFileOperation::Rename) ||
            ::rename(m_path.c_str(), target.c_str()) != 0)
            return false;
        m_path.clear();
        return true;
    }

private:
    eDescriptor m_file;
    fs::path m_path;
};

/// Keeps the first error itself, because filter streams on top of it tend to swallow or reset theirs.
class eDescriptorStream final : public wxOutputStream {
public:
    explicit eDescriptorStream(const eDescriptor& file) : m_file(file) {}

    /// Writes what is buffered; 0 or the errno of the first failure.
    int flush()
    {
        put(m_buffer);
        m_buffer.clear();
        return m_error;
    }

protected:
    size_t OnSysWrite(const void* data, size_t size) override
    {
        const std::string_view bytes(static_cast<const char*>(data), size);
        if (m_buffer.size() + size > kWriteBufferSize)
            flush();
        if (size > kWriteBufferSize)
            put(bytes);
        else
            m_buffer += bytes;

        if (m_error != 0) {
            m_lasterror = wxSTREAM_WRITE_ERROR;
            return 0;
        }
        m_position += static_cast<wxFileOffset>(size);
        return size;
    }

    wxFileOffset OnSysTell() const override { return m_position; }

private:
    void put(std::string_view bytes)
    {
        if (m_error == 0 && !m_file.write(bytes))
            m_error = errno;
    }

    const eDescriptor& m_file;
    std::string m_buffer;
    wxFileOffset m_position = 0;
    int m_error = 0;
};

/// Unlike `canonical`, also follows a link whose target does not exist yet.
fs::path followLinks(fs::path path)
{
    for (int hop = 0; hop < kMaxLinkHops; ++hop) {
        std::error_code notALink;
        const fs::path next = fs::read_symlink(path, notALink);
        if (notALink)
            break;
        path = path.parent_path() / next;
    }
    return path;
}

bool syncFolder(const fs::path& path)
{
    eDescriptor folder;
    if (!folder.open(path, O_RDONLY | O_DIRECTORY))
        return errno == EACCES; // a folder may be writable without being readable
    return folder.sync(eFileOperation::SyncFolder);
}

} // namespace

std::optional<eFileStamp> fileStamp(const wxString& path)
{
    struct stat info {};
    if (::stat(nativePath(path).c_str(), &info) != 0)
        return std::nullopt;
    constexpr std::int64_t kNsPerSecond = 1'000'000'000;
    return eFileStamp{.device = info.st_dev,
                      .inode = info.st_ino,
                      .size = info.st_size,
                      .modifiedNs = std::int64_t{info.st_mtim.tv_sec} * kNsPerSecond + info.st_mtim.tv_nsec};
}

std::string nativePath(const wxString& path)
{
    const wxCharBuffer native = path.fn_str();
    // The C locale has no form for a name outside ASCII.
    return native.length() > 0 ? std::string(native.data()) : path.utf8_string();
}

eStatus safeReplace(const wxString& path, const std::function<eStatus(wxOutputStream&)>& write)
{
    const fs::path target = followLinks(nativePath(path));
    const fs::path folder = target.has_parent_path() ? target.parent_path() : ".";

    struct stat old = {};
    const bool exists = ::stat(target.c_str(), &old) == 0;
    if (!exists && errno != ENOENT)
        return fileFailure(path, ePlatformText::FileNotSaved);
    if (exists && !S_ISREG(old.st_mode))
        return fileFailure(path, ePlatformText::FileNotSaved, platformFormat(ePlatformText::NotARegularFile));
    if (exists && ::access(target.c_str(), W_OK) != 0)
        return fileFailure(path, ePlatformText::FileNotSaved);

    removeStaleTemporaries(folder);
    eTemporaryFile temporary;
    if (!temporary.create(folder, exists ? old.st_mode & kPermissionBits : kNewFileMode))
        return fileFailure(path, ePlatformText::FileNotCreated);
    if (exists) {
        // Best effort: memory cards have neither groups nor permissions.
        std::ignore = ::fchown(temporary.file().get(), static_cast<uid_t>(-1), old.st_gid);
        ::fchmod(temporary.file().get(), old.st_mode & kPermissionBits);
    }

    eDescriptorStream stream(temporary.file());
    eStatus written = write(stream);
    if (const int error = stream.flush(); error != 0)
        return fileFailure(path, ePlatformText::FileNotSaved, error);
    if (!written)
        return written;
    if (!temporary.commit(target) || !syncFolder(folder))
        return fileFailure(path, ePlatformText::FileNotSaved);
    return {};
}

eStatus safeReplace(const wxString& path, std::string_view bytes)
{
    return safeReplace(path, [bytes](wxOutputStream& stream) {
        stream.Write(bytes.data(), bytes.size());
        return eStatus();
    });
}

eStatus safeReplace(const wxString& path, std::span<const std::uint8_t> bytes)
{
    return safeReplace(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

eStatus readFile(const wxString& path, std::vector<std::uint8_t>& bytes, std::size_t limit)
{
    eDescriptor file;
    struct stat info = {};
    // Without O_NONBLOCK, opening a pipe would hang before it could be refused.
    if (!file.open(nativePath(path), O_RDONLY | O_NONBLOCK) || ::fstat(file.get(), &info) != 0)
        return fileFailure(path, ePlatformText::FileNotOpened);
    if (!S_ISREG(info.st_mode))
        return fileFailure(path, ePlatformText::FileNotOpened, platformFormat(ePlatformText::NotARegularFile));

    const auto size = static_cast<std::size_t>(info.st_size);
    if (size > limit)
        return fileFailure(path, ePlatformText::FileNotRead,
                           formatPlatformText(ePlatformText::FileTooBig, wxString::Format("%zu", size),
                                              wxString::Format("%zu", limit)));

    std::vector<std::uint8_t> content(size);
    if (!file.read(content))
        return fileFailure(path, ePlatformText::FileNotRead);
    if (content.size() < size)
        return fileFailure(path, ePlatformText::FileNotRead, platformFormat(ePlatformText::FileEndedEarly));
    bytes = std::move(content);
    return {};
}

eStatus appendToFile(const wxString& path, std::string_view bytes)
{
    eDescriptor file;
    if (!file.open(nativePath(path), O_WRONLY | O_CREAT | O_APPEND))
        return fileFailure(path, ePlatformText::FileNotOpened);
    if (!file.write(bytes) || !file.close())
        return fileFailure(path, ePlatformText::FileNotSaved);
    return {};
}

eStatus keepDamagedFile(const wxString& path, wxString* keptAs)
{
    wxString aside = path + ".damaged";
    struct stat taken = {};
    for (int number = 2; ::lstat(nativePath(aside).c_str(), &taken) == 0; ++number)
        aside = wxString::Format("%s.damaged-%d", path, number);

    if (injectFileFault(eFileOperation::Rename) || ::rename(nativePath(path).c_str(), nativePath(aside).c_str()) != 0)
        return fileFailure(path, ePlatformText::FileNotKeptAside);
    if (keptAs)
        *keptAs = aside;
    return {};
}

eStatus createFolder(const wxString& path)
{
    std::error_code error;
    if (injectFileFault(eFileOperation::CreateFolder))
        error.assign(errno, std::generic_category());
    else
        fs::create_directories(nativePath(path), error);

    if (error)
        return eStatus::failure(
            formatPlatformText(ePlatformText::FolderNotCreated, path, wxSysErrorMsgStr(error.value())));
    return {};
}

bool isDirectoryWritable(const wxString& folder)
{
    eTemporaryFile probe;
    return !folder.empty() && probe.create(nativePath(folder), kNewFileMode);
}

void removeStaleTemporaryFiles(const wxString& folder)
{
    removeStaleTemporaries(nativePath(folder));
}
