/*
 * Writes a file through a hidden temporary in the target's folder and a final rename, and reads a
 * whole file into memory. WriteFileAtomically creates the temporary with mkstemp, copies the
 * target's permission bits, writes, syncs and closes it, then renames it over the target; a
 * failure after the temporary exists removes it and puts the strerror text into `error`.
 */
#include "case/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>

namespace tessaly {

namespace {

std::string Reason(int err) {
  return std::strerror(err);
}

// Loops because write may take fewer bytes than asked; an interrupted call (EINTR) is retried, any
// other error stops with its reason.
bool WriteAll(int fd, std::string_view bytes, std::string& error) {
  const char* p = bytes.data();
  size_t left = bytes.size();
  while (left > 0) {
    const ssize_t n = ::write(fd, p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      error = Reason(errno);
      return false;
    }
    p += n;
    left -= static_cast<size_t>(n);
  }
  return true;
}

}  // namespace

bool WriteFileAtomically(const std::filesystem::path& target, std::string_view bytes,
                         std::string& error) {
  const std::filesystem::path folder =
      target.has_parent_path() ? target.parent_path() : std::filesystem::path(".");
  // The temporary sits beside the target so the rename stays within one file system; mkstemp
  // replaces the six X's in place, so `tmp` holds the real name afterwards.
  std::string tmp = (folder / ("." + target.filename().string() + ".tmp-XXXXXX")).string();
  const int fd = ::mkstemp(tmp.data());
  if (fd < 0) {
    error = Reason(errno);
    return false;
  }
  // Keep the permissions of the file being replaced; a new file gets rw-r--r--.
  struct stat old {};
  const mode_t mode = ::stat(target.c_str(), &old) == 0 ? (old.st_mode & 07777) : 0644;
  ::fchmod(fd, mode);

  bool ok = WriteAll(fd, bytes, error);
  if (ok && ::fsync(fd) != 0) {
    error = Reason(errno);
    ok = false;
  }
  if (::close(fd) != 0 && ok) {
    error = Reason(errno);
    ok = false;
  }
  if (ok && ::rename(tmp.c_str(), target.c_str()) != 0) {
    error = Reason(errno);
    ok = false;
  }
  // The rename is the last step, so the target changes only when every earlier step succeeded.
  if (!ok) ::unlink(tmp.c_str());
  return ok;
}

bool ReadWholeFile(const std::filesystem::path& file, std::string& bytes, std::string& error) {
  std::error_code ec;
  if (std::filesystem::is_directory(file, ec)) {
    error = "it is a folder, not a file";
    return false;
  }
  std::ifstream in(file, std::ios::binary | std::ios::ate);
  if (!in) {
    error = Reason(errno ? errno : ENOENT);
    return false;
  }
  const std::streamoff size = in.tellg();
  std::string data;
  if (size > 0) {
    data.resize(static_cast<size_t>(size));
    in.seekg(0);
    in.read(data.data(), size);
    if (in.gcount() != size) {
      error = "the file could not be read to its end";
      return false;
    }
  }
  bytes = std::move(data);
  return true;
}

}  // namespace tessaly
