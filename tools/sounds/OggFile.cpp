#include "OggFile.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <vector>

#include "WavFile.h"

extern char** environ;

namespace {

// Vorbis quality 4 (about 110 kb/s for these mono effects) keeps the chimes' top end and the
// noise textures; below it the glitter of the confetti smears.
constexpr const char* kQuality = "4";

// Runs the encoder with its arguments as they are: no shell sees the paths.
std::string Encode(const std::string& wav, const std::string& ogg, unsigned serial) {
  const std::string serialText = std::to_string(serial);
  std::vector<std::string> args = {"oggenc",   "--quiet",  "--quality", kQuality, "--serial",
                                   serialText, "--output", ogg,         "--",     wav};
  std::vector<char*> argv;
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  pid_t child = 0;
  const int spawned = posix_spawnp(&child, "oggenc", nullptr, nullptr, argv.data(), environ);
  if (spawned != 0)
    return std::string("cannot run oggenc (") + std::strerror(spawned) +
           "); scripts/setup installs it with vorbis-tools";
  int status = 0;
  while (waitpid(child, &status, 0) < 0) {
    if (errno != EINTR) return std::string("lost the oggenc process: ") + std::strerror(errno);
  }
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return "oggenc failed on " + wav;
  return {};
}

}  // namespace

bool OggFile::Write(const std::string& path, const Wave& wave, unsigned serial,
                    std::string& error) {
  std::error_code failure;
  const std::filesystem::path folder = std::filesystem::temp_directory_path(failure);
  if (failure) {
    error = "no folder for temporary files: " + failure.message();
    return false;
  }
  const std::string wav = (folder / ("unpark-sounds-" + std::to_string(getpid()) + "-" +
                                     std::to_string(serial) + ".wav"))
                              .string();
  if (!WavFile::Write(wav, wave, error)) return false;
  error = Encode(wav, path, serial);
  std::filesystem::remove(wav, failure);
  if (!error.empty()) {
    std::filesystem::remove(path, failure);  // never leave half a file where the game looks
    error = path + ": " + error;
    return false;
  }
  return true;
}
