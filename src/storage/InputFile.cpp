/*
 * Reads one whole file into memory, bounded by maxBytes. The type check, the size check and the
 * read all use the descriptor opened first, so a name that is replaced meanwhile does not swap the
 * file between check and read. A step that fails returns at once with a message that starts with
 * the path.
 */
#include "storage/InputFile.h"

#include "storage/FileSystem.h"

ReadResult<std::vector<std::uint8_t>> InputFile::Read(const std::filesystem::path& path,
                                                      std::uintmax_t maxBytes,
                                                      const std::string& what) {
  using Result = ReadResult<std::vector<std::uint8_t>>;
  const std::string name = path.string();
  FileSystem::Descriptor file;
  if (int error = FileSystem::OpenForReading(path, file)) {
    return Result::Fail(name + ": cannot open it (" + FileSystem::Message(error) + ")");
  }
  FileSystem::Status status;
  if (int error = FileSystem::StatusOf(file, status)) {
    return Result::Fail(name + ": cannot examine it (" + FileSystem::Message(error) + ")");
  }
  if (!status.regular) return Result::Fail(name + ": " + status.kind + ", not a regular file");
  const std::string limit =
      "larger than " + what + " can be (at most " + std::to_string(maxBytes) + " bytes)";
  if (status.size > maxBytes) {
    return Result::Fail(name + ": " + std::to_string(status.size) + " bytes, " + limit);
  }
  std::vector<std::uint8_t> bytes;
  bytes.reserve(static_cast<std::size_t>(status.size));
  // Asking for one byte past the limit makes growth visible: with maxBytes 100, a file of 100
  // bytes passes, while a 101st byte is read and refused below.
  if (int error = FileSystem::ReadUpTo(file, static_cast<std::size_t>(maxBytes) + 1, bytes)) {
    return Result::Fail(name + ": cannot read it (" + FileSystem::Message(error) + ")");
  }
  if (bytes.size() > maxBytes) return Result::Fail(name + ": grew while read, " + limit);
  return Result::Ok(std::move(bytes));
}
